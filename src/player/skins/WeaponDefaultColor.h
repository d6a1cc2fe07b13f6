#pragma once
// WeaponDefaultColor: sits on the root of weapon and board templates and knows the colour the model shows by
// default. Refresh() puts the model's colour scheme (looked up once, on the model's root) back to it.
// Toggle() is the model's on/off part (a two-state widget on the root, looked up once), the effect that the
// weapon's holder switches on or off when the weapon is shown.
#include "engine/animation/Animator.h"
#include "engine/core/Handle.h"
#include "player/skins/ColorTarget.h"
#include "player/skins/ITwoState.h"

class WeaponDefaultColor : public engine::Behaviour {
public:
    int defaultColor = 0;
    engine::Ref<ColorTarget> _color;  // the model's colour scheme, found on first use
    engine::Ref<engine::Component> tg;  // the model's on/off part (an ITwoState), found on first use
    engine::Ref<engine::Animator> _animator;

    void Refresh();
    // The on/off part of the model's root, or null when it has none.
    ITwoState* Toggle();
    void RefreshAnimatorToggle() {}  // the templates keep their animator as authored
};
