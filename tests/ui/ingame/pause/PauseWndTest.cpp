/*
 * Opens the pause window by name from its real template and drives it by handing clicks to its
 * buttons. Outcomes are read from the side: messages caught by the fixture's listeners, banner
 * counts on the ad network, recorded analytics events, the back-key callbacks and the names of
 * windows opened. Each test starts from an open BackWnd and an empty record, and the listeners
 * must be gone again before the fixture is.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "core/AnalyticDataHelper.h"
#include "core/InMemoryAnalyticsTracker.h"
#include "engine/core/Messages.h"
#include "engine/ui/EventSystem.h"
#include "game/AdsManager.h"
#include "game/Gamer.h"
#include "game/WindowRegistry.h"
#include "support/TestSupport.h"
#include "ui/framework/BackWnd.h"
#include "ui/framework/ChromeFixture.h"
#include "ui/ingame/pause/PauseWnd.h"
#include "ui/widgets/EventTriggerListener.h"

namespace e = engine;

namespace {

// Returned by reference, so the clear() in SetUp empties the shared list itself and names left by
// an earlier test do not count.
std::vector<std::string>& Opened() { return chrometest::OpenedByName(); }

class PauseWndTest : public chrometest::ChromeTest {
protected:
    void SetUp() override {
        ChromeTest::SetUp();
        chrometest::StandInByName("SettlementWndNew2");
        Opened().clear();
        Write("PauseWnd.prefab", testsupport::ReadText(std::string(RINGBEAT_TEST_ASSETS) + "/Resources/PauseWnd.prefab"));
        BackWnd::Instance()->Open();
        // An int payload is appended to the recorded name, so "GameOver" sent with 1 is stored as
        // "GameOver 1". The pointer form of any_cast gives null for a payload of another type
        // instead of throwing, and then the bare name is stored.
        for (const char* name : {"GameContinue", "GameOver"})
            mTokens.emplace_back(name, e::Messenger::AddListener(name, [this, name](const std::any& data) {
                const int* value = std::any_cast<int>(&data);
                mSent.push_back(std::string(name) + (value ? " " + std::to_string(*value) : ""));
            }));
    }
    void TearDown() override {
        // The listeners capture this, so they have to be removed before the fixture is destroyed,
        // or a later message would call into a dead object.
        for (const auto& [name, token] : mTokens) e::Messenger::RemoveListener(name, token);
        ChromeTest::TearDown();
    }
    PauseWnd& Open() {
        GlobalFunc::OpenWnd("PauseWnd");  // by name, as the in-song controller opens it
        EXPECT_TRUE(PauseWnd::Exist());
        return *PauseWnd::Instance();
    }
    // Calls the button's click handler directly, so no hit test or screen position plays a part.
    void Click(e::GameObject* go) {
        e::PointerEventData data;
        EventTriggerListener::Get(go)->onPointerClick(go, data);
    }
    std::vector<std::pair<std::string, int>> mTokens;
    std::vector<std::string> mSent;
};

TEST_F(PauseWndTest, TheTemplateHoldsBothButtons) {
    PauseWnd& wnd = Open();
    for (const char* name : {"coinBtn", "backBtn"}) EXPECT_NE(wnd.Control(name), nullptr) << name;
    EXPECT_EQ(wnd.continueBtn.get(), wnd.Control("coinBtn"));
    EXPECT_EQ(wnd.backBtn.get(), wnd.Control("backBtn"));
    EXPECT_NE(GameWindows::Pause.Existing(), nullptr);
}

TEST_F(PauseWndTest, OpeningReportsThePageAndTheBannerShowsOnlyWhileTheWindowIsActive) {
    auto* network = dynamic_cast<ScriptedAdNetwork*>(AdsManager::Instance()->mAdNetwork.get());
    if (!network) {
        // Called for its side effect, not its answer: the cast above gives null until a scripted
        // network is in place, so the pointer has to be fetched again afterwards.
        AdsManager::Instance()->IsAdVideoAvailable();  // puts the stand-in network on
        network = dynamic_cast<ScriptedAdNetwork*>(AdsManager::Instance()->mAdNetwork.get());
    }
    ASSERT_NE(network, nullptr);
    PauseWnd& wnd = Open();
    std::vector<std::string> pages;
    // Keeps the page_show events whose page is a string. The comparison below is with the whole
    // list, so a second report of the page would fail as well.
    for (const auto& event : AnalyticDataHelper::DefaultTracker()->events())
        if (event.name == "page_show")
            if (auto page = event.properties.find("page"); page != event.properties.end())
                if (auto* text = std::get_if<std::string>(&page->second)) pages.push_back(*text);
    EXPECT_EQ(pages, std::vector<std::string>{"pause"});
    EXPECT_EQ(network->bannerShows, 1);
    EXPECT_EQ(network->bannerHides, 0);
    // The counts run as shows/hides: 1/0 after opening, 1/1 after Hide, 2/1 after Show and 2/2
    // after the closing click.
    wnd.Hide();
    EXPECT_EQ(network->bannerHides, 1);
    wnd.Show();
    EXPECT_EQ(network->bannerShows, 2);
    Click(wnd.continueBtn.get());
    EXPECT_EQ(network->bannerHides, 2) << "closing hides it";
}

TEST_F(PauseWndTest, ContinueResumesTheRunAndCloses) {
    // The count before opening is the baseline, because BackWnd may already hold callbacks. The
    // window must add exactly one and take it away on closing.
    const size_t backs = BackWnd::Instance()->BackCallbacks().size();
    PauseWnd& wnd = Open();
    EXPECT_EQ(BackWnd::Instance()->BackCallbacks().size(), backs + 1);
    Click(wnd.continueBtn.get());
    EXPECT_EQ(mSent, std::vector<std::string>{"GameContinue"});
    EXPECT_FALSE(PauseWnd::Exist());
    EXPECT_EQ(BackWnd::Instance()->BackCallbacks().size(), backs);
    EXPECT_EQ(GameWindows::Pause.Registered(), nullptr);
    // The next pause opens the window again and it works as the first time.
    Frames(1);
    PauseWnd& again = Open();
    Click(again.continueBtn.get());
    // The record is not cleared between the two pauses, so the second click brings it to two
    // entries.
    EXPECT_EQ(mSent.size(), 2u);
}

TEST_F(PauseWndTest, TheBackButtonAndTheBackKeyLeaveTheRun) {
    Click(Open().backBtn.get());
    EXPECT_EQ(mSent, std::vector<std::string>{"GameOver 1"});
    EXPECT_FALSE(PauseWnd::Exist());
    Frames(1);
    Open();
    // Stands for the back key by running the newest callback, which has to be the one the window
    // just added. The result must match a click on backBtn, payload included.
    BackWnd::Instance()->BackCallbacks().back()();
    EXPECT_EQ(mSent, (std::vector<std::string>{"GameOver 1", "GameOver 1"}));
    EXPECT_FALSE(PauseWnd::Exist());
}

TEST_F(PauseWndTest, LeavingEndsTheRunUnpassedAndOpensTheResults) {
    Gamer* gamer = e::GameObject::Create("GameManager")->AddComponent<Gamer>();
    // The in-song controller's own "GameOver" listener.
    const int token = e::Messenger::AddListener("GameOver", [gamer](const std::any& data) { gamer->GameOver(data); });
    // The window is opened by the run here, not by the fixture's Open(), so the whole path from
    // pausing to the results is covered.
    gamer->GamePause();
    ASSERT_TRUE(PauseWnd::Exist()) << "pausing opens the window";
    Click(PauseWnd::Instance()->backBtn.get());
    Frames(2);
    EXPECT_EQ(Opened(), std::vector<std::string>{"SettlementWndNew2"});
    EXPECT_FALSE(gamer->hasPassed);
    // The lambda holds a raw Gamer pointer and is not in mTokens, so TearDown would not remove it.
    e::Messenger::RemoveListener("GameOver", token);
}

}  // namespace
