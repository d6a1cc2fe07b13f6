// The steering-sensitivity trial's controller: it starts the song by itself under the sensitivity window,
// cannot fail, leaves when the window closes and stands ready after the song's end. Headless on a fixed
// 1/60 s step, with recording windows, messages and ads.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "GamerTestSupport.h"
#include "data/DataManager.h"
#include "data/tables/SceneDataManager.h"
#include "engine/core/Messages.h"
#include "game/GameComponents.h"
#include "game/ISongPlayState.h"
#include "game/InputManager.h"
#include "game/RunEndAds.h"
#include "game/ScoreManager.h"
#include "game/SettingGamer.h"
#include "game/WindowRegistry.h"
#include "track/IJudgementSink.h"
#include "track/ISongContext.h"

namespace {

using gamertest::Calls;
namespace e = engine;

// An ad facade that notes any call at all.
class NoAds : public IRunEndAds {
public:
    void SetInInterAd(bool) override { Calls().push_back("ads"); }
    bool IsInterstitVideoAvailable() override { return true; }
    bool IsInterRewardAvailable() override { return true; }
    void ShowIntersAd(bool, std::string_view, bool, bool, bool) override { Calls().push_back("ads"); }
    void ShowRewardedInterstitialSettlement() override { Calls().push_back("ads"); }
    void LoadBanner() override { Calls().push_back("ads"); }
};

// The windows the trial opens, or must never open, write "open:<name>".
void RegisterTrialWindows() {
    for (const char* name : {"SensitivityWnd", "ReviveWnd", "SettlementWndNew2"}) {
        if (WindowRegistry::Find(name)) continue;
        WindowRegistry::Add({name,
                             [name](const std::function<void()>& onOpen) {
                                 Calls().push_back(std::string("open:") + name);
                                 if (onOpen) onOpen();
                             },
                             [] { return false; }});
    }
}

class SettingGamer : public gamertest::GamerFixture {
protected:
    void SetUp() override {
        GamerFixture::SetUp();
        windows.emplace();
        RegisterTrialWindows();
        Gamer::runEndAds = &ads;
        Record({"StartGame", "RestartGame", "GameOver"});
    }
    void TearDown() override {
        Gamer::runEndAds = nullptr;
        ScoreManager::Instance()->noDamage = false;
        windows.reset();
        GamerFixture::TearDown();
    }
    // A trial over diamonds at 1..12 s, set up as the level scene does, its song playing.
    void Playing() {
        std::vector<float> times;
        for (int i = 1; i <= 12; ++i) times.push_back(static_cast<float>(i));
        trial = MakeGamer<::SettingGamer>(times);
        music = UseMusic(20);
        DataManager::SetIsPlotGame(1);
        trial->StartRoutine(trial->InitializeScene());
        ASSERT_TRUE(Within(600, [this] { return trial->isPlaying(); }));
    }
    // Runs frames until `done` holds, at most `frames` of them.
    bool Within(int frames, const std::function<bool()>& done) {
        for (int i = 0; i < frames && !done(); ++i) Frames(1);
        return done();
    }
    static int Count(const std::string& call) { return static_cast<int>(std::ranges::count(Calls(), call)); }
    static bool Has(const std::string& call) { return Count(call) > 0; }

