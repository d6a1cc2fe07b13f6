// The facade's way from the results and reward windows into the next game: unlocked skins and songs, the song
// chosen, the icon flights under the mask, the analytics, the skin offer and ad-count unlocks, the level
// reward on the planet map and the scene camera. Headless: tables from text, stand-in windows, a stand-in
// interface whose flights land when the test says.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/AnalyticDataHelper.h"
#include "core/AnalyticHelper.h"
#include "core/InMemoryAnalyticsTracker.h"
#include "data/CatalogueTestSupport.h"
#include "data/DataManager.h"
#include "data/tables/CircleData.h"
#include "data/tables/CircleDataManager.h"
#include "data/tables/SongData.h"
#include "data/tables/WeaponData.h"
#include "data/tables/LevelManager.h"
#include "data/tables/LevelUnlockData.h"
#include "data/tables/SongDataManager.h"
#include "data/tables/UnlockItem.h"
#include "data/tables/WeaponDataManager.h"
#include "engine/core/Loop.h"
#include "engine/core/Messages.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "game/GameWindows.h"
#include "game/GlobalFunc.h"
#include "game/WindowStandIn.h"
#include "game/WindowRegistry.h"

namespace {

using gametest::WindowStandIn;

class Results : public WindowStandIn<ISettlementWnd> {
public:
    const SongData* nextSongData() const override { return next; }
    void PlayNextGame() override { ++nextGames; }
    void SetEmptyRay(bool status) override { blocked = status; }
    void SetNextSongData(const SongData* song) override { next = song; }
    const SongData* next = nullptr;
    int nextGames = 0;
    bool blocked = false;
};

// The mask opens by name (as the interface library registers it); the stand-in registers itself then.
WindowStandIn<IMaskWnd>* gMask = nullptr;
// A global, so it outlives a test; SetUp puts it back to 0.
int gMaskOpens = 0;
// Runs during static initialisation, before any test. The bool keeps the answer of Add so that
// SetUp can assert it. The lambdas read gMask when they are called, not when they are registered,
// so one registration serves the mask of whichever test is running.
const bool kMaskWindow = WindowRegistry::Add({"MaskWnd",
                                              [](const std::function<void()>& onOpen) {
                                                  ++gMaskOpens;
                                                  if (gMask) {
                                                      gMask->Open(onOpen);
                                                      GameWindows::Mask.Register(gMask);
                                                  }
                                              },
                                              [] { return gMask && gMask->visible; }});

// Keeps the flights until the test lands them.
class HeldFlights : public IGameInterface {
public:
    bool AddSongListPopWnd(std::string_view, int, std::function<void()>) override { return true; }
    // The facade puts this name in front of the button position it reports: "SettlementWndNew2"
    // here becomes "SettlementWndNew2_song_2" in the song record test.
    std::string ActiveWindowName() const override { return "SettlementWndNew2"; }
    // Keeps the callback instead of calling it, so the code waiting for the landing stays pending
    // until the test calls onLanded itself. The target position is not kept.
    void FlyResourceIcons(int kind, int count, engine::Vector3, float startAngle,
                          std::function<void()> onLanded) override {
        flights.push_back({kind, count, startAngle, std::move(onLanded)});
    }
    struct Flight {
        int kind;
        int count;
        float startAngle;
        std::function<void()> onLanded;
    };
    std::vector<Flight> flights;
};

// Fixture with three songs, song 1 being the current one, so "the next song" is 2 unless a test
// changes PlaySong. Starting a game is observed through gameLoads and flights through ui.
class GlobalFuncNextGameTest : public datatest::CatalogueTest {
protected:
    void SetUp() override {
        CatalogueTest::SetUp();
        ASSERT_TRUE(kMaskWindow);
        // The table text has to be in place before Song(1) below looks up its row.
        mTables["SongData_Orvel2"] = datatest::SongTable({datatest::S(1), datatest::S(2), datatest::S(3)});
        gMask = &mask;
        mask.visible = false;
        gMaskOpens = 0;
        GameWindows::Settlement.Register(&results);
        // Notes the song that is current at the moment the scene is built, or 0 for none, so
        // gameLoads lists the games started in order with the song of each.
        engine::SceneManager::RegisterScene("Game", [this] {
            gameLoads.push_back(DataManager::PlaySong ? DataManager::PlaySong->SongId : 0);
        });
        GameInterface::Slot().Set(ui);
        DataManager::PlaySong = Song(1);
    }
    // The slot, the window registry and gMask outlive the fixture while results and mask are its
    // members, so they are taken back here before the members are destroyed.
    void TearDown() override {
        GameInterface::Slot().Set(nullptr);
        GameWindows::Settlement.Unregister(&results);
        gMask = nullptr;
        CatalogueTest::TearDown();
    }
    // Gives the table's own row, not a copy, so tests can compare songs by address.
    static SongData* Song(int id) { return SongDataManager::Instance()->GetItem(id); }
    // Names in the order they were sent. Comparing the whole list also proves that no further
    // event was tracked.
    static std::vector<std::string> Tracked() {
        std::vector<std::string> names;
        for (const auto& event : AnalyticDataHelper::DefaultTracker()->events()) names.push_back(event.name);
        return names;
    }
    // The first event of that name wins. A test that sends the same event again has to read
    // events().back() for the later one. An event that was not sent gives empty properties.
    static AnalyticProperties TrackedProperties(const std::string& name) {
        for (const auto& event : AnalyticDataHelper::DefaultTracker()->events())
            if (event.name == name) return event.properties;
        return {};
    }

