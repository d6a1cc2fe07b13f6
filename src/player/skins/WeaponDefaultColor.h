#pragma once
// WeaponDefaultColor: sits on the root of weapon and board templates and knows the colour the model shows by
// default. Refresh() puts the model's colour scheme (looked up once, on the model's root) back to it.
#include "engine/animation/Animator.h"
#include "engine/core/Handle.h"
#include "player/skins/ColorTarget.h"

class WeaponDefaultColor : public engine::Behaviour {
public:
    int defaultColor = 0;
    engine::Ref<ColorTarget> _color;  // the model's colour scheme, found on first use
    engine::Ref<engine::Animator> _animator;

    void Refresh();
    void RefreshAnimatorToggle() {}  // the templates keep their animator as authored
};
