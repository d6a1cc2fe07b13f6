// The results window over a stand-in run: its templates, what an opening credits and stores, the timed
// sequence on the fixed frame step with a scripted interstitial and an injected wall clock, the skin queue,
// and the ways on (next song, replay, home, the bonus wheel).
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/AnalyticHelper.h"
#include "data/Account.h"
#include "data/DataManager.h"
#include "data/SkinQueueManager.h"
#include "data/tables/LevelManager.h"
#include "data/tables/SongData.h"
#include "data/tables/SongDataManager.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/core/DateTime.h"
#include "engine/core/Messages.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/AdsManager.h"
#include "game/Gamer.h"
#include "game/GlobalFunc.h"
#include "game/ScoreManager.h"
#include "player/planets/PlanetManager.h"
#include "player/planets/PlatModelController.h"
#include "engine/render/Material.h"
#include "support/TestSupport.h"
#include "ui/framework/BackWnd.h"
#include "ui/framework/ChromeFixture.h"
#include "ui/framework/WindowOpener.h"
#include "ui/ingame/results/SettlementWndNew2.h"
#include "ui/widgets/ComListItem.h"
#include "ui/widgets/ComRotateListen.h"
#include "ui/widgets/EventTriggerListener.h"
#include "ui/widgets/RandomGroupCircularScrollView.h"
#include "ui/widgets/ToggleWidgets.h"
#include "ui/widgets/WidgetComponents.h"

namespace e = engine;

// The song list the home button opens, on a plain template.
class SongListWnd : public windowtest::TestWnd<SongListWnd> {
public:
    RINGBEAT_WINDOW(SongListWnd, "PlainWnd");
};
RINGBEAT_REGISTER_WINDOW(SongListWnd);

namespace {

// A song cell stand-in: keeps the record the list gives it.
class StandInCell : public ComListItem {};

constexpr const char* kCellTemplate = R"({"name": "SongItem", "layer": 5,
  "rectTransform": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "sizeDelta": [1000, 150]},
  "components": [{"component": "Image"}, {"component": "StandInCell"}]})";

struct Flight {
    int kind = 0;
    int count = 0;
    float angle = 0;
};

class SettlementWndNew2Test : public chrometest::ChromeTest {
protected:
    void SetUp() override {
        ChromeTest::SetUp();
        WidgetComponents::Register();
        e::ComponentRegistry::Add<StandInCell>("StandInCell");
        for (const char* name : {"SettlementWndNew2.prefab", "NewSettle.prefab", "OldSettle.prefab",
                                 "UI/Settlement/SettleStar.controller", "UI/Settlement/SettlePlanet.controller",
                                 "UI/Settlement/settle_idle.anim", "UI/Settlement/settle_star.anim",
                                 "UI/Settlement/settle_planet.anim", "UI/Settlement/settle_star.png",
                                 "IconImg/Sprites/icon_diamond_big.png", "IconImg/Sprites/icon_bx.png"})
            Ship(name);
        Write("SongItem.prefab", kCellTemplate);
        Write("Tables/SongData_Orvel2.txt",
              "id\tsort\tname\tauthor\tlock\nSongId\tSortId\tName\tAuthor\tUnlockType\n"
              "1\t1\tFirst\tAda\t0\n2\t2\tSecond\tBea\t0\n3\t3\tThird\tCid\t1\n4\t4\tFourth\tDot\t1\n");
        Write("Tables/LevelData.txt",
              "level\tstars\tmodel\tdan\nLevel\tStarCount\tPlanetPrefabName\tPlanetDanKey\n"
              "1\t0\tPlanet_Test\tdan_one\n2\t10\tPlanet_Test\tdan_two\n3\t30\tPlanet_Test\tdan_three\n");
        Write("Tables/WeaponData.txt", "id\tlock\nId\tUnlockType\n4005\t1\n");
        // The planet models the window shows.
        Write("Materials/planet_light2.mat", R"({"shader": "Custom/PlanetLight"})");
        Write("Planet/Planet_Test.prefab", R"({"name": "Planet_Test", "components": [{"component": "Planet", "id": 2}]})");
        PlanetManager::Register();
        // The interface root outlives scene loads, as the game's does; the level's objects do not.
        e::Object::DontDestroyOnLoad(Root().gameObject());
        DataManager::mAccount = std::make_shared<Account>();
        LevelManager::Instance()->Init();
        BackWnd::Instance()->Open();
        MakeGamer();
        SkinQueueManager* queue = SkinQueueManager::Instance();
        for (SkinQueueManager::SkinData drop; queue->Pop(drop);) {
        }
        ScoreManager* score = ScoreManager::Instance();
        score->ResetData();
        score->SetScore(1000);
        score->m_Diamond = 10;
        score->SetMaxCombineNum(10);
        score->SetCombineNumCache(8);
        // The gift was taken already unless a test says otherwise; the guide layout was seen.
        DataManager::SetIsNewPlayerReward(true);
        DataManager::SetShowSettleGuide(1);
        Play(2);
        e::DateTime::SetClock([this] { return now.Ticks(); });
        SettlementWndNew2::effects.fly = [this](int kind, int count, e::Vector3, std::function<void()> onLanded,
                                                float angle, std::function<void()> onEach) {
            flights.push_back({kind, count, angle});
            for (int i = 0; i < count && onEach; ++i) onEach();
            if (!onLanded) return;
            if (holdLandings) landings.push_back(std::move(onLanded));
            else onLanded();
        };
        SettlementWndNew2::effects.sound = [this](const std::string& name) { sounds.push_back(name); };
        SettlementWndNew2::RequestRewardAd = [this](AdType type, std::function<void(const std::string&)> onFail,
                                                    IAdRewarded*) {
            adsAsked.push_back(type);
            adFailure = std::move(onFail);
        };
        SettlementWndNew2::PreviewCell = [this](e::GameObject* cell) { previewed.push_back(cell); };
        restartToken = e::Messenger::AddListener("RestartGame", [this](const std::any&) { ++restarts; });
        e::SceneManager::RegisterScene("Game", [this] { ++gameLoads; });
    }
    void TearDown() override {
        e::Messenger::RemoveListener("RestartGame", restartToken);
        SettlementWndNew2::effects = {};
        SettlementWndNew2::RequestRewardAd = nullptr;
        SettlementWndNew2::PreviewCell = nullptr;
        e::DateTime::SetClock(nullptr);
        ChromeTest::TearDown();
    }