    std::optional<gamertest::StandIns> windows;
    NoAds ads;
    ::SettingGamer* trial = nullptr;
    e::AudioSource* music = nullptr;
};

TEST_F(SettingGamer, OpensTheSensitivityWindowAndStartsTheSongOneFrameLater) {
    trial = MakeGamer<::SettingGamer>({1, 2, 3});
    DataManager::SetIsPlotGame(1);
    trial->StartRoutine(trial->InitializeScene());
    ASSERT_TRUE(Within(30, [] { return Has("open:SensitivityWnd"); }));
    EXPECT_TRUE(ScoreManager::Instance()->noDamage);
    EXPECT_FALSE(Has("msg:StartGame:0")) << "not in the frame the window opens";
    Frames(1);
    EXPECT_EQ(Count("msg:StartGame:0"), 1);
    ASSERT_TRUE(Within(600, [this] { return trial->isPlaying(); })) << "the controller starts the song";
    for (const char* never : {"open:PrepareWnd", "open:PlotWnd", "open:SongListWnd", "open:SettingWnd"})
        EXPECT_FALSE(Has(never)) << never;
}

TEST_F(SettingGamer, MissesCostNoHealthAndNeverOpenTheReviveWindow) {
    Playing();
    ScoreManager* score = ScoreManager::Instance();
    const int full = score->HP();
    ASSERT_GT(full, 0);
    for (int i = 0; i < 10; ++i) IJudgementSink::Current()->SendResultScore(CollisionResult::Miss, false);
    Frames(5);
    EXPECT_EQ(score->HP(), full);
    EXPECT_TRUE(trial->isPlaying());
    EXPECT_FALSE(Has("open:ReviveWnd"));
    EXPECT_FALSE(Has("msg:GameOver:0"));
}

TEST_F(SettingGamer, ClosingTheWindowMidSongStopsAndRemovesTheControllerAtOnce) {
    Playing();
    ASSERT_TRUE(music->isPlaying());
    // What the window sends when its back or confirm button closes it (it then loads "Game" again).
    e::Messenger::Send("GameOver", -1);
    EXPECT_FALSE(trial->isPlaying());
    EXPECT_FALSE(music->isPlaying());
    EXPECT_FALSE(ScoreManager::Instance()->noDamage);
    EXPECT_FALSE(Has("msg:RestartGame"));
    // Gone by the end of the frame, before any scene load: the weak handles of the touch input, the items
    // and the camera see no controller.
    Frames(1);
    EXPECT_EQ(Gamer::Instance(), nullptr);
    EXPECT_EQ(ISongContext::Current(), nullptr);
    EXPECT_FALSE(ISongPlayState::IsPlaying());
    if (InputManager::Instance()->dragHandler) InputManager::Instance()->dragHandler(0.5f);  // steers nothing

    // Its listeners went with it, and damage counts again.
    Calls().clear();
    e::Messenger::Send("StartGame", 0);
    e::Messenger::Send("RestartGame", false);
    Frames(5);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"msg:StartGame:0", "msg:RestartGame"}));
    ScoreManager::Instance()->ResetData();
    const int full = ScoreManager::Instance()->HP();
    ScoreManager::Instance()->SendResultScore(CollisionResult::Miss, false);
    EXPECT_LT(ScoreManager::Instance()->HP(), full);
}

TEST_F(SettingGamer, AtTheSongsEndTheLevelIsRebuiltOnAnotherSceneryAndWaits) {
    Playing();
    const auto& rows = SceneDataManager::Instance()->GetAllItem();
    ASSERT_GE(rows.size(), 2u);
    trial->SetSelectedSceneID(rows.front().Id);
    Calls().clear();
    trial->SetPassedTime(trial->EndTime() + 0.01f);
    ASSERT_TRUE(Within(600, [] { return Has("msg:GameOver:1"); })) << "the end animation ends the song";
    EXPECT_EQ(Count("msg:RestartGame"), 1);
    EXPECT_NE(trial->m_SelectedSceneID(), rows.front().Id);
    EXPECT_FLOAT_EQ(trial->PassedTime(), 0.0f);
    EXPECT_FALSE(music->isPlaying());

    Frames(300);
    EXPECT_FALSE(trial->isPlaying()) << "no second run starts by itself";
    EXPECT_FLOAT_EQ(trial->PassedTime(), 0.0f);
    EXPECT_EQ(Gamer::Instance(), trial);
    for (const char* never : {"msg:StartGame:0", "open:SensitivityWnd", "open:PrepareWnd", "open:ReviveWnd",
                              "open:SettlementWndNew2", "open:SongListWnd", "ads", "IngameWnd.Close"})
        EXPECT_FALSE(Has(never)) << never;
}

}  // namespace
