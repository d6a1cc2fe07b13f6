/*
 * Tests WindowManager from two sides: the list of open windows, from which the active one is
 * picked, and the pop-up queues kept for each PopListType. Hook order is compared as exact
 * recorded lines, with Take called between steps to drop what came before. On the queue side
 * AddPopWnd sorts a window in and sets aside what doesn't fit, GetPopWnd takes the head and opens
 * it, and ReadyPopWndToNormal brings the set-aside windows back. The manager's state is static, so
 * table cases are separated by Relaunch.
 */
#include <gtest/gtest.h>

#include "ui/framework/WindowFixtures.h"

using windowtest::AWnd;
using windowtest::BackWnd;
using windowtest::BWnd;
using windowtest::CWnd;
using windowtest::QueueWnd;
using Calls = std::vector<std::string>;

class WindowManagerTest : public windowtest::WindowTest {
protected:
    // A queued window (not open) with its own template name, priority and cut-off flag.
    static std::shared_ptr<QueueWnd> Queued(const std::string& prefab, int priority, bool cutOff = false) {
        // Instance gives one window per class, but a queue needs several of the same class, so
        // each is made directly.
        auto w = std::make_shared<QueueWnd>();
        w->prefabOverride = prefab;
        w->priority = priority;
        w->cutOff = cutOff;
        return w;
    }
    static std::vector<int> Priorities(const std::vector<WindowManager::WindowPtr>& windows) {
        std::vector<int> out;
        for (const auto& w : windows) out.push_back(w->PopWndPriority());
        return out;
    }
};

// Three windows on two layers, one of them hidden, and the back-key overlay on top.
TEST_F(WindowManagerTest, TheActiveWindowIsTheTopmostVisibleEligibleOne) {
    auto a = AWnd::Instance();
    auto b = BWnd::Instance();
    auto c = CWnd::Instance();
    auto back = BackWnd::Instance();
    b->layer = ECanvasLayer::Popup;
    back->layer = ECanvasLayer::Guide;
    b->Open();
    a->Open();  // below b: the active window stays b
    c->Open();
    back->Open();
    // OnOpen sees reg=0 because a window joins the list after that hook, while OnActive already
    // sees reg=1. BackWnd opens last on a higher layer with eligible left true, yet gets no
    // OnActive: the manager passes it over.
    EXPECT_EQ(Take(), (Calls{"BWnd.OnOpen obj=1 active=1 reg=0", "BWnd.OnActive obj=1 active=1 reg=1",
                             "AWnd.OnOpen obj=1 active=1 reg=0", "CWnd.OnOpen obj=1 active=1 reg=0",
                             "BackWnd.OnOpen obj=1 active=1 reg=0"}));
    ASSERT_EQ(WindowManager::ActiveWindow(), b.get());
    // The list follows the drawing order, by layer first and then by position within the layer,
    // not the order of opening (b, a, c, back).
    EXPECT_EQ(WindowManager::AllWindows(), (std::vector<WindowManager::WindowPtr>{a, c, b, back}));

    b->Hide();  // the next eligible one below takes over; the old one is told first
    // The object is already inactive when b hears OnDeactive. OnHide comes last, after c has been
    // told that it is active.
    EXPECT_EQ(Take(), (Calls{"BWnd.OnDeactive obj=1 active=0 reg=1", "CWnd.OnActive obj=1 active=1 reg=1",
                             "BWnd.OnHide obj=1 active=0 reg=1"}));
    // Eligibility is asked for at each lookup, so changing the flag takes effect without any
    // window being opened or closed.
    c->eligible = false;
    EXPECT_EQ(WindowManager::ActiveWindow(), a.get());

    // Open of a hidden window: to the front of its canvas, still hidden, no OnOpen.
    c->eligible = true;
    c->Hide();
    Take();
    a->Hide();
    Take();
    a->Open();
    EXPECT_EQ(Take(), Calls{});
    EXPECT_FALSE(a->Visible());
    // The sub-window layer holds c and a, so index 1 is the front. The list below changes from a,
    // c to c, a accordingly.
    EXPECT_EQ(a->WndObject()->transform()->GetSiblingIndex(), 1);
    EXPECT_EQ(WindowManager::AllWindows(), (std::vector<WindowManager::WindowPtr>{c, a, b, back}));
    // Only the overlay is visible: no active window.
    EXPECT_EQ(WindowManager::ActiveWindow(), nullptr);
}