    void Ship(const std::string& relative) {
        Write(relative, testsupport::ReadText(std::string(RINGBEAT_TEST_ASSETS) + "/Resources/" + relative));
    }
    static SongData& Song(int id) { return *SongDataManager::Instance()->GetItem(id); }
    void Play(int songId) { DataManager::PlaySong = &Song(songId); }
    static Account& Wallet() { return *DataManager::mAccount; }

    // The in-song controller of a passed run (made again after a test loaded the game scene).
    void MakeGamer() {
        gamer = e::GameObject::Create("GameManager")->AddComponent<Gamer>();
        gamer->SetEndTime(100.0f);
        gamer->SetPassedTime(100.0f);
        gamer->hasPassed = true;
    }
    SettlementWndNew2& Open(int stars) {
        if (!gamer) MakeGamer();
        gamer->starCount = stars;
        GlobalFunc::OpenWnd("SettlementWndNew2");  // by name, as the in-song controller opens it
        EXPECT_TRUE(SettlementWndNew2::Exist());
        return *SettlementWndNew2::Instance();
    }
    // The whole sequence (under 8 s of game time without an interstitial).
    void RunSequence() { Seconds(8.0f); }
    static void Click(e::GameObject* go) {
        ASSERT_TRUE(go);
        e::PointerEventData data;
        EventTriggerListener::Get(go)->onPointerClick(go, data);
    }
    static std::string TextOf(SettlementWndNew2& wnd, const std::string& name, e::GameObject* parent = nullptr) {
        e::GameObject* go = parent ? wnd.Control(name, parent) : wnd.Control(name);
        e::Text* text = go ? go->GetComponent<e::Text>() : nullptr;
        return text ? text->text() : "<none>";
    }
    static bool StarLit(SettlementWndNew2& wnd, int i) {
        e::GameObject* effect = wnd.Control("EffStar", wnd.Control("star_" + std::to_string(i)));
        return effect && effect->GetComponent<e::Image>()->enabled();
    }
    int Count(const std::vector<std::string>& list, const std::string& item) const {
        return static_cast<int>(std::count(list.begin(), list.end(), item));
    }
    std::vector<std::string> FiredEvents() const {
        std::vector<std::string> names;
        for (const auto& ev : AnalyticHelper::RecordingClient()->events()) names.push_back(ev.name);
        return names;
    }
    const platform::AnalyticsParams* FiredParams(const std::string& name) const {
        for (const auto& ev : AnalyticHelper::RecordingClient()->events())
            if (ev.name == name) return &ev.params;
        return nullptr;
    }

    e::Ref<Gamer> gamer;
    e::DateTime now{2026, 5, 4, 10, 0, 0, 0, e::DateTimeKind::Utc};
    std::vector<Flight> flights;
    // While set, flights land only when the test lands them.
    bool holdLandings = false;
    std::vector<std::function<void()>> landings;
    std::vector<std::string> sounds;
    std::vector<AdType> adsAsked;
    std::function<void(const std::string&)> adFailure;
    std::vector<e::GameObject*> previewed;
    int restartToken = 0;
    int restarts = 0;
    int gameLoads = 0;
};

