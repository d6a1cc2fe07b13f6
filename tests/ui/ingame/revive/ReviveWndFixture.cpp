// The revive offer fixture's set-up and readers, compiled once for the test files that share it.
#include "ReviveWndFixture.h"

#include <any>
#include <memory>

#include "core/AnalyticDataHelper.h"
#include "core/AnalyticHelper.h"
#include "core/HintBoxWnd.h"
#include "core/InMemoryAnalyticsTracker.h"
#include "data/Account.h"
#include "data/DataManager.h"
#include "data/tables/LevelManager.h"
#include "engine/core/Messages.h"
#include "game/AdsManager.h"
#include "game/GameWindows.h"
#include "game/Gamer.h"
#include "player/planets/PlanetManager.h"
#include "support/TestSupport.h"
#include "ui/framework/BackWnd.h"
#include "ui/framework/HintBoxWnd.h"
#include "ui/ingame/revive/ReviveWnd.h"
#include "ui/widgets/EventTriggerListener.h"
#include "ui/widgets/UIItem.h"
#include "ui/widgets/ButtonItem.h"

namespace revivetest {

// Builds a failed run at half its length with the game display hidden. The files are written
// before the managers that read them are used, and the account exists before its stars are set.
void ReviveWndTest::SetUp() {
    ChromeTest::SetUp();
    chrometest::StandInByName("SettlementWndNew2");
    Opened().clear();
    CopyShipped("ReviveWnd.prefab");
    CopyShipped("Tables/Languages.txt");
    Write("Materials/planet_light2.mat", R"({"shader": "Custom/PlanetLight"})");
    Write("Planet/Planet_Test.prefab", R"({"name": "Planet_Test", "components": [{"component": "Planet", "id": 2}]})");
    // Two header rows come first, then three levels that need 0, 10 and 30 stars. All of them
    // share the one planet written above.
    Write("Tables/LevelData.txt",
          "level\tstars\tmodel\tname\nLevel\tStarCount\tPlanetPrefabName\tPlanetNameKey\n"
          "1\t0\tPlanet_Test\tplanet_one\n2\t10\tPlanet_Test\tplanet_two\n3\t30\tPlanet_Test\tplanet_three\n");
    PlanetManager::Register();
    DataManager::mAccount = std::make_shared<Account>();
    SetStarsMissing(5);
    BackWnd::Instance()->Open();
    GameWindows::Ingame.Register(&display);
    // Hidden on purpose, so that a revive can be seen to bring the display back.
    display.visible = false;  // the failure hid it
    gamer = e::GameObject::Create("GameManager")->AddComponent<Gamer>();
    gamer->SetEndTime(100.0f);
    gamer->SetPassedTime(50.0f);
    gamer->starValues = {0.3f, 0.6f, 0.9f};
    song.SongId = 7;
    song.Name = "Seven Seas";
    // Points at the fixture's own song, so TearDown has to clear it before the fixture goes away.
    DataManager::PlaySong = &song;
    DataManager::SetSettlementTimes(1);  // past the first results: the revive is an ad
    // These two are static and would otherwise carry over from the test that ran before.
    ReviveWnd::showCount = 0;
    IReviveWnd::CoinCount = 1;
    HintBoxWnd::SetPresenter([this](const std::string& text, int) { toasts.push_back(text); });
    for (const char* name : {"Revive", "RestartGame"})
        tokens.emplace_back(name, e::Messenger::AddListener(name, [this, name](const std::any&) {
            // Notes whether the offer was still open when the message arrived, which lets a test
            // check the order of closing and sending, as in "RestartGame (offer closed)".
            sent.push_back(std::string(name) + (ReviveWnd::Exist() ? " (offer open)" : " (offer closed)"));
            // Read inside the listener, because the value that matters is the one at the moment of
            // the restart and not at the end of the test.
            if (std::string(name) == "RestartGame") inGameCountAtRestart = DataManager::InGameCount();
        }));
    // The in-song controller's own "Revive" listener shows the display again.
    tokens.emplace_back("Revive", e::Messenger::AddListener("Revive", [this](const std::any& data) {
        if (Gamer* g = gamer.get()) g->Revive(data);
    }));
    // Comes last, so that events tracked during the set-up are not counted as the test's own.
    AnalyticDataHelper::DefaultTracker()->Clear();
}

// The listeners and the toast presenter capture this fixture, so they are removed first. The base
// class is torn down last, after the song and the account are let go.
void ReviveWndTest::TearDown() {
    for (const auto& [name, token] : tokens) e::Messenger::RemoveListener(name, token);
    HintBoxWnd::SetPresenter(nullptr);
    DataManager::PlaySong = nullptr;
    DataManager::mAccount.reset();
    ChromeTest::TearDown();
}

// Reads the shipped asset and writes it under the same relative path, so the window loads the real
// template and texts.
void ReviveWndTest::CopyShipped(const std::string& relative) {
    Write(relative, testsupport::ReadText(std::string(RINGBEAT_TEST_ASSETS) + "/Resources/" + relative));
}

// Sets up level 1 on its way to level 2, which needs 10 stars. A need of 5 leaves the account with
// 10 - 5 = 5 stars, and 0 gives it the full 10.
void ReviveWndTest::SetStarsMissing(int need) {
    LevelManager* levels = LevelManager::Instance();
    levels->level = 1;
    levels->next_level = 2;
    levels->maxExp = 10;
    levels->MaxLevel = 3;
    DataManager::mAccount->SetTotalStar(10 - need);
}

ReviveWnd& ReviveWndTest::Open() {
    GlobalFunc::OpenWnd("ReviveWnd");  // by name, as the in-song controller opens it
    EXPECT_TRUE(ReviveWnd::Exist());
    EXPECT_NE(GameWindows::Revive.Existing(), nullptr);
    return *ReviveWnd::Instance();
}

// Without a parent the search starts at the window's root. A parent name narrows it to that
// control, which matters for common names such as "Text", and an unknown parent gives nullptr.
e::GameObject* ReviveWndTest::Child(const std::string& name, const std::string& parent) {
    e::GameObject* root = parent.empty() ? Wnd().WndObject() : Wnd().Control(parent);
    return root ? UIItem::Control(name, root) : nullptr;
}

// Calls the control's click handler directly, so it does not check whether something else covers
// the control.
void ReviveWndTest::Click(e::GameObject* go) {
    ASSERT_TRUE(go);
    e::PointerEventData data;
    EventTriggerListener::Get(go)->onPointerClick(go, data);
}

void ReviveWndTest::ClickRevive() { Wnd().reviveByAdBtn->Click(); }

// The network stays owned by the ads manager. Tests change the returned object to decide how the
// next ad request ends.
ScriptedAdNetwork& ReviveWndTest::Scripted() {
    AdsManager* ads = AdsManager::Instance();
    auto* network = dynamic_cast<ScriptedAdNetwork*>(ads->mAdNetwork.get());
    EXPECT_NE(network, nullptr);
    return *network;
}

// Returns as soon as the offer has closed, or silently when the time is up, so the caller still
// has to check the outcome. 12 s are at most 720 frames.
void ReviveWndTest::UntilClosed(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60) && ReviveWnd::Exist(); ++i) Frames(1);
}

