/*
 * Drives the interface root's shared parts (resource bar, main menu, return button, frame counter
 * and developer switcher) through windows that ask for them. One group opens windows with
 * different style flags and reads back which parts are shown, under which canvas and at which
 * sibling index; the other taps the bar's "GM" control and counts how often the panel hook runs.
 * The parts must be created before a window's style can act on them, so most tests start with
 * CreateSharedParts. DevHooks is shared by the whole program, so a hook set here is cleared again
 * before the objects it refers to go away.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "ChromeFixture.h"
#include "core/GoldFingerManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "game/GameWindows.h"
#include "game/WindowRegistry.h"
#include "support/PointerInput.h"
#include "ui/framework/SharedParts.h"
#include "ui/widgets/EventTriggerListener.h"
#include "ui/widgets/UIMainMenu.h"
#include "ui/widgets/UIResourceBar.h"

using namespace chrometest;
using engine::GameObject;
namespace e = engine;

namespace {

// Implements IReturnable and counts the calls, which shows whether a press of the shared return
// button reached this window. It borrows the "PlainWnd" template.
class ReturnWnd : public windowtest::TestWnd<ReturnWnd>, public IReturnable {
public:
    RINGBEAT_WINDOW(ReturnWnd, "PlainWnd");
    void OnReturnClick() override { ++returns; }
    int returns = 0;
};

// Reads the part's own flag, not activeInHierarchy, so an inactive parent doesn't make a part
// count as hidden.
bool Active(UIItem* part) { return part->SelfObject()->activeSelf(); }

}  // namespace

class UIRootStyleTest : public ChromeTest {
protected:
    // The screen point at the centre of a part's rectangle.
    e::Vector2 CentreOf(GameObject* go) {
        // The layout is brought up to date first, since the rectangle read next depends on it. The
        // centre then goes from local to world space and through the interface camera to the
        // screen.
        e::Canvas::ForceUpdateCanvases();
        e::RectTransform* rt = go->rectTransform();
        const e::Rect r = rt->rect();
        const e::Vector3 centre = rt->TransformPoint({r.center().x, r.center().y, 0});
        return e::RectTransformUtility::WorldToScreenPoint(Root().MainUICamera(), centre);
    }
};

TEST_F(UIRootStyleTest, WindowsBeforeTheSharedPartsExistSkipTheStyleStep) {
    auto plain = PlainWnd::Instance();
    plain->openFlags = WindowStyle::ShowResources + WindowStyle::Return + WindowStyle::MainMenu;
    plain->Open();
    EXPECT_EQ(Root().ResourceBar(), nullptr);
    plain->Close();

    Root().StartRoutine(Root().CreateCommonComponent());  // one part per frame, the first one now
    ASSERT_TRUE(Root().ResourceBar());
    EXPECT_FALSE(Root().MainMenu());
    EXPECT_FALSE(Root().CommonComponentExists());
    // The remaining parts follow in these frames. The check after it is an ASSERT because the
    // lines below dereference the parts.
    Frames(3);
    ASSERT_TRUE(Root().CommonComponentExists());
    EXPECT_EQ(Root().ResourceBar()->SelfObject()->transform()->parent(), Root().SafeLayer(ECanvasLayer::Common));
    EXPECT_EQ(Root().MainMenu()->SelfObject()->transform()->parent(), Root().SafeLayer(ECanvasLayer::Common));
    // The return button starts directly on the Common canvas, unlike the bar and the menu. A
    // window with the Return style later moves it into the safe area, which
    // TheStyleDecidesTheSharedParts checks.
    EXPECT_EQ(Root().CommonReturn()->SelfObject()->transform()->parent(), Root().RootLayer(ECanvasLayer::Common));
    EXPECT_EQ(Root().Fps()->SelfObject()->transform()->parent(), Root().RootLayer(ECanvasLayer::Guide));
    EXPECT_FALSE(Active(Root().ResourceBar()));
    EXPECT_FALSE(Active(Root().MainMenu()));
    EXPECT_FALSE(Active(Root().CommonReturn()));
    EXPECT_FALSE(Root().Fps()->EnableMask());  // showFps is off
    EXPECT_EQ(Root().Fps()->fpsText.get(), Root().Fps()->SelfObject()->GetComponent<e::Text>());
    EXPECT_EQ(Root().RZT(), nullptr);  // no developer tools
}

TEST_F(UIRootStyleTest, TheDeveloperHooksGiveTheSwitcherAndShowFpsTheCounter) {
    // Set before the parts are created; with the flag off, the counter's EnableMask is false, as
    // the test above expects.
    GoldFingerManager::Instance()->SetShowFps(true);
    e::Transform* switcherParent = nullptr;
    // Only the parent passed in and a non-null result matter here, so a UIMainMenu serves as the
    // switcher.
    DevHooks::MakeRZT = [&](e::Transform* parent) {
        switcherParent = parent;
        return UIItem::Create<UIMainMenu>(parent, "UIRZT");
    };
    CreateSharedParts();
    // The lambda holds a reference to a local variable. Left in place, a later call would write to
    // a variable that no longer exists.
    DevHooks::MakeRZT = nullptr;
    EXPECT_EQ(switcherParent, Root().RootLayer(ECanvasLayer::Guide));
    ASSERT_TRUE(Root().RZT());
    EXPECT_TRUE(Root().Fps()->EnableMask());
}

TEST_F(UIRootStyleTest, TheStyleDecidesTheSharedParts) {
    CreateSharedParts();
    struct Case {
        int flags;
        // hideNode and playerNode are compared only when bar is true; in the other rows their
        // values have no effect.
        bool bar, hideNode, playerNode, returnButton, menu;
    };
    using S = WindowStyle;
    // Each row starts with every part shown, so a false means the window had to hide it.
    // KeepOriginal alone spares the menu but not the bar or the return button: its row gives bar
    // false, returnButton false, menu true.
    const Case cases[] = {
        {S::ShowResources, true, true, true, false, false},
        {S::ShowResources + S::ShowResourcesAfter + S::HideResourcesPlayerNode + S::HideProfile, true, false, false,
         false, false},
        {S::Return, false, true, true, true, false},
        {S::MainMenu, false, true, true, false, true},
        {S::KeepOriginal, false, true, true, false, true},  // the menu stays as it was (shown)
        {S::KeepOriginal + S::Return + S::MainMenu, false, true, true, true, true},
        {0, false, true, true, false, false},
    };
    UIResourceBar* bar = Root().ResourceBar();
    GameObject* hideNode = bar->Control("HideNode");
    auto* playerNode = bar->Control("PlayerComGroup")->GetComponent<ToggleCompoent>();
    e::Canvas* common = Root().RootLayer(ECanvasLayer::Common)->gameObject()->GetComponent<e::Canvas>();
    e::Canvas* sub = Root().RootLayer(ECanvasLayer::SubWindow)->gameObject()->GetComponent<e::Canvas>();
    // Showing the bar lifts the Common canvas to one above the sub-window canvas. The starting
    // order is kept so that each case begins from it and a case without the bar can be seen to
    // leave it alone.
    const int commonOrder = common->sortingOrder();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        // What the previous window left: everything shown.
        bar->Show();
        hideNode->SetActive(true);
        playerNode->SetIsAtive(true);
        Root().MainMenu()->Show();
        Root().CommonReturn()->SetActive(true);
        common->SetSortingOrder(commonOrder);

        auto wnd = PlainWnd::Instance();
        wnd->openFlags = c.flags;
        wnd->Open();
        EXPECT_EQ(Active(bar), c.bar);
        if (c.bar) {
            EXPECT_EQ(bar->SelfObject()->transform()->parent(), Root().SafeLayer(ECanvasLayer::Common));
            EXPECT_EQ(common->sortingOrder(), sub->sortingOrder() + 1);
            EXPECT_EQ(hideNode->activeSelf(), c.hideNode);
            EXPECT_EQ(playerNode->IsAtive(), c.playerNode);
        } else {
            EXPECT_EQ(common->sortingOrder(), commonOrder);
        }
        EXPECT_EQ(Active(Root().CommonReturn()), c.returnButton);
        EXPECT_EQ(Active(Root().MainMenu()), c.menu);
        // Above the window's own index, clamped to the Common canvas's safe area.
        const int above = wnd->WndObject()->transform()->GetSiblingIndex() + 1;
        // (With both, the menu goes there last and the button ends one further up.)
        const bool withReturn = S(c.flags).Contains(S::Return), withMenu = S(c.flags).Contains(S::MainMenu);
        for (UIItem* part : {static_cast<UIItem*>(Root().CommonReturn()), static_cast<UIItem*>(Root().MainMenu())}) {
            // With both flags only the menu's place is checked, since the button's index shifts
            // when the menu is put in after it.
            const bool placed = part == Root().CommonReturn() ? withReturn && !withMenu : withMenu;
            if (!placed) continue;
            e::Transform* t = part->SelfObject()->transform();
            EXPECT_EQ(t->parent(), Root().SafeLayer(ECanvasLayer::Common));
            // Sibling indexes run from 0 to childCount - 1, hence the clamp: a window at index 3
            // gives above = 4, but in a safe area with two children the part ends at min(4, 1) =
            // 1.
            EXPECT_EQ(t->GetSiblingIndex(), std::min(above, t->parent()->childCount() - 1));
        }
        wnd->Close();
    }
}

TEST_F(UIRootStyleTest, AReturnTapThroughTheShippedRootReachesOnlyAReturnableActiveWindow) {
    CreateSharedParts();
    auto wnd = ReturnWnd::Instance();
    // TestWnd adds openFlags to the style inside OnOpen, so they have to be set before Open.
    wnd->openFlags = WindowStyle::Return;
    wnd->Open();
    Frames(1);
    GameObject* button = Root().CommonReturn()->SelfObject();
    ASSERT_TRUE(button->activeInHierarchy());
    const e::Vector2 tap = CentreOf(button);
    // The tap is sent to a screen position, not to the button, so the count rises only if the
    // button is where it is drawn and nothing covers it.
    testsupport::PointerTap(tap);
    EXPECT_EQ(wnd->returns, 1);

    // A window without the interface above it: the button does nothing.
    auto plain = PlainWnd::Instance();
    plain->Open();
    ASSERT_EQ(WindowManager::ActiveWindow(), plain.get());
    // The handler is called directly this time, which leaves the choice of the active window as
    // the one thing tested. The count of the window underneath must stay at 1.
    Root().CommonReturn()->OnClick();
    EXPECT_EQ(wnd->returns, 1);
}

TEST_F(UIRootStyleTest, DestroyKeepsTheSwitcherAndTheCounter) {
    CreateSharedParts();
    GameObject* fps = Root().Fps()->SelfObject();
    Root().DestroyCommonComponent();
    EXPECT_FALSE(Root().CommonComponentExists());
    EXPECT_EQ(Root().ResourceBar(), nullptr);
    EXPECT_EQ(Root().MainMenu(), nullptr);
    EXPECT_EQ(Root().CommonReturn(), nullptr);
    // The root's pointers are null at once, but the scene is searched only after a frame, since a
    // destroyed object can remain until the frame ends.
    Frames(1);
    EXPECT_FALSE(GameObject::Find("UIResourceBar"));
    ASSERT_TRUE(Root().Fps());
    EXPECT_EQ(Root().Fps()->SelfObject(), fps);
    // Windows skip the style step again.
    auto plain = PlainWnd::Instance();
    plain->openFlags = WindowStyle::ShowResources;
    // The style asks for a bar that is gone, so Open has to finish without touching it.
    plain->Open();
    EXPECT_EQ(WindowManager::ActiveWindow(), plain.get());
}

TEST_F(UIRootStyleTest, OpenDIYSearchWndDirectOpensByNameAndLogsAnUnknownOne) {
    // No window can be found under that name here, so the call must end in a warning that names
    // it.
    Root().OpenDIYSearchWndDirect("anything");
    EXPECT_TRUE(mLog.Contains(e::LogLevel::Warning, "DIYSearchWnd"));
}

// The developer panel's hidden gesture on the bar's "GM": quick taps, each within the longest gap of the one
// before, open what the developer tools registered.
class UIResourceBarGestureTest : public ChromeTest {
protected:
    void SetUp() override {
        ChromeTest::SetUp();
        DevHooks::OpenDevPanel = [this] { ++mOpened; };
        CreateSharedParts();
    }
    void TearDown() override {
        // The hook captures this fixture, so it is cleared before the fixture is destroyed.
        DevHooks::OpenDevPanel = nullptr;
        ChromeTest::TearDown();
    }
    // One tap on "GM", then `gapFrames` frames of the 1/60 s step.
    void Tap(int gapFrames = 6) {
        // The click goes straight to the listener with default event data, so no hit test is
        // involved. The default gap is 6 / 60 = 0.1 s.
        e::PointerEventData data;
        EventTriggerListener::Get(Root().ResourceBar()->Control("GM"))->OnPointerClick(data);
        Frames(gapFrames);
    }
    int mOpened = 0;
};

TEST_F(UIResourceBarGestureTest, FiveQuickTapsOpenThePanel) {
    // Exactly the number of taps needed, 0.1 s apart, so a higher threshold or a shorter permitted
    // gap would fail here.
    for (int i = 0; i < 5; ++i) Tap();
#if RINGBEAT_EDITOR
    EXPECT_EQ(mOpened, 1);
#else
    EXPECT_EQ(mOpened, 0) << "a release build binds no gesture";
#endif
}

TEST_F(UIResourceBarGestureTest, ASlowTapStartsTheCountAgain) {
    for (int i = 0; i < 4; ++i) Tap(i == 3 ? 30 : 6);  // 0.5 s before the fifth tap
    // The late tap isn't thrown away but becomes the first of a new run: 1 here and 4 below make
    // the five.
    Tap();
    EXPECT_EQ(mOpened, 0);
    for (int i = 0; i < 4; ++i) Tap();  // from the slow one on, five quick taps in a row
    EXPECT_EQ(mOpened, RINGBEAT_EDITOR ? 1 : 0);
}

TEST_F(UIResourceBarGestureTest, TapsWhileTheFreeResourcesAreOnScreenDoNotCount) {
    // Reports itself as existing and visible, which is what keeps the taps from counting; the
    // other methods do nothing.
    struct FreeResources : IThreeRewardWnd {
        bool Exist() const override { return true; }
        bool Visible() const override { return true; }
        void Open(std::function<void()>) override {}
        void Show() override {}
        void Hide() override {}
        void Close() override {}
    } onScreen;
    // The registry is given the address of a local object, so it has to be unregistered before the
    // test returns.
    GameWindows::ThreeReward.Register(&onScreen);
    for (int i = 0; i < 3; ++i) Tap();
    GameWindows::ThreeReward.Unregister(&onScreen);
    // If the three earlier taps had counted, these two would bring the run to 3 + 2 = 5 and open
    // the panel.
    for (int i = 0; i < 2; ++i) Tap();
    EXPECT_EQ(mOpened, 0) << "only two taps counted";
}

TEST_F(UIResourceBarGestureTest, WithoutTheDeveloperHooksTheTapsOpenNothing) {
    // The bar was created while the hook was set. Clearing it now must be enough, so the bar has
    // to look the hook up when it is needed and not keep a copy.
    DevHooks::OpenDevPanel = nullptr;  // as in a release build, where the developer tools register nothing
    for (int i = 0; i < 10; ++i) Tap();
    EXPECT_EQ(mOpened, 0);
    EXPECT_FALSE(WindowRegistry::Find("CheatWnd2")) << "no developer panel is known by name either";
}