// ---- Templates ----

TEST_F(SettlementWndNew2Test, BothLayoutsHoldEveryControlTheWindowLooksUpWithItsKind) {
    struct Case {
        const char* channel;
        int stars;
        const char* layout;
    };
    for (const Case& c : {Case{"", 3, "OldSettle"}, Case{"107_adv", 3, "NewSettle"}, Case{"107_adv", 2, "OldSettle"}}) {
        SCOPED_TRACE(c.layout);
        DataManager::SetChannel(c.channel);
        SettlementWndNew2& wnd = Open(c.stars);
        EXPECT_EQ(wnd.layoutName, c.layout);
        ASSERT_TRUE(wnd.layoutObj) << testing::PrintToString(mLog.Lines(e::LogLevel::Error));
        for (const char* name : {"bg2", "Top2", "Top", "restartBtn", "nextBtn", "adNextBtn", "backBtn", "EmptyRayCast",
                                 "CheerEffect", "ScrollViewPlus", "newRecordImg", "diamondImg", "Key", "PlanetIcon",
                                 "PlanetModel", "PlanetAnim", "PlanetGuide", "Bottom", "Effect", "Adv_node", "Adv_bg",
                                 "PerfectMulList", "btn_adv", "btn_bonus", "add_diamond"})
            EXPECT_NE(wnd.Control(name), nullptr) << name;
        for (const char* name : {"scoreTxt", "perfectTxt", "musicName", "diamondTxt", "diamondTxtAdd", "PlanetCond",
                                 "singerName"})
            EXPECT_NE(TextOf(wnd, name), "<none>") << name;
        for (int i = 0; i < 3; ++i) {
            e::GameObject* star = wnd.Control("star_" + std::to_string(i));
            ASSERT_NE(star, nullptr);
            EXPECT_NE(wnd.Control("EffStar", wnd.Control("star_bg", star)), nullptr);
        }
        EXPECT_NE(wnd.Control("restartImage", wnd.Control("restartBtn")), nullptr);
        EXPECT_NE(wnd.Control("restartImage2", wnd.Control("restartBtn")), nullptr);
        for (const char* button : {"btn_adv", "btn_bonus", "add_diamond"})
            EXPECT_NE(TextOf(wnd, "num", wnd.Control(button)), "<none>") << button;
        EXPECT_NE(TextOf(wnd, "mul", wnd.Control("btn_adv")), "<none>");
        EXPECT_NE(wnd.Control("PerfectMulList")->GetComponent<ComRotateListen>(), nullptr);
        EXPECT_NE(wnd.Control("nextBtn")->GetComponent<ComGroupToggle>(), nullptr);
        EXPECT_NE(wnd.Control("ScrollViewPlus")->GetComponent<RandomGroupCircularScrollViewPlus>(), nullptr);
        EXPECT_EQ(wnd.Control("Adv_node")->activeSelf(), std::string(c.layout) == "NewSettle");
        EXPECT_NE(GameWindows::Settlement.Existing(), nullptr);
        EXPECT_EQ(mLog.Count("has no control"), 0) << testing::PrintToString(mLog.Lines(e::LogLevel::Warning));
        wnd.Close();
        Frames(1);
    }
}

// ---- Settlement ----

TEST_F(SettlementWndNew2Test, TheOpeningCreditsStarsAndKeepsTheBestStarsAndScore) {
    struct Case {
        const char* what;
        int songId, storedStars, runStars, storedScore;
        int starsAdded, bestStars;
        bool newRecord;
    };
    // One song each: the best score is kept per song.
    const Case table[] = {
        {"a first result", 2, 0, 2, 0, 2, 2, true},
        {"a replay with the same stars adds them again", 3, 2, 2, 5000, 2, 2, false},
        {"fewer stars keep the best", 4, 3, 1, 999, 1, 3, true},
        {"song 1 adds no stars but keeps its best", 1, 0, 3, 0, 0, 3, true},
        {"an own song adds no stars but keeps its best", -7, 1, 2, 1000, 0, 2, false},
        {"no stars", -8, 1, 0, 0, 0, 1, true},
    };
    SongData own[2];
    own[0].SongId = -7;
    own[1].SongId = -8;
    for (const Case& c : table) {
        SCOPED_TRACE(c.what);
        SongData& song = c.songId < 1 ? own[-7 - c.songId] : Song(c.songId);
        DataManager::PlaySong = &song;
        song.SetStarNum(c.storedStars);
        if (c.storedScore) DataManager::SetSaveScoreSong(c.storedScore);
        const int before = Wallet().TotalStar();
        SettlementWndNew2& wnd = Open(c.runStars);
        EXPECT_EQ(Wallet().TotalStar() - before, c.starsAdded);
        EXPECT_EQ(song.StarNum(), c.bestStars);
        EXPECT_EQ(wnd.IsShowNewRecord, c.newRecord);
        EXPECT_EQ(DataManager::SaveScoreSong(), std::max(c.storedScore, 1000));
        EXPECT_EQ(TextOf(wnd, "scoreTxt"), "1000");
        EXPECT_EQ(song.ChallengeMode(), c.runStars >= 3 ? 1 : 0);
        RunSequence();
        // The new stars fly into the planet; none without stars.
        const int starFlights = static_cast<int>(std::count_if(flights.begin(), flights.end(), [](const Flight& f) { return f.kind == 3; }));
        EXPECT_EQ(starFlights, c.runStars > 0 ? 1 : 0);
        if (c.runStars > 0) {
            EXPECT_EQ(flights.front().count, c.runStars);
        }
        flights.clear();
        song.SetChallengeMode(0);
        wnd.Close();
        Frames(1);
    }
}

