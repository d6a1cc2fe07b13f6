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
#include "data/Account.h"
#include "data/DataManager.h"
#include "data/tables/ActorData.h"
#include "data/tables/CircleData.h"
#include "data/tables/SongData.h"
#include "data/tables/SongDataManager.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/DateTime.h"
#include "engine/core/Messages.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "game/GameWindows.h"
#include "game/Gamer.h"
#include "game/ScoreManager.h"
#include "support/TestSupport.h"
#include "ui/framework/BackWnd.h"
#include "ui/framework/ChromeFixture.h"
#include "ui/framework/GameWindowView.h"
#include "ui/framework/WindowManager.h"
#include "ui/framework/WindowOpener.h"
#include "ui/ingame/results/ResultsShared.h"
#include "ui/widgets/ComListItem.h"
#include "ui/widgets/EventTriggerListener.h"
#include "ui/widgets/SmallWidgetComponents.h"
#include "ui/widgets/WidgetComponents.h"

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
    void SetUp() override {
        ChromeTest::SetUp();
        WidgetComponents::Register();
        SmallWidgetComponents::Register();
        engine::ComponentRegistry::Add<CardCell>("CardCell");
        for (const char* name : {"SettlementWndNew.prefab", "SettlementWnd1.prefab", "UI/Settlement/SettleStarFill.controller",
                                 "UI/Settlement/settle_fill_idle.anim", "UI/Settlement/settle_fill.anim",
                                 "UI/Settlement/settle_star.png", "IconImg/Sprites/icon_diamond_big.png",
                                 "IconImg/Sprites/icon_bx.png"})
            Write(name, testsupport::ReadText(std::string(RINGBEAT_TEST_ASSETS) + "/Resources/" + name));
        Write("SongItem.prefab", kCellTemplate);
        Write("Tables/SongData_Orvel2.txt",
              "id\tsort\tname\tauthor\tlock\thard\tlevel\tfile\n"
              "SongId\tSortId\tName\tAuthor\tUnlockType\tHard\tLevel\tFile\n"
              "1\t1\tFirst\tAda\t0\t1\t0\tfirst\n2\t2\tSecond\tBea\t0\t2\t0\tsecond\n3\t3\tThird\tCid\t0\t4\t0\tthird\n"
              "4\t4\tFourth\tDot\t1\t3\t0\tfourth\n5\t5\tFifth\tEve\t1\t2\t0\tfifth\n");
        Write("Tables/BoardData.txt",
              "id\tlock\tprice\nId\tUnlockType\tUnlockNum\n4001\t0\t0\n4002\t4\t50\n4003\t4\t80\n");
        Write("Tables/ActorData_backup.txt", "id\tlock\nId\tUnlockType\n3002\t1\n3005\t1\n3010\t1\n");
        Write("Tables/WeaponData.txt", "id\tlock\nId\tUnlockType\n4005\t1\n");
        Write("Tables/RewardData_lv.txt", "lv\tstars\nlv\tstars\n1\t0\n2\t10\n3\t30\n");
        engine::Object::DontDestroyOnLoad(Root().gameObject());
        DataManager::mAccount = std::make_shared<Account>();
        BackWnd::Instance()->Open();
        MakeGamer();
        ScoreManager* score = ScoreManager::Instance();
        score->ResetData();
        score->SetScore(1000);
        score->m_Diamond = 10;
        Play(2);
        engine::DateTime::SetClock([this] { return now.Ticks(); });
        results_detail::ResultsSounds::hook = [this](const std::string& name) { sounds.push_back(name); };
        restartToken = engine::Messenger::AddListener("RestartGame", [this](const std::any&) { ++restarts; });
        engine::SceneManager::RegisterScene("Game", [this] { ++gameLoads; });
        chrometest::StandInByName("SongRewardWnd");
        chrometest::StandInByName("XmasMissionWnd");
        chrometest::OpenedByName().clear();
    }
    void TearDown() override {
        engine::Messenger::RemoveListener("RestartGame", restartToken);
        results_detail::ResultsSounds::hook = nullptr;
        engine::DateTime::SetClock(nullptr);
        ChromeTest::TearDown();
    }
    static SongData& Song(int id) { return *SongDataManager::Instance()->GetItem(id); }
    static void Play(int songId) { DataManager::PlaySong = &Song(songId); }
    static Account& Wallet() { return *DataManager::mAccount; }
    void MakeGamer() {
        gamer = engine::GameObject::Create("GameManager")->AddComponent<Gamer>();
        gamer->SetEndTime(100.0f);
        gamer->SetPassedTime(100.0f);
        gamer->hasPassed = true;
    }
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
    static void Click(engine::GameObject* go) {
        ASSERT_TRUE(go);
        engine::PointerEventData data;
        EventTriggerListener::Get(go)->onPointerClick(go, data);
    }
    static std::string TextOf(WindowBase& wnd, const std::string& name) {
        engine::GameObject* go = wnd.Control(name);
        engine::Text* text = go ? go->GetComponent<engine::Text>() : nullptr;
        return text ? text->text() : "<none>";
    }
    int Count(const std::string& sound) const { return static_cast<int>(std::count(sounds.begin(), sounds.end(), sound)); }
    static std::vector<std::string> FiredEvents() {
        std::vector<std::string> names;
        for (const auto& ev : AnalyticHelper::RecordingClient()->events()) names.push_back(ev.name);
        return names;
    }
    static const platform::AnalyticsParams* FiredParams(const std::string& name) {
        for (const auto& ev : AnalyticHelper::RecordingClient()->events())
            if (ev.name == name) return &ev.params;
        return nullptr;
    }
    static std::string Param(const platform::AnalyticsParams* params, const std::string& key) {
        if (!params) return "<no event>";
        const auto* value = platform::AnalyticsParamsFind(*params, key);
        return value && std::holds_alternative<std::string>(*value) ? std::get<std::string>(*value) : "<none>";
    }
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
