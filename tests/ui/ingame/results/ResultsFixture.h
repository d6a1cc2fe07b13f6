#pragma once
// A finished run for the results windows opened by name: a small catalogue of songs, boards, characters and
// player levels, the shipped window templates, a song-cell stand-in, a reward pop-up stand-in that records
// what the queue hands it, recorded sounds, an injected wall clock, and the "Game" scene counted.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/AnalyticHelper.h"
#include "engine/core/DateTime.h"
#include "game/GameWindows.h"
#include "game/Gamer.h"
#include "ui/framework/ChromeFixture.h"
#include "ui/framework/GameWindowView.h"
#include "ui/framework/WindowManager.h"
#include "ui/framework/WindowOpener.h"
#include "ui/ingame/results/ResultsShared.h"
#include "ui/widgets/ComListItem.h"

class Account;
class ActorData;
class CircleData;
class SongData;

// The reward pop-up: records what its opener gave it; Continue() runs the continue action as the button's
// success does.
class GetRewardWnd : public windowtest::TestWnd<GetRewardWnd> {
public:
    RINGBEAT_WINDOW(GetRewardWnd, "PlainWnd");
    bool needAd = false;
    std::string adPositionType;
    bool freeText = false;
    ActorData* actor = nullptr;
    CircleData* board = nullptr;
    std::function<void()> onContinue;
    std::function<void()> onClick;

    void Continue() {
        if (onContinue) onContinue();
        Close();
    }

protected:
    bool OnOpen() override {
        GameWindows::GetReward.Register(&mView);
        return TestWnd::OnOpen();
    }
    bool OnClose() override {
        GameWindows::GetReward.Unregister(&mView);
        return TestWnd::OnClose();
    }

private:
    class View : public GameWindowView<GetRewardWnd, IGetRewardWnd> {
    public:
        using GameWindowView::GameWindowView;
        void SetNeedAd(bool value) override { mWnd.needAd = value; }
        void SetActor(ActorData* value) override { mWnd.actor = value; }
        void SetContinueAction(std::function<void()> action) override { mWnd.onContinue = std::move(action); }
        void SetClickAction(std::function<void()> action) override { mWnd.onClick = std::move(action); }
        void SetBoard(CircleData* value) override { mWnd.board = value; }
        void ShowFreeRewardText(bool show) override { mWnd.freeText = show; }
        void SetAdPosition(const std::string&, const std::string& type) override { mWnd.adPositionType = type; }
    };
    View mView{*this};
};

namespace resultstest {

// A song cell stand-in: keeps the record it is given.
class CardCell : public ComListItem {};

constexpr const char* kCellTemplate = R"({"name": "SongItem", "layer": 5,
  "rectTransform": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "sizeDelta": [1000, 150]},
  "components": [{"component": "Image"}, {"component": "CardCell"}]})";

class ResultsTest : public chrometest::ChromeTest {
protected:
    void SetUp() override;
    void TearDown() override;
    static SongData& Song(int id);
    static void Play(int songId);
    static Account& Wallet();
    void MakeGamer();
    // Opens the window of that class by name over a run with these stars.
    template <typename W>
    W& OpenByName(int stars) {
        if (!gamer) MakeGamer();  // a loaded "Game" scene took the last one
        gamer->starCount = stars;
        GlobalFunc::OpenWnd(std::string(W::WindowClassName));
        EXPECT_TRUE(W::Exist()) << testing::PrintToString(mLog.Lines(engine::LogLevel::Error))
                                << testing::PrintToString(mLog.Lines(engine::LogLevel::Warning));
        return *W::Instance();
    }
    // Closes the results window and every reward pop-up, the queued and set-aside ones too.
    template <typename W>
    void CloseWindowAndPopUps() {
        WindowManager::ReadyPopWndToNormal(PopListType::settlementWnd);
        while (GetRewardWnd::Exist() || WindowManager::GetPopWnd(PopListType::settlementWnd))
            if (GetRewardWnd::Exist()) GetRewardWnd::Instance()->Close();
        if (W::Exist()) W::Instance()->Close();
        Frames(1);
    }
    static void Click(engine::GameObject* go);
    static std::string TextOf(WindowBase& wnd, const std::string& name);
    int Count(const std::string& sound) const { return static_cast<int>(std::count(sounds.begin(), sounds.end(), sound)); }
    static std::vector<std::string> FiredEvents();
    static const platform::AnalyticsParams* FiredParams(const std::string& name);
    static std::string Param(const platform::AnalyticsParams* params, const std::string& key);
    // The reward pop-ups waiting in the results queue.
    static size_t Queued() { return WindowManager::PopWindows(PopListType::settlementWnd).size(); }
    static bool RewardOpen() { return GetRewardWnd::Exist(); }

    engine::Ref<Gamer> gamer;
    engine::DateTime now{2026, 5, 4, 10, 0, 0, 0, engine::DateTimeKind::Utc};
    std::vector<std::string> sounds;
    int restartToken = 0;
    int restarts = 0;
    int gameLoads = 0;
};

}  // namespace resultstest
