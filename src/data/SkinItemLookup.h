#pragma once
// The unlockable item of a skin reward: the row of `id` in the character (kind 1), board (2) or weapon (3)
// table; nullptr for any other kind or a missing row. The game facade's GetSkinItemData answers with this.
class UnlockItem;

class SkinItemLookup {
public:
    static UnlockItem* GetSkinItemData(int id, int kind);
};