// Opening a second instance of a class (a queued pop-up) closes the open one: the class keeps one window
// on screen, and the new one is the class's Instance.
TEST_F(WindowManagerTest, AQueuedWindowOpenedByGetPopWndBecomesTheInstance) {
    auto open = AWnd::Instance();
    open->Open();
    auto queued = std::make_shared<AWnd>();
    int callbacks = 0;
    WindowManager::AddPopWnd(queued, PopListType::settlementWnd, [&] { ++callbacks; });
    EXPECT_EQ(WindowManager::GetPopWnd(PopListType::settlementWnd), queued);
    EXPECT_EQ(callbacks, 1);
    // The test's pointer still keeps the closed window alive, but its scene object is gone.
    EXPECT_FALSE(open->WndObject());
    EXPECT_TRUE(AWnd::Exist());
    EXPECT_EQ(AWnd::Instance(), queued);
    EXPECT_EQ(WindowManager::AllWindows(), (std::vector<WindowManager::WindowPtr>{queued}));
    // An empty queue gives null. The callback was dropped once it had run, so asking again doesn't
    // repeat it and no event is left over.
    EXPECT_EQ(WindowManager::GetPopWnd(PopListType::settlementWnd), nullptr);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(WindowManager::PopEventCount(), 0u);
}

TEST_F(WindowManagerTest, QueuesKeepTheirFirstWindowsAndSetTheRestAside) {
    struct Case {
        const char* what;
        // Added in this order. After each addition the queue is sorted and cut again, so setAside
        // lists windows in the order they were pushed out, not by priority.
        std::vector<std::pair<int, bool>> added;  // priority, cut-off
        std::vector<int> queue;
        std::vector<int> setAside;
    };
    // Third row traced: 4 is queued alone; the cut-off 2 sorts before it and pushes it out; 3 then
    // sorts behind 2 and is pushed out too. That leaves queue {2} and set-aside {4, 3}.
    const Case cases[] = {
        {"lowest first, at most two", {{5, false}, {1, false}, {3, false}}, {1, 3}, {5}},
        {"a cut-off head stays alone", {{1, true}, {2, false}, {3, false}}, {1}, {2, 3}},
        {"the cut-off window ends the queue", {{4, false}, {2, true}, {3, false}}, {2}, {4, 3}},
        {"equal priorities keep their order", {{2, false}, {2, false}}, {2, 2}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int n = 0;
        // Each window gets its own template name (W0, W1, ...), because a name already in the
        // queue would be refused as a duplicate.
        for (auto [priority, cut] : c.added)
            WindowManager::AddPopWnd(Queued("W" + std::to_string(n++), priority, cut), PopListType::songlistWnd);
        EXPECT_EQ(Priorities(WindowManager::PopWindows(PopListType::songlistWnd)), c.queue);
        EXPECT_EQ(Priorities(WindowManager::ReadyPopWindows(PopListType::songlistWnd)), c.setAside);
        Relaunch();
    }
}

TEST_F(WindowManagerTest, ADuplicateTemplateNameAddsNothingButTheQueueIsStillProcessed) {
    std::vector<std::string> ran;
    auto first = Queued("Offer", 3);
    WindowManager::AddPopWnd(first, PopListType::songlistWnd, [&] { ran.push_back("first"); });
    WindowManager::AddPopWnd(Queued("Rate", 1), PopListType::songlistWnd);
    // Same template name: not added, the first callback kept.
    WindowManager::AddPopWnd(Queued("Offer", 0), PopListType::songlistWnd, [&] { ran.push_back("second"); });
    EXPECT_EQ(Priorities(WindowManager::PopWindows(PopListType::songlistWnd)), (std::vector<int>{1, 3}));
    // Windows are matched by template name and not by address: a new object with another priority
    // is found. The next line shows that the search stays within the given list.
    EXPECT_TRUE(WindowManager::PopWindosContains(Queued("Offer", 9).get(), PopListType::songlistWnd));
    EXPECT_FALSE(WindowManager::PopWindosContains(first.get(), PopListType::settlementWnd));

    // The first window queued again after being set aside: ReadyPopWndToNormal may then hold it twice.
    WindowManager::AddPopWnd(Queued("Gift", 0, true), PopListType::songlistWnd);
    // The cut-off Gift sorts to the front with priority 0 and pushes out both Rate (1) and Offer
    // (3).
    EXPECT_EQ(Priorities(WindowManager::PopWindows(PopListType::songlistWnd)), (std::vector<int>{0}));
    EXPECT_EQ(WindowManager::GetPopWnd(PopListType::songlistWnd)->PrefabName(), "Gift");
    // Taking Gift has emptied the queue, and the duplicate check doesn't look at the set-aside
    // list, so a second Rate gets in while the first is still waiting there.
    WindowManager::AddPopWnd(Queued("Rate", 1), PopListType::songlistWnd);
    WindowManager::ReadyPopWndToNormal(PopListType::songlistWnd);
    std::vector<std::string> names;
    for (const auto& w : WindowManager::PopWindows(PopListType::songlistWnd)) names.push_back(w->PrefabName());
    // Bringing back Rate and Offer gives priorities 1, 1, 3. The first two stay, and Offer (3) is
    // set aside once more.
    EXPECT_EQ(names, (std::vector<std::string>{"Rate", "Rate"}));
    EXPECT_EQ(Priorities(WindowManager::ReadyPopWindows(PopListType::songlistWnd)), (std::vector<int>{3}));
    // Offer was never taken from the queue, so neither the callback kept with it nor that of the
    // refused duplicate has run.
    EXPECT_TRUE(ran.empty());
}

TEST_F(WindowManagerTest, ReadyPopWndToNormalDropsEveryScreensSetAsideWindows) {
    // At most two windows stay queued, so S3 is set aside here and L6 by the next line.
    for (int p : {1, 2, 3}) WindowManager::AddPopWnd(Queued("S" + std::to_string(p), p), PopListType::settlementWnd);
    for (int p : {4, 5, 6}) WindowManager::AddPopWnd(Queued("L" + std::to_string(p), p), PopListType::songlistWnd);
    WindowManager::GetPopWnd(PopListType::songlistWnd)->Close();
    // Taking L4 left {5}, and 6 now rejoins it. The other list's set-aside S3 is dropped and not
    // returned to its queue, which remains {1, 2}.
    WindowManager::ReadyPopWndToNormal(PopListType::songlistWnd);
    EXPECT_EQ(Priorities(WindowManager::PopWindows(PopListType::songlistWnd)), (std::vector<int>{5, 6}));
    EXPECT_TRUE(WindowManager::ReadyPopWindows(PopListType::songlistWnd).empty());
    EXPECT_TRUE(WindowManager::ReadyPopWindows(PopListType::settlementWnd).empty());
    EXPECT_EQ(Priorities(WindowManager::PopWindows(PopListType::settlementWnd)), (std::vector<int>{1, 2}));
    // A screen without a set-aside list changes nothing.
    WindowManager::ReadyPopWndToNormal(PopListType::prepareWnd);
    EXPECT_EQ(WindowManager::GetPopWnd(PopListType::prepareWnd), nullptr);
}

TEST_F(WindowManagerTest, CloseAllFormsKeepWhatTheyName) {
    // Uses Instance, so a window left open by the step before is brought to the front and not
    // created twice.
    auto openAll = [] {
        AWnd::Instance()->Open();
        BWnd::Instance()->Open();
        CWnd::Instance()->Open();
    };
    openAll();
    WindowManager::CloseAll();
    EXPECT_TRUE(WindowManager::AllWindows().empty());
    EXPECT_FALSE(AWnd::Exist() || BWnd::Exist() || CWnd::Exist());

    // Kept by class: the kept list holds a different, closed instance of BWnd.
    openAll();
    auto otherB = std::make_shared<BWnd>();
    auto back = BackWnd::Instance();
    // BackWnd is named but not open; keeping it doesn't open it, so BWnd alone remains.
    WindowManager::CloseAll({otherB.get(), back.get()});
    EXPECT_EQ(WindowManager::AllWindows(), (std::vector<WindowManager::WindowPtr>{BWnd::Instance()}));
    EXPECT_TRUE(BWnd::Exist());

    openAll();
    // The same rule with the kept class given as a type; CWnd is the one left.
    WindowManager::CloseAll(typeid(CWnd));
    EXPECT_EQ(WindowManager::AllWindows(), (std::vector<WindowManager::WindowPtr>{CWnd::Instance()}));
    EXPECT_FALSE(AWnd::Exist() || BWnd::Exist());

    openAll();
    Take();
    WindowManager::CloseAll<AWnd>();
    // The last line is enough: AWnd becomes active again after the others have closed.
    const Calls calls = Take();
    EXPECT_EQ(calls.back(), "AWnd.OnActive obj=1 active=1 reg=0");  // told before it is appended again
    EXPECT_EQ(WindowManager::AllWindows(), (std::vector<WindowManager::WindowPtr>{AWnd::Instance()}));

    // Closing by type ends the window that CloseAll had kept, after which GetWindow returns null.
    WindowManager::Close(typeid(AWnd));
    EXPECT_FALSE(AWnd::Exist());
    EXPECT_EQ(WindowManager::GetWindow<AWnd>(), nullptr);
}
