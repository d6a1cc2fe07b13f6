#pragma once
// TestLoadModel: when its scene starts, shows `go` in the interface's 3D-object view and makes the view's
// image opaque white.
#include "engine/core/Handle.h"
#include "engine/core/Object.h"

namespace engine {
class Graphic;
class UIModelView;
}  // namespace engine

class TestLoadModel : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> go;
    engine::Ref<engine::UIModelView> modelView;
    engine::Ref<engine::Graphic> image;

protected:
    void Start() override;
};
