/*
 * Draws one reward in a cell: SetData picks a Show method by the kind of row, and a reward row
 * goes through CommonSetting and then ShowRewardRow, which picks again by RewardType. The Show
 * methods change only what differs from the common layout, so that layout has to come first.
 * Amount and day are read from mRewardData, which must therefore be set before either step.
 * ChestItem builds on the same methods and adds a locked state that decides whether a tap counts.
 */
#include "ui/rewards/RewardItem.h"

#include "data/DataManager.h"
#include "data/FontManager.h"
#include "data/UILocalization.h"
#include "data/tables/ActorData.h"
#include "data/tables/ActorDataManager.h"
#include "data/tables/ChestData.h"
#include "data/tables/CircleData.h"
#include "data/tables/SceneData.h"
#include "data/tables/SceneDataManager.h"
#include "data/tables/SignRewardData.h"
#include "data/tables/SongData.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Random.h"
#include "game/GlobalFunc.h"
#include "resources/ImageUtil.h"
#include "track/SceneBehaviourComponents.h"
#include "ui/rewards/RewardShared.h"
#include "ui/widgets/EventTriggerListener.h"


using rewards::SetShown;

namespace {


constexpr const char* kCoverAtlas = "Cover";
constexpr engine::Vector2 kSongCoverSize{200, 200};
constexpr float kSceneIconY = -34.5f;
constexpr float kChestDiamondIconY = 20;

// Without a font for the current language the text keeps the one it has.
void UseLanguageFont(engine::Text* text) {
    if (!text) return;
    if (auto font = FontManager::GetFont(DataManager::SystemLanguage(), 0)) text->SetFont(font);
}

void SetText(engine::Text* text, std::string value) {
    if (text) text->SetText(std::move(value));
}

}  // namespace

void RewardItem::Register() {
    using engine::ComponentRegistry;
    SceneBehaviourComponents::Register();  // the twinkle's AnimatorDelayer
    ComponentRegistry::Add<RewardItem>("RewardItem")
        .Field("itemBg", &RewardItem::itemBg)
        .Field("itemIcon", &RewardItem::itemIcon)
        .Field("starEff", &RewardItem::starEff)
        .Field("receivedFlag", &RewardItem::receivedFlag)
        .Field("sceneNameTxt", &RewardItem::sceneNameTxt)
        .Field("sceneNameObj", &RewardItem::sceneNameObj)
        .Field("numTxt", &RewardItem::numTxt)
        .Field("dayTxt", &RewardItem::dayTxt)
        .Field("selectedFlag", &RewardItem::selectedFlag);
    // Base brings in the fields listed for RewardItem, so only the chest's own three are named
    // here.
    ComponentRegistry::Add<ChestItem>("ChestItem")
        .Base<RewardItem>()
        .Field("isLocked", &ChestItem::isLocked)
        .Field("chestIcon", &ChestItem::chestIcon)
        .Field("chestAnimator", &ChestItem::chestAnimator);
}

// ---- helpers ----

void RewardItem::PlaceIcon(float x, float y) {
    if (engine::Image* icon = itemIcon.get()) icon->rectTransform()->SetAnchoredPosition({x, y});
}

// Delay (0.5 to 2) and speed (0.6 to 1.1) are drawn anew for each call, so neighbouring cells do
// not twinkle in step. Both are written before the effect is shown.
void RewardItem::StartTwinkle() {
    AnimatorDelayer* twinkle = starEff.get();
    if (!twinkle) return;
    twinkle->delay = engine::Random::Range(0.5f, 2.0f);
    twinkle->speed = engine::Random::Range(0.6f, 1.1f);
    SetShown(twinkle, true);
}

// ---- reward cell ----

