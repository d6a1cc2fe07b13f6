#include "data/UnlockLinks.h"

namespace {
UnlockLinks::Links& Current() {
    static UnlockLinks::Links links;
    return links;
}
}  // namespace

void UnlockLinks::SetLinks(Links links) { Current() = std::move(links); }

const UnlockLinks::Links& UnlockLinks::links() { return Current(); }

int UnlockLinks::PlayerLevel() {
    const auto& f = Current().playerLevel;
    return f ? f() : 0;
}

void UnlockLinks::RecalculateLevel() {
    if (const auto& f = Current().recalculateLevel) f();
}

bool UnlockLinks::UnlockShopSkin(int productId) {
    const auto& f = Current().unlockShopSkin;
    if (!f) return false;
    f(productId);
    return true;
}
