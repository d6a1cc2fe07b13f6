#pragma once
// Two-state widget components (ToggleCompoent members):
//  - ComToggle: on hides `disableObj`, then shows `activeObj`; off shows `disableObj`, then hides `activeObj`.
//  - ComMulItems: the same for lists: on hides each of `disactiveObjs`, then shows each of `activeObjs`; off
//    shows each of `disactiveObjs`, then hides each of `activeObjs`.
//  - ComAnimatorToggle: the animator runs `activeController` while on, `disActiveController` while off.
// Objects are switched only when their own flag differs; missing ones are skipped.
#include <memory>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Handle.h"
#include "ui/widgets/EventTriggerListener.h"

class ComToggle : public ToggleCompoent {
public:
    engine::Ref<engine::GameObject> activeObj;
    engine::Ref<engine::GameObject> disableObj;

protected:
    void OnActiveChange() override;
};

class ComMulItems : public ToggleCompoent {
public:
    std::vector<engine::Ref<engine::GameObject>> activeObjs;
    std::vector<engine::Ref<engine::GameObject>> disactiveObjs;

protected:
    void OnActiveChange() override;
};

class ComAnimatorToggle : public ToggleCompoent {
public:
    engine::Ref<engine::Animator> animator;
    std::shared_ptr<engine::AnimatorController> activeController;
    std::shared_ptr<engine::AnimatorController> disActiveController;

protected:
    void OnActiveChange() override;
};