TEST_F(SettlementWndNew2Test, EveryOpeningCountsAndTheDeveloperSwitchCountsThreeStars) {
    DataManager::SetSettleFullStar(1);
    SettlementWndNew2& wnd = Open(1);
    EXPECT_EQ(wnd.stars, 3);
    EXPECT_EQ(gamer->starCount, 3);
    EXPECT_EQ(DataManager::SettleThreedStarCount(), 0) << "3, then spent at once on the diamond weapon offer";
    EXPECT_EQ(Song(2).ChallengeMode(), 1);
    EXPECT_EQ(DataManager::GameWinCount(), 1);
    EXPECT_EQ(DataManager::SettlementTimes(), 1);
    SongData* next = GlobalFunc::GetNextSongSettle(&Song(2));
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(DataManager::LastPlaySongIdNext(), next->SongId);
    wnd.Close();
    Frames(1);
    // A run left unpassed still counts, and hides the chest key.
    DataManager::SetSettleFullStar(0);
    gamer->hasPassed = false;
    SettlementWndNew2& again = Open(0);
    EXPECT_FALSE(again.Control("Key")->activeSelf());
    EXPECT_EQ(DataManager::GameWinCount(), 2);
    EXPECT_EQ(DataManager::SettlementTimes(), 2);
}

TEST_F(SettlementWndNew2Test, TheTotalScoreReadsUnreadableTextAsZeroAndStopsAtTheLargestValue) {
    constexpr long long kMax = std::numeric_limits<long long>::max();
    struct Case {
        std::string stored;
        long long score;
        std::string total;
    };
    for (const Case& c : {Case{"100", 50, "150"}, Case{"", 7, "7"}, Case{"12ab", 5, "5"}, Case{"abc", 0, "0"},
                          Case{std::to_string(kMax - 10), 50, std::to_string(kMax)},
                          Case{"99999999999999999999999", 1, "1"}}) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(SettlementWndNew2::AccumulatedScore(c.stored, c.score), c.total);
    }
    DataManager::SetScoreAccumulation("not a number");
    Open(1);
    EXPECT_EQ(DataManager::ScoreAccumulation(), "1000");
}

TEST_F(SettlementWndNew2Test, TheShowReportCapsThePercentAndReportsEveryMilestoneCrossedInOrder) {
    gamer->SetPassedTime(130.0f);  // past the end time
    Wallet().SetTotalStar(8);
    DataManager::SetStarUpEventNum(5);
    Open(3);  // 8 + 3 = 11 stars: past 10 only
    const auto* show = FiredParams("show_SettlementWndNew2");
    ASSERT_NE(show, nullptr);
    const auto* percent = platform::AnalyticsParamsFind(*show, "percent");
    ASSERT_NE(percent, nullptr);
    EXPECT_EQ(std::get<int32_t>(*percent), 100);
    EXPECT_EQ(DataManager::StarUpEventNum(), 10);
    SettlementWndNew2::Instance()->Close();
    Frames(1);
    AnalyticHelper::RecordingClient()->Clear();
    Wallet().SetTotalStar(52);
    Open(3);  // 55 stars: 15, 20, 30, 40 and 50 in one result
    std::vector<std::string> milestones;
    for (const std::string& name : FiredEvents())
        if (name.rfind("star", 0) == 0) milestones.push_back(name);
    EXPECT_EQ(milestones, (std::vector<std::string>{"star_15", "star_20", "star_30", "star_40", "star_50", "star50"}));
    EXPECT_EQ(DataManager::StarUpEventNum(), 50);
}

// ---- Diamonds ----

