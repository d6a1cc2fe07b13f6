// The game in a window under SDL's offscreen driver, played with injected input as a person plays it: named
// buttons tapped when they show, nobody steering, keys pressed. RINGBEAT_SESSION_SHOTS=DIR keeps a picture of
// each step.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include <SDL.h>
#include <sndfile.h>

#include "PlayerRoads.h"
#include "WindowSessionFixture.h"
#include "app/PlaySession.h"
#include "app/SongRun.h"
#include "app/ScriptedPlayer.h"
#include "data/Account.h"
#include "data/DataManager.h"
#include "engine/audio/AudioSettings.h"
#include "engine/backend/SdlBackend.h"
#include "engine/core/Loop.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/Gamer.h"
#include "player/Player.h"
#include "rhythm/TestClips.h"
#include "support/AudioFixtures.h"
#include "engine/ui/Selectable.h"
#include "platform/AndroidActivity.h"
#include "platform/AndroidBridge.h"
#include "support/TestSupport.h"
#include "track/RunResult.h"
#include "ui/framework/UIRoot.h"
#include "ui/home/songs/MusicWaver.h"
#include "ui/home/songs/RollingList.h"
#include "ui/home/songs/SongListWndOld.h"
#include "ui/ingame/results/SettlementWndNew2.h"
#include "ui/rewards/XmasMissionWnd.h"
#include "engine/ui/Text.h"
#include "engine/core/DateTime.h"
#include "ui/widgets/EventTriggerListener.h"

