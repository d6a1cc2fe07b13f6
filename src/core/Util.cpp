#include "core/Util.h"

#include "core/Utils.h"

void Util::ChangeChildrenLayer(engine::Transform* t, int layer) {
    if (t) Utils::SetLayerRecursively(t->gameObject(), layer);
}
