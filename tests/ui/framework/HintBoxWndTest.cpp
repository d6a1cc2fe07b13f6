/*
 * Follows toasts from the core hook, ::HintBoxWnd, to the window that shows them, ui::HintBoxWnd.
 * A raised toast first waits in a queue, and a later frame turns it into a line; the lines are
 * kept newest first, spaced in time, and removed when their life ends. The tests move time in
 * fixed frames and read text, alpha and position from the lines themselves. One test destroys the
 * interface root to see what happens when nothing can present a toast.
 */
#include <gtest/gtest.h>

#include <string>

#include "ChromeFixture.h"
#include "core/HintBoxWnd.h"
#include "data/DataManager.h"
#include "data/FontManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "platform/AndroidBridge.h"
#include "support/PointerInput.h"
#include "ui/framework/HintBoxWnd.h"
#include "ui/widgets/UIItem.h"

using namespace chrometest;
using engine::GameObject;
namespace e = engine;

class HintBoxWndTest : public ChromeTest {
protected:
    void SetUp() override {
        ChromeTest::SetUp();
        // The font table has to be in the test's asset folder before a font is looked up; the Thai
        // test depends on it.
        Write("Font/FontManager.json",
              testsupport::ReadText(std::string(RINGBEAT_TEST_ASSETS) + "/Resources/Font/FontManager.json"));
    }
    static std::shared_ptr<ui::HintBoxWnd> Wnd() { return ui::HintBoxWnd::Instance(); }
    static e::Text* LabelOf(e::RectTransform* line) {
        return UIItem::Control("Content", line->gameObject())->GetComponent<e::Text>();
    }
    // The text of the newest line, empty without one.
    static std::string Newest() {
        const auto& lines = Wnd()->Lines();
        return lines.empty() ? "" : LabelOf(lines[0].get())->text();
    }
    static float Alpha(e::RectTransform* line) { return line->gameObject()->GetComponent<e::CanvasGroup>()->alpha(); }
};

TEST_F(HintBoxWndTest, AToastFromTheCoreHookShowsOnTheNextFrame) {
    ::HintBoxWnd::Show("saved");
    ASSERT_TRUE(ui::HintBoxWnd::Exist());
    EXPECT_EQ(Wnd()->WndObject()->transform()->parent(), Root().RootLayer(ECanvasLayer::Guide));
    // Raising a toast opens the window at once but only queues the text; the line is made in the
    // next frame.
    EXPECT_TRUE(Wnd()->Lines().empty());
    EXPECT_EQ(WindowManager::ActiveWindow(), nullptr);
    Frames(1);
    ASSERT_EQ(Wnd()->Lines().size(), 1u);
    EXPECT_EQ(Newest(), "saved");
    EXPECT_TRUE(Wnd()->Lines()[0]->gameObject()->activeSelf());
}

TEST_F(HintBoxWndTest, ToastsRaisedTogetherKeepTheTwoNewestAFewTenthsApart) {
    for (int raised : {3, 4}) {
        SCOPED_TRACE(raised);
        for (int i = 1; i <= raised; ++i) ::HintBoxWnd::Show("t" + std::to_string(i));
        // The queue holds three. With t1 to t3, the oldest is discarded when the first line is
        // made, so t2 shows first and t3 follows. A t4 finds the queue full, so both rounds give
        // the same result.
        EXPECT_EQ(Wnd()->WaitingCount(), 3u);  // a fourth is dropped at once
        Frames(1);
        EXPECT_EQ(Newest(), "t2");
        Seconds(0.25f);
        EXPECT_EQ(Newest(), "t2");
        // The spacing ends between 0.25 s and 0.35 s after the first line, that is, between 15 and
        // 21 frames.
        Seconds(0.1f);
        EXPECT_EQ(Newest(), "t3");
        EXPECT_EQ(Wnd()->Lines().size(), 2u);
        EXPECT_EQ(Alpha(Wnd()->Lines()[1].get()), 0.0f);  // only the newest is visible
        // Long enough for both lines to expire, so the second round starts with nothing shown or
        // waiting.
        Seconds(2.0f);
        EXPECT_TRUE(Wnd()->Lines().empty());
        EXPECT_EQ(Wnd()->WaitingCount(), 0u);
    }
}

