/*
 * Draws level rewards into cells. SetData stores the entry and RefreshData reads it back through
 * As, which yields null for an entry of another kind; song, skin and character cells then look up
 * a table row, while currency cells show the entry's own amount. A missing entry or row ends the
 * refresh before any widget is touched. Widgets are checked one by one, so a template may leave
 * some out. Reward cells also keep an action for their play button.
 */
#include "ui/home/levels/LevelUnlockItems.h"

#include <string>

#include "core/Define.h"
#include "core/log/GameLog.h"
#include "data/LocalizationText.h"
#include "data/UILocalization.h"
#include "data/tables/ActorData.h"
#include "data/tables/ActorDataManager.h"
#include "data/tables/LevelData.h"
#include "data/tables/LevelManager.h"
#include "data/tables/SongData.h"
#include "data/tables/SongDataManager.h"
#include "data/tables/UnlockItem.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GlobalFunc.h"
#include "resources/ImageUtil.h"
#include "ui/rewards/shop/AttributeAddItem.h"
#include "ui/widgets/EventTriggerListener.h"
#include "ui/widgets/HeadItem.h"

namespace e = engine;

namespace {

// A null entry means the cell holds another kind or nothing and passes silently; only an id
// without a row is logged.
SongData* SongOf(const LevelUnlockSongData* entry) {
    if (!entry) return nullptr;
    SongData* song = SongDataManager::Instance()->GetItem(entry->songId);
    if (!song) GameLog::Warn("LevelUnlockItem: no song {0}", entry->songId);
    return song;
}

UnlockItem* SkinOf(const LevelUnlockSkinData* entry) {
    if (!entry) return nullptr;
    // The id is looked up together with the skin kind, so both have to be right to find the row.
    UnlockItem* row = GlobalFunc::GetSkinItemData(entry->skinId, static_cast<int>(entry->SkinType));
    if (!row) GameLog::Warn("LevelUnlockItem: no skin {0} of kind {1}", entry->skinId, static_cast<int>(entry->SkinType));
    return row;
}

ActorData* ActorOf(const LevelUnlockActorData* entry) {
    if (!entry) return nullptr;
    ActorData* row = ActorDataManager::Instance()->GetItem(entry->ActorId);
    if (!row) GameLog::Warn("LevelUnlockItem: no character {0}", entry->ActorId);
    return row;
}

// The rank name of a level row ("" without the row).
std::string DanKeyOf(int level) {
    const LevelData* row = LevelManager::Instance()->GetItem(level);
    return row ? row->PlanetDanKey : std::string();
}

// For text that is shown as it is, such as song names and amounts; language keys go through
// SetKeyText.
void SetPlain(const e::Ref<e::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

}  // namespace

void SetKeyText(e::Text* text, const std::string& key) {
    if (!text) return;
    if (auto* loc = text->gameObject()->GetComponent<LocalizationText>())
        loc->ChangeKey(key);
    else
        text->SetText(UILocalization::Name(key));
}

// ---- Bases ----

void LevelUnlockItem::SetData(std::shared_ptr<LevelUnlockData> entry) {
    // Stored first, because RefreshData takes no argument and reads _cache.
    _cache = std::move(entry);
    RefreshData();
}

// The click handler is wired once and reads clickEvent and _cache at the moment of the click.
// Refilling the cell therefore needs no new wiring, and the click reports the entry shown then.
void LevelUnlockRewardItem::Awake() {
    LevelUnlockItem::Awake();
    if (!playBtn) return;
    EventTriggerListener::Get(playBtn.get())->onPointerClick = [this](e::GameObject*, e::PointerEventData&) {
        if (clickEvent) clickEvent(_cache);
    };
}

void LevelUnlockRewardItem::SetData(std::shared_ptr<LevelUnlockData> entry, LevelUnlockAction success) {
    // Replaced on every fill, even by an empty action, so a reused cell does not keep the previous
    // card's action; with an empty one a click does nothing.
    clickEvent = std::move(success);
    _cache = std::move(entry);
    RefreshData();
}

// ---- Plain cells ----

void LevelUnlockSongItem::RefreshData() {
    SongData* song = SongOf(As<LevelUnlockSongData>());
    if (!song) return;
    if (icon) ImageUtil::SetRemoteOrAtlasAsync("Cover", song->Cover, icon.get());
    SetPlain(txt, song->Name);
}

void LevelUnlockSkinItem::RefreshData() {
    UnlockItem* row = SkinOf(As<LevelUnlockSkinData>());
    if (!row) return;
    if (icon) ImageUtil::SetImageNativeSizeAtAtlas("ShopSkin", row->uiIcon(), icon.get());
    SetKeyText(txt.get(), row->Name);  // the row names its language key
}

// One class serves both currencies, and the entry's dynamic type picks the sprite. A diamond entry
// with addGemCount 50 shows "50" beside the diamond icon; any other kind changes nothing.
void LevelUnlockGemItem::RefreshData() {
    if (const auto* gems = As<LevelUnlockDiamondData>()) {
        if (icon) ImageUtil::SetImage("icon_Diamonds3", icon.get());
        SetPlain(txt, std::to_string(gems->addGemCount));
    } else if (const auto* coins = As<LevelUnlockRebornData>()) {
        if (icon) ImageUtil::SetImage("icon_coins_big", icon.get());
        SetPlain(txt, std::to_string(coins->addRebornCount));
    }
}

// Draws from the argument because _cache still holds the previous entry here. The base call comes
// last since it moves the entry away, and the RefreshData it runs is the empty base one, so
// calling RefreshData alone redraws nothing in this cell.
void LevelUnlockHeadFrameItem::SetData(std::shared_ptr<LevelUnlockData> entry) {
    if (const auto* frame = dynamic_cast<const LevelUnlockHeadFrame*>(entry.get())) {
        if (head) head->UpdateHead(frame->level, 110, false);
        SetKeyText(txt.get(), DanKeyOf(frame->level));
    }
    LevelUnlockItem::SetData(std::move(entry));
}

void LevelUnlockActorItem::RefreshData() {
    ActorData* row = ActorOf(As<LevelUnlockActorData>());
    if (!row) return;
    if (icon) ImageUtil::SetImageNativeSizeAtAtlas("Head", row->IconImage, icon.get());
    SetKeyText(txt.get(), row->Name);
}

// ---- Reward cells ----

void LevelUnlockRewardSongItem::RefreshData() {
    SongData* song = SongOf(As<LevelUnlockSongData>());
    if (!song) return;
    // Set before the icon check, so a cell without an icon still shows the song's name.
    SetPlain(txt, song->Name);
    if (!icon) return;
    ImageUtil::SetRemoteOrAtlasAsync("Cover", song->Cover, icon.get());
    e::Transform* t = icon->transform();
    e::DOKill(t);  // a refilled (pooled) cell turns once, not once per fill
    // The target is the current angle plus a full turn: from z = 30 it is 390, reached in 4 s.
    // FastBeyond360 is needed because a shortest-path rotation would treat 390 as 30 and stand
    // still. Linear easing keeps the speed even where one loop meets the next, and the link ends
    // the endless tween with the icon's object.
    e::DOLocalRotate(t, t->localEulerAngles() + kRotationStep, kTurnSeconds, e::RotateMode::FastBeyond360)
        .SetEase(e::Ease::Linear)
        .SetLoops(-1, e::LoopType::Incremental)
        .SetLink(icon->gameObject());
}

void LevelUnlockRewardSkinItem::RefreshData() {
    UnlockItem* row = SkinOf(As<LevelUnlockSkinData>());
    if (!row) return;
    if (icon) ImageUtil::SetImageNativeSizeAtAtlas("ShopSkin", row->uiIcon(), icon.get());
    // Gets the same row as the icon, so the attributes shown belong to the skin drawn; this cell
    // does not write txt.
    if (attributeAddItem) attributeAddItem->SetData(row, true, false);
}

void LevelUnlockRewardDiamondItem::RefreshData() {
    const auto* gems = As<LevelUnlockDiamondData>();
    if (!gems) return;
    if (icon) ImageUtil::SetImageNativeSizeAtAtlas("LevelReward", "img_diamond_levelup", icon.get());
    SetPlain(txt, std::to_string(gems->addGemCount));
}

void LevelUnlockRewardRebornItem::RefreshData() {
    const auto* coins = As<LevelUnlockRebornData>();
    if (!coins) return;
    if (icon) ImageUtil::SetImageNativeSizeAtAtlas("LevelReward", "img_coin_levelup", icon.get());
    SetPlain(txt, std::to_string(coins->addRebornCount));
}

// Unlike the plain head frame cell, this one draws from _cache, so calling RefreshData again
// redraws it. The rank text goes to headFrameTxt, not to the txt of the base class.
void LevelUnlockRewardHeadFrameItem::RefreshData() {
    const auto* frame = As<LevelUnlockHeadFrame>();
    if (!frame) return;
    if (headItem) headItem->UpdateHead(frame->level, 130, false);
    SetKeyText(headFrameTxt.get(), DanKeyOf(frame->level));
}

void LevelUnlockRewardActorItem::RefreshData() {
    ActorData* row = ActorOf(As<LevelUnlockActorData>());
    if (!row) return;
    // The row's SpecialLevel picks the flag's sprite name.
    if (newFlag) ImageUtil::SetImageNativeSize(Define::GetConstSpecialName(row->SpecialLevel), newFlag.get());
    if (icon) {
        // Switched on explicitly, so the picture shows even if the icon's object was inactive.
        icon->gameObject()->SetActive(true);
        ImageUtil::SetImageSizeAtAtlas("ShopSkin", row->IconImage, icon.get());
        // Keeps the sprite's proportions when its rectangle has another shape.
        icon->SetPreserveAspect(true);
    }
    if (AddItem) AddItem->SetData(row, true, false);
    SetKeyText(localNameTxt.get(), row->Name);
}