    Results results;
    WindowStandIn<IMaskWnd> mask;
    std::shared_ptr<HeldFlights> ui = std::make_shared<HeldFlights>();
    std::vector<int> gameLoads;
};

TEST_F(GlobalFuncNextGameTest, AutoUseSkinEquipsByKind) {
    struct Case {
        LevelSkinType type;
        const char* answer;
    } cases[] = {{LevelSkinType::Actor, "character"}, {LevelSkinType::Skate, "board"},
                 {LevelSkinType::Weapon, "weapon"},   {LevelSkinType::Avatar, "none"}};
    // The same id goes to all three kinds, and each is stored in a selection of its own, checked
    // below. Avatar answers "none".
    for (const Case& c : cases) EXPECT_EQ(GlobalFunc::AutoUseSkin(c.type, 7777), c.answer);
    EXPECT_EQ(DataManager::Data_SelectedPlayerId(), 7777);
    EXPECT_EQ(DataManager::SelectedCircleSkinId(), 7777);
    EXPECT_EQ(DataManager::SelectedWeaponId(), 7777);
    // A different id than before: had Avatar written to the player selection, 7777 would now read
    // 1234.
    EXPECT_EQ(GlobalFunc::AutoUseSkin(LevelSkinType::Avatar, 1234), "none");
    EXPECT_EQ(DataManager::Data_SelectedPlayerId(), 7777);
}

// A list of rewards is worked through as a whole: the board is equipped, the song becomes the
// results window's next song, and the diamonds between them do not stop the song behind them from
// being handled. The results window is then asked once to play.
TEST_F(GlobalFuncNextGameTest, LevelRewardContinueEquipsSkinsAndHandsTheSongToTheResults) {
    LevelUnlockSkinData board(LevelSkinType::Skate, 4009);
    LevelUnlockSongData song(3);
    LevelUnlockDiamondData diamonds(50);
    GlobalFunc::FlyLevel(true, {}, {&board, &diamonds, &song});
    EXPECT_EQ(DataManager::SelectedCircleSkinId(), 4009);
    EXPECT_EQ(results.next, Song(3));
    EXPECT_EQ(results.nextGames, 1);
    EXPECT_EQ(Tracked(), std::vector<std::string>{"click_continue"});
}

// Unlike the continue button above, a chosen record loads the game scene directly, and a second
// event, click_level_play, names the kind that was chosen.
TEST_F(GlobalFuncNextGameTest, ChoosingASkinPlaysTheNextSongAndASongRecordThatSong) {
    LevelUnlockSkinData weapon(LevelSkinType::Weapon, 4102);
    GlobalFunc::FlyLevelSelectSkin(false, {}, &weapon);
    EXPECT_TRUE(results.blocked);
    EXPECT_EQ(gMaskOpens, 1);
    // The mask was opened once and is already hidden again when the call returns.
    EXPECT_FALSE(mask.visible);
    EXPECT_EQ(DataManager::SelectedWeaponId(), 4102);
    EXPECT_EQ(gameLoads, std::vector<int>{2});
    EXPECT_EQ(Tracked(), (std::vector<std::string>{"click_continue", "click_level_play"}));
    EXPECT_EQ(std::get<std::string>(TrackedProperties("click_level_play")["type"]), "weapon");

    // The first choice moved the current song on, so it is set back. From song 1 the next would be
    // 2; loading 3 proves that the record decided.
    DataManager::PlaySong = Song(1);
    LevelUnlockSongData song(3);
    GlobalFunc::FlyLevelSelectSkin(false, {}, &song);
    EXPECT_EQ(gameLoads, (std::vector<int>{2, 3}));

    // Neither a song nor a skin: only the next song.
    DataManager::PlaySong = Song(1);
    LevelUnlockDiamondData diamonds(10);
    GlobalFunc::SwitchSkinNextGame(&diamonds);
    EXPECT_EQ(gameLoads, (std::vector<int>{2, 3, 2}));
    // Read from the last event, because TrackedProperties would find the weapon's click_level_play
    // from the start of the test.
    EXPECT_EQ(std::get<std::string>(AnalyticDataHelper::DefaultTracker()->events().back().properties.at("type")),
              "none");
}

// Both amounts are above zero, so two flights leave, kind 0 and then kind 1. The first landing
// must change neither the mask nor the scene; the second hides the mask and loads one game.
TEST_F(GlobalFuncNextGameTest, BlindBoxStartsTheNextGameOnlyAfterTheLastFlight) {
    int bars = 0;
    const int token = engine::Messenger::AddListener("UpdateResource", [&bars](const std::any&) { ++bars; });
    GlobalFunc::PlayNextSongGame(120, 3, {1, 2, 0}, {3, 4, 0}, nullptr);
    ASSERT_EQ(ui->flights.size(), 2u);
    EXPECT_EQ(ui->flights[0].kind, 0);
    EXPECT_EQ(ui->flights[1].kind, 1);
    EXPECT_EQ(ui->flights[0].count, 4);
    EXPECT_FLOAT_EQ(ui->flights[1].startAngle, 270.0f);
    EXPECT_TRUE(mask.visible);
    ui->flights[0].onLanded();
    EXPECT_TRUE(gameLoads.empty());
    EXPECT_TRUE(mask.visible);
    ui->flights[1].onLanded();
    EXPECT_EQ(gameLoads.size(), 1u);
    EXPECT_FALSE(mask.visible);
    // One "UpdateResource" message for each of the two flights. It is checked here, before the
    // calls below can add to the count.
    EXPECT_EQ(bars, 2);

    // Flights that land at once (the headless stand-in) start it once too.
    GameInterface::Slot().Set(nullptr);
    // Here the landings arrive while the flights are still being sent off. The count must rise by
    // one, from 1 to 2: the first landing may not pass for the last.
    GlobalFunc::PlayNextSongGame(120, 3, {}, {}, nullptr);
    EXPECT_EQ(gameLoads.size(), 2u);
    // Nothing won: at once.
    GlobalFunc::PlayNextSongGame(0, 0, {}, {}, nullptr);
    EXPECT_EQ(gameLoads.size(), 3u);
    // The listener holds a reference to the local bars, so it must be gone before the test
    // returns.
    engine::Messenger::RemoveListener("UpdateResource", token);
}

// Two songs are involved. The record's song 2 becomes current and is the one in the button event,
// then the choice from there gives 3, which is what the scene loads and click_next reports.
TEST_F(GlobalFuncNextGameTest, ASongRecordBecomesCurrentAndTheResultsRuleChoosesFromIt) {
    LevelUnlockSongData song(2);
    GlobalFunc::EquipSkinNextGame(&song);
    EXPECT_EQ(gameLoads, std::vector<int>{3});  // the first never-played song after 2
    const auto& events = AnalyticHelper::RecordingClient()->events();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().name, "gt_button_play");
    EXPECT_FALSE(events.back().toAttribution);
    EXPECT_EQ(std::get<std::string>(*platform::AnalyticsParamsFind(events.back().params, "btn_position")),
              "SettlementWndNew2_song_2");
    EXPECT_EQ(std::get<std::string>(TrackedProperties("click_next")["songid"]), "3");
}

