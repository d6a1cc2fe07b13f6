#pragma once
// UIModelView: an interface element that shows a 3D model. The model is rotated to `targetRotation` (Euler
// degrees, local) after every frame's updates, so interface code turns the model through the element.
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class UIModelView : public Behaviour {
public:
    Ref<Transform> model;

    Vector3 targetRotation() const { return mTargetRotation; }
    void SetTargetRotation(Vector3 euler);

protected:
    void LateUpdate() override;

private:
    void Apply();
    Vector3 mTargetRotation{};
};

}  // namespace engine
