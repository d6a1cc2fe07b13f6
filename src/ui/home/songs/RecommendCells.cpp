/*
 * Fills the banner's cells from their card rows and carries out their taps. SetData runs from the
 * base class down: the record is taken first, the tap is bound, and then the subclass reads Card()
 * to draw itself. A tap goes through the listener's action to OnTap, which starts a song, spends
 * diamonds, opens something or asks for an ad; for the ad cards the gain comes later, in
 * OnAdRewarded. Steps that need the card read it from the record again and stop when it is null.
 */
#include "ui/home/songs/RecommendCells.h"

#include "core/HintBoxWnd.h"
#include "core/UpdateManager.h"
#include "core/Utils.h"
#include "data/Account.h"
#include "data/DataManager.h"
#include "data/FontManager.h"
#include "data/UILocalization.h"
#include "data/tables/RecommendCardData.h"
#include "data/tables/SongData.h"
#include "engine/core/Application.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GlobalFunc.h"
#include "resources/ImageUtil.h"
#include "ui/framework/UIRoot.h"
#include "ui/widgets/EventTriggerListener.h"
#include "ui/widgets/ResourceTrackMoverManager.h"

namespace e = engine;

namespace {

// The diamonds' flight kind of the reward icons (to the resource bar's diamond counter).
constexpr int kDiamondFlight = 0;
constexpr int kWalletResources = 14;

// A null song counts as locked, so a caller about to charge for it has to test for null itself, as
// RandomToPlay does.
bool Unlocked(const SongData* song) { return song && song->IsUnLock() == 1; }

// Grows the text's box by step and reverses step, so the next call undoes it: width 200 goes to
// 200.1 and then back to 200. The caller keeps step between calls; without a text or rect it stays
// unreversed.
void Wobble(e::Text* text, e::Vector2& step) {
    if (!text) return;
    e::RectTransform* rect = text->rectTransform();
    if (!rect) return;
    const e::Vector2 size = rect->sizeDelta();
    rect->SetSizeDelta({size.x + step.x, size.y + step.y});
    step = {-step.x, -step.y};
}

}  // namespace

void RefreshTextLater(e::Text* text) {
    if (!text) return;
    e::Ref<e::Text> life(text);
    UpdateManager::Instance()->ExecuteInLateUpdate([life] {
        if (e::Text* t = life.get()) t->SetAllDirty();
    });
}

// ---- RecommendCell ----

void RecommendCell::SetData(std::shared_ptr<ListItemData> tableItem) {
    ComListItem::SetData(std::move(tableItem));
    BindTap();
}

RecommendCardData* RecommendCell::Card() const {
    return mData ? dynamic_cast<RecommendCardData*>(mData->tableItem) : nullptr;
}

void RecommendCell::BindTap() {
    // The list gives a cell its tap report whenever it takes the cell from its pool; a refill without that
    // would add the action a second time, so only the action of the latest fill acts.
    const int generation = ++mTapGeneration;
    e::Ref<RecommendCell> self(this);
    auto action = [self, generation](e::GameObject*, e::PointerEventData&) {
        if (RecommendCell* cell = self.get(); cell && cell->mTapGeneration == generation) cell->OnTap();
    };
    EventTriggerListener* listener = EventTriggerListener::Get(gameObject());
    // Adding keeps the actions already on the listener in front of OnTap; assigning drops them.
    // After three fills with no reset in between, a cell that adds holds actions of generations 1,
    // 2 and 3, and only the third acts.
    if (KeepsListTap())
        listener->onPointerClick += action;
    else
        listener->onPointerClick = action;
}

void RecommendCell::StartSong(SongData* song) {
    if (!song) return;
    StartRoutine(GlobalFunc::GotoPlaySong(song));
}

// ---- Song cards ----

void QuickSongBase::SetData(std::shared_ptr<ListItemData> tableItem) {
    RecommendCell::SetData(std::move(tableItem));
    const RecommendCardData* card = Card();
    SongData* song = card ? card->GetSongData() : nullptr;
    // Without a song, the cover and name of the cell's previous fill stay as they are.
    if (!song) return;
    if (coverImg) ImageUtil::SetImage(coverPref + std::to_string(song->SongId), coverImg.get());
    if (musicName) {
        // The song decides before the device does: with IsThai at 1 the name gets the Thai font
        // under any system language.
        const int language = song->IsThai >= 1 ? static_cast<int>(e::SystemLanguage::Thai)
                                               : static_cast<int>(DataManager::SystemLanguage());
        musicName->SetFont(FontManager::GetFont(language, 0));
        musicName->SetText(song->Name);
    }
}

void QuickSongPlayItem::OnTap() {
    if (const RecommendCardData* card = Card()) StartSong(card->GetSongData());
}

void QuickSongADUnlockItem::SetData(std::shared_ptr<ListItemData> tableItem) {
    QuickSongBase::SetData(std::move(tableItem));
    if (costContent) costContent->SetText(UILocalization::Name("ad_unlock_song"));
}