namespace {

namespace e = engine;
using app::ScriptedPlayer;

void DumpButtons(e::Transform* t, const std::string& path) {
    for (e::Transform* c : t->children()) {
        e::GameObject* go = c->gameObject();
        if (!go->activeInHierarchy()) continue;
        const std::string p = path + "/" + go->name();
        if (go->GetComponent<e::Selectable>() || go->GetComponent<EventTriggerListener>()) std::printf("  button %s\n", p.c_str());
        DumpButtons(c, p);
    }
}

class PlaySession : public WindowSession {
protected:
    // Taps the button once it shows (within `budget` frames); false when it never did.
    bool TapWhenShown(const char* window, const char* button, int budget = 600) {
        if (!Until([&] { return ScriptedPlayer::FindButton(window, button) != nullptr; }, budget)) return false;
        ScriptedPlayer::Tap(window, button);
        Frames(2);
        return true;
    }
    // In the middle of play: the lower half of the picture is the track and the world, not black, and the runner
    // is inside the view.
    void ExpectTheWorldDrawn(const std::string& what) {
        SCOPED_TRACE(what);
        auto shot = mBackend.Screenshot();
        ASSERT_TRUE(shot);
        int lit = 0, count = 0;
        for (int y = 0; y < shot->height() / 2; ++y)  // rows from the bottom
            for (int x = 0; x < shot->width(); x += 3) {
                const e::Color c = shot->GetPixel(x, y);
                lit += c.r + c.g + c.b > 0.25f ? 1 : 0;
                ++count;
            }
        EXPECT_GT(lit, count / 5) << "the lower half is nearly black: " << lit << " of " << count << " pixels lit";
        Gamer* gamer = Gamer::Instance();
        ASSERT_TRUE(gamer && gamer->player());
        e::Camera* camera = e::Camera::main();
        ASSERT_TRUE(camera) << "no camera draws the world";
        const e::Vector3 p = camera->WorldToScreenPoint(gamer->player()->transform()->position());
        EXPECT_GT(p.z, 0.0f) << "the runner is behind the camera";
        const auto w = static_cast<float>(e::Screen::width()), h = static_cast<float>(e::Screen::height());
        EXPECT_TRUE(p.x >= 0 && p.x <= w && p.y >= 0 && p.y <= h)
            << "the runner is out of view at " << p.x << "," << p.y;
    }
    // From start-up to home as a first play goes: the story skipped, the first song given up, its results.
    void ToHomeAfterTheFirstSong() {
        ASSERT_TRUE(Until([] { return ScriptedPlayer::Shows("PlotWnd"); }, 1200));
        ASSERT_TRUE(TapWhenShown("PlotWnd", "SkipBtn"));
        ASSERT_TRUE(roads::GiveUpToTheResults(Stepper()));
        if (!roads::GoHome(Stepper())) {
            Shot("home-not-reached");
            FAIL() << "home not reached";
        }
        Frames(60);
    }
    void Shot(const std::string& name) {
        if (!WriteShot(name)) return;
        std::printf("[shot %s at frame %lld, scene %s]\n", name.c_str(), mSession->frames(),
                    e::SceneManager::GetActiveScene().name.c_str());
        if (UIRoot* root = UIRoot::Instance()) DumpButtons(root->transform(), "");
    }
};

TEST_F(PlaySession, FromTheStoryThroughFailuresResultsASecondSongAndAnOwnSongToTheClose) {
    Start();
    ASSERT_TRUE(Until([] { return ScriptedPlayer::Shows("PlotWnd"); }, 1200));
    Shot("01-story");
    ASSERT_TRUE(TapWhenShown("PlotWnd", "SkipBtn"));
    // The first song starts by itself after the story; nobody steers, so it fails and the offer opens.
    ASSERT_TRUE(Until([] { return RunResults::Live() != nullptr; }, 600));
    Frames(120);
    Shot("01b-first-song");
    ExpectTheWorldDrawn("the first song");
    ASSERT_TRUE(Until([] { return RunResults::Live() && RunResults::Live()->reviveOffers == 1; }, 60 * 40));
    Frames(30);
    Shot("02-offer");
    ASSERT_TRUE(TapWhenShown("ReviveWnd", "reviveAdBtn"));
    ASSERT_TRUE(Until([] { return RunResults::Live() && RunResults::Live()->revives == 1; }, 600));
    Frames(120);
    Shot("03-revived");
    ExpectTheWorldDrawn("after the revive");
    // Nobody steers: the run fails again; left alone, the offer's countdown runs out and the song starts again.
    ASSERT_TRUE(Until([] { return RunResults::Live() && RunResults::Live()->reviveOffers == 2; }, 60 * 40));
    const long long closed = RunResults::Serial();
    ASSERT_TRUE(Until([&] { return RunResults::Serial() != closed; }, 60 * 20));
    EXPECT_EQ(RunResults::Last()->ending, RunResult::Ending::Restarted);
    Frames(60);
    Shot("04-restarted");
    // The preparation window again, with its tip first (its Go starts the song), else its tap to start.
    const long long beforeStart = RunResults::Serial();
    ASSERT_TRUE(roads::StartWaitingLevel(Stepper()));
    Frames(60);
    Shot("04b-playing-again");
    ExpectTheWorldDrawn("the first song started again");
    // The third failure: giving up ends the run with its results.
    ASSERT_TRUE(Until([] { return RunResults::Live() && RunResults::Live()->reviveOffers == 1; }, 60 * 40));
    ASSERT_TRUE(TapWhenShown("ReviveWnd", "btn_back"));
    ASSERT_TRUE(Until([&] { return RunResults::Serial() != beforeStart && RunResults::Last()->settlement; }, 600));
    EXPECT_EQ(RunResults::Last()->ending, RunResult::Ending::GaveUp);
    Frames(300);
    Shot("05-results");
    // The skin offer the results open is declined; Home.
    ASSERT_TRUE(roads::GoHome(Stepper()));
    Frames(240);
    Shot("06-home");
    // A second song from the song list: its cell's play button, then the preparation window's start.
    ASSERT_TRUE(TapWhenShown("SongListWnd", "Content/3/btn0"));  // cells 0 and 1: the banner, the own-music entry
    Frames(120);
    Shot("07-second-loading");
    Frames(600);
    Shot("07-second-prepare");
    ASSERT_TRUE(roads::StartWaitingLevel(Stepper()));
    Frames(180);
    Shot("08-second-playing");
    EXPECT_EQ(RunResults::Live()->songName, "Tin Rocket");
    ExpectTheWorldDrawn("the second song");
    ASSERT_TRUE(roads::GiveUpToTheResults(Stepper()));
    EXPECT_EQ(RunResults::Last()->ending, RunResult::Ending::GaveUp);
    ASSERT_TRUE(roads::GoHome(Stepper()));
    Frames(240);

    // An own song handed over mid-session, as the phone's file picker hands one over: its confirmation, Go, the
    // import, then the song plays like any other.
    const std::string tune = mData.path() + "/My Tune.wav";
    ASSERT_TRUE(testsupport::WriteSoundFile(tune, testclips::BeatPattern(30, 44100, 0.9f, 0.03, 7, 0.35f, 8), 1, 44100,
                                            SF_FORMAT_WAV | SF_FORMAT_PCM_16));
    app::DeliverImport(tune);
    ASSERT_TRUE(TapWhenShown("DIYSongCofirmWnd", "CommonBtnItem"));
    Shot("09-own-song-confirmed");
    ASSERT_TRUE(FramesUntil([] { return !ScriptedPlayer::Shows("LoadingWnd") && (ScriptedPlayer::FindButton("TutorialWnd", "CommonBtnItem") ||
                                ScriptedPlayer::FindButton("PrepareWnd", "startBtn") || RunResults::Live()); }, 120));
    if (!RunResults::Live()) {
        ASSERT_TRUE(roads::StartWaitingLevel(Stepper()));
    }
    Frames(180);
    Shot("10-own-song-playing");
    ASSERT_TRUE(RunResults::Live());
    EXPECT_EQ(RunResults::Live()->songName, "My Tune");
    ExpectTheWorldDrawn("the own song");
    ASSERT_TRUE(roads::GiveUpToTheResults(Stepper()));
    EXPECT_EQ(RunResults::Last()->ending, RunResult::Ending::GaveUp);
    ASSERT_TRUE(roads::GoHome(Stepper()));
    Frames(120);
    EXPECT_TRUE(ScriptedPlayer::Shows("SongListWnd")) << "home again";

    // Closing the window ends the session; what was played is kept.
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    mSession->Frame();
    EXPECT_TRUE(e::Loop::quitRequested());
}


// A key as a keyboard gives it: down in one frame, up in the next, through the window's own events.
void Key(SDL_Keycode key, const std::function<void()>& frame) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    event.key.keysym.sym = key;
    SDL_PushEvent(&event);
    frame();
    event.type = SDL_KEYUP;
    event.key.state = SDL_RELEASED;
    SDL_PushEvent(&event);
    frame();
}

