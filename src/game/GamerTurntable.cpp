// The in-song controller's bonus wheel.
#include "core/log/GameLog.h"
#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "game/Gamer.h"
#include "game/Turntable.h"

namespace e = engine;

// The previous wheel is cleared before the template is looked up, so a failed build does not keep
// the old one.
void Gamer::BuildTurntable() {
    ClearTurntable();
    auto original = e::Resources::Load<e::GameObjectTemplate>("Turntable/Turntable");
    if (!original) {
        GameLog::Error("Gamer: no bonus wheel template Turntable/Turntable");
        return;
    }
    e::GameObject* go = e::Object::Instantiate(original.get(), e::Vector3::zero(), e::Quaternion::identity());
    Turntable* wheel = go ? go->GetComponent<Turntable>() : nullptr;
    if (!wheel) {
        GameLog::Error("Gamer: the bonus wheel template has no Turntable");
        // The copy already exists here and no member refers to it, so it would stay behind after
        // the return.
        if (go) e::Object::Destroy(go);
        return;
    }
    wheel->InitTurntable();
    wheel->HideTurntable();
    tTurntable = wheel;
}

// Null when no wheel is held or the held object is not a Turntable, so callers must check.
Turntable* Gamer::CurrentTurntable() const { return dynamic_cast<Turntable*>(tTurntable.get()); }
