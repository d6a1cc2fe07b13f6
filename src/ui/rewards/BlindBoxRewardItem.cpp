/*
 * Fills a box's face from one unlock entry, borrows the matching effect, and brings face and
 * effect in or out of view by changing only their local x. A fill gives back the old effect, sets
 * the effect position, borrows the new one and parks both nodes last. The two reveal calls only
 * move nodes and switch the mark, so they need a fill before them. The effect position is static
 * and shared by all faces: it carries a value from the fill into the borrow and belongs to no face
 * afterwards.
 */
#include "ui/rewards/BlindBoxRewardItem.h"

#include <string>

#include "core/log/GameLog.h"
#include "data/tables/LevelUnlockData.h"
#include "data/tables/UnlockItem.h"
#include "engine/assets/ComponentRegistry.h"
#include "game/GlobalFunc.h"
#include "resources/ImageUtil.h"
#include "ui/rewards/RewardShared.h"
#include "ui/rewards/shop/AttributeAddItem.h"
#include "ui/rewards/shop/ShopComponents.h"

namespace {


// The two kinds drawn in currencyNode. An entry that is neither of these nor a skin leaves both
// nodes hidden.
bool IsCurrency(LevelUnlockType type) { return type == LevelUnlockType::Diamond || type == LevelUnlockType::Reborn; }

}  // namespace

void BlindBoxRewardItem::Register() {
    ShopComponents::Register();  // the bonus badge
    engine::ComponentRegistry::Add<BlindBoxRewardItem>("BlindBoxRewardItem")
        .Field("skinNode", &BlindBoxRewardItem::skinNode)
        .Field("currencyNode", &BlindBoxRewardItem::currencyNode)
        .Field("skinImg", &BlindBoxRewardItem::skinImg)
        .Field("attributeAddItem", &BlindBoxRewardItem::attributeAddItem)
        .Field("currencyImg", &BlindBoxRewardItem::currencyImg)
        .Field("currencyNumTxt", &BlindBoxRewardItem::currencyNumTxt)
        .Field("effectNode", &BlindBoxRewardItem::effectNode)
        .Field("unselect", &BlindBoxRewardItem::unselect);
}

void BlindBoxRewardItem::SetData(LevelUnlockData* entry) {
    cacheUnlockData = entry;
    // A null entry counts as Song, a kind this face does not draw: both nodes are hidden, the
    // warning is logged and no effect is borrowed. The casts below therefore run on a real entry.
    const LevelUnlockType kind = entry ? entry->levelUnlockType() : LevelUnlockType::Song;
    rewards::SetShown(skinNode.get(), kind == LevelUnlockType::Skin);
    rewards::SetShown(currencyNode.get(), IsCurrency(kind));
    // Has to come before TakeEffect, which overwrites displayEffect and its type; otherwise a
    // refill would lose track of the object still on loan.
    ReturnEffect();
    effect_pos = engine::Vector3::zero();
    effect_angle = engine::Vector3::zero();

    if (kind == LevelUnlockType::Skin) {
        const auto* skin = static_cast<const LevelUnlockSkinData*>(entry);
        UnlockItem* row = GlobalFunc::GetSkinItemData(skin->skinId, static_cast<int>(skin->SkinType));
        if (row) {
            if (engine::Image* img = skinImg.get()) ImageUtil::SetImageNativeSizeAtAtlas(kSkinAtlas, row->uiIcon(), img);
            if (AttributeAddItem* badge = attributeAddItem.get()) badge->SetData(row, true, false);
            // Set before TakeEffect, which reads it. LuckyY is divided by 100, so 250 gives y 2.5.
            // Without a row y stays 0, and the effect is borrowed all the same.
            effect_pos.y = static_cast<float>(row->LuckyY) / 100.0f;
        } else {
            GameLog::Warn("BlindBoxRewardItem: skin {0} of kind {1} has no row", skin->skinId,
                          static_cast<int>(skin->SkinType));
        }
        TakeEffect(skin->SkinType == LevelSkinType::Skate ? EffectType::EFF_LEVEL_SKATE : EffectType::EFF_LEVEL_Weapon,
                   kSkinEffectScale);
    } else if (IsCurrency(kind)) {
        const bool diamonds = kind == LevelUnlockType::Diamond;
        const int amount = diamonds ? static_cast<const LevelUnlockDiamondData*>(entry)->addGemCount
                                    : static_cast<const LevelUnlockRebornData*>(entry)->addRebornCount;
        if (engine::Image* img = currencyImg.get())
            ImageUtil::SetImageNativeSizeAtAtlas(kCurrencyAtlas, diamonds ? kDiamondSprite : kCoinSprite, img);
        if (engine::Text* text = currencyNumTxt.get()) text->SetText(std::to_string(amount));
        effect_pos.y = kCurrencyEffectY;
        TakeEffect(EffectType::EFF_LEVEL_Currency, kCurrencyEffectScale);
    } else {
        GameLog::Warn("BlindBoxRewardItem: a box holds neither a skin nor a currency");
    }
    SetLocalX(effectNode.get(), kParkedX);
    SetLocalX(gameObject(), kParkedX);
}

// The mark is hidden explicitly because a box passed over in the first round got it from ShowNode
// and may be the second pick.
void BlindBoxRewardItem::ShowEffect() {
    rewards::SetShown(unselect.get(), false);
    SetLocalX(effectNode.get(), 0);
    SetLocalX(gameObject(), 0);
}

// The effect is parked, not returned, so a later ShowEffect on the same face can still bring it
// in.
void BlindBoxRewardItem::ShowNode() {
    rewards::SetShown(unselect.get(), true);
    SetLocalX(gameObject(), 0);
    SetLocalX(effectNode.get(), kParkedX);
}

void BlindBoxRewardItem::OnDestroy() { ReturnEffect(); }

// The handle is cleared first, so a second call, such as OnDestroy after the window has already
// returned the effect, does nothing. Without a manager there is no pool to return to and the
// object is destroyed.
void BlindBoxRewardItem::ReturnEffect() {
    engine::GameObject* effect = displayEffect.get();
    displayEffect = nullptr;
    if (!effect) return;
    if (EffectManager* effects = EffectManager::Existing())
        effects->ReturnObj(displayEffectType, effect);
    else
        engine::Object::Destroy(effect);
}

// When no object comes back, displayEffect stays null as ReturnEffect left it. The type is kept
// because ReturnObj needs it later.
void BlindBoxRewardItem::TakeEffect(EffectType type, float scale) {
    engine::GameObject* effect = EffectManager::Instance()->GetObj(type);
    if (!effect) return;
    engine::Transform* t = effect->transform();
    t->SetParent(effectNode ? effectNode->transform() : transform(), false);
    t->SetLocalPosition(effect_pos);
    t->SetLocalEulerAngles(effect_angle);
    t->SetLocalScale(engine::Vector3::one() * scale);
    displayEffect = effect;
    displayEffectType = type;
}

void BlindBoxRewardItem::SetLocalX(engine::GameObject* go, float x) {
    if (!go) return;
    engine::Transform* t = go->transform();
    engine::Vector3 p = t->localPosition();
    t->SetLocalPosition({x, p.y, p.z});
}
