#pragma once
// BlindBoxRewardItem: the reward face of one blind box (the "RewardItem" child of a "BlindRewardItem" cell).
// SetData fills it with a box entry: a skin (its shop icon, its bonus badge and a skin effect) or an amount
// of diamonds or revive coins (the icon of atlas "LevelReward", the amount and the currency effect); the face
// and its effect then wait out of sight (local x -10000) until the box is revealed:
//
//   face->SetData(entry);   // covered
//   face->ShowEffect();     // the chosen box: face and effect in place, the "not chosen" mark hidden
//   face->ShowNode();       // a box not chosen: the face in place with the mark, no effect
//
// The effect object is borrowed from the EffectManager and given back on the next fill and when the face
// goes. Main thread only.
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/widgets/EffectManager.h"

class AttributeAddItem;
class LevelUnlockData;

class BlindBoxRewardItem : public engine::Behaviour {
public:
    static constexpr const char* kCurrencyAtlas = "LevelReward";
    static constexpr const char* kSkinAtlas = "ShopSkin";
    static constexpr const char* kDiamondSprite = "img_diamond_levelup";
    static constexpr const char* kCoinSprite = "img_coin_levelup";
    // Where a face or effect waits out of sight.
    static constexpr float kParkedX = -10000.0f;
    static constexpr float kSkinEffectScale = 150.0f;
    static constexpr float kCurrencyEffectScale = 200.0f;
    static constexpr float kCurrencyEffectY = 16.0f;

    engine::Ref<engine::GameObject> skinNode;
    engine::Ref<engine::GameObject> currencyNode;
    engine::Ref<engine::Image> skinImg;
    engine::Ref<AttributeAddItem> attributeAddItem;
    engine::Ref<engine::Image> currencyImg;
    engine::Ref<engine::Text> currencyNumTxt;
    engine::Ref<engine::GameObject> effectNode;
    engine::Ref<engine::GameObject> unselect;  // optional

    // The entry shown (owned by the window) and the effect borrowed for it.
    LevelUnlockData* cacheUnlockData = nullptr;
    engine::Ref<engine::GameObject> displayEffect;
    EffectType displayEffectType = EffectType::EFF_LEVEL_Currency;

    // Local position and rotation of the effect under effectNode; every SetData starts them from zero.
    static inline engine::Vector3 effect_pos{};
    static inline engine::Vector3 effect_angle{};

    static void Register();

    void SetData(LevelUnlockData* entry);
    void ShowEffect();
    void ShowNode();
    // Gives the borrowed effect back to its pool (the next fill borrows one again).
    void ReturnEffect();

protected:
    void OnDestroy() override;

private:
    // Borrows the effect of `type` under effectNode at effect_pos / effect_angle, scaled.
    void TakeEffect(EffectType type, float scale);
    static void SetLocalX(engine::GameObject* go, float x);
};