// A song with a negative id is the player's own. Both its id and its name are reported as
// "mysong", so neither -4 nor "my file" reaches the event; a catalogue song is reported as it is.
TEST_F(GlobalFuncNextGameTest, SongEventsNameTheOwnSongMysong) {
    SongData own;
    own.SongId = -4;
    own.Name = "my file";
    struct Case {
        SongData* song;
        const char* id;
        const char* name;
    } cases[] = {{Song(2), "2", "song2"}, {&own, "mysong", "mysong"}};
    for (const Case& c : cases) {
        DataManager::PlaySong = c.song;
        GlobalFunc::SendSongEvent("click_next");
        const auto& event = AnalyticDataHelper::DefaultTracker()->events().back();
        EXPECT_EQ(std::get<std::string>(event.properties.at("songid")), c.id);
        EXPECT_EQ(std::get<std::string>(event.properties.at("songname")), c.name);
    }
    // PlaySong still points at the local own, which ends with this test.
    DataManager::PlaySong = nullptr;
}

// The kind comes back through the reference: 3 for a weapon, 2 for a board, 1 when nothing is left
// to offer. Board 4001 has unlock type 2 and is passed over although it stands first, so the board
// offered is 4002.
TEST_F(GlobalFuncNextGameTest, SkinOfferPrefersALockedDiamondWeaponOverABoard) {
    mTables["BoardData"] = datatest::TableText("Id\tUnlockType\tUnlockNum", {"4001\t2\t3", "4002\t1\t500", "4003\t1\t900"});
    mTables["WeaponData"] = datatest::TableText("Id\tUnlockType\tUnlockNum", {"4101\t1\t300", "4102\t1\t800"});
    int type = 0;
    UnlockItem* offer = GlobalFunc::GetSkinItemData(type);
    EXPECT_EQ(type, 3);
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->Id, 4101);
    // With every weapon unlocked the search falls through to the boards.
    for (WeaponData& weapon : WeaponDataManager::Instance()->GetAllItem()) weapon.SetIsUnlock(1);
    offer = GlobalFunc::GetSkinItemData(type);
    EXPECT_EQ(type, 2);
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->Id, 4002);
    for (CircleData& board : CircleDataManager::Instance()->GetAllItem()) board.SetIsUnlock(1);
    EXPECT_EQ(GlobalFunc::GetSkinItemData(type), nullptr);
    // The kind is written even when the answer is null; it still held 2 from the call before.
    EXPECT_EQ(type, 1);

    // The form with an id and a kind looks the item up directly: kind 3 finds the weapon's own
    // row, and an unknown kind such as 5 gives null.
    EXPECT_EQ(GlobalFunc::GetSkinItemData(4102, 3), WeaponDataManager::Instance()->GetItem(4102));
    EXPECT_EQ(GlobalFunc::GetSkinItemData(4102, 5), nullptr);
}

