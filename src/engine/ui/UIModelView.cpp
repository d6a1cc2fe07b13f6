#include "engine/ui/UIModelView.h"

namespace engine {

void UIModelView::SetTargetRotation(Vector3 euler) {
    mTargetRotation = euler;
    Apply();
}

void UIModelView::LateUpdate() { Apply(); }

void UIModelView::Apply() {
    if (Transform* t = model.get()) t->SetLocalEulerAngles(mTargetRotation);
}

}  // namespace engine
