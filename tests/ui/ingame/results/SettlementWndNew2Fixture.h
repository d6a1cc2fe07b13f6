#pragma once
// The results window's fixture over a stand-in run: the shipped templates, a small song and level table, the
// planet models, a song-cell stand-in, the flights, sounds and reward ads recorded, an injected wall clock and
// the "Game" scene counted.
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

// The song list the home button opens, on a plain template.
class SongListWnd : public windowtest::TestWnd<SongListWnd> {
public:
    RINGBEAT_WINDOW(SongListWnd, "PlainWnd");
};

namespace settlement2test {

namespace e = engine;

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

}  // namespace settlement2test