// Row 4001 asks for 3 ads, and each UnlockChecker call counts one. Row 4002 has unlock type 1 and
// is unlocked by a single call without touching its ad count.
TEST_F(GlobalFuncNextGameTest, AnAdSkinUnlocksWhenItsAdCountIsReached) {
    mTables["BoardData"] = datatest::TableText("Id\tUnlockType\tUnlockNum", {"4001\t2\t3", "4002\t1\t500"});
    UnlockItem* adSkin = CircleDataManager::Instance()->GetItem(4001);
    for (int call = 1; call <= 3; ++call) {
        // Checked before the call, so the third pass shows that two ads are not yet enough.
        EXPECT_FALSE(adSkin->PrepareUnlock()) << call;
        GlobalFunc::UnlockChecker(adSkin);
        EXPECT_EQ(adSkin->AdvCount(), call);
    }
    EXPECT_TRUE(adSkin->PrepareUnlock());
    GlobalFunc::UnlockChecker(adSkin);
    EXPECT_EQ(adSkin->AdvCount(), 3);  // an unlocked skin counts no more ads

    UnlockItem* paid = CircleDataManager::Instance()->GetItem(4002);
    GlobalFunc::UnlockChecker(paid);
    EXPECT_TRUE(paid->PrepareUnlock());
    EXPECT_EQ(paid->AdvCount(), 0);
}

// Both calls use next level 5. With the reward already received, the level to show and the fly
// state become 5 but the planet stays 2; with it not received, the planet becomes 5 as well and
// the planet scene is loaded.
TEST_F(GlobalFuncNextGameTest, LevelRewardGoesToThePlanetOnlyWhileNotReceived) {
    LevelManager* levels = LevelManager::Instance();
    levels->next_level = 5;
    levels->checkReceiveDone = true;
    DataManager::CurPlanetId = 2;
    GlobalFunc::PopLevelRewardWnd();
    EXPECT_EQ(DataManager::CurShowLevel, 5);
    EXPECT_EQ(DataManager::FlyStates, 5);
    EXPECT_EQ(DataManager::CurPlanetId, 2);

    levels->checkReceiveDone = false;
    std::vector<std::string> built;
    engine::SceneManager::RegisterScene("planet", [&built] { built.push_back("planet"); });
    GlobalFunc::PopLevelRewardWnd();
    EXPECT_EQ(DataManager::CurPlanetId, 5);
    // The window is not expected to be hidden when the call returns, so frames are stepped until
    // it is. The limit of ten makes a failure end in the check below instead of an endless loop.
    for (int frame = 0; frame < 10 && results.visible; ++frame) engine::Loop::StepWithDelta(1.0 / 60.0);
    EXPECT_FALSE(results.visible);  // hidden as the map loads
}

// Only the first camera's object carries the tag. The second stays enabled, which shows that the
// search goes by tag and does not take every camera. Showing must also find the camera while it is
// disabled.
TEST_F(GlobalFuncNextGameTest, TheMainCameraIsSwitchedByItsTag) {
    engine::GameObject* holder = engine::GameObject::Create("Main Camera");
    holder->SetTag("MainCamera");
    engine::Camera* camera = holder->AddComponent<engine::Camera>();
    engine::GameObject* other = engine::GameObject::Create("Other Camera");
    engine::Camera* otherCamera = other->AddComponent<engine::Camera>();
    GlobalFunc::HideMainCamera();
    EXPECT_FALSE(camera->enabled());
    EXPECT_TRUE(otherCamera->enabled());
    GlobalFunc::ShowMainCamera();
    EXPECT_TRUE(camera->enabled());
}

}  // namespace
