/*
 * Settles a finished run from the global play state and shows it: OnOpen reads the stars, fills
 * the layout, credits diamonds and score, and starts the star sequence as a routine on the
 * interface root. `backDisable` ties the parts together: it stays true until StarAnimation ends,
 * and until then Back does nothing and OnActive opens no queued pop-up. Diamonds and score are
 * credited on each call of OnOpen, so it must run once per run. RestartGame, NextGame and Back
 * then lead out through a message, a scene load or the song list.
 */
#include "ui/ingame/results/SettlementWnd1.h"

#include "core/AnalyticHelper.h"
#include "core/log/GameLog.h"
#include "data/Account.h"
#include "data/DataManager.h"
#include "data/tables/SongData.h"
#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/core/Messages.h"
#include "engine/ui/Text.h"
#include "game/GameWindows.h"
#include "game/Gamer.h"
#include "game/GlobalFunc.h"
#include "game/ScoreManager.h"
#include "services/ATTManager.h"
#include "track/RunResult.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/WindowOpener.h"
#include "ui/ingame/results/ResultsShared.h"
#include "ui/widgets/ComListItem.h"
#include "ui/widgets/SmallBehaviours.h"

namespace e = engine;
using namespace results_detail;



namespace {

// The card's analytics: where it sits and which song it shows.
platform::AnalyticsParams CardParams(const SongData* song) {
    // Song 12 gives "dailyItem_12"; without a song the number is 0. The key "prefeb_sid" is sent
    // as spelled, so respelling it would send a different parameter.
    return {{"position", std::string("settlementwnd")},
            {"prefeb_sid", "dailyItem_" + std::to_string(song ? song->SongId : 0)}};
}

}  // namespace

SettlementWnd1::SettlementWnd1() = default;

SettlementWnd1::~SettlementWnd1() = default;

// ---- Opening and closing ----

bool SettlementWnd1::OnOpen() {
    ATTManager::ShowPopMessage();  // the daily tracking-consent check; it shows nothing from here
    Gamer* gamer = Gamer::Instance();
    stars = gamer ? gamer->starCount : 0;
    SongData* song = DataManager::PlaySong;
    InitLayout();
    // The total is kept as decimal text: "1200" stored and a score of 350 give "1550".
    DataManager::SetScoreAccumulation(
        AccumulatedScore(DataManager::ScoreAccumulation(), ScoreManager::Instance()->Score()));
    if (UIRoot* root = UIRoot::Instance()) {
        // Stopping the previous handle first keeps two star sequences from running for the same
        // window.
        root->StopRoutine(starAniCor);
        // The root runs the routine and may outlast the window, so it gets a weak pointer, which
        // neither keeps the window alive nor dangles. The improved stars are credited inside this
        // routine, not here.
        starAniCor = root->StartRoutine(StarAnimation(weak_from_this()));
    } else {
        GameLog::Warn("SettlementWnd1: no interface root to run its steps on");
    }
    QueueRingReward(UnlockStarRing(), &GlobalFunc::GetNextSong, PrefabName());
    nextUnlockLevelSongData = PreloadLevelSong(song, stars);
    CountResult(stars);
    if (DataManager::SettlementTimes() < 3) {
        SetActive(Need("Circle"), true);
        SetActive(Need("Touch"), true);
    }
    return Window::OnOpen();
}

void SettlementWnd1::Close() {
    // The routine belongs to the root, so closing the window does not end it by itself; it is
    // stopped here and the handle emptied.
    if (UIRoot* root = UIRoot::Instance()) root->StopRoutine(starAniCor);
    starAniCor = {};
    Window::Close();
}

void SettlementWnd1::OnActive() {
    Window::OnActive();
    // While the star sequence runs, StarAnimation itself opens the first pop-up at its end. After
    // that, each return to this window moves the queue on by one.
    if (!backDisable) OpenNextPopUp();
    ResultsAds::ShowBanner();
    if (xmasBtn) xmasBtn->gameObject()->SetActive(true);
}

void SettlementWnd1::OnDeactive() {
    if (xmasBtn) xmasBtn->gameObject()->SetActive(false);
    ResultsAds::HideBanner();
    Window::OnDeactive();
}

// ---- Layout ----

void SettlementWnd1::InitLayout() {
    mWindowStyle = mWindowStyle + WindowStyle::ShowResources + WindowStyle::Background;
    SongData* song = DataManager::PlaySong;
    ScoreManager* score = ScoreManager::Instance();
    OnClick(Need("restartBtn"), [this] { RestartGame(); });
    OnClick(Need("nextBtn"), [this] { NextGame(); });
    OnClick(Need("backBtn"), [this] { Back(); });
    SetText(ComponentOf<e::Text>(Need("scoreTxt")), std::to_string(score->Score()));
    ShowProgress(*this);
    e::Text* diamondTxt = ComponentOf<e::Text>(Need("diamondTxt"));
    SetText(diamondTxt, "+0");
    InitCard();
    ShowMusicName(ComponentOf<e::Text>(Need("musicName")), song);
    // Read once, so that the wallet, the run's record and the text agree: 12 collected diamonds
    // are added, recorded and shown as "+12".
    const int collected = score->m_Diamond;
    if (Account* wallet = DataManager::mAccount.get()) {
        // The wallet and the run's record change together; without a wallet neither does, and only
        // the error is logged.
        wallet->AddGem(collected);
        RunSettlement credited;
        credited.diamondsCredited = collected;
        credited.score = score->RealScore();
        RunResults::Credit(credited);
    } else {
        GameLog::Error("SettlementWnd1: no wallet to credit the run's diamonds to");
    }
    SetText(diamondTxt, "+" + std::to_string(collected));
    if (song) ShowDifficulty(*this, song->Hard);
    ShowChestKeys(*this, keyList);
    xmasBtn = ComponentOf<AutoDrag>(Need("xmas"));
    OnClick(Need("xmas"), [this] { OnXmasClick(); });
}

