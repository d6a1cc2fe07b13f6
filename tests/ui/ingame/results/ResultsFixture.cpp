// The finished run of the results windows' fixture, compiled once for the test files that share it.
#include "ResultsFixture.h"

#include "core/AnalyticHelper.h"
#include "data/Account.h"
#include "data/DataManager.h"
#include "data/tables/SongData.h"
#include "data/tables/SongDataManager.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/DateTime.h"
#include "engine/core/Messages.h"
#include "engine/ui/Text.h"
#include "game/Gamer.h"
#include "game/ScoreManager.h"
#include "support/TestSupport.h"
#include "ui/framework/BackWnd.h"
#include "ui/widgets/EventTriggerListener.h"
#include "ui/widgets/SmallWidgetComponents.h"
#include "ui/widgets/WidgetComponents.h"

namespace resultstest {

// The id must be in the song table written by SetUp, 1 to 5, since the lookup result is
// dereferenced unchecked.
SongData& ResultsTest::Song(int id) { return *SongDataManager::Instance()->GetItem(id); }

// PlaySong points at the table's own record, so changes a test makes through Song(id) are seen by
// the run being played.
void ResultsTest::Play(int songId) { DataManager::PlaySong = &Song(songId); }

Account& ResultsTest::Wallet() { return *DataManager::mAccount; }

void ResultsTest::SetUp() {
    ChromeTest::SetUp();
    WidgetComponents::Register();
    SmallWidgetComponents::Register();
    // The cell template names its component "CardCell", so the class has to be registered under
    // that string before the template is built.
    engine::ComponentRegistry::Add<CardCell>("CardCell");
    for (const char* name : {"SettlementWndNew.prefab", "SettlementWnd1.prefab", "UI/Settlement/SettleStarFill.controller",
                             "UI/Settlement/settle_fill_idle.anim", "UI/Settlement/settle_fill.anim",
                             "UI/Settlement/settle_star.png", "IconImg/Sprites/icon_diamond_big.png",
                             "IconImg/Sprites/icon_bx.png"})
        Write(name, testsupport::ReadText(std::string(RINGBEAT_TEST_ASSETS) + "/Resources/" + name));
    Write("SongItem.prefab", kCellTemplate);
    // Two heading rows come before the data. The Hard column reads 1, 2, 4, 3, 2 for songs 1 to 5,
    // and songs 4 and 5 have UnlockType 1 where the others have 0.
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
    // A new account for each test, so gem and star totals do not carry over from the one before.
    DataManager::mAccount = std::make_shared<Account>();
    BackWnd::Instance()->Open();
    MakeGamer();
    ScoreManager* score = ScoreManager::Instance();
    // The reset comes first, or it could wipe the score and the 10 diamonds set after it.
    score->ResetData();
    score->SetScore(1000);
    score->m_Diamond = 10;
    Play(2);
    // Reads the now member on every call, so a test moves the clock by assigning to it.
    engine::DateTime::SetClock([this] { return now.Ticks(); });
    results_detail::ResultsSounds::hook = [this](const std::string& name) { sounds.push_back(name); };
    restartToken = engine::Messenger::AddListener("RestartGame", [this](const std::any&) { ++restarts; });
    engine::SceneManager::RegisterScene("Game", [this] { ++gameLoads; });
    chrometest::StandInByName("SongRewardWnd");
    chrometest::StandInByName("XmasMissionWnd");
    // Comes last, so names recorded during the set-up are not counted in the test.
    chrometest::OpenedByName().clear();
}

void ResultsTest::TearDown() {
    // The listener, the sound hook and the clock all capture this, so they are taken off while the
    // fixture still exists.
    engine::Messenger::RemoveListener("RestartGame", restartToken);
    results_detail::ResultsSounds::hook = nullptr;
    engine::DateTime::SetClock(nullptr);
    ChromeTest::TearDown();
}

// The passed time equals the end time, 100 of 100, which together with hasPassed makes the run a
// finished one. OpenByName calls this again when a scene load has destroyed the previous Gamer.
void ResultsTest::MakeGamer() {
    gamer = engine::GameObject::Create("GameManager")->AddComponent<Gamer>();
    gamer->SetEndTime(100.0f);
    gamer->SetPassedTime(100.0f);
    gamer->hasPassed = true;
}

void ResultsTest::Click(engine::GameObject* go) {
    // A failed ASSERT leaves this helper only. The calling test is marked as failed but goes on
    // with its next statement.
    ASSERT_TRUE(go);
    engine::PointerEventData data;
    EventTriggerListener::Get(go)->onPointerClick(go, data);
}

std::string ResultsTest::TextOf(WindowBase& wnd, const std::string& name) {
    engine::GameObject* go = wnd.Control(name);
    engine::Text* text = go ? go->GetComponent<engine::Text>() : nullptr;
    return text ? text->text() : "<none>";
}

std::vector<std::string> ResultsTest::FiredEvents() {
    std::vector<std::string> names;
    for (const auto& ev : AnalyticHelper::RecordingClient()->events()) names.push_back(ev.name);
    return names;
}

// Returns the first event of that name. When a test fires the same event twice, the parameters
// read here are those of the earlier one.
const platform::AnalyticsParams* ResultsTest::FiredParams(const std::string& name) {
    for (const auto& ev : AnalyticHelper::RecordingClient()->events())
        if (ev.name == name) return &ev.params;
    return nullptr;
}

std::string ResultsTest::Param(const platform::AnalyticsParams* params, const std::string& key) {
    if (!params) return "<no event>";
    const auto* value = platform::AnalyticsParamsFind(*params, key);
    return value && std::holds_alternative<std::string>(*value) ? std::get<std::string>(*value) : "<none>";
}
}  // namespace resultstest
