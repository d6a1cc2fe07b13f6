/*
 * Gives both mask behaviours a RectTransform when their object lacks one, and picks the first
 * enabled Graphic that a Mask clips to.
 */
#include "engine/ui/Mask.h"

#include "engine/ui/Graphic.h"

namespace engine {

void RectMask2D::Awake() {
    if (!gameObject()->rectTransform()) gameObject()->AddComponent<RectTransform>();
}

void Mask::Awake() {
    if (!gameObject()->rectTransform()) gameObject()->AddComponent<RectTransform>();
}

const Graphic* Mask::graphic() const {
    for (const Graphic* g : gameObject()->GetComponents<Graphic>())
        if (g->enabled()) return g;
    return nullptr;
}

}  // namespace engine
