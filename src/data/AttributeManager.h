#pragma once
// Sums the bonuses of the equipped (or previewed) character, weapon and board and applies them to a run's
// score, diamonds, stars and health. Keeps no state of its own.
#include <vector>

#include "core/MonoSingleton.h"
#include "data/AttrType.h"

class UnlockItem;

class AttributeManager : public MonoSingleton<AttributeManager> {
public:
    // Appends to `list` the equipped items whose bonus counts for `attr`: the character of
    // DataManager::SelectedPlayerId when its Special is 0, `attr` is ALL or `attr` equals its Special; the
    // weapon of SelectedWeaponId and the board of SelectedCircleSkinId when their Special is not 0 and `attr`
    // is ALL or equals it. An id without a row adds nothing; without a list nothing happens.
    void GetAttrAddList(std::vector<UnlockItem*>* list, AttrType attr) const;
    // The same for the previewed items (the SelectedTempShow... ids).
    void GetAttrAddListTemp(std::vector<UnlockItem*>* list, AttrType attr) const;
    // The sum of SpecialNum over GetAttrAddList: base + sum for Star and Heart; otherwise
    // (sum / 100 + 1) * base in single precision, rounded down.
    int GetAttrAddAfter(int baseValue, AttrType attr) const;

private:
    static void AddItems(std::vector<UnlockItem*>* list, AttrType attr, int actorId, int weaponId, int boardId);
};
