/*
 * Follows the tracking permission window from its opening to the analytics sent after it has
 * closed. Declining is reported at once, while the answer to allowing is held back until the next
 * screen touch. The tests therefore close the window first, then feed a touch through the input
 * system and count the events. The answer comes from a scripted authorisation object, which has to
 * be in SettingsPlatform before the window opens.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "SettingsFixture.h"
#include "core/ConstantData.h"
#include "engine/input/Input.h"
#include "game/GlobalFunc.h"
#include "platform/DesktopAnalytics.h"
#include "ui/home/settings/IDFAWnd.h"
#include "ui/home/settings/SettingsPlatform.h"
#include "ui/widgets/ButtonItem.h"

namespace e = engine;

namespace {

class IDFAWndTest : public settingstest::SettingsTest {
protected:
    IDFAWnd& Open() {
        GlobalFunc::OpenWnd("IDFAWnd");
        EXPECT_TRUE(IDFAWnd::Exist());
        return *IDFAWnd::Instance();
    }
    static ButtonItem* Button(IDFAWnd& wnd, const char* name) {
        return wnd.Control(name)->GetComponent<ButtonItem>();
    }
    // One screen touch: down in one frame, up in the next.
    void Touch() {
        e::Input::FeedMouseButton(0, true);
        // The press needs a frame of its own; without it the button would be down and up again
        // before any frame saw it.
        Frames(1);
        e::Input::FeedMouseButton(0, false);
        Frames(1);
    }
    // Adds up both outcomes, so a sum of 1 together with the expected name proves that the other
    // one was not sent.
    static int Reports() { return Sent("btn_allow_success") + Sent("btn_allow_failed"); }
};

TEST_F(IDFAWndTest, OpeningReportsThePageAndTheButtonsCarryTheirTexts) {
    IDFAWnd& wnd = Open();
    ASSERT_EQ(Sent("show_attwnd"), 1);
    EXPECT_NE(Param("show_attwnd", "user_new"), nullptr);
    // The comparison covers the type as well as the value: a zero sent as text or as another
    // number type would fail.
    EXPECT_EQ(*Param("show_attwnd", "song_id"), platform::AnalyticsValue(int32_t{0}));
    EXPECT_EQ(Sent("show_IDFAWnd"), 0);
    EXPECT_EQ(Button(wnd, "CommonBtnItem")->mBtnData->localizationKey, "later");
    EXPECT_EQ(Button(wnd, "CommonBtnItem2")->mBtnData->localizationKey, "allow");
    EXPECT_EQ(Button(wnd, "CommonBtnItem2")->mBtnData->btnColor, ConstantData::YellowBtn);
    EXPECT_TRUE(wnd.WinStyle().Contains(WindowStyle::KeepOriginal));
}

TEST_F(IDFAWndTest, LaterReportsOnceAndTheNextTouchReportsNothing) {
    // The area around the window and the "later" button must behave alike, though one is clicked
    // as a plain control and the other through its ButtonItem.
    for (const char* way : {"CloseRaycast", "CommonBtnItem"}) {
        SCOPED_TRACE(way);
        Events().Clear();
        IDFAWnd& wnd = Open();
        if (std::string(way) == "CloseRaycast")
            Click(wnd.Control(way));
        else
            Button(wnd, way)->Click();
        EXPECT_FALSE(IDFAWnd::Exist());
        EXPECT_EQ(Sent("btn_attwnd_later"), 1);
        // Shows that declining leaves no report waiting for a touch.
        Touch();
        EXPECT_EQ(Reports(), 0);
        EXPECT_EQ(Sent("btn_attwnd_later"), 1);
    }
}

TEST_F(IDFAWndTest, AllowReportsTheAuthorisationExactlyOnceAtTheNextTouch) {
    struct Case {
        int status;
        const char* report;
    };
    // Of the three answers tried, only 3 is reported as success; 2 and 0 are both reported as
    // failed.
    for (const Case c : {Case{3, "btn_allow_success"}, Case{2, "btn_allow_failed"}, Case{0, "btn_allow_failed"}}) {
        SCOPED_TRACE(c.status);
        Events().Clear();
        auto authorization = std::make_shared<platform::DesktopTrackingAuthorization>();
        // The answer is scripted before the request is made, and the object is handed over before
        // the window opens.
        authorization->scriptedAnswer = c.status;
        authorization->Request();
        SettingsPlatform::SetTrackingAuthorization(authorization);
        IDFAWnd& wnd = Open();
        Button(wnd, "CommonBtnItem2")->Click();
        EXPECT_FALSE(IDFAWnd::Exist());
        // Frames without input must not release the report; only a touch does.
        Frames(2);
        EXPECT_EQ(Reports(), 0) << "nothing before a touch";
        Touch();
        EXPECT_EQ(Sent(c.report), 1);
        EXPECT_EQ(Reports(), 1);
        // Further touches must not send it again, so the pending report is used up by the first.
        Touch();
        Touch();
        EXPECT_EQ(Reports(), 1);
    }
}

}  // namespace
