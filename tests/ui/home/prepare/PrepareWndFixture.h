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
    void SetUp() override {
        ChromeTest::SetUp();
        ShopComponents::Register();  // the widgets the template's cells and marks use, as the boot registers them
        for (const char* name : {"PrepareWnd", "GuildWnd", "TutorialWnd"})
            Write(std::string(name) + ".prefab",
                  testsupport::ReadText(std::string(RINGBEAT_TEST_ASSETS) + "/Resources/" + name + ".prefab"));
        for (const char* sprite : {"UI/Shop/shop_cell_on.png", "UI/Shop/shop_cell_off.png"})  // the cells' backgrounds
            Write(sprite, testsupport::ReadText(std::string(RINGBEAT_TEST_ASSETS) + "/Resources/" + sprite));
        Write("Materials/planet_light2.mat", R"({"shader": "Custom/PlanetLight"})");
        Write("Planet/Planet_Test.prefab", R"({"name": "Planet_Test", "components": [{"component": "Planet", "id": 2}]})");
        Write("Tables/LevelData.txt",
              "level\tstars\tmodel\tdan\nLevel\tStarCount\tPlanetPrefabName\tPlanetDanKey\n"
              "1\t0\tPlanet_Test\tdan_one\n2\t10\tPlanet_Test\tdan_two\n3\t30\tPlanet_Test\tdan_three\n");
        PlanetManager::Register();
        DataManager::mAccount = std::make_shared<Account>();
        LevelManager* levels = LevelManager::Instance();
        levels->level = 1;
        levels->next_level = 2;
        levels->maxExp = 10;
        levels->MaxLevel = 3;
        // The tutorial is done unless a test says otherwise.
        GuideManager::SetTutorialCount(2);
        BackWnd::Instance()->Open();
        ads = std::make_shared<RecordingAds>();
        PrepareAds::Set(ads);
        GameWindows::Loading.Register(&loading);
        GameWindows::Ingame.Register(&display);
        song.SongId = 7;
        song.Name = "Seven Seas";
        song.Note = "seven_chart";
        song.File = "seven";
        song.Hard = 3;
        DataManager::PlaySong = &song;
        e::DateTime::SetClock([this] { return now.Ticks(); });
        for (const char* name : {"StartGame", "GameOver", "CamMotion", "CamMotionPlayer", "ExitEquipSkin", "ResetEquipSkin"})
            Record(name);
    }
    // Records the message `name` in `sent`, followed by its int or text data.
    void Record(const char* name) {
        tokens.emplace_back(name, e::Messenger::AddListener(name, [this, name](const std::any& data) {
            std::string line = name;
            if (const int* v = std::any_cast<int>(&data)) line += " " + std::to_string(*v);
            if (const std::string* t = std::any_cast<std::string>(&data)) line += " " + *t;
            sent.push_back(line);
        }));
    }
    void TearDown() override {
        for (const auto& [name, token] : tokens) e::Messenger::RemoveListener(name, token);
        PrepareWnd::RequestPicture = nullptr;
        PrepareWnd::ShowRateButton = nullptr;
        e::DateTime::SetClock(nullptr);
        ChromeTest::TearDown();
    }

    PrepareWnd& Open() {
        GlobalFunc::OpenWnd("PrepareWnd");  // by name, as the game flow opens it
        EXPECT_TRUE(PrepareWnd::Exist()) << testing::PrintToString(mLog.Lines(e::LogLevel::Error));
        return *PrepareWnd::Instance();
    }
    // Frames until the automatic steps have ended (at most two seconds).
    void UntilReady(PrepareWnd& wnd) {
        for (int i = 0; i < 120 && wnd.windowLoading; ++i) Frames(1);
        ASSERT_FALSE(wnd.windowLoading);
    }
    PrepareWnd& OpenReady() {
        PrepareWnd& wnd = Open();
        UntilReady(wnd);
        return wnd;
    }
    // Opens and starts the song, as one opening of a run.
    void PlayOnce() {
        PrepareWnd& wnd = OpenReady();
        wnd.StartGame();
        Frames(1);
    }
    int Sent(const std::string& line) const { return static_cast<int>(std::count(sent.begin(), sent.end(), line)); }
    int NativeAds(const char* placement) const { return mLog.Count(std::string("ShowNativeAd ") + placement); }
    static bool IsOpen(const std::string& className) { return WindowRegistry::Exists(className); }
    static void Click(e::GameObject* go) {
        ASSERT_TRUE(go);
        e::PointerEventData data;
        EventTriggerListener::Get(go)->onPointerClick(go, data);
    }

    SongData song;
    FakeLoading loading;
    gametest::DisplayStandIn display;
    std::shared_ptr<RecordingAds> ads;
    e::DateTime now{2026, 5, 4, 10, 0, 0, 0, e::DateTimeKind::Utc};
    std::vector<std::pair<std::string, int>> tokens;
    std::vector<std::string> sent;
};

}  // namespace preparetest
