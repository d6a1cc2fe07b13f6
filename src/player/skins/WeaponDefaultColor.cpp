/*
 * Looks up the colour scheme and the on/off part on the object itself when first needed and keeps
 * handles to them.
 */
#include "player/skins/WeaponDefaultColor.h"

void WeaponDefaultColor::Refresh() {
    if (!_color) {
        for (ColorTarget* t : gameObject()->GetComponents<ColorTarget>())
            if (t->kind() == ColorTargetKind::Scheme) {
                _color = t;
                break;
            }
    }
    if (ColorTarget* scheme = _color.get()) scheme->SetColor(defaultColor);
}

ITwoState* WeaponDefaultColor::Toggle() {
    if (!tg) {
        if (auto* part = gameObject()->GetComponent<ITwoState>()) tg = dynamic_cast<engine::Component*>(part);
    }
    // The handle stores a Component, so the interface is recovered by a cast, null when empty.
    return dynamic_cast<ITwoState*>(tg.get());
}