TEST_F(SettlementWndNew2Test, TheOpeningCreditsTheCollectedDiamondsAndShowsTheComboScaledCount) {
    struct Case {
        int collected, comboCache, multiple;
        int credited;
        const char* shown;
        const char* bonus;  // empty: the bonus text is hidden
        int diamondFlights;
    };
    const Case table[] = {
        {10, 8, 1, 10, "+ 8", "", 1},
        {10, 10, 1, 10, "+ 10", "", 1},
        {0, 10, 1, 0, "+ 0", "", 0},
        {7, 8, 3, 7 + 2 * 5, "+ 5", "   +10", 1},  // the wheel's multiple 3: 2 x (1000 / 200) more
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.shown);
        ScoreManager* score = ScoreManager::Instance();
        score->m_Diamond = c.collected;
        score->SetCombineNumCache(c.comboCache);
        score->SetTurntableMultiple(c.multiple);
        const int before = Wallet().Gem();
        SettlementWndNew2& wnd = Open(1);
        EXPECT_EQ(Wallet().Gem() - before, c.credited);
        EXPECT_EQ(TextOf(wnd, "diamondTxt"), c.shown);
        EXPECT_EQ(wnd.Control("diamondTxtAdd")->activeSelf(), std::string(c.bonus) != "");
        if (*c.bonus) {
            EXPECT_EQ(TextOf(wnd, "diamondTxtAdd"), c.bonus);
        }
        RunSequence();
        const int diamondFlights = static_cast<int>(std::count_if(flights.begin(), flights.end(), [](const Flight& f) {
            return f.kind == 0 && f.count == 4 && f.angle == 270.0f;
        }));
        EXPECT_EQ(diamondFlights, c.diamondFlights);
        flights.clear();
        wnd.Close();
        Frames(1);
    }
}

TEST_F(SettlementWndNew2Test, TheRewardedInterstitialAddsTheScoreBonus) {
    SettlementWndNew2& wnd = Open(2);
    const int before = Wallet().Gem();
    GlobalFunc::OnAdDidCallback(AdType::SettlementWndNew, {});
    EXPECT_EQ(Wallet().Gem() - before, 5);
    EXPECT_EQ(TextOf(wnd, "diamondTxtAdd"), "   +5");
    EXPECT_TRUE(wnd.Control("diamondTxtAdd")->activeSelf());
    wnd.Close();
    Frames(1);
    GlobalFunc::OnAdDidCallback(AdType::SettlementWndNew, {});  // nobody takes it once closed
    EXPECT_EQ(Wallet().Gem() - before, 5);
}

TEST_F(SettlementWndNew2Test, TheWheelPaysTheMultipliedCountAndGoesOnToTheNextSong) {
    struct Case {
        int collected, comboCache;
        int shown, extra, icons;
    };
    for (const Case& c : {Case{10, 10, 30, 20, 4}, Case{0, 10, 0, 0, 1}}) {
        SCOPED_TRACE(c.collected);
        DataManager::SetChannel("107_adv");
        ScoreManager::Instance()->m_Diamond = c.collected;
        ScoreManager::Instance()->SetCombineNumCache(c.comboCache);
        SettlementWndNew2& wnd = Open(3);
        ASSERT_EQ(wnd.layoutName, "NewSettle");
        EXPECT_FALSE(wnd.Control("ScrollViewPlus")->activeSelf());
        EXPECT_FALSE(wnd.Control("Bottom")->activeSelf());
        ASSERT_TRUE(wnd.Listen);
        // Wherever the needle is, the multiplier is 3; the next step of its swing shows it.
        wnd.Listen->Rate.assign(wnd.Listen->Rate.size(), 3.0f);
        Frames(1);
        EXPECT_EQ(wnd.rewardCount, c.shown);
        EXPECT_EQ(TextOf(wnd, "num", wnd.Control("btn_adv")), std::to_string(c.shown));
        EXPECT_EQ(TextOf(wnd, "mul", wnd.Control("btn_adv")), "×3");
        Click(wnd.Control("btn_adv"));
        ASSERT_EQ(adsAsked, std::vector<AdType>{AdType::spin});
        adsAsked.clear();
        const int before = Wallet().Gem();
        flights.clear();
        const int loadsBefore = gameLoads;
        holdLandings = true;
        GlobalFunc::OnAdDidCallback(AdType::spin, {});
        EXPECT_EQ(Wallet().Gem() - before, c.extra);
        ASSERT_EQ(flights.size(), 1u);
        EXPECT_EQ(flights[0].count, c.icons);
        EXPECT_EQ(TextOf(wnd, "num", wnd.Control("add_diamond")), "+" + std::to_string(c.shown));
        EXPECT_TRUE(wnd.Listen->success);
        EXPECT_TRUE(wnd.Control("EmptyRayCast")->activeSelf()) << "taps swallowed while the icons fly";
        ASSERT_EQ(landings.size(), 1u);
        landings[0]();
        landings.clear();
        holdLandings = false;
        EXPECT_EQ(gameLoads, loadsBefore + 1) << "the next song's scene";
        wnd.Close();  // as the next scene's start closes every window
        Frames(1);
    }
}