// Space and Enter press the main button of what shows, Escape is the back key: the story skipped, the offer
// taken and then given up, the skin offer over the results declined, the next song, its tip's Go — no mouse.
TEST_F(PlaySession, TheKeyboardAloneTakesTheStoryTheOfferTheResultsAndTheNextSong) {
    const auto key = [this](SDL_Keycode k) {
        Key(k, [this] { Frames(1); });
        Frames(2);
    };
    Start();
    ASSERT_TRUE(Until([] { return ScriptedPlayer::FindButton("PlotWnd", "SkipBtn") != nullptr; }, 1200));
    key(SDLK_RETURN);
    ASSERT_TRUE(Until([] { return RunResults::Live() != nullptr; }, 600)) << "Enter skips the story";
    ASSERT_TRUE(Until([] { return ScriptedPlayer::FindButton("ReviveWnd", "reviveAdBtn") != nullptr; }, 60 * 40));
    key(SDLK_SPACE);
    ASSERT_TRUE(Until([] { return RunResults::Live() && RunResults::Live()->revives == 1; }, 600))
        << "Space takes the offer's continue";
    ASSERT_TRUE(Until([] { return RunResults::Live() && RunResults::Live()->reviveOffers == 2; }, 60 * 40));
    Frames(30);
    const long long before = RunResults::Serial();
    key(SDLK_ESCAPE);
    ASSERT_TRUE(Until([&] { return RunResults::Serial() != before && RunResults::Last()->settlement; }, 600))
        << "Escape gives the run up";
    EXPECT_EQ(RunResults::Last()->ending, RunResult::Ending::GaveUp);
    ASSERT_TRUE(Until([] { return ScriptedPlayer::Shows("SkinADWnd"); }, 600));
    Frames(60);
    // The offer over the results has no main button: Enter leaves it alone, Escape declines it.
    key(SDLK_RETURN);
    Frames(30);
    EXPECT_TRUE(ScriptedPlayer::Shows("SkinADWnd"));
    EXPECT_TRUE(ScriptedPlayer::Shows("SettlementWndNew2"));
    key(SDLK_ESCAPE);
    ASSERT_TRUE(Until([] { return !ScriptedPlayer::Shows("SkinADWnd"); }, 120));
    EXPECT_TRUE(ScriptedPlayer::Shows("SettlementWndNew2")) << "the back key closed the offer, not the results";
    // The results' main action is the next song; its preparation window opens with a tip whose Go starts it.
    ASSERT_TRUE(Until([] { return ScriptedPlayer::FindButton("SettlementWndNew2", "nextBtn") != nullptr; }, 600));
    key(SDLK_RETURN);
    ASSERT_TRUE(Until([] { return ScriptedPlayer::Shows("PrepareWnd"); }, 600)) << "Enter takes the next song";
    ASSERT_TRUE(Until([] { return ScriptedPlayer::FindButton("TutorialWnd", "CommonBtnItem") != nullptr ||
                                  ScriptedPlayer::FindButton("PrepareWnd", "startBtn") != nullptr; }, 1200));
    Frames(30);
    key(SDLK_SPACE);
    ASSERT_TRUE(Until([] { return RunResults::Live() != nullptr; }, 300)) << "Space starts the waiting song";
    EXPECT_EQ(RunResults::Live()->songName, "Tin Rocket");
    Frames(60);
    ExpectTheWorldDrawn("the next song, started by key");
}

