/*
 * Holds one process-wide list of enabled providers and an event that announces newcomers, both
 * emptied by the engine's reset hook.
 */
#include "rhythm/RhythmEventProvider.h"

#include <algorithm>

#include "engine/core/Loop.h"

namespace {
struct Registry {
    std::vector<RhythmEventProvider*> providers;
    engine::Event<RhythmEventProvider*> enabled;
};
Registry& R() {
    static Registry r;
    // Static, so the hook is registered once, on first use of the registry.
    static const int hook = engine::Engine::AddResetHook([] {
        R().providers.clear();
        R().enabled.Clear();
    });
    (void)hook;
    return r;
}
}  // namespace

const std::vector<RhythmEventProvider*>& RhythmEventProvider::eventProviders() { return R().providers; }

engine::Event<RhythmEventProvider*>& RhythmEventProvider::OnEventProviderEnabled() { return R().enabled; }

void RhythmEventProvider::OnEnable() {
    auto& list = R().providers;
    // A second enable neither lists nor announces the provider again.
    if (std::find(list.begin(), list.end(), this) != list.end()) return;
    list.push_back(this);
    R().enabled.Invoke(this);
}

void RhythmEventProvider::OnDisable() { std::erase(R().providers, this); }

void RhythmEventProvider::OnDestroy() { std::erase(R().providers, this); }