TEST_F(SettlementWndNew2Test, AFailedWheelAdLetsTheNeedleSwingAgain) {
    DataManager::SetChannel("107_adv");
    SettlementWndNew2& wnd = Open(3);
    Click(wnd.Control("btn_adv"));
    EXPECT_FALSE(wnd.arrowTween.IsPlaying());
    ASSERT_TRUE(adFailure);
    adFailure("no fill");
    EXPECT_TRUE(wnd.arrowTween.IsPlaying());
    EXPECT_EQ(mLog.Count("ad error no fill"), 1);
    EXPECT_TRUE(wnd.Control("btn_adv")->activeSelf());
}

// ---- The sequence ----

TEST_F(SettlementWndNew2Test, HomeAndTheBackKeyWaitForTheSequence) {
    SettlementWndNew2& wnd = Open(2);
    BackWnd::Instance()->BackCallbacks().back()();
    Click(wnd.Control("backBtn"));
    EXPECT_TRUE(SettlementWndNew2::Exist()) << "ignored while the sequence runs";
    RunSequence();
    EXPECT_FALSE(wnd.backDisable);
    Click(wnd.Control("backBtn"));
    EXPECT_FALSE(SettlementWndNew2::Exist());
    EXPECT_TRUE(WindowRegistry::Exists("SongListWnd"));
}

TEST_F(SettlementWndNew2Test, AnInterstitialHoldsTheSequenceFiveSecondsForTheButtonsAndThirtyAtMost) {
    AdsManager::Instance()->isInInterAd = true;
    SettlementWndNew2& wnd = Open(1);
    for (int second = 0; second < 4; ++second) {
        Seconds(1.0f);
        now = now.AddSeconds(1.0);
    }
    EXPECT_TRUE(wnd.backDisable) << "4 s of wall clock";
    EXPECT_EQ(Count(sounds, "settlement_star"), 0);
    now = now.AddSeconds(2.0);
    Seconds(1.1f);
    EXPECT_FALSE(wnd.backDisable) << "past 5 s the buttons work while the ad still shows";
    EXPECT_EQ(Count(sounds, "settlement_star"), 0);
    now = now.AddSeconds(25.0);
    Seconds(1.1f);
    EXPECT_EQ(Count(sounds, "settlement_star"), 1) << "past 30 s the sequence goes on";
    AdsManager::Instance()->isInInterAd = false;
}

TEST_F(SettlementWndNew2Test, TheSequencePlaysTheResultsSoundsAndEffects) {
    struct Case {
        int stars;
        int starSounds;
        const char* ending;
        bool cheer;
    };
    for (const Case& c : {Case{0, 0, "SettlementFailed", false}, Case{1, 1, "SettlementFailed", false},
                          Case{3, 3, "cheerlevel", true}}) {
        SCOPED_TRACE(c.stars);
        sounds.clear();
        SettlementWndNew2& wnd = Open(c.stars);
        RunSequence();
        EXPECT_EQ(Count(sounds, "settlement_star"), c.starSounds);
        EXPECT_EQ(Count(sounds, c.ending), 1);
        EXPECT_EQ(wnd.Control("CheerEffect")->activeSelf(), c.cheer);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(StarLit(wnd, i), i < c.stars) << i;
            const e::Color look = wnd.Control("star_" + std::to_string(i))->GetComponent<e::Image>()->color();
            EXPECT_EQ(look == SettlementWndNew2::kLitStar, i < c.stars) << i;
        }
        EXPECT_EQ(wnd.starList[0].get(), wnd.Control("star_0"));
        // The bottom bar has come up and the first cell previews its song.
        EXPECT_FLOAT_EQ(wnd.Control("Bottom")->rectTransform()->anchoredPosition().y, 222.0f);
        ASSERT_EQ(previewed.size(), 1u);
        EXPECT_EQ(previewed[0], wnd.scroll->GetCellObj(1));
        previewed.clear();
        wnd.Close();
        Frames(1);
    }
}

TEST_F(SettlementWndNew2Test, TheGuideOpeningLightsNoStarEffectsFliesNoDiamondsAndIsShownOnce) {
    DataManager::SetShowSettleGuide(0);
    SettlementWndNew2& wnd = Open(2);
    EXPECT_TRUE(wnd.currentRunGuide);
    EXPECT_EQ(DataManager::showSettleGuide(), 1);
    EXPECT_TRUE(wnd.Control("PlanetGuide")->activeSelf());
    EXPECT_FLOAT_EQ(wnd.minY, -394.0f);
    EXPECT_FLOAT_EQ(wnd.Top->sizeDelta().y, 918.0f);
    EXPECT_NEAR(wnd.Top->anchoredPosition().y, -378.71f, 0.01f);
    RunSequence();
    EXPECT_FALSE(StarLit(wnd, 0));
    EXPECT_TRUE(std::none_of(flights.begin(), flights.end(), [](const Flight& f) { return f.kind == 0; }));
    wnd.Close();
    Frames(1);
    SettlementWndNew2& again = Open(2);
    EXPECT_FALSE(again.currentRunGuide);
    EXPECT_FLOAT_EQ(again.Top->sizeDelta().y, 878.0f);
    EXPECT_NEAR(again.Top->anchoredPosition().y, -358.71f, 0.01f);
}