// From start-up to home (the story, the first song given up), then the player's own music from the home list:
// its entry opens the file search over the music folder, empty at first; back home, a file is added, the
// search lists it, its confirmation plays it like any song, and its results lead home.
TEST_F(PlaySession, OwnMusicFromTheHomeListThroughTheFileSearchAndTheConfirmationToTheResults) {
    const std::string music = mData.path() + "/Music";
    std::filesystem::create_directories(music);
    Start();
    ASSERT_TRUE(platform::AndroidBridge::currentActivity());
    platform::AndroidBridge::currentActivity()->SetMusicFolder(music);
    ToHomeAfterTheFirstSong();
    if (HasFatalFailure()) return;
    Shot("own-0-home");
    EXPECT_FALSE(ScriptedPlayer::FindButton("SongListWnd", "xmas")) << "no holiday mission runs";

    // An empty folder: the search shows no file; its back arrow goes home.
    ASSERT_TRUE(TapWhenShown("SongListWnd", "Content/1/item"));
    ASSERT_TRUE(Until([] { return ScriptedPlayer::Shows("DIYSearchWnd"); }, 120));
    Frames(10);
    Shot("own-1-empty-search");
    EXPECT_FALSE(ScriptedPlayer::FindButton("DIYSearchWnd", "Content/0"));
    ASSERT_TRUE(TapWhenShown("DIYSearchWnd", "BackBtn"));
    ASSERT_TRUE(Until([] { return !ScriptedPlayer::Shows("DIYSearchWnd"); }, 60));
    ASSERT_TRUE(Until([] { return ScriptedPlayer::FindButton("SongListWnd", "Content/1/item") != nullptr; }, 120));

    // A file in a subfolder and a file the decoder cannot read: only the music is listed.
    std::filesystem::create_directories(music + "/Album");
    ASSERT_TRUE(testsupport::WriteSoundFile(music + "/Album/My Tune.wav",
                                            testclips::BeatPattern(30, 44100, 0.9f, 0.03, 7, 0.35f, 8), 1, 44100,
                                            SF_FORMAT_WAV | SF_FORMAT_PCM_16));
    { std::FILE* f = std::fopen((music + "/notes.txt").c_str(), "w"); ASSERT_TRUE(f); std::fputs("not music", f); std::fclose(f); }
    ASSERT_TRUE(TapWhenShown("SongListWnd", "Content/1/item"));
    ASSERT_TRUE(Until([] { return ScriptedPlayer::FindButton("DIYSearchWnd", "Content/0") != nullptr; }, 120));
    Frames(10);
    Shot("own-2-search-lists-the-file");
    EXPECT_FALSE(ScriptedPlayer::FindButton("DIYSearchWnd", "Content/1")) << "only the music file is listed";
    ASSERT_TRUE(TapWhenShown("DIYSearchWnd", "Content/0"));
    ASSERT_TRUE(Until([] { return ScriptedPlayer::Shows("DIYSongCofirmWnd"); }, 60));
    Shot("own-3-confirmation");
    ASSERT_TRUE(TapWhenShown("DIYSongCofirmWnd", "CommonBtnItem"));
    ASSERT_TRUE(FramesUntil([] { return !ScriptedPlayer::Shows("LoadingWnd") && (ScriptedPlayer::FindButton("TutorialWnd", "CommonBtnItem") ||
                                ScriptedPlayer::FindButton("PrepareWnd", "startBtn") || RunResults::Live()); }, 120));
    if (!RunResults::Live()) {
        ASSERT_TRUE(roads::StartWaitingLevel(Stepper()));
    }
    Frames(120);
    Shot("own-4-playing");
    ASSERT_TRUE(RunResults::Live());
    EXPECT_EQ(RunResults::Live()->songName, "My Tune");
    EXPECT_LE(RunResults::Live()->songId, 0) << "an own song's id";
    ExpectTheWorldDrawn("the own song from the music folder");
    ASSERT_TRUE(roads::GiveUpToTheResults(Stepper()));
    EXPECT_EQ(RunResults::Last()->songName, "My Tune");
    ASSERT_TRUE(roads::GoHome(Stepper()));
}

