// The level windows' components for templates (the library's registration calls this file's part).
#include "data/LocalizationText.h"
#include "engine/assets/ComponentRegistry.h"
#include "ui/home/levels/Library.h"
#include "engine/ui/UIGradient.h"
#include "ui/framework/WindowOpener.h"
#include "ui/home/levels/LevelItem.h"
#include "ui/home/levels/LevelRewardWnd.h"
#include "ui/home/levels/LevelUnlockCreator.h"
#include "ui/home/levels/LevelUnlockItems.h"
#include "ui/home/levels/LevelUpWnd.h"
#include "ui/home/levels/PlanetListWnd.h"
#include "ui/home/levels/PlanetWnd.h"
#include "ui/rewards/shop/AttributeAddItem.h"
#include "ui/widgets/EventTriggerListener.h"
#include "ui/widgets/HeadItem.h"
#include "ui/widgets/SmallComponents.h"

namespace e = engine;



namespace {

// Binds the three widgets declared in LevelUnlockItem, so T has to derive from it. The builder is
// returned so that a caller can chain the fields its own class adds.
template <typename T>
e::ComponentTypeBuilder<T> Cell(const char* name) {
    return e::ComponentRegistry::Add<T>(name)
        .Field("bg", &LevelUnlockItem::bg)
        .Field("icon", &LevelUnlockItem::icon)
        .Field("txt", &LevelUnlockItem::txt);
}

// Adds the play button on top of the Cell fields; T has to derive from LevelUnlockRewardItem,
// where that member is declared.
template <typename T>
e::ComponentTypeBuilder<T> RewardCell(const char* name) {
    return Cell<T>(name).Field("playBtn", &LevelUnlockRewardItem::playBtn);
}

// Each entry ties a name used by templates to a class, and each field name to a member. The
// compiler checks the member pointers but not the strings, so a changed string no longer matches
// templates that use the old one.
void Register() {
    e::ComponentRegistry::Add<LevelItem>("LevelItem")
        .Field("Animation", &LevelItem::Animation)
        .Field("Gradient", &LevelItem::Gradient)
        .Field("Pointer", &LevelItem::Pointer)
        .Field("UnlockCreator", &LevelItem::UnlockCreator)
        .Field("tg", &LevelItem::tg)
        .Field("RankTxt", &LevelItem::RankTxt)
        .Field("planetIcon", &LevelItem::planetIcon)
        .Field("levelStarTxt", &LevelItem::levelStarTxt)
        .Field("PlantNameTxt", &LevelItem::PlantNameTxt)
        .Field("checkLock", &LevelItem::checkLock)
        .Field("LevelStarTg", &LevelItem::LevelStarTg)
        .Field("SelfProgress", &LevelItem::SelfProgress)
        .Field("Head", &LevelItem::Head)
        .Field("PlantRankNameTxt", &LevelItem::PlantRankNameTxt)
        .Field("StarTxt", &LevelItem::StarTxt)
        .Field("Eff", &LevelItem::Eff);
    // The list's header cell shows nothing of its own.
    e::ComponentRegistry::Add<LevelBaseItem>("LevelBaseItem");
    // No fields are bound: the level number, the grey flag and the cell list are filled by code at
    // run time.
    e::ComponentRegistry::Add<LevelUnlockCreator>("LevelUnlockCreator");
    Cell<LevelUnlockSongItem>("LevelUnlockSongItem");
    Cell<LevelUnlockSkinItem>("LevelUnlockSkinItem");
    // One registration covers diamonds and revive coins, as the class tells them apart by the
    // entry it is given.
    Cell<LevelUnlockGemItem>("LevelUnlockGemItem");
    // The head widget is this class's own member, so it is chained after the shared fields.
    Cell<LevelUnlockHeadFrameItem>("LevelUnlockHeadFrameItem").Field("head", &LevelUnlockHeadFrameItem::head);
    Cell<LevelUnlockActorItem>("LevelUnlockActorItem");
    // Nothing is chained here because the song card draws only into the icon and txt bound by
    // Cell.
    RewardCell<LevelUnlockRewardSongItem>("LevelUnlockRewardSongItem");
    RewardCell<LevelUnlockRewardSkinItem>("LevelUnlockRewardSkinItem")
        .Field("attributeAddItem", &LevelUnlockRewardSkinItem::attributeAddItem);
    // Diamonds and revive coins have separate reward classes, unlike the plain gem cell, so each
    // needs its own name.
    RewardCell<LevelUnlockRewardDiamondItem>("LevelUnlockRewardDiamondItem");
    RewardCell<LevelUnlockRewardRebornItem>("LevelUnlockRewardRebornItem");
    // The rank text is bound as headFrameTxt because this class's RefreshData writes there; a text
    // bound only as txt would stay as the template has it.
    RewardCell<LevelUnlockRewardHeadFrameItem>("LevelUnlockRewardHeadFrameItem")
        .Field("headItem", &LevelUnlockRewardHeadFrameItem::headItem)
        .Field("headFrameTxt", &LevelUnlockRewardHeadFrameItem::headFrameTxt);
    // The name is likewise drawn into localNameTxt, and AddItem is spelled with a capital here,
    // unlike attributeAddItem on the skin card.
    RewardCell<LevelUnlockRewardActorItem>("LevelUnlockRewardActorItem")
        .Field("localNameTxt", &LevelUnlockRewardActorItem::localNameTxt)
        .Field("newFlag", &LevelUnlockRewardActorItem::newFlag)
        .Field("AddItem", &LevelUnlockRewardActorItem::AddItem);
    // Only the creator and the effect's parent node come from the template; the entry, the action
    // and the displayed effect are not bound.
    e::ComponentRegistry::Add<LevelRewardItem>("LevelRewardItem")
        .Field("Creator", &LevelRewardItem::Creator)
        .Field("effectNode", &LevelRewardItem::effectNode);
}
}  // namespace

// The leading :: names the function in the unnamed namespace above, whatever the library namespace
// itself may declare as Register.
void library::ui_home_levels::RegisterLevelComponents() { ::Register(); }