TEST_F(SettlementWndNew2Test, ReachingTheNextPlanetTakesTheLevelRoadAfterTheSequence) {
    Wallet().SetTotalStar(8);  // the next planet needs 10
    SettlementWndNew2& wnd = Open(3);
    EXPECT_EQ(DataManager::OldExp, 8);
    EXPECT_EQ(DataManager::OldMaxExp, 10);
    EXPECT_EQ(TextOf(wnd, "PlanetCond"), "8/10");
    DataManager::CurPlanetId = 0;
    RunSequence();
    EXPECT_EQ(TextOf(wnd, "PlanetCond"), "11/10") << "counted up with every star landed";
    EXPECT_FALSE(wnd.waitPopLevel) << "taken by the level reward";
    EXPECT_EQ(DataManager::CurPlanetId, LevelManager::Instance()->next_level);
    EXPECT_TRUE(previewed.empty());
}

TEST_F(SettlementWndNew2Test, ThePlanetLightsUpToTheNewShareUnlessItsRepeatCountIsZero) {
    struct Case {
        int repeats, starsBefore;  // the next planet needs 10; the run adds one star
        float before, after;
    };
    for (const Case& c : {Case{8, 4, 0.4f, 0.5f}, Case{0, 3, 0.3f, 0.3f}}) {
        SCOPED_TRACE(c.repeats);
        DataManager::SetSettleStarTimes(c.repeats);
        Wallet().SetTotalStar(c.starsBefore);
        SettlementWndNew2& wnd = Open(1);
        ASSERT_TRUE(wnd.planetModelData && wnd.planetModelData->obj);
        const auto& light = PlatModelController::Instance()->lightMat;
        ASSERT_TRUE(light);
        EXPECT_NEAR(light->GetFloat("_Thore"), c.before, 1e-4);
        RunSequence();
        EXPECT_NEAR(light->GetFloat("_Thore"), c.after, 1e-4);
        wnd.Close();
        Frames(1);
    }
}

// ---- The skin queue ----

TEST_F(SettlementWndNew2Test, TheSkinQueueGetsTheGiftOnceAndADiamondWeaponAfterThreeStarResults) {
    SkinQueueManager* queue = SkinQueueManager::Instance();
    while (queue->Count() > 0) {
        SkinQueueManager::SkinData drop;
        queue->Pop(drop);
    }
    DataManager::SetIsNewPlayerReward(false);
    Open(1).Close();
    Frames(1);
    Open(1).Close();
    Frames(1);
    ASSERT_EQ(queue->Count(), 1u) << "the gift once";
    SkinQueueManager::SkinData head;
    queue->GetPop(head);
    EXPECT_EQ(head, SkinQueueManager::SkinData(LevelSkinType::Weapon, 4003, true));
    EXPECT_EQ(DataManager::NewPlayerPoped(), 1);

    DataManager::SetSettleThreedStarCount(3);
    Open(3);
    EXPECT_EQ(queue->Count(), 2u);
    EXPECT_EQ(DataManager::SettleThreedStarCount(), 0);
    EXPECT_EQ(DataManager::SettleThreedStarCountTimes(), 1);
    SettlementWndNew2::Instance()->Close();
    Frames(1);
    DataManager::SetSettleThreedStarCount(2);
    Open(3);
    EXPECT_EQ(queue->Count(), 2u) << "fewer than three passed songs since the last offer";
}

TEST_F(SettlementWndNew2Test, WithTheGiftPendingAndAPlanetWaitingTheLevelRoadGoesFirst) {
    DataManager::SetIsNewPlayerReward(false);
    Wallet().SetTotalStar(9);
    DataManager::CurPlanetId = 0;
    SettlementWndNew2& wnd = Open(2);
    ASSERT_EQ(DataManager::NewPlayerPoped(), 1);
    const size_t queued = SkinQueueManager::Instance()->Count();
    RunSequence();
    EXPECT_EQ(SkinQueueManager::Instance()->Count(), queued);
    EXPECT_EQ(mLog.Count("SkinADUnlockWnd"), 0) << "no skin window asked for";
    EXPECT_EQ(DataManager::CurPlanetId, LevelManager::Instance()->next_level);
    EXPECT_FALSE(wnd.waitPopLevel);
}