void SettlementWnd1::InitCard() {
    // The day's recommendation comes first, then the song after the one played. Both can be null,
    // in which case the card gets no data and no show event.
    recommendData = GlobalFunc::GetRecommendedMusic();
    if (!recommendData) recommendData = GlobalFunc::GetNextSong(DataManager::PlaySong);
    // The cell comes from its own template into "SongCard" unless the window's template holds one.
    e::GameObject* card = Control("SongItem");
    if (!card)
        if (e::GameObject* slot = Need("SongCard")) {
            if (auto cell = e::Resources::Load<e::GameObjectTemplate>(CellTemplate)) {
                card = e::Object::Instantiate(cell, slot->transform());
                card->SetName("SongItem");
            } else
                GameLog::Warn("SettlementWnd1: no song cell template '{0}'", CellTemplate);
        }
    recommendSong = ComponentOf<ComListItem>(card);
    // ComponentOf gives null for a null card, so this test also covers `card`, which is used
    // unchecked below.
    if (!recommendSong || !recommendData) return;
    recommendSong->SetData(std::make_shared<ListItemData>(recommendData));
    card->SetActive(true);
    const SongData* shown = recommendData;
    if (BindCardTap)
        BindCardTap(card, [shown] {
            // The tap action holds the song, not the window, so it does not depend on the window
            // still being open.
            auto params = CardParams(shown);
            AnalyticHelper::FireEvent("btn_recbanner", &params, true, false);
        });
    auto params = CardParams(shown);
    AnalyticHelper::FireEvent("show_recbanner", &params, true, false);
}

void SettlementWnd1::OnXmasClick() {
    // The button can be dragged, and letting go may also arrive as a click; such a click must not
    // open the missions.
    if (xmasBtn && xmasBtn->isDraging) return;
    GlobalFunc::OpenWnd("XmasMissionWnd", [] {
        if (IXmasMissionWnd* wnd = GameWindows::XmasMission.Existing()) wnd->SetFromSongList(false);
    });
    platform::AnalyticsParams params{{"position", std::string("settlement")}};
    AnalyticHelper::FireEvent(Event_Type::btn_xmas_quest, &params, true, false);
}

// ---- The star sequence ----

e::Routine SettlementWnd1::StarAnimation(std::weak_ptr<WindowBase> self) {
    // The cast holds because the routine is only started with this window's own pointer. The star
    // count is copied before the first wait, so later steps need no window to know it.
    auto* wnd = static_cast<SettlementWnd1*>(Alive(self));
    if (!wnd) co_return;
    const int runStars = wnd->stars;
    CreditImprovedStars(DataManager::PlaySong, runStars);
    // Made before it is awaited (see the shared helpers).
    e::Routine pop = PopStars(self, runStars, &wnd->starList);
    co_await std::move(pop);
    if (!Alive(self)) co_return;
    co_await e::Seconds{0.2f};
    // The window may have closed during the wait, so the raw pointer is fetched again instead of
    // reused.
    if (!(wnd = static_cast<SettlementWnd1*>(Alive(self)))) co_return;
    GlobalFunc::UpdateResourceBar(14);
    // Released before the queue opens, so OnActive can carry on with the remaining pop-ups from
    // here.
    wnd->backDisable = false;
    OpenNextPopUp();
}

// ---- Actions ----

void SettlementWnd1::RestartGame() {
    // `PlaySong` is left alone, so the restart concerns the same song.
    e::Messenger::Send("RestartGame");
    ReportPlay("replay", PrefabName());
    Close();
}

void SettlementWnd1::NextGame() {
    if (!DataManager::PlaySong) return;
    ReportPlay("next", PrefabName());
    // When no next song is found `PlaySong` stays, and the game scene loads with the song just
    // played.
    if (SongData* next = GlobalFunc::GetNextSong(DataManager::PlaySong)) DataManager::PlaySong = next;
    GlobalFunc::LoadScene("Game");
}

void SettlementWnd1::Back() {
    if (backDisable) return;
    BackToSongList(*this);
}

// ---- Analytics at show ----

void SettlementWnd1::EventSubmit(platform::AnalyticsParams*) {
    // The live object's name goes into the event, with the template name as fallback; 300 is the
    // last star-total milestone reported from this window.
    FireOpeningEvents(WndObject() ? WndObject()->name() : PrefabName(), stars, 300);
}
