/*
 * Wires the scene's model into its view once at start; an unset reference skips only its own step.
 */
#include "devtools/scenes/TestLoadModel.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/UIModelView.h"

void TestLoadModel::Start() {
    if (modelView && go) modelView->model = engine::Ref<engine::Transform>(go->transform());
    if (image) image->SetColor(engine::Color{1.0f, 1.0f, 1.0f, 1.0f});
}
