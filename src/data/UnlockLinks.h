#pragma once
// What the song catalogue and the wallet ask of the parts built on top of them:
//   the player's current level (the level manager's `level`), which opens free songs;
//   the level recomputation that follows a new star total (the level manager's CalLevelExp);
//   marking a shop skin, found by its product id, unlocked and owned (the shop-skin table).
// Each link answers through the real part (LevelManager, ShopSkinDataManager) unless a function installed with
// SetLinks replaces it (tests of the catalogue alone do that); an empty function means the real part.
#include <functional>

class UnlockLinks {
public:
    struct Links {
        std::function<int()> playerLevel;
        std::function<void()> recalculateLevel;
        std::function<void(int productId)> unlockShopSkin;
    };

    // Replaces every link at once (an empty function clears its link).
    static void SetLinks(Links links);
    static const Links& links();

    static int PlayerLevel();
    static void RecalculateLevel();
    // False when the shop-skin table has no row of that product id.
    static bool UnlockShopSkin(int productId);
};
