/*
 * Fills the header line of a shop section with how many of its rows are unlocked out of the total.
 * Initialize looks up the text component once, and Show counts again before the header appears, so
 * the figures are current each time it is shown.
 */
#include "ui/rewards/shop/SkinUnlockItem.h"

#include "core/log/GameLog.h"
#include "data/LocalizationMember.h"
#include "data/tables/ActorDataManager.h"
#include "data/tables/CircleDataManager.h"
#include "data/tables/RingSkinDataManager.h"
#include "data/tables/WeaponDataManager.h"

using UI::InGame::ShopType;

bool SkinUnlockItem::Initialize() {
    // A missing control leaves the reference empty: the header still initializes, and
    // UpdateUnlocks returns early.
    if (engine::GameObject* unlocks = Control("Unlocks")) _localizationMember = unlocks->GetComponent<LocalizationMember>();
    if (!_localizationMember) GameLog::Warn("SkinUnlockItem: no LocalizationMember on \"Unlocks\"");
    return UIItem::Initialize();
}

void SkinUnlockItem::UpdateUnlocks(ShopType type) {
    // A caller may pass the section that changed to several headers; only the matching one
    // recounts.
    if (type != currentShopType || !_localizationMember) return;
    int unlocked = 0, total = 0;
    switch (type) {
        case ShopType::Role:
            unlocked = ActorDataManager::Instance()->GetUnlockCount();
            total = ActorDataManager::Instance()->GetAllCount();
            break;
        case ShopType::Skate:
            unlocked = CircleDataManager::Instance()->GetUnlockCount();
            total = CircleDataManager::Instance()->GetAllCount();
            break;
        case ShopType::Weapon:
            unlocked = WeaponDataManager::Instance()->GetUnlockCount();
            total = WeaponDataManager::Instance()->GetAllCount();
            break;
        default:
            unlocked = RingSkinDataManager::Instance()->GetUnlockCount();
            total = RingSkinDataManager::Instance()->GetAllCount();
            break;
    }
    // With 3 of 12 rows unlocked this is "3/12". The value is set before the key changes.
    _localizationMember->addValue1 = std::to_string(unlocked) + "/" + std::to_string(total);
    _localizationMember->ChangeKey("shop_unlock");
}

void SkinUnlockItem::Show() {
    UpdateUnlocks(currentShopType);
    UIItem::Show();
}
