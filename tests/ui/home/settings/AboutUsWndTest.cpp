/*
 * Opens the about window and checks its consent button, its version text, its page links and its
 * closing by the back key. Clicks go to controls found by name, and their results are read from
 * log lines. The consent client sits in SettingsPlatform outside the window, so it is set before
 * the window opens and taken back after the loop.
 */
#include <gtest/gtest.h>

#include <memory>

#include <nlohmann/json.hpp>

#include "SettingsFixture.h"
#include "engine/core/Application.h"
#include "engine/ui/Text.h"
#include "game/GlobalFunc.h"
#include "platform/DesktopMediationClient.h"
#include "ui/home/settings/AboutUsWnd.h"
#include "ui/home/settings/SettingsPlatform.h"

namespace e = engine;

namespace {

class AboutUsWndTest : public settingstest::SettingsTest {
protected:
    AboutUsWnd& Open() { return OpenWindow<AboutUsWnd>(); }
    // Counts all the forms logged so far, so callers compare it with an earlier reading.
    int FormsShown() const { return mLog.Count("[DesktopMediation] consent form shown"); }
};

TEST_F(AboutUsWndTest, TheConsentButtonShowsOnlyInTheConsentRegionAndAsksForTheFormOncePerClick) {
    for (const bool region : {false, true}) {
        SCOPED_TRACE(region);
        auto client = std::make_shared<platform::DesktopMediationClient>(nlohmann::json::object());
        client->SetConsentRegion(region);
        SettingsPlatform::SetConsentClient(client);
        AboutUsWnd& wnd = Open();
        e::GameObject* consent = wnd.Control("UMP");
        EXPECT_EQ(consent->activeSelf(), region);
        const int before = FormsShown();
        // The click is sent in both rounds, even where the button is hidden, so each round expects
        // exactly one more form.
        Click(consent);
        EXPECT_EQ(FormsShown(), before + 1);
        wnd.Close();
        Frames(1);
    }
    SettingsPlatform::SetConsentClient(nullptr);
    EXPECT_FALSE(Open().Control("UMP")->activeSelf()) << "without a mediation client the flow never applies";
}

TEST_F(AboutUsWndTest, ShowsTheVersionOpensThePagesAndClosesByTheBackKey) {
    // The version is set before the opening, which fills the label.
    e::Application::SetVersion("3.0.7");
    // Read before the window opens: the number must be one higher while it is open and the same
    // again after the back key.
    const size_t handlers = BackHandlers();
    AboutUsWnd& wnd = Open();
    EXPECT_EQ(wnd.Control("CurrentVersion")->GetComponent<e::Text>()->text(), "3.0.7");
    EXPECT_TRUE(wnd.WinStyle().Contains(WindowStyle::HideResources));
    EXPECT_TRUE(wnd.WinStyle().Contains(WindowStyle::Background));
    // Without a content server the pages are asked for and not opened (the facade logs it).
    Click(wnd.Control("Privacy"));
    Click(wnd.Control("TermOfService"));
    EXPECT_TRUE(mLog.Contains("the page /Public/other/Resources_PPTOS_PrivacyPolicy-2.html is not opened"));
    EXPECT_TRUE(mLog.Contains("the page /Public/other/Contact_Us.html is not opened"));
    EXPECT_EQ(BackHandlers(), handlers + 1);
    BackKey();
    EXPECT_FALSE(AboutUsWnd::Exist());
    EXPECT_EQ(BackHandlers(), handlers);
}

}  // namespace