// The home list's banner: its category card opens the category list, whose song cells, cover disc and spectrum
// bars show, whose favourites tab leads with the own-music entry and whose search button opens the song search
// (its back arrow returns).
TEST_F(PlaySession, TheHomeBannerOpensTheCategoryListWithItsSearchAndOwnMusic) {
    Start();
    ToHomeAfterTheFirstSong();
    if (HasFatalFailure()) return;
    // The banner rolls on by itself; its second card (the category card) is tapped once it rests in front.
    const char* category = "RecommendCard/List/Content/1";
    auto inFront = [] {
        e::GameObject* list = ScriptedPlayer::FindButton("SongListWnd", "RecommendCard/List");
        RollingList* roll = list ? list->GetComponent<RollingList>() : nullptr;
        return roll && roll->currentIndex == 1 && roll->mRollState == RollState::Wait;
    };
    ASSERT_TRUE(Until(inFront, 60 * 12));
    Shot("banner-1-category-card");
    ASSERT_TRUE(TapWhenShown("SongListWnd", category));
    ASSERT_TRUE(Until([] { return ScriptedPlayer::Shows("SongListWndOld"); }, 120));
    Frames(60);
    Shot("banner-2-category-list");
    for (const char* part : {"Content/0/btn0", "xmasCD", "DailyReward", "Search", "SearchInTab"})
        EXPECT_TRUE(ScriptedPlayer::FindButton("SongListWndOld", part)) << part;
    ASSERT_TRUE(SongListWndOld::Exist());
    MusicWaver* bars = SongListWndOld::Instance()->noteParent.get();
    EXPECT_TRUE(bars && bars->gameObject()->activeInHierarchy()) << "the spectrum bars";
    EXPECT_TRUE(SongListWndOld::Instance()->disc) << "the cover disc";
    ASSERT_TRUE(TapWhenShown("SongListWndOld", "Favorite"));
    Frames(30);
    Shot("banner-3-favourites");
    EXPECT_TRUE(ScriptedPlayer::FindButton("SongListWndOld", "Content/0/item")) << "the own-music entry";
    ASSERT_TRUE(TapWhenShown("SongListWndOld", "Search"));
    ASSERT_TRUE(Until([] { return ScriptedPlayer::Shows("SearchWnd"); }, 60));
    Frames(20);
    Shot("banner-4-search");
    ASSERT_TRUE(TapWhenShown("SearchWnd", "BackBtn"));
    ASSERT_TRUE(Until([] { return !ScriptedPlayer::Shows("SearchWnd"); }, 60));
    EXPECT_TRUE(ScriptedPlayer::Shows("SongListWndOld"));
}

