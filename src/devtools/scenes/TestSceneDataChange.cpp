/*
 * Draws a separate random index for each non-null scenery on a key press, so two entries may get
 * different colours.
 */
#include "devtools/scenes/TestSceneDataChange.h"

#include "core/Define.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "track/SceneMonoData.h"

void TestSceneDataChange::Update() {
    if (!engine::Input::GetKeyDown(engine::KeyCode::Space)) return;
    for (const auto& data : datas)
        if (data) data->PlaySceneAction(engine::Random::Range(0, Define::CircleCount), false);
}