TEST_F(HintBoxWndTest, ALaterToastWaitsOutTheSpacingThenHidesTheFirst) {
    ::HintBoxWnd::Show("first");
    Frames(1);
    Seconds(0.5f);
    ::HintBoxWnd::Show("second");
    Seconds(0.25f);
    // The first line is already 0.75 s old here, well over the spacing, so the wait is counted
    // from the raising of the second toast and not from the first line.
    EXPECT_EQ(Newest(), "first");
    Seconds(0.1f);
    ASSERT_EQ(Newest(), "second");
    EXPECT_EQ(Alpha(Wnd()->Lines()[1].get()), 0.0f);
    EXPECT_FLOAT_EQ(Alpha(Wnd()->Lines()[0].get()), 1.0f);
}

TEST_F(HintBoxWndTest, AHighLineRisesFromHalfTheWindowAndIsGoneAfterItsLife) {
    ::HintBoxWnd::Show2("exit?");
    e::RectTransform* rt = Wnd()->WndObject()->rectTransform();
    // With both anchors on one point, sizeDelta is the size itself, so the window is 1000 high on
    // any screen. Half of that is 500, and the line starts 200 above it, at 700.
    rt->SetAnchorMin({0.5f, 0.5f});
    rt->SetAnchorMax({0.5f, 0.5f});
    rt->SetSizeDelta({1080, 1000});
    e::Time::SetTimeScale(0.0f);  // the line appears, its rise held still
    Frames(1);
    ASSERT_EQ(Wnd()->Lines().size(), 1u);
    e::Ref<e::RectTransform> line = Wnd()->Lines()[0];
    EXPECT_FLOAT_EQ(line->anchoredPosition().y, 700.0f);
    e::Time::SetTimeScale(1.0f);
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(line->anchoredPosition().y, 750.0f);
    Seconds(1.25f);  // 1.55 s
    EXPECT_EQ(Wnd()->Lines().size(), 1u);
    Seconds(0.15f);
    EXPECT_TRUE(Wnd()->Lines().empty());
    // The line leaves the list first; one more frame lets its object be destroyed, after which the
    // Ref tests false.
    Frames(1);
    EXPECT_FALSE(line);
}

TEST_F(HintBoxWndTest, OnlyTheSettingsLineOpensTheSystemSettings) {
    platform::AndroidActivity* activity = platform::AndroidBridge::currentActivity();
    ASSERT_TRUE(activity);
    // The activity's count runs on through the loop, so type 2 comes last: the expected counts are
    // 0, 0, 1.
    for (int type : {0, 1, 2}) {
        SCOPED_TRACE(type);
        ui::HintBoxWnd::Raise("permission", type);
        Frames(1);
        ASSERT_FALSE(Wnd()->Lines().empty());
        // Brings the layout up to date before the line's position is read; otherwise the tap could
        // miss it.
        e::Canvas::ForceUpdateCanvases();
        e::RectTransform* line = Wnd()->Lines()[0].get();
        const e::Vector2 tap = e::RectTransformUtility::WorldToScreenPoint(Root().MainUICamera(), line->position());
        testsupport::PointerTap(tap);
        EXPECT_EQ(activity->calls("OpenSetting"), type == 2 ? 1 : 0);
        Seconds(2.0f);
    }
    EXPECT_TRUE(mLog.Contains(e::LogLevel::Info, "OpenSetting"));
}

TEST_F(HintBoxWndTest, ThaiLinesTakeTheThaiFont) {
    const auto thai = FontManager::GetFont(e::SystemLanguage::Thai, 0);
    ::HintBoxWnd::Show("english");
    Frames(1);
    const auto authored = LabelOf(Wnd()->Lines()[0].get())->font();
    // If the authored font were the Thai one, the last check would prove nothing, so the test
    // stops here in that case.
    ASSERT_NE(thai, authored);
    DataManager::SetLanguage("Thai");
    ::HintBoxWnd::Show("thai");
    Seconds(0.35f);
    ASSERT_EQ(Newest(), "thai");
    EXPECT_EQ(LabelOf(Wnd()->Lines()[0].get())->font(), thai);
}

TEST_F(HintBoxWndTest, WithoutARootAToastIsOnlyLogged) {
    // DestroyImmediate takes effect within the call, so the hook has already lost its presenter at
    // the next line, without a frame in between.
    GameObject::DestroyImmediate(UIRoot::Instance()->gameObject());
    ASSERT_FALSE(::HintBoxWnd::HasPresenter());
    ::HintBoxWnd::Show3("no root");
    EXPECT_FALSE(ui::HintBoxWnd::Exist());
    EXPECT_TRUE(mLog.Contains(e::LogLevel::Info, "[HintBox] no root"));
}
