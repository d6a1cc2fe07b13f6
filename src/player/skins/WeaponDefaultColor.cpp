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