// ---- Next song, replay, home ----

TEST_F(SettlementWndNew2Test, ALockedNextSongIsUnlockedForFreeOncePerDay) {
    for (int id : {1, 2}) Song(id).SetPlayCount(1);  // every open song played: the next is the locked one
    SettlementWndNew2& wnd = Open(2);
    ASSERT_EQ(wnd.nextSongData, &Song(3));
    EXPECT_TRUE(wnd.Control("nextBtn")->activeSelf());
    EXPECT_FALSE(wnd.Control("adNextBtn")->activeSelf());
    Click(wnd.Control("nextBtn"));
    EXPECT_EQ(Song(3).IsUnLock(), 1);
    EXPECT_EQ(Song(3).LockType(), LOCKTYPE::OPEN);
    EXPECT_EQ(DataManager::TodayFreeUnlockSong(), 1);
    EXPECT_EQ(DataManager::PlaySong, &Song(3));
    Frames(1);
    EXPECT_EQ(gameLoads, 1);
    SettlementWndNew2::Instance()->Close();
    Frames(1);

    // The same day, the next locked song asks for an ad.
    Play(2);
    Song(3).SetPlayCount(1);
    SettlementWndNew2& again = Open(2);
    ASSERT_EQ(again.nextSongData, &Song(4));
    EXPECT_FALSE(again.Control("nextBtn")->activeSelf());
    EXPECT_TRUE(again.Control("adNextBtn")->activeSelf());
    Click(again.Control("adNextBtn"));
    ASSERT_EQ(adsAsked, std::vector<AdType>{AdType::Continue});
    EXPECT_NE(Song(4).IsUnLock(), 1) << "nothing before the reward";
    again.OnAdRewarded();
    EXPECT_EQ(Song(4).IsUnLock(), 1);
    EXPECT_EQ(DataManager::PlaySong, &Song(4));
    again.Close();
    Frames(1);

    // The next day the free unlock is there again.
    now = now.AddDays(1.0);
    Play(2);
    Song(4).SetPlayCount(1);
    Song(4).SetIsUnLock(0);
    Song(4).SetLockType(LOCKTYPE::DIAMOND);
    EXPECT_EQ(DataManager::TodayFreeUnlockSong(), 0);
    EXPECT_TRUE(Open(2).Control("nextBtn")->activeSelf());
}

TEST_F(SettlementWndNew2Test, AnOpenNextSongIsPlayedWithoutTheFreeUnlock) {
    SettlementWndNew2& wnd = Open(2);
    ASSERT_EQ(wnd.nextSongData, &Song(1)) << "the first open song never played";
    Click(wnd.Control("nextBtn"));
    EXPECT_EQ(DataManager::TodayFreeUnlockSong(), 0);
    EXPECT_EQ(DataManager::PlaySong, &Song(1));
    const auto* play = FiredParams("gt_button_play");
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(std::get<std::string>(*platform::AnalyticsParamsFind(*play, "method")), "next");
}

TEST_F(SettlementWndNew2Test, ReplayRestartsInPlaceUnlessThePlanetSceneIsLoaded) {
    Click(Open(2).Control("restartBtn"));
    EXPECT_EQ(restarts, 1);
    EXPECT_FALSE(SettlementWndNew2::Exist());
    EXPECT_EQ(DataManager::InGameCount(), 1);
    Frames(1);
    EXPECT_EQ(gameLoads, 0);

    PlanetManager::Register();
    e::GameObject::Create("planet")->AddComponent<PlanetManager>();
    ASSERT_NE(PlanetManager::Instance(), nullptr);
    Click(Open(2).Control("restartBtn"));
    Frames(1);
    EXPECT_EQ(restarts, 1);
    EXPECT_EQ(gameLoads, 1);
}

TEST_F(SettlementWndNew2Test, TheListShowsTheUnlockListAndItsCellsSlideIn) {
    SettlementWndNew2& wnd = Open(2);
    const auto& songs = SongDataManager::Instance()->GetUnlockSongList();
    ASSERT_EQ(wnd.dataList.size(), songs.size());
    e::GameObject* first = wnd.scroll->GetCellObj(1);
    ASSERT_NE(first, nullptr);
    auto* cell = first->GetComponent<StandInCell>();
    ASSERT_TRUE(cell && cell->mData);
    EXPECT_EQ(cell->mData->tableItem, songs.front());
    EXPECT_FLOAT_EQ(first->rectTransform()->anchoredPosition().x, -1200.0f);
    const float startedAt = wnd.lastShowTime;
    wnd.ShowTween();  // again within 0.1 s: nothing
    EXPECT_FLOAT_EQ(wnd.lastShowTime, startedAt);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(first->rectTransform()->anchoredPosition().x, 0.0f);
}

}  // namespace
