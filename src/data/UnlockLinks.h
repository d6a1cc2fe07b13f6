#pragma once
// What the song catalogue and the wallet ask of the parts built on top of them:
//   the player's current level (the level manager's `level`), which opens free songs;
//   the level recomputation that follows a new star total (the level manager's CalLevelExp);
//   marking a shop skin, found by its product id, unlocked and owned (the shop-skin table).
// Those parts install their functions once, when their code is linked in (SetLinks); a function left empty
// answers as the part would before it exists: level 0, nothing recomputed, no skin to mark (logged).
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
    // False when no shop-skin table is linked.
    static bool UnlockShopSkin(int productId);
};
