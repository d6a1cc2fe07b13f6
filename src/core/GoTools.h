#pragma once
// Activation shortcuts that compare with the object's own flag and skip missing or destroyed objects.
#include <ranges>

#include "core/IListExtension.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/core/Object.h"

class GoTools {
public:
    static void SetActive(engine::Ref<engine::GameObject> go, bool state) { Set(go.get(), state); }
    static void SetActive(engine::Ref<engine::Image> img, bool state) { Set(img ? img->gameObject() : nullptr, state); }
    static void SetActive(engine::Ref<engine::Transform> t, bool state) { Set(t ? t->gameObject() : nullptr, state); }
    // Every object of the list (raw pointers or handles).
    template <std::ranges::range List>
    static void SetActive(bool state, const List& gos) {
        for (const auto& e : gos) Set(IListExtension::Raw(e), state);
    }

private:
    static void Set(engine::GameObject* go, bool state) {
        if (go && !go->IsDestroying() && go->activeSelf() != state) go->SetActive(state);
    }
};
