/*
 * Collects the equipped or previewed items that raise an attribute and turns the equipped bonuses
 * into a final value. Both list builders pass their three selected ids to AddItems;
 * GetAttrAddAfter totals the equipped list, so the preview ids play no part in its result.
 */
#include "data/AttributeManager.h"

#include <cmath>

#include "data/DataManager.h"
#include "data/tables/ActorDataManager.h"
#include "data/tables/CircleDataManager.h"
#include "data/tables/WeaponDataManager.h"

namespace {

bool Counts(const UnlockItem& item, AttrType attr) {
    return attr == AttrType::ALL || static_cast<int>(attr) == item.Special;
}

}  // namespace

void AttributeManager::AddItems(std::vector<UnlockItem*>* list, AttrType attr, int actorId, int weaponId,
                                int boardId) {
    if (!list) return;
    if (ActorData* actor = ActorDataManager::Instance()->GetItem(actorId)) {
        // A Special of 0 lets the character through whichever attribute is asked for, whereas it
        // shuts out a weapon or board even under ALL.
        if (actor->Special == 0 || Counts(*actor, attr)) list->push_back(actor);
    }
    if (WeaponData* weapon = WeaponDataManager::Instance()->GetItem(weaponId)) {
        if (weapon->Special != 0 && Counts(*weapon, attr)) list->push_back(weapon);
    }
    if (CircleData* board = CircleDataManager::Instance()->GetItem(boardId)) {
        if (board->Special != 0 && Counts(*board, attr)) list->push_back(board);
    }
}

void AttributeManager::GetAttrAddList(std::vector<UnlockItem*>* list, AttrType attr) const {
    if (!list) return;
    AddItems(list, attr, DataManager::SelectedPlayerId(), DataManager::SelectedWeaponId(),
             DataManager::SelectedCircleSkinId());
}

void AttributeManager::GetAttrAddListTemp(std::vector<UnlockItem*>* list, AttrType attr) const {
    if (!list) return;
    AddItems(list, attr, DataManager::SelectedTempShowPlayerId(), DataManager::SelectedTempShowWeaponId(),
             DataManager::SelectedTempShowCircleSkinId());
}

int AttributeManager::GetAttrAddAfter(int baseValue, AttrType attr) const {
    std::vector<UnlockItem*> items;
    GetAttrAddList(&items, attr);
    int sum = 0;
    for (const UnlockItem* item : items) sum += item->SpecialNum;
    if (attr == AttrType::Star || attr == AttrType::Heart) return baseValue + sum;
    // The sum counts as percent: base 50 with a sum of 25 gives 1.25 * 50 = 62.5, returned as 62.
    // The floor matters below zero, where -62.5 becomes -63.
    const float scaled = (static_cast<float>(sum) / 100.0f + 1.0f) * static_cast<float>(baseValue);
    return static_cast<int>(std::floor(scaled));
}
