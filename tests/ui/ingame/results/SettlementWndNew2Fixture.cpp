// The results window fixture's set-up and readers, compiled once for the test files that share it.
#include "SettlementWndNew2Fixture.h"

#include <algorithm>
#include <any>
#include <memory>

#include "core/AnalyticHelper.h"
#include "data/Account.h"
#include "data/DataManager.h"
#include "data/SkinQueueManager.h"
#include "data/tables/LevelManager.h"
#include "data/tables/SongData.h"
#include "data/tables/SongDataManager.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/core/DateTime.h"
#include "engine/core/Messages.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Gamer.h"
#include "game/GlobalFunc.h"
#include "game/ScoreManager.h"
#include "player/planets/PlanetManager.h"
#include "support/TestSupport.h"
#include "ui/framework/BackWnd.h"
#include "ui/ingame/results/SettlementWndNew2.h"
#include "ui/widgets/EventTriggerListener.h"
#include "ui/widgets/WidgetComponents.h"

namespace settlement2test {

void SettlementWndNew2Test::SetUp() {
    // The base fixture is set up first and torn down last, so this fixture's hooks are installed
    // and removed while the base is in place.
    ChromeTest::SetUp();
    WidgetComponents::Register();
    // The cell template names its component "StandInCell", so the name has to be registered before
    // a cell is built from it.
    e::ComponentRegistry::Add<StandInCell>("StandInCell");
    for (const char* name : {"SettlementWndNew2.prefab", "NewSettle.prefab", "OldSettle.prefab",
                             "UI/Settlement/SettleStar.controller", "UI/Settlement/SettlePlanet.controller",
                             "UI/Settlement/settle_idle.anim", "UI/Settlement/settle_star.anim",
                             "UI/Settlement/settle_planet.anim", "UI/Settlement/settle_star.png",
                             "IconImg/Sprites/icon_diamond_big.png", "IconImg/Sprites/icon_bx.png"})
        Ship(name);
    Write("SongItem.prefab", kCellTemplate);
    // Two heading lines come before the rows. Songs 1 and 2 are open, 3 and 4 are locked, and the
    // next-song tests rely on this: once 1 and 2 are played, 3 is offered, then 4.
    Write("Tables/SongData_Orvel2.txt",
          "id\tsort\tname\tauthor\tlock\nSongId\tSortId\tName\tAuthor\tUnlockType\n"
          "1\t1\tFirst\tAda\t0\n2\t2\tSecond\tBea\t0\n3\t3\tThird\tCid\t1\n4\t4\tFourth\tDot\t1\n");
    // StarCount is the star total a planet needs. With 8 stars the next goal is 10, which the
    // window shows as "8/10".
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
    // A new account for each test, so stars and diamonds do not carry over. Wallet() dereferences
    // this pointer and needs it set.
    DataManager::mAccount = std::make_shared<Account>();
    LevelManager::Instance()->Init();
    BackWnd::Instance()->Open();
    MakeGamer();
    SkinQueueManager* queue = SkinQueueManager::Instance();
    // Pop returns false once the queue is empty, so this drains whatever is left and a test counts
    // only its own entries.
    for (SkinQueueManager::SkinData drop; queue->Pop(drop);) {
    }
    ScoreManager* score = ScoreManager::Instance();
    // The reset comes before the setters, so the values below are the ones a test starts from.
    // They give a shown count of 10 * 8 / 10 = 8 and a score bonus of 1000 / 200 = 5.
    score->ResetData();
    score->SetScore(1000);
    score->m_Diamond = 10;
    score->SetMaxCombineNum(10);
    score->SetCombineNumCache(8);
    // The gift was taken already unless a test says otherwise; the guide layout was seen.
    DataManager::SetIsNewPlayerReward(true);
    DataManager::SetShowSettleGuide(1);
    Play(2);
    // The clock reads the member on each call, so a test moves the wall clock by assigning to now.
    // Running frames does not move it, which lets a test advance game time and wall time
    // separately.
    e::DateTime::SetClock([this] { return now.Ticks(); });
    // Nothing is animated: the flight is recorded, onEach runs once per icon, and then the landing
    // runs at once or is kept for the test. The order matters to callers that count icons up
    // before they act on the landing.
    SettlementWndNew2::effects.fly = [this](int kind, int count, e::Vector3, std::function<void()> onLanded,
                                            float angle, std::function<void()> onEach) {
        flights.push_back({kind, count, angle});
        // Either callback may be empty, so both are tested before use.
        for (int i = 0; i < count && onEach; ++i) onEach();
        if (!onLanded) return;
        if (holdLandings) landings.push_back(std::move(onLanded));
        else onLanded();
    };
    SettlementWndNew2::effects.sound = [this](const std::string& name) { sounds.push_back(name); };
    // The request is recorded and only the failure callback is kept. No reward ever comes from
    // here, so a test has to deliver it through GlobalFunc::OnAdDidCallback or OnAdRewarded.
    SettlementWndNew2::RequestRewardAd = [this](AdType type, std::function<void(const std::string&)> onFail,
                                                IAdRewarded*) {
        adsAsked.push_back(type);
        adFailure = std::move(onFail);
    };
    SettlementWndNew2::PreviewCell = [this](e::GameObject* cell) { previewed.push_back(cell); };
    // The token is kept because TearDown needs it to remove this listener.
    restartToken = e::Messenger::AddListener("RestartGame", [this](const std::any&) { ++restarts; });
    // Loading the scene builds no level, it only adds to the counter.
    e::SceneManager::RegisterScene("Game", [this] { ++gameLoads; });
}

void SettlementWndNew2Test::TearDown() {
    // The listener and the hooks capture this fixture, which googletest destroys after each test.
    // Left in place, they would call into a dead object during the next one.
    e::Messenger::RemoveListener("RestartGame", restartToken);
    SettlementWndNew2::effects = {};
    SettlementWndNew2::RequestRewardAd = nullptr;
    SettlementWndNew2::PreviewCell = nullptr;
    e::DateTime::SetClock(nullptr);
    ChromeTest::TearDown();
}

void SettlementWndNew2Test::Ship(const std::string& relative) {
    Write(relative, testsupport::ReadText(std::string(RINGBEAT_TEST_ASSETS) + "/Resources/" + relative));
}

// The id has to be in the table written by SetUp, 1 to 4, since the result is dereferenced. The
// reference is to the table's own record, so tests can compare songs by address.
SongData& SettlementWndNew2Test::Song(int id) { return *SongDataManager::Instance()->GetItem(id); }

void SettlementWndNew2Test::Play(int songId) { DataManager::PlaySong = &Song(songId); }

Account& SettlementWndNew2Test::Wallet() { return *DataManager::mAccount; }

void SettlementWndNew2Test::MakeGamer() {
    // End time and passed time are equal, which puts the run at its very end.
    gamer = e::GameObject::Create("GameManager")->AddComponent<Gamer>();
    gamer->SetEndTime(100.0f);
    gamer->SetPassedTime(100.0f);
    gamer->hasPassed = true;
}

SettlementWndNew2& SettlementWndNew2Test::Open(int stars) {
    // The controller belongs to the level and goes with a scene load, which leaves the reference
    // empty.
    if (!gamer) MakeGamer();
    // Set before the window opens, since the window takes its result from the controller. Score,
    // diamonds and wallet are left as the test or an earlier opening put them.
    gamer->starCount = stars;
    GlobalFunc::OpenWnd("SettlementWndNew2");  // by name, as the in-song controller opens it
    EXPECT_TRUE(SettlementWndNew2::Exist());
    return *SettlementWndNew2::Instance();
}

void SettlementWndNew2Test::Click(e::GameObject* go) {
    // A failed ASSERT leaves only this helper, and the test itself runs on.
    ASSERT_TRUE(go);
    e::PointerEventData data;
    // The handler is called directly, with no hit test, so a click arrives even where another
    // control covers the button.
    EventTriggerListener::Get(go)->onPointerClick(go, data);
}

std::string SettlementWndNew2Test::TextOf(SettlementWndNew2& wnd, const std::string& name, e::GameObject* parent) {
    e::GameObject* go = parent ? wnd.Control(name, parent) : wnd.Control(name);
    e::Text* text = go ? go->GetComponent<e::Text>() : nullptr;
    return text ? text->text() : "<none>";
}

// A star counts as lit when the image of its own "EffStar" child is enabled. A missing child reads
// as unlit.
bool SettlementWndNew2Test::StarLit(SettlementWndNew2& wnd, int i) {
    e::GameObject* effect = wnd.Control("EffStar", wnd.Control("star_" + std::to_string(i)));
    return effect && effect->GetComponent<e::Image>()->enabled();
}

int SettlementWndNew2Test::Count(const std::vector<std::string>& list, const std::string& item) const {
    return static_cast<int>(std::count(list.begin(), list.end(), item));
}

std::vector<std::string> SettlementWndNew2Test::FiredEvents() const {
    std::vector<std::string> names;
    for (const auto& ev : AnalyticHelper::RecordingClient()->events()) names.push_back(ev.name);
    return names;
}

const platform::AnalyticsParams* SettlementWndNew2Test::FiredParams(const std::string& name) const {
    // The first event of that name wins. The loop variable must stay a reference, because the
    // returned pointer leads into the client's own record and not into a copy.
    for (const auto& ev : AnalyticHelper::RecordingClient()->events())
        if (ev.name == name) return &ev.params;
    return nullptr;
}
}  // namespace settlement2test
