/*
 * Covers opening windows by type and by class name, the registry behind the names, and the queue
 * of song-list pop-ups the game fills through its interface. Names reach a window class through
 * entries registered at start-up, while the typed calls go straight to the class. The tests read
 * the order of events from the recorded window calls and from positions in the log, so they empty
 * the recorded calls before the step they examine.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/AnalyticHelper.h"
#include "ui/framework/UIGameInterface.h"
#include "ui/framework/WindowFixtures.h"
#include "ui/framework/WindowOpener.h"

using engine::LogLevel;
using windowtest::AWnd;
using windowtest::BWnd;
using windowtest::NoTemplateWnd;
using windowtest::ShopNewWnd;
using windowtest::ShopWnd;
using Calls = std::vector<std::string>;

// Opening by name: the test's own classes, listed as a library's registration lists its windows.
using windowtest::QueueWnd;
// The initializer runs before main, so the names are known when the first test starts. BWnd is
// left out of the list, and the by-name test relies on that to have a real class that is not
// registered.
[[maybe_unused]] const bool kTestWindowsRegistered = [] {
    window_opener::Register<AWnd>();
    window_opener::Register<ShopWnd>();
    window_opener::Register<ShopNewWnd>();
    window_opener::Register<NoTemplateWnd>();
    window_opener::Register<QueueWnd>();
    return true;
}();

class GlobalFuncTest : public windowtest::WindowTest {
protected:
    // The last log line holding `fragment`, or -1.
    int Index(const std::string& fragment) const {
        const auto& lines = mLog.lines();
        // The test comes before the decrement, so the unsigned index cannot wrap below zero, and
        // an empty log falls through to -1.
        for (size_t i = lines.size(); i-- > 0;)
            if (lines[i].text.find(fragment) != std::string::npos) return static_cast<int>(i);
        return -1;
    }
};

TEST_F(GlobalFuncTest, OpenWndOpensAClosedWindowAndShowsAnOpenOne) {
    GlobalFunc::OpenWnd<AWnd>();
    ASSERT_TRUE(AWnd::Exist());
    EXPECT_EQ(Take(), (Calls{"AWnd.OnOpen obj=1 active=1 reg=0", "AWnd.OnActive obj=1 active=1 reg=1"}));

    // A hidden window is shown where it is, not moved to the front.
    auto a = AWnd::Instance();
    BWnd::Instance()->Open();
    a->Hide();
    // Throws away the calls from opening BWnd and hiding AWnd, so that the next Take holds just
    // what OpenWnd causes.
    Take();
    GlobalFunc::OpenWnd<AWnd>();
    EXPECT_TRUE(a->Visible());
    // Index 0 is still behind BWnd, which was opened later.
    EXPECT_EQ(a->WndObject()->transform()->GetSiblingIndex(), 0);
    EXPECT_EQ(Take(), (Calls{"AWnd.OnShow obj=1 active=0 reg=1"}));

    // A visible one: OnShow, the show event, then onOpen, then the end of the timing.
    const int before = AnalyticHelper::RecordingClient()->Count("show_AWnd");
    int logAtOpen = -1;
    GlobalFunc::OpenWnd<AWnd>([&] {
        windowtest::Calls().push_back("onOpen");
        // The log's size at this moment splits it in two: lines with a smaller index were written
        // before onOpen, the others after. The start time must fall in the first part and the end
        // time in the second.
        logAtOpen = static_cast<int>(mLog.lines().size());
    });
    EXPECT_EQ(Take(), (Calls{"AWnd.OnShow obj=1 active=1 reg=1", "onOpen"}));
    EXPECT_EQ(AnalyticHelper::RecordingClient()->Count("show_AWnd"), before + 1);
    const int start = Index("AWnd_startTime:");
    ASSERT_GE(start, 0);
    EXPECT_LT(start, logAtOpen);
    EXPECT_GE(Index("AWnd_endTime:"), logAtOpen);
    EXPECT_GT(Index("AWnd_delta:"), Index("AWnd_endTime:"));
}

TEST_F(GlobalFuncTest, OpenWndByNameGoesThroughTheRegistryExactly) {
    int opened = 0;
    GlobalFunc::OpenWnd("ShopWnd", [&] { ++opened; });
    EXPECT_TRUE(ShopWnd::Exist());
    EXPECT_FALSE(ShopNewWnd::Exist());
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(GlobalFunc::typen("ShopNewWnd")->className, "ShopNewWnd");

    // Matching is exact: wrong case, a trailing space, an unregistered class and an empty name
    // each give a warning and a null entry, and the callback is not run.
    for (const char* unknown : {"shopwnd", "ShopWnd ", "BWnd", ""}) {
        GlobalFunc::OpenWnd(unknown, [&] { ++opened; });
        EXPECT_TRUE(mLog.Contains(LogLevel::Warning, "OpenWnd: no window class named '" + std::string(unknown) + "'"));
        EXPECT_EQ(GlobalFunc::typen(unknown), nullptr);
    }
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(BWnd::Exist());

    // A missing template: logged, the window stays closed and onOpen does not run.
    GlobalFunc::OpenWnd("NoTemplateWnd", [&] { ++opened; });
    // The same failure by type; together with the call by name it accounts for the two log lines
    // counted below.
    GlobalFunc::OpenWnd<NoTemplateWnd>([&] { ++opened; });
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(NoTemplateWnd::Exist());
    EXPECT_EQ(mLog.Count("Window template 'Missing/NoSuchWnd' of NoTemplateWnd is missing"), 2);
}

TEST_F(GlobalFuncTest, TheRegistryKnowsWhetherAWindowOfAClassIsOpenOrQueued) {
    EXPECT_FALSE(WindowRegistry::Exists("AWnd"));
    GlobalFunc::OpenWnd("AWnd");
    EXPECT_TRUE(WindowRegistry::Exists("AWnd"));
    AWnd::Instance()->Close();
    EXPECT_FALSE(WindowRegistry::Exists("AWnd"));

    WindowManager::AddPopWnd(std::make_shared<QueueWnd>(), PopListType::songlistWnd);
    // Queued is enough for Exists, even though the window has not been opened.
    EXPECT_TRUE(WindowRegistry::Exists("QueueWnd"));
    EXPECT_FALSE(WindowRegistry::Exists("NoSuchClass"));
    // A class name is taken once.
    EXPECT_FALSE(WindowRegistry::Add(window_opener::RegistryEntry<AWnd>()));
    const auto names = WindowRegistry::Names();
    EXPECT_EQ(std::count(names.begin(), names.end(), "AWnd"), 1);
}

TEST_F(GlobalFuncTest, PreloadWndRunsItsCallbackAtOnce) {
    int loaded = 0;
    GlobalFunc::PreloadWnd<AWnd>([&] { ++loaded; });
    EXPECT_EQ(loaded, 1);
    // Preloading creates no window, and the callback may be left out.
    EXPECT_FALSE(AWnd::Exist());
    GlobalFunc::PreloadWnd<AWnd>();
}

TEST_F(GlobalFuncTest, TheGameQueuesSongListPopUpsByClassNameWithTheirConfiguration) {
    UIGameInterface::Install();
    std::shared_ptr<IGameInterface> ui = GameInterface::Get();
    int opened = 0;
    EXPECT_TRUE(ui->AddSongListPopWnd("QueueWnd", 6007, [&] { ++opened; }));
    const auto queued = WindowManager::PopWindows(PopListType::songlistWnd);
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued[0]->ClassName(), "QueueWnd");
    // The downcast fits because the entry was queued under this class name; the number passed in
    // has reached the window.
    EXPECT_EQ(static_cast<QueueWnd*>(queued[0].get())->PopUpConfigID(), 6007);
    EXPECT_FALSE(QueueWnd::Exist());  // queued, not opened
    // Taking the pop-up from the queue opens it and runs the callback given when it was queued,
    // hence the count of 1.
    WindowManager::GetPopWnd(PopListType::songlistWnd);
    EXPECT_TRUE(QueueWnd::Exist());
    EXPECT_EQ(opened, 1);

    EXPECT_FALSE(ui->AddSongListPopWnd("NoSuchWnd", 0, [&] { ++opened; }));
    EXPECT_TRUE(mLog.Contains(LogLevel::Warning, "no window class named 'NoSuchWnd'"));
    // The first pop-up has been taken and the unknown name added nothing, so the queue is empty.
    EXPECT_TRUE(WindowManager::PopWindows(PopListType::songlistWnd).empty());

    // The active window by its template name.
    QueueWnd::Instance()->Close();
    EXPECT_EQ(ui->ActiveWindowName(), "");
    GlobalFunc::OpenWnd("ShopWnd");
    EXPECT_EQ(ui->ActiveWindowName(), ShopWnd::Instance()->PrefabName());
    // Without this check, the comparison above would also pass if both names were empty.
    EXPECT_FALSE(ui->ActiveWindowName().empty());
}
