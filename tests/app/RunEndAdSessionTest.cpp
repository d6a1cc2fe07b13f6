// The song end's rewarded interstitial in the game's window (SDL's offscreen driver): no interstitial fills, so
// a song played to its end asks the player whether to watch the rewarded interstitial; the ad plays through the
// activity stand-in and, watched to its reward, adds its diamonds (a share of the score) to the results.
// RINGBEAT_SESSION_SHOTS=DIR keeps a picture of each step.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "PlayerRoads.h"
#include "WindowSessionFixture.h"
#include "app/PlaySession.h"
#include "app/ScriptedPlayer.h"
#include "data/Account.h"
#include "data/DataManager.h"
#include "engine/audio/AudioSettings.h"
#include "engine/backend/SdlBackend.h"
#include "engine/core/Loop.h"
#include "services/DesktopServices.h"
#include "support/TestSupport.h"
#include "track/RunResult.h"
#include "ui/ads/ConfirmShowAdWnd.h"

namespace {

namespace e = engine;
using app::ScriptedPlayer;

// The desktop ad settings of the data folder: the interstitial unit never fills (so the song end falls to the
// rewarded interstitial), the activity's rewarded interstitial fills at once and ends as `rewardOrder` says.
void WriteAdSettings(const std::string& folder, const char* rewardOrder, double displayFailure) {
    std::ofstream out(folder + "/DesktopAds.json");
    out << R"({"seed": 1, "pauseOnFullScreen": true, "consentRegion": false,
               "default": {"fill": 1, "latency": 0.5, "displayFailure": 0, "secondsOnScreen": 3},
               "units": {"508d741318a64715": {"fill": 0},
                         "activity-inter-reward": {"fill": 1, "secondsOnScreen": 2, "rewardOrder": ")"
        << rewardOrder << R"(", "displayFailure": )" << displayFailure << "}}}";
}

class RunEndAdSession : public WindowSession {
protected:
    void Start() {
        app::PlaySessionOptions o;
        o.opening.autoSteer = true;  // the run is played to its end: the ad's diamonds follow the score
        WindowSession::Start(o);
    }
    void Shot(const std::string& name) { WriteShot(name); }
    // The story skipped and the first song played through by the runner's own steering.
    bool PlayTheFirstSong() {
        Start();
        if (!Until([] { return ScriptedPlayer::FindButton("PlotWnd", "SkipBtn") != nullptr; }, 1200)) return false;
        ScriptedPlayer::Tap("PlotWnd", "SkipBtn");
        if (!Until([] { return RunResults::Live() != nullptr; }, 600)) return false;
        const long long before = RunResults::Serial();
        return Until([&] { return RunResults::Serial() != before; }, 60 * 150) &&
               RunResults::Last()->ending == RunResult::Ending::Passed;
    }
    static int Gems() { return DataManager::mAccount ? DataManager::mAccount->Gem() : -1; }
};

// Watched to its reward, the results add the ad's diamonds. (Its other endings, failing to show and closed
// before its reward, are played against the same stand-in in tests/ui/ads/AdMaxEndToEndTest.cpp.)
TEST_F(RunEndAdSession, TheSongEndsRewardedInterstitialWatchedAddsItsDiamondsToTheResults) {
    WriteAdSettings(mData.path(), "before", 0);
    DesktopServices::Install();  // the outside clients' desktop stand-ins, as the program installs them
    ASSERT_TRUE(PlayTheFirstSong());
    // The wallet before the results credit the run; what they credit is in the run's record.
    const int before = Gems();
    ASSERT_TRUE(Until([] { return ScriptedPlayer::Shows("ConfirmShowAdWnd"); }, 120))
        << "the player is asked at the song end";
    Frames(30);
    Shot("ad-offer");
    // The countdown plays it; then its time on screen, the game paused beneath.
    ASSERT_TRUE(Until([] { return !ConfirmShowAdWnd::Exist(); }, 60 * 6));
    Frames(30);
    Shot("ad-playing");
    ASSERT_TRUE(Until([] { return ScriptedPlayer::Shows("SettlementWndNew2"); }, 60 * 6));
    Frames(60);
    Shot("ad-results");
    Frames(60 * 3);
    ASSERT_TRUE(RunResults::Last() && RunResults::Last()->settlement);
    const int fromTheAd = Gems() - before - RunResults::Last()->settlement->diamondsCredited;
    EXPECT_GT(fromTheAd, 0) << "the ad's diamonds are added";
    EXPECT_EQ(mLog.Count("OnRewardInterstitial"), 1) << "paid once";
}

}  // namespace