// Searches from the newest event back and reads the first one with that name. If it lacks the key
// the answer is "<missing>", even when an older event has it. Integers come back as decimal text.
std::string ReviveWndTest::Tracked(const std::string& event, const std::string& key) {
    const auto& events = AnalyticDataHelper::DefaultTracker()->events();
    for (auto it = events.rbegin(); it != events.rend(); ++it) {
        if (it->name != event) continue;
        auto found = it->properties.find(key);
        if (found == it->properties.end()) return "<missing>";
        if (auto* s = std::get_if<std::string>(&found->second)) return *s;
        if (auto* i = std::get_if<int64_t>(&found->second)) return std::to_string(*i);
        return "<other>";
    }
    return "<no event>";
}

// The counterpart of Tracked() for the other analytics client. Its parameters are walked as a
// list, and a value that is not a string gives "<other>", integers included.
std::string ReviveWndTest::Fired(const std::string& event, const std::string& key) {
    const auto& events = AnalyticHelper::RecordingClient()->events();
    for (auto it = events.rbegin(); it != events.rend(); ++it) {
        if (it->name != event) continue;
        for (const auto& [name, value] : it->params)
            if (name == key) return std::get_if<std::string>(&value) ? std::get<std::string>(value) : "<other>";
        return "<missing>";
    }
    return "<no event>";
}
}  // namespace revivetest