void RewardItem::SetData(std::shared_ptr<ListItemData> data) {
    ComListItem::SetData(data);
    // Cleared before the null check, so a reused cell loses its mark even when it gets no data.
    // SetReceived therefore has to be called after SetData, not before it.
    SetShown(receivedFlag.get(), false);
    if (!data || !data->tableItem) return;
    switch (data->type) {
        case ListItemDataType::song: ShowSong(*static_cast<SongData*>(data->tableItem)); break;
        case ListItemDataType::actor: ShowActor(*static_cast<ActorData*>(data->tableItem)); break;
        case ListItemDataType::circle: ShowCircle(*static_cast<CircleData*>(data->tableItem)); break;
        case ListItemDataType::scene: ShowScene(*static_cast<SceneData*>(data->tableItem)); break;
        // mRewardData is set first because CommonSetting and the diamond and coin methods read it.
        case ListItemDataType::reward: {
            auto* row = static_cast<SignRewardData*>(data->tableItem);
            mRewardData = row;
            CommonSetting();
            ShowRewardRow(*row);
            break;
        }
        default: break;
    }
}

// RewardID is used only by types 3 (character) and 4 (scene). An id without a row, or an unknown
// type, leaves the cell as CommonSetting laid it out.
void RewardItem::ShowRewardRow(SignRewardData& row) {
    switch (row.RewardType) {
        case 1: ShowDiamond(); break;
        case 2: ShowReviveCoin(); break;
        case 3:
            if (ActorData* actor = ActorDataManager::Instance()->GetItem(row.RewardID)) ShowActor(*actor);
            break;
        case 4:
            if (SceneData* scene = SceneDataManager::Instance()->GetItem(row.RewardID)) ShowScene(*scene);
            break;
        default: break;
    }
}

// Puts back what an earlier row may have changed: ShowScene, for instance, hides the background
// and the number and moves the icon. A row with Amount 50 and Day 3 gives "×50" and "Day3";
// without a row both numbers are 0.
void RewardItem::CommonSetting() {
    SetShown(itemBg.get(), true);
    PlaceIcon(0, 0);
    SetShown(numTxt.get(), true);
    SetText(numTxt.get(), "×" + std::to_string(mRewardData ? mRewardData->Amount : 0));
    SetShown(sceneNameObj.get(), false);
    SetText(dayTxt.get(), "Day" + std::to_string(mRewardData ? mRewardData->Day : 0));
    SetShown(selectedFlag.get(), false);
    SetShown(starEff.get(), false);
}

// The picture depends on the amount. The twinkle has to start here because CommonSetting has just
// hidden it.
void RewardItem::ShowDiamond() {
    ImageUtil::SetImageNativeSize(kPlateSmall, itemBg.get());
    ImageUtil::SetImageNativeSize(GlobalFunc::GetDiamondIconName(mRewardData ? mRewardData->Amount : 0),
                                  itemIcon.get());
    StartTwinkle();
}

void RewardItem::ShowReviveCoin() {
    ImageUtil::SetImageNativeSize(kPlateSmall, itemBg.get());
    ImageUtil::SetImageNativeSize(GlobalFunc::GetReviveIconName(mRewardData ? mRewardData->Amount : 0),
                                  itemIcon.get());
    StartTwinkle();
}

void RewardItem::ShowActor(ActorData& actor) {
    ImageUtil::SetImageNativeSize(kPlateLarge, itemBg.get());
    ImageUtil::SetImageNativeSize(actor.IconImage, itemIcon.get());
    // Replaces the amount written by CommonSetting: a character counts as one whatever the row's
    // Amount says.
    SetText(numTxt.get(), "×1");
}

// The scene's name takes the place of the number, and its picture stands without a background
// plate.
void RewardItem::ShowScene(SceneData& scene) {
    SetShown(itemBg.get(), false);
    ImageUtil::SetImageNativeSize(scene.IconNameSpecial, itemIcon.get());
    PlaceIcon(0, kSceneIconY);
    SetShown(sceneNameObj.get(), true);
    SetShown(numTxt.get(), false);
    SetText(sceneNameTxt.get(), UILocalization::Name("scene") + ":" + scene.NameToView);
    UseLanguageFont(sceneNameTxt.get());
}

void RewardItem::ShowCircle(CircleData& board) {
    ImageUtil::SetImageNativeSize(kPlateLarge, itemBg.get());
    ImageUtil::SetImageNativeSize(board.IconImage, itemIcon.get());
    SetText(numTxt.get(), UILocalization::Name("skin"));
}