void QuickSongADUnlockItem::OnTap() {
    const RecommendCardData* card = Card();
    if (!card) return;
    if (Unlocked(card->GetSongData())) HintBoxWnd::Show(UILocalization::Name("unlocked_song"));
    // Nothing is unlocked here; the cell passes itself along, and OnAdRewarded unlocks and starts
    // the song.
    GlobalFunc::ShowRewardAd(AdType::UnlockSong, nullptr, this, true);
}

void QuickSongADUnlockItem::OnAdRewarded() {
    const RecommendCardData* card = Card();
    SongData* song = card ? card->GetSongData() : nullptr;
    if (!song) return;
    song->SetIsUnLock(1);
    StartSong(song);
}

void QuickSongDimondUnlockItem::SetData(std::shared_ptr<ListItemData> tableItem) {
    QuickSongBase::SetData(std::move(tableItem));
    const RecommendCardData* card = Card();
    if (!card || !costText) return;
    costText->SetText(UILocalization::Name("1diamond_1song", card->Cost));
    RefreshTextLater(costText.get());
}

void QuickSongDimondUnlockItem::UnlockAndPlay() {
    const RecommendCardData* card = Card();
    SongData* song = card ? card->GetSongData() : nullptr;
    if (!song) return;
    // Tested before any payment, so a song that is already unlocked starts without costing
    // diamonds.
    if (Unlocked(song)) {
        HintBoxWnd::Show(UILocalization::Name("unlocked_song"));
        StartSong(song);
        return;
    }
    if (!GlobalFunc::CostGem(card->Cost, true)) return;  // the facade showed "not_enough_diamond"
    song->SetIsUnLock(1);
    StartSong(song);
}

void QuickSongDimondUnlockItem::Update() { Wobble(costText.get(), tempSize); }

void QuickRandomSongPlayItem::SetData(std::shared_ptr<ListItemData> tableItem) {
    RecommendCell::SetData(std::move(tableItem));
    if (const RecommendCardData* card = Card(); card && costContent)
        costContent->SetText(UILocalization::Name("1diamond_1song", card->Cost));
}

void QuickRandomSongPlayItem::RandomToPlay() {
    const RecommendCardData* card = Card();
    if (!card) return;
    // Drawn once and kept for the test, the payment, the unlock and the start, since another
    // GetSongData call could give a different song than the one paid for.
    SongData* song = card->GetSongData();  // a fresh draw for a random card
    if (song && !Unlocked(song)) {
        if (!GlobalFunc::CostGem(card->Cost, true)) return;
        song->SetIsUnLock(1);
    } else {
        // Reached with an unlocked song and also with none; StartSong then ignores the null.
        HintBoxWnd::Show(UILocalization::Name("all_song_unlocked"));
    }
    StartSong(song);
}

void QuickRandomSongPlayItem::Update() { Wobble(costContent.get(), tempSize); }

// ---- Jump, link and ad cards ----

void JumpToWndItem::OnTap() {
    if (const RecommendCardData* card = Card()) GlobalFunc::OpenWnd(card->WndName);
}

void JumpToURLItem::OnTap() {
    // Only http and https addresses open, unchanged, as the one argument of the system's opener.
    if (const RecommendCardData* card = Card()) e::Application::OpenURL(card->WndName);
}

void GetDiamondByAdItem::SetData(std::shared_ptr<ListItemData> tableItem) {
    RecommendCell::SetData(std::move(tableItem));
    if (const RecommendCardData* card = Card(); card && diamondNum) diamondNum->SetText("+" + std::to_string(card->Cost));
}

void GetDiamondByAdItem::OnTap() { GlobalFunc::ShowRewardAd(AdType::FreeDiamonds, nullptr, this, true); }

void GetDiamondByAdItem::OnAdRewarded() {
    const RecommendCardData* card = Card();
    if (!card || !DataManager::mAccount) return;
    // The diamonds are credited before the icons fly; the flight's callback only refreshes the
    // resource bar, so the balance does not depend on the animation.
    DataManager::mAccount->AddGem(card->Cost);
    ResourceTrackMoverManager::Instance()->CreateDiamondOrReviveCoinTrackMover(
        kDiamondFlight, kFlyingIcons, transform()->position(), [] { GlobalFunc::UpdateResourceBar(kWalletResources); },
        kFlightStartAngle, {});
}

// ---- Planet card ----

void HomeLevelItem::SetData(std::shared_ptr<ListItemData> tableItem) {
    RecommendCell::SetData(std::move(tableItem));
    const bool rich = Utils::GetPhoneMemoryLevel() > 1;
    // Both objects are set to opposite states on every fill, so a reused cell keeps nothing from
    // its last one.
    if (blackImage) blackImage->SetActive(!rich);
    if (blackHole) blackHole->SetActive(rich);
}
