/*
 * Applies the isActive state to what each toggle kind controls: a pair of objects, two lists of
 * objects, or an animator's controller.
 */
#include "ui/widgets/ComToggle.h"

#include "core/GoTools.h"

void ComToggle::OnActiveChange() {
    GoTools::SetActive(disableObj, !isActive);
    GoTools::SetActive(activeObj, isActive);
}

void ComMulItems::OnActiveChange() {
    GoTools::SetActive(!isActive, disactiveObjs);
    GoTools::SetActive(isActive, activeObjs);
}

void ComAnimatorToggle::OnActiveChange() {
    if (engine::Animator* a = animator.get()) a->SetRuntimeAnimatorController(isActive ? activeController : disActiveController);
}
