// The end of a run on the in-song controller: "GameOver" and its windows, the end-of-run bookkeeping, the
// run-end ad policy (through a recording ad facade), revive and restart. Headless on a fixed 1/60 s step.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "GamerTestSupport.h"
#include "core/Tools.h"
#include "data/DataManager.h"
#include "data/tables/SceneDataManager.h"
#include "engine/core/Messages.h"
#include "game/RunEndAds.h"
#include "game/WindowRegistry.h"
#include "player/Player.h"
#include "track/ItemManager.h"

namespace {

using gamertest::Calls;
namespace e = engine;

// An ad facade that writes what it is asked into Calls().
class RecordingAds : public IRunEndAds {
public:
    // Logs both directions of the flag, so a test can check where the switch falls among the other
    // ad calls.
    void SetInInterAd(bool on) override { Calls().push_back(on ? "ads.inInterAd" : "ads.notInInterAd"); }
    // Both availability answers come straight from the fields below and write nothing, so a query
    // does not show up in the expected call lists.
    bool IsInterstitVideoAvailable() override { return interstitial; }
    bool IsInterRewardAvailable() override { return rewarded; }
    // The entry ends in "?" unless settlement is true and the other three flags are false. An
    // exact match on "ads.inters:SettlementWnd" therefore checks all five arguments at once.
    void ShowIntersAd(bool settlement, std::string_view position, bool before, bool native, bool price) override {
        Calls().push_back("ads.inters:" + std::string(position) + (settlement && !before && !native && !price ? "" : "?"));
    }
    void ShowRewardedInterstitialSettlement() override { Calls().push_back("ads.rewarded"); }
    void LoadBanner() override { Calls().push_back("ads.banner"); }
    // The default is a loaded interstitial and no rewarded one. A test that needs another mix sets
    // both before it ends the run.
    bool interstitial = true, rewarded = false;
};

// The revive and results windows open by name and write "open:<name>".
void RegisterRunEndWindows() {
    // The initialiser of a function-local static runs once, so the registration happens on the
    // first call and later calls from SetUp skip it.
    static const bool done = [] {
        for (const char* name : {"ReviveWnd", "SettlementWndNew2"})
            WindowRegistry::Add({name,
                                 [name](const std::function<void()>& onOpen) {
                                     // The name is captured by value because the loop variable is
                                     // gone by the time a window opens. The callback may be empty,
                                     // and calling an empty std::function throws, hence the test
                                     // before the call.
                                     Calls().push_back(std::string("open:") + name);
                                     if (onOpen) onOpen();
                                 },
                                 [] { return false; }});
        return true;
    }();
    (void)done;
}

class GamerRunEnd : public gamertest::GamerFixture {
protected:
    void SetUp() override {
        GamerFixture::SetUp();
        windows.emplace();  // after the engine's reset, which forgets window registrations
        RegisterRunEndWindows();
        Gamer::runEndAds = &ads;
        // The failure count is static and would otherwise carry over from an earlier test into the
        // counts expected here.
        DataManager::ClearErrorCount();
    }
    // Undoes SetUp in reverse: the static pointer is cleared first, because the facade it points
    // to dies with this fixture.
    void TearDown() override {
        Gamer::runEndAds = nullptr;
        windows.reset();
        GamerFixture::TearDown();
    }
    // A ready controller over diamonds at 1..12 s whose clock runs, the in-song display up.
    void Playing() {
        std::vector<float> times;
        for (int i = 1; i <= 12; ++i) times.push_back(static_cast<float>(i));
        MakeGamer(times);
        Ready();
        windows->ingame.open = windows->ingame.visible = true;
        StartClock();
        // Ten frames are about 0.17 s, longer than the 0.06 s that the default latency settings
        // ask for.
        Frames(10);  // past the latency wait
        // A fatal assertion in a helper leaves the helper and not the calling test, so after a
        // failure here the test body still runs on.
        ASSERT_TRUE(gamer->isPlaying());
        // Drops what the set-up logged, so the tests see just the calls made after play began.
        Calls().clear();
    }
    static bool Has(const std::string& call) { return std::ranges::find(Calls(), call) != Calls().end(); }
    // Keeps the order of the ad calls but drops window and message entries, so a test can compare
    // the whole list exactly.
    static std::vector<std::string> AdCalls() {
        std::vector<std::string> ads;
        for (const std::string& c : Calls())
            if (c.starts_with("ads.")) ads.push_back(c);
        return ads;
    }
    std::optional<gamertest::StandIns> windows;
    RecordingAds ads;
};

// Value 0 is a failure, 1 leads to the results and 2 to the song list. Each case gets a new
// controller, and the paused one shows that "GameOver" also works on a run that has already been
// halted.
TEST_F(GamerRunEnd, EachGameOverValueStopsTheRunAndOpensItsWindow) {
    struct Case {
        int value;
        bool paused;
        const char* window;
        int failures;
    };
    Record({"InputIsEnable"});
    const Case cases[] = {{0, false, "open:ReviveWnd", 1},
                          {1, false, "open:SettlementWndNew2", 0},
                          {1, true, "open:SettlementWndNew2", 0},  // the pause window's back button
                          {2, false, "open:SongListWnd", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // The controller of the previous case is destroyed and a frame is run before the next one
        // is made, so that two of them do not answer the same message.
        if (gamer) {
            e::Object::Destroy(gamer->gameObject());
            Frames(1);
        }
        // Case 0 leaves a count of 1 behind, while the cases after it expect 0.
        DataManager::ClearErrorCount();
        Playing();
        if (c.paused) gamer->GamePause();
        e::Messenger::Send("GameOver", c.value);
        EXPECT_FALSE(gamer->isPlaying());
        EXPECT_TRUE(Has("msg:InputIsEnable"));
        EXPECT_EQ(DataManager::CurSongErrorCount, c.failures);
        // A failure merely hides the in-song display, which a revive shows again, and opens its
        // window within the same call. The other values close the display and open the next window
        // later.
        if (c.value == 0) {
            EXPECT_TRUE(Has("IngameWnd.Hide"));
            EXPECT_TRUE(Has(c.window));
        } else {
            EXPECT_TRUE(Has("IngameWnd.Close"));
            EXPECT_FALSE(Has(c.window)) << "the next window opens a frame later";
        }
        Frames(2);
        EXPECT_TRUE(Has(c.window));
        for (const char* other : {"open:ReviveWnd", "open:SettlementWndNew2", "open:SongListWnd"}) {
            if (std::string(other) != c.window) {
                EXPECT_FALSE(Has(other)) << other;
            }
        }
    }
}

// The three rows share one run, so the failure count is cleared per row and the stars are compared
// with a baseline. The next song becomes hard only with zero failures and the end animation flag
// set; the stars are added in all three rows.
TEST_F(GamerRunEnd, OnlyAPassWithoutAFailureLetsTheNextSongBeHardAndStarsAddUp) {
    Playing();
    gamer->starValues = {0.25f, 0.5f, 0.75f};
    struct Case {
        int failures;
        bool endAnimation;
        bool nextHard;
    };
    for (const Case& c : {Case{2, true, false}, Case{0, true, true}, Case{0, false, false}}) {
        SCOPED_TRACE(c.failures);
        DataManager::ClearErrorCount();
        // Each message counts, even the second one, which arrives when the run has already
        // stopped.
        for (int i = 0; i < c.failures; ++i) e::Messenger::Send("GameOver", 0);
        EXPECT_EQ(DataManager::CurSongErrorCount, c.failures);
        DataManager::IsEndAnima = c.endAnimation;
        // Progress 0.6 lies past the marks 0.25 and 0.5 but short of 0.75, which gives the two
        // stars added below.
        gamer->SetPassedTime(0.6f * gamer->EndTime());  // two star marks reached
        const int stars = DataManager::StarNumber();
        e::Messenger::Send("GameOver", 1);
        EXPECT_EQ(DataManager::IsNextSongHard(), c.nextHard);
        EXPECT_EQ(DataManager::StarNumber(), stars + 2);
    }
}

// The rows run in order on one controller. "Never offered" has to come first, because the recorded
// revive time stays set for the rows after it. A passed song ignores the wait, and so does the
// rewarded ad in the last row.
TEST_F(GamerRunEnd, TheResultsInterstitialWaitsFifteenSecondsAfterTheReviveOffer) {
    Playing();
    struct Case {
        const char* what;
        float reviveAgo;  // negative: the revive window never opened
        bool passed;
        int index;
        bool interstitial, rewarded;
        std::vector<std::string> calls;
    };
    // Every expected list begins with the flag being cleared and ends with the banner; just the ad
    // in between depends on the case.
    const std::vector<std::string> inters = {"ads.notInInterAd", "ads.inters:SettlementWnd", "ads.banner"};
    const std::vector<std::string> none = {"ads.notInInterAd", "ads.banner"};
    const Case cases[] = {
        {"never offered", -1, false, 1, true, false, inters},
        {"offered 5 s ago", 5, false, 1, true, false, none},
        {"offered 16 s ago", 16, false, 1, true, false, inters},
        {"offered 5 s ago, song passed", 5, true, 1, true, false, inters},
        {"back to the song list", -1, false, 2, true, true, none},
        {"only a rewarded one loaded", 5, false, 1, false, true,
         {"ads.notInInterAd", "ads.rewarded", "ads.banner"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.reviveAgo >= 0) {
            Tools::RecordTime("revive");
            // At 60 frames a second, 5 s are 300 frames and 16 s are 960, one on each side of the
            // fifteen-second limit.
            Frames(static_cast<int>(c.reviveAgo * 60));
        }
        ads.interstitial = c.interstitial;
        ads.rewarded = c.rewarded;
        gamer->hasPassed = c.passed;
        Calls().clear();
        gamer->ShowGameOver(c.index);
        EXPECT_EQ(AdCalls(), c.calls);
    }
}

// Channel, first launch and the first-ad flag are all set up here. The skipped ad uses up the
// flag, so the second call shows the interstitial although the channel is still the same.
TEST_F(GamerRunEnd, TheFirstLaunchFromTheAdChannelSkipsItsFirstInterstitial) {
    Playing();
    DataManager::SetChannel("1010_adi");
    ASSERT_TRUE(DataManager::IsFirstOpen());
    DataManager::IsFirstAd = true;
    gamer->ShowGameOver(1);
    EXPECT_EQ(AdCalls(), (std::vector<std::string>{"ads.notInInterAd", "ads.banner"}));
    EXPECT_FALSE(DataManager::IsFirstAd);
    // Lets the results window of the first call open before the log is cleared for the second.
    Frames(2);
    Calls().clear();
    gamer->ShowGameOver(1);
    EXPECT_TRUE(Has("ads.inters:SettlementWnd"));
}

TEST_F(GamerRunEnd, ARevivePlaysOnFromOneAndAHalfSecondsBeforeTheFailure) {
    Playing();
    gamer->SetPassedTime(10);
    e::Messenger::Send("GameOver", 0);
    e::Messenger::Send("Revive");
    // 10 - 1.5 = 8.5; the revive time keeps the moment of the failure, not the moment play resumes
    // from.
    EXPECT_FLOAT_EQ(gamer->PassedTime(), 8.5f);
    EXPECT_FLOAT_EQ(gamer->ReviveTime(), 10.0f);
    ASSERT_TRUE(gamer->player());
    // The runner is placed from the clock, so it has to move back along the track together with
    // the song time.
    EXPECT_FLOAT_EQ(gamer->player()->transform()->localPosition().z, -6 + 8.5f * gamer->speedOrDis());
    EXPECT_TRUE(Has("IngameWnd.Show"));
    // Half a second brings the clock to 9 s at most, still before the failure. The diamonds at 9
    // and 10 s are then ahead of the runner and must be absent all the same.
    Frames(30);
    ASSERT_TRUE(gamer->isPlaying());
    ASSERT_GT(gamer->PassedTime(), 8.5f);
    int shownAfter = 0;
    for (const auto& item : ItemManager::Instance()->Items()) {
        if (item->CurTime() <= 10) {
            EXPECT_FALSE(item->Obj()) << "item at " << item->CurTime() << " s";
        } else if (item->Obj()) {
            ++shownAfter;
        }
    }
    EXPECT_GT(shownAfter, 0) << "the items after the failure come into view";

    // Early in the song the clock goes back to its start, not before it.
    e::Messenger::Send("GameOver", 0);
    // The clock is changed after "GameOver", so the revive works from the time it finds when it is
    // sent. 1 - 1.5 would be -0.5, which is held at 0.
    gamer->SetPassedTime(1);
    e::Messenger::Send("Revive");
    EXPECT_FLOAT_EQ(gamer->PassedTime(), 0.0f);
    EXPECT_FLOAT_EQ(gamer->ReviveTime(), 1.0f);
}

TEST_F(GamerRunEnd, ARestartMovesToAnotherSceneryAndReopensTheWindowsUnlessToldNot) {
    Playing();
    const auto& rows = SceneDataManager::Instance()->GetAllItem();
    // A restart must pick a different scenery, which takes at least two rows.
    ASSERT_GE(rows.size(), 2u);
    gamer->SetSelectedSceneID(rows.front().Id);
    std::vector<SceneStateData> sent;
    // The listener holds a reference to the local vector, so it is removed by its token at the end
    // of the test. The pointer form of any_cast gives null for another payload type, and such a
    // message is passed over.
    const int token = e::Messenger::AddListener("RestartSceneState", [&sent](const std::any& data) {
        if (const auto* state = std::any_cast<SceneStateData>(&data)) sent.push_back(*state);
    });
    // Each round starts from the scenery the previous one chose. Even rounds send no payload,
    // which reopens the windows, and odd rounds send false, which does not.
    for (int i = 0; i < 6; ++i) {
        const int before = gamer->m_SelectedSceneID();
        const bool initUI = i % 2 == 0;
        Calls().clear();
        if (initUI) e::Messenger::Send("RestartGame");
        else e::Messenger::Send("RestartGame", false);
        const SceneData* row = SceneDataManager::Instance()->GetItem(gamer->m_SelectedSceneID());
        ASSERT_TRUE(row);
        EXPECT_NE(row->Id, before);
        // The size proves exactly one message per restart and is fatal on failure, because back()
        // on an empty vector is undefined.
        ASSERT_EQ(sent.size(), static_cast<size_t>(i + 1));
        EXPECT_EQ(sent.back().name, row->Name);
        EXPECT_EQ(sent.back().Time, 0.0f);
        EXPECT_EQ(gamer->PassedTime(), 0.0f);
        Frames(2);
        EXPECT_EQ(Has("open:PrepareWnd"), initUI) << i;
    }
    e::Messenger::RemoveListener("RestartSceneState", token);
}

}  // namespace
