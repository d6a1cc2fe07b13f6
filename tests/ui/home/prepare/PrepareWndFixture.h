#pragma once
// The preparation window's fixture: its shipped template over a stand-in game (the loading window, the
// in-song display, the ad layer recorded), a planet level table, the fixed frame step, and the game messages
// the window sends recorded as text ("CamMotion -1", "CamMotionPlayer -1;0").
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/Account.h"
#include "data/DataManager.h"
#include "data/tables/LevelManager.h"
#include "data/tables/SongData.h"
#include "engine/core/DateTime.h"
#include "engine/core/Messages.h"
#include "game/GameWindows.h"
#include "game/GlobalFunc.h"
#include "game/WindowStandIn.h"
#include "player/planets/PlanetManager.h"
#include "support/TestSupport.h"
#include "ui/framework/BackWnd.h"
#include "ui/framework/ChromeFixture.h"
#include "ui/framework/WindowOpener.h"
#include "ui/home/GuideManager.h"
#include "ui/home/prepare/PrepareAds.h"
#include "ui/home/prepare/PrepareWnd.h"
#include "ui/rewards/shop/ShopComponents.h"
#include "ui/widgets/EventTriggerListener.h"

namespace preparetest {

namespace e = engine;

struct RecordingAds : IPrepareAds {
    bool clientReady = true;
    bool nativeManager = true;
    std::vector<std::string> calls;
    bool ClientInitialized() override { return clientReady; }
    bool FacadeExists() override { return true; }
    bool NativeManagerExists() override { return nativeManager; }
    void CatchIntersition() override { calls.push_back("CatchIntersition"); }
    void CacheNativeVideo() override { calls.push_back("CacheNativeVideo"); }
    void ShowBanner() override { calls.push_back("ShowBanner"); }
    void HideBanner() override { calls.push_back("HideBanner"); }
    void DestroryBanner() override { calls.push_back("DestroryBanner"); }
    void HideMREC() override { calls.push_back("HideMREC"); }
    int Count(const std::string& call) const { return static_cast<int>(std::count(calls.begin(), calls.end(), call)); }
};

// The loading window: shown or not, nothing else.
struct FakeLoading : gametest::WindowStandIn<ILoadingWnd> {
    FakeLoading() { visible = false; }
    void SpeedUp() override {}
    bool loadingDone() const override { return true; }
    void SetSpeedAndDoneAction(float, std::function<void()>) override {}
};

class PrepareWndTest : public chrometest::ChromeTest {
protected:
    void SetUp() override;
    // Records the message `name` in `sent`, followed by its int or text data.
    void Record(const char* name);
    void TearDown() override;

    PrepareWnd& Open();
    // Frames until the automatic steps have ended (at most two seconds).
    void UntilReady(PrepareWnd& wnd);
    PrepareWnd& OpenReady();
    // Opens and starts the song, as one opening of a run.
    void PlayOnce();
    int Sent(const std::string& line) const { return static_cast<int>(std::count(sent.begin(), sent.end(), line)); }
    int NativeAds(const char* placement) const { return mLog.Count(std::string("ShowNativeAd ") + placement); }
    static bool IsOpen(const std::string& className) { return WindowRegistry::Exists(className); }
    static void Click(e::GameObject* go);

    SongData song;
    FakeLoading loading;
    gametest::DisplayStandIn display;
    std::shared_ptr<RecordingAds> ads;
    e::DateTime now{2026, 5, 4, 10, 0, 0, 0, e::DateTimeKind::Utc};
    std::vector<std::pair<std::string, int>> tokens;
    std::vector<std::string> sent;
};

}  // namespace preparetest