// The home page's daily-reward button opens the daily reward; a tap on its diamonds takes them, and the
// window closes once they land.
TEST_F(PlaySession, TheHomeDailyRewardButtonOpensTheDailyRewardWhoseDiamondsAreTaken) {
    Start();
    ToHomeAfterTheFirstSong();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(TapWhenShown("SongListWnd", "DailyReward"));
    ASSERT_TRUE(Until([] { return ScriptedPlayer::Shows("DailyRewardWndNew"); }, 60));
    Frames(30);
    Shot("daily-1-open");
    ASSERT_TRUE(DataManager::mAccount);
    const int before = DataManager::mAccount->Gem();
    ASSERT_TRUE(TapWhenShown("DailyRewardWndNew", "DiamondItem"));
    ASSERT_TRUE(Until([] { return !ScriptedPlayer::Shows("DailyRewardWndNew"); }, 60 * 5));
    EXPECT_GT(DataManager::mAccount->Gem(), before);
    EXPECT_TRUE(ScriptedPlayer::FindButton("SongListWnd", "DailyReward")) << "home again";
}
// The ad channel chosen for the data folder: under "1035_adv" the revive offer shows its planet and waits
// without a countdown (the default channel's offer restarts the song when its countdown runs out, above).
TEST_F(PlaySession, UnderTheChannel1035AdvTheReviveOfferWaitsWithoutACountdown) {
    app::PlaySessionOptions o;
    o.opening.channel = "1035_adv";
    Start(o);
    ASSERT_TRUE(Until([] { return ScriptedPlayer::Shows("PlotWnd"); }, 1200));
    EXPECT_EQ(DataManager::OtherChannel(), "1035_adv");
    ASSERT_TRUE(TapWhenShown("PlotWnd", "SkipBtn"));
    ASSERT_TRUE(Until([] { return RunResults::Live() && RunResults::Live()->reviveOffers == 1; }, 60 * 90));
    const long long serial = RunResults::Serial();
    Frames(60 * 15);  // well past the default offer's countdown
    Shot("channel-1035-offer");
    EXPECT_EQ(RunResults::Serial(), serial) << "the run went on by itself";
    EXPECT_TRUE(ScriptedPlayer::Shows("ReviveWnd"));
    EXPECT_TRUE(ScriptedPlayer::FindButton("ReviveWnd", "btn_back"));
    ASSERT_TRUE(TapWhenShown("ReviveWnd", "btn_back"));
    ASSERT_TRUE(Until([&] { return RunResults::Serial() != serial && RunResults::Last()->settlement; }, 600));
    EXPECT_EQ(RunResults::Last()->ending, RunResult::Ending::GaveUp);
}

