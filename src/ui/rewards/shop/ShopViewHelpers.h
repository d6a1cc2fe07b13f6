#pragma once
// Small helpers the shop's windows and cells share: showing and hiding controls that may be missing from a
// template, looking a component up on a control that may be missing, and sending an id message at once.
#include <any>

#include "engine/core/Object.h"
#include "game/GlobalFunc.h"

namespace shopview {

// Switches the object's own active flag when it differs; a missing object is skipped.
inline void SetShown(engine::GameObject* go, bool shown) {
    if (go && go->activeSelf() != shown) go->SetActive(shown);
}
inline void SetShown(engine::Component* c, bool shown) {
    if (c) SetShown(c->gameObject(), shown);
}

template <typename T>
T* ComponentOf(engine::GameObject* go) {
    return go ? go->GetComponent<T>() : nullptr;
}

// The equip and refresh messages carry a row id as an int.
inline void SendId(const char* message, int id) { GlobalFunc::SendMessage(nullptr, "", message, std::any(id)); }

}  // namespace shopview
