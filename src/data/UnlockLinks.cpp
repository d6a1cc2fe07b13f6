/*
 * Routes three requests either to an installed function or to the real managers, choosing anew at
 * each call. All of them read the one Links object behind Current(), so SetLinks takes effect from
 * the next request on.
 */
#include "data/UnlockLinks.h"

#include "data/tables/LevelManager.h"
#include "data/tables/ShopSkinDataManager.h"
#include "engine/core/Loop.h"

namespace {
UnlockLinks::Links& Current() {
    static UnlockLinks::Links links;
    // Installed replacements last until the engine is reset (between tests), as in a new process.
    static const bool hooked = [] {
        // Runs once, on the first call of Current(); the lambda can reach `links` without a
        // capture because it is static.
        engine::Engine::AddResetHook([] { links = {}; });
        return true;
    }();
    (void)hooked;
    return links;
}
}  // namespace

void UnlockLinks::SetLinks(Links links) { Current() = std::move(links); }

const UnlockLinks::Links& UnlockLinks::links() { return Current(); }

int UnlockLinks::PlayerLevel() {
    const auto& f = Current().playerLevel;
    return f ? f() : LevelManager::Instance()->CurLevel();
}

void UnlockLinks::RecalculateLevel() {
    if (const auto& f = Current().recalculateLevel) {
        f();
        return;
    }
    LevelManager::Instance()->CalLevelExp();
}

bool UnlockLinks::UnlockShopSkin(int productId) {
    if (const auto& f = Current().unlockShopSkin) {
        f(productId);
        // The installed function gives no result, so true here says only that it was called.
        return true;
    }
    ShopSkinData* skin = ShopSkinDataManager::Instance()->GetItem(productId);
    if (!skin) return false;
    skin->SetIsUnlock(1);
    skin->SetIsOwn(1);
    return true;
}