// Under "107_adv" a three-star result shows the results' bonus-wheel layout.
TEST_F(PlaySession, UnderTheChannel107AdvAThreeStarRunShowsTheResultsWheelLayout) {
    app::PlaySessionOptions o;
    o.opening.channel = "107_adv";
    o.opening.autoSteer = true;
    Start(o);
    ASSERT_TRUE(Until([] { return ScriptedPlayer::Shows("PlotWnd"); }, 1200));
    ASSERT_TRUE(TapWhenShown("PlotWnd", "SkipBtn"));
    ASSERT_TRUE(Until([] { return RunResults::Live() != nullptr; }, 600));
    const long long serial = RunResults::Serial();
    ASSERT_TRUE(Until([&] { return RunResults::Serial() != serial; }, 60 * 200));
    ASSERT_TRUE(RunResults::Last()->passed);
    ASSERT_TRUE(Until([] { return ScriptedPlayer::Shows("SettlementWndNew2"); }, 600));
    Frames(120);
    Shot("channel-107-results");
    ASSERT_TRUE(SettlementWndNew2::Exist());
    if (RunResults::Last()->stars < 3) GTEST_SKIP() << "the auto-steered run took " << RunResults::Last()->stars << " stars";
    EXPECT_EQ(SettlementWndNew2::Instance()->layoutName, "NewSettle");
}

// The home page's chest button shows while the chest keys fill an opening (the keys a run collects are set
// here during the runs); it opens the chests, and a pick spends a key.
TEST_F(PlaySession, TheHomeChestButtonShowsWithAFullSetOfKeysAndOpensTheChests) {
    Start();
    ASSERT_TRUE(Until([] { return ScriptedPlayer::Shows("PlotWnd"); }, 1200));
    ASSERT_TRUE(TapWhenShown("PlotWnd", "SkipBtn"));
    ASSERT_TRUE(Until([] { return RunResults::Live() != nullptr; }, 600));
    ASSERT_TRUE(DataManager::mAccount);
    DataManager::mAccount->SetChestKeyNum(0);
    ASSERT_TRUE(roads::GiveUpToTheResults(Stepper()));
    ASSERT_TRUE(roads::GoHome(Stepper()));
    Frames(60);
    const int keys = DataManager::mAccount->ChestKeyNum();
    EXPECT_EQ(ScriptedPlayer::FindButton("SongListWnd", "ChestBtn") != nullptr, keys >= Account::kMaxChestKeys)
        << keys << " keys";
    // A run that fills the keys.
    ASSERT_TRUE(TapWhenShown("SongListWnd", "Content/2/btn0"));
    ASSERT_TRUE(roads::StartWaitingLevel(Stepper()));
    DataManager::mAccount->SetChestKeyNum(Account::kMaxChestKeys);
    ASSERT_TRUE(roads::GiveUpToTheResults(Stepper()));
    ASSERT_TRUE(roads::GoHome(Stepper()));
    Frames(60);
    Shot("chest-1-home");
    ASSERT_TRUE(TapWhenShown("SongListWnd", "ChestBtn"));
    ASSERT_TRUE(Until([] { return ScriptedPlayer::Shows("ChestWnd"); }, 60));
    Frames(60);
    ASSERT_TRUE(TapWhenShown("ChestWnd", "ChestList/ChestItem(Clone)"));
    Frames(60);
    Shot("chest-2-picked");
    EXPECT_EQ(DataManager::mAccount->ChestKeyNum(), Account::kMaxChestKeys - 1);
}
// The holiday missions' countdown on the home page while a mission runs (a fresh install runs none: the
// own-music road above finds it hidden): the time left shows, and a tap on it opens the missions.
TEST_F(PlaySession, TheHolidayCountdownShowsOnTheHomePageWhileAMissionRunsAndOpensTheMissions) {
    DataManager::SetFirstlyShowMission(e::DateTime::Now().AddDays(-1));
    Start();
    ToHomeAfterTheFirstSong();
    if (HasFatalFailure()) return;
    Shot("xmas-1-home");
    e::GameObject* widget = ScriptedPlayer::FindButton("SongListWnd", "xmas");
    ASSERT_TRUE(widget);
    xmasCount* count = widget->GetComponent<xmasCount>();
    ASSERT_TRUE(count && count->text);
    EXPECT_EQ(count->text->text().substr(0, 4), "143:") << count->text->text() << ": six days left";
    ASSERT_TRUE(TapWhenShown("SongListWnd", "xmas"));
    ASSERT_TRUE(Until([] { return ScriptedPlayer::Shows("XmasMissionWnd"); }, 60));
    Frames(90);
    Shot("xmas-2-missions");
}
}  // namespace
