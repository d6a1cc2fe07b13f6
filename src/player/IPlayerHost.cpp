#include "player/IPlayerHost.h"

#include "engine/core/Loop.h"

namespace {
struct CurrentHost {
    IPlayerHost* host = nullptr;
    std::weak_ptr<const void> life;
};
CurrentHost& S() {
    // Never destroyed: a host may be destroyed at exit after the statics of this file.
    static auto* const s = new CurrentHost;
    return *s;
}
[[maybe_unused]] const int kResetHook = engine::Engine::AddResetHook([] { S() = {}; });
}  // namespace

IPlayerHost* IPlayerHost::Current() {
    auto& s = S();
    if (!s.host || s.life.expired()) return nullptr;
    return s.host;
}

void IPlayerHost::SetCurrent(IPlayerHost* host, std::weak_ptr<const void> life) {
    S().host = host;
    S().life = std::move(life);
}

void IPlayerHost::ClearCurrent(const IPlayerHost* host) {
    if (S().host == host) S() = {};
}