void RewardItem::ShowSong(SongData& song) {
    // Covers get a fixed 200 by 200 size, unlike the other pictures here, which take their native
    // size. The size is set only when the call returns an image.
    if (engine::Image* icon = ImageUtil::SetRemoteOrAtlasAsync(kCoverAtlas, song.Cover, itemIcon.get()))
        icon->rectTransform()->SetSizeDelta(kSongCoverSize);
    SetText(numTxt.get(), song.Name);
    UseLanguageFont(numTxt.get());
}

void RewardItem::SetReceived() { SetShown(receivedFlag.get(), true); }

// ---- chest cell ----

void ChestItem::InitChest() {
    isLocked = true;
    ImageUtil::SetImageNativeSize(kClosedChest, itemIcon.get());
    SetShown(numTxt.get(), false);
    SetShown(starEff.get(), false);
}

void ChestItem::SetSelected(std::function<void(engine::PointerEventData&)> handler) {
    EventTriggerListener::Get(gameObject())->onPointerClick = [this, handler = std::move(handler)](
                                                                  engine::GameObject*, engine::PointerEventData& e) {
        // isLocked is read at the time of the tap and not when the handler is bound, so the same
        // handler falls silent once the chest has been opened.
        if (isLocked && handler) handler(e);
    };
}

// The animator is looked up on the parent of chestIcon, not on the icon itself. The result is null
// when the icon, its parent or the animator is missing, so callers have to check it.
engine::Animator* ChestItem::OpenAnimator() const {
    engine::Image* icon = chestIcon.get();
    engine::Transform* parent = icon ? icon->transform()->parent() : nullptr;
    return parent ? parent->gameObject()->GetComponent<engine::Animator>() : nullptr;
}

// Calls ComListItem::SetData and passes over RewardItem::SetData, which would draw the plain cell
// first. The scene, circle and character kinds leave isLocked as it is; only a chest prize unlocks
// the cell.
void ChestItem::SetData(std::shared_ptr<ListItemData> data) {
    ComListItem::SetData(data);
    if (!data || !data->tableItem) return;
    switch (data->type) {
        case ListItemDataType::reward: {
            // Checked with dynamic_cast, since other reward rows can carry the same type. The
            // check comes before isLocked changes, so a wrong row leaves a closed chest closed.
            auto* row = dynamic_cast<ChestData*>(data->tableItem);
            if (!row) return;  // a chest shows chest prizes only
            isLocked = false;
            mRewardData = row;
            CommonSetting();
            ShowRewardRow(*row);
            break;
        }
        case ListItemDataType::scene: ShowScene(*static_cast<SceneData*>(data->tableItem)); break;
        case ListItemDataType::circle: ShowCircle(*static_cast<CircleData*>(data->tableItem)); break;
        case ListItemDataType::actor: ShowActor(*static_cast<ActorData*>(data->tableItem)); break;
        default: break;
    }
}

// The base layout must run first, because it shows the background and this version hides it again.
// The closed chest picture stays until a Show method replaces it, so a reward of unknown type
// still looks like a closed chest.
void ChestItem::CommonSetting() {
    RewardItem::CommonSetting();
    SetShown(dayTxt.get(), false);
    SetShown(itemBg.get(), false);
    SetShown(receivedFlag.get(), false);
    ImageUtil::SetImageNativeSize(kClosedChest, itemIcon.get());
    PlaceIcon(0, 0);
}

void ChestItem::ShowDiamond() {
    RewardItem::ShowDiamond();
    // Moves the icon from the (0, 0) that CommonSetting gave it; the base method does not touch
    // the position.
    PlaceIcon(0, kChestDiamondIconY);
}

void ChestItem::ShowActor(ActorData& actor) {
    RewardItem::ShowActor(actor);
    // Hidden after the base call, which has written "×1" into this label.
    SetShown(numTxt.get(), false);
}

// The base method writes the word for a skin into the number label, which a chest cell does not
// show; in GetRewardWnd the title names the kind instead.
void ChestItem::ShowCircle(CircleData& board) {
    RewardItem::ShowCircle(board);
    SetShown(numTxt.get(), false);
}
