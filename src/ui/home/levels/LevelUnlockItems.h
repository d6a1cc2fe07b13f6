#pragma once
// The cells that show one thing a planet level gives (a LevelUnlockData entry): a small plain cell in the
// unlock row of every level cell, and a large reward cell on each card of the level reward window.
//
//   cell->SetData(entry);                               // stores the entry and draws it (RefreshData)
//   rewardCell->SetData(entry, [](auto e) { ... });     // also wires the card's play button, when it has one
//
// One class per kind and presentation; LevelUnlockCreator picks the template, and so the class, by the
// entry's kind. Sprites: covers from the atlas "Cover" (downloaded when the atlas lacks them), skins from
// "ShopSkin", characters from "Head" (plain) or "ShopSkin" (reward), the reward currencies from
// "LevelReward", the plain currencies from the icon folder ("icon_Diamonds3", "icon_coins_big"). A row the
// entry names but the tables lack leaves the cell as its template drew it (a warning names it).
#include <functional>
#include <memory>

#include "data/tables/LevelUnlockData.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class AttributeAddItem;
class HeadItem;
class LocalizationText;

using LevelUnlockAction = std::function<void(const std::shared_ptr<LevelUnlockData>&)>;

class LevelUnlockItem : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> bg;  // the cell's cover; may be absent
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> txt;
    std::shared_ptr<LevelUnlockData> _cache;

    virtual void SetData(std::shared_ptr<LevelUnlockData> entry);
    virtual void RefreshData() {}

protected:
    // The entry as its kind's class, or null.
    template <typename T>
    const T* As() const {
        return dynamic_cast<const T*>(_cache.get());
    }
};

// Shows the text of `key` on `text`: through its LocalizationText when it has one (so it follows language
// changes), else as a plain text.
void SetKeyText(engine::Text* text, const std::string& key);

class LevelUnlockRewardItem : public LevelUnlockItem {
public:
    engine::Ref<engine::GameObject> playBtn;  // may be absent
    LevelUnlockAction clickEvent;

    using LevelUnlockItem::SetData;
    // Stores the action and the entry; a click on the play button calls the action with the entry shown.
    virtual void SetData(std::shared_ptr<LevelUnlockData> entry, LevelUnlockAction success);

protected:
    void Awake() override;
};

class LevelUnlockSongItem : public LevelUnlockItem {
public:
    void RefreshData() override;
};

class LevelUnlockSkinItem : public LevelUnlockItem {
public:
    void RefreshData() override;
};

// Diamonds and revive coins.
class LevelUnlockGemItem : public LevelUnlockItem {
public:
    void RefreshData() override;
};

class LevelUnlockHeadFrameItem : public LevelUnlockItem {
public:
    engine::Ref<HeadItem> head;
    // Draws the head frame and the rank text, then stores the entry.
    void SetData(std::shared_ptr<LevelUnlockData> entry) override;
};

class LevelUnlockActorItem : public LevelUnlockItem {
public:
    void RefreshData() override;
};

// The cover turns without end, one turn per kTurnSeconds, each turn added to the last.
class LevelUnlockRewardSongItem : public LevelUnlockRewardItem {
public:
    static constexpr float kTurnSeconds = 4.0f;
    static inline const engine::Vector3 kRotationStep{0, 0, 360};
    void RefreshData() override;
};

class LevelUnlockRewardSkinItem : public LevelUnlockRewardItem {
public:
    engine::Ref<AttributeAddItem> attributeAddItem;
    void RefreshData() override;
};

class LevelUnlockRewardDiamondItem : public LevelUnlockRewardItem {
public:
    void RefreshData() override;
};

class LevelUnlockRewardRebornItem : public LevelUnlockRewardItem {
public:
    void RefreshData() override;
};

class LevelUnlockRewardHeadFrameItem : public LevelUnlockRewardItem {
public:
    engine::Ref<HeadItem> headItem;
    engine::Ref<engine::Text> headFrameTxt;
    void RefreshData() override;
};

class LevelUnlockRewardActorItem : public LevelUnlockRewardItem {
public:
    engine::Ref<engine::Text> localNameTxt;
    engine::Ref<engine::Image> newFlag;
    engine::Ref<AttributeAddItem> AddItem;
    void RefreshData() override;
};
