#pragma once
// The animation driver of a character model, as the skin code sees it: the animator it drives. The player's
// PlayerController is one; the shop preview only asks it for the animator to jump to a pose.
namespace engine {
class Animator;
}

class IAnimationDriver {
public:
    virtual ~IAnimationDriver() = default;
    // The driven animator, or null when the model has none.
    virtual engine::Animator* DrivenAnimator() const = 0;
};
