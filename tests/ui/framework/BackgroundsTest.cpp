/*
 * Checks where the dimming background and the blur background sit among the windows, and when they
 * show. Windows ask for them through openFlags set before Open; opening, hiding and closing then
 * move or switch the one shared background, which is read back through static accessors. Sibling
 * order under a canvas layer decides what is covered, so most placement checks compare indices.
 * Dimming shows in two places: the layer of a window's child and the state of its raycaster.
 */
#include <gtest/gtest.h>

#include "ChromeFixture.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "core/Util.h"
#include "ui/framework/Backgrounds.h"

using namespace chrometest;
using engine::GameObject;
namespace e = engine;

namespace {

// A window counts as taking taps when the raycaster at its root is enabled, which relies on the
// fixture's template putting one there.
bool TapsOn(GameObject* window) { return window->GetComponent<e::GraphicRaycaster>()->enabled(); }
// Reads the child and not the root, so a layer change has to reach the descendants to be seen.
int LayerOfTitle(GameObject* window) { return window->transform()->Find("Title")->gameObject()->layer(); }
int Index(GameObject* go) { return go->transform()->GetSiblingIndex(); }

}  // namespace

class BackgroundExtWndTest : public ChromeTest {};

TEST_F(BackgroundExtWndTest, LiesBeforeTheUpperWindowAndDimsTheOnesBelow) {
    auto lower = LowerWnd::Instance();
    lower->openFlags = WindowStyle::Background;
    lower->Open();
    auto upper = UpperWnd::Instance();
    upper->openFlags = WindowStyle::Background;
    upper->Open();
    auto plain = PlainWnd::Instance();
    plain->Open();

    GameObject* bg = BackgroundExtWnd::ExtBackground();
    ASSERT_TRUE(bg);
    EXPECT_TRUE(BackgroundExtWnd::Visible());
    EXPECT_EQ(BackgroundExtWnd::CanvasGroup()->alpha(), 1.0f);
    EXPECT_EQ(bg->transform()->parent(), Root().SafeLayer(ECanvasLayer::SubWindow));
    // The order is lower, background, upper: later siblings draw over earlier ones, so the
    // background covers the lower window and stays behind the upper one.
    EXPECT_EQ(Index(bg), Index(upper->WndObject()) - 1);
    EXPECT_EQ(BackgroundExtWnd::LastReferenceWindow(), upper);
    // The templates author layer 5; 10 marks a window behind the background. The lower window is
    // moved there and its raycaster is switched off, while the upper one keeps both.
    EXPECT_EQ(LayerOfTitle(lower->WndObject()), 10);
    EXPECT_FALSE(TapsOn(lower->WndObject()));
    EXPECT_EQ(LayerOfTitle(upper->WndObject()), 5);
    EXPECT_TRUE(TapsOn(upper->WndObject()));
    // This is the window the background falls back to when the current one closes, as the next
    // step shows; with a single user left it is null.
    EXPECT_EQ(BackgroundExtWnd::GetPrevRefWindow(), lower);

    // The upper one goes: the background moves under the lower one, which is on layer 5 with taps again,
    // as is everything after it.
    upper->Close();
    EXPECT_EQ(BackgroundExtWnd::LastReferenceWindow(), lower);
    EXPECT_EQ(Index(bg), 0);
    EXPECT_EQ(Index(lower->WndObject()), 1);
    EXPECT_EQ(LayerOfTitle(lower->WndObject()), 5);
    EXPECT_TRUE(TapsOn(lower->WndObject()));
    EXPECT_TRUE(TapsOn(plain->WndObject()));
    EXPECT_EQ(BackgroundExtWnd::GetPrevRefWindow(), nullptr);

    lower->Close();
    EXPECT_FALSE(BackgroundExtWnd::Visible());
}

TEST_F(BackgroundExtWndTest, AFirstChildTargetMovesNothingToTheDimmedLayer) {
    auto lower = LowerWnd::Instance();
    lower->openFlags = WindowStyle::Background;
    lower->Open();
    auto plain = PlainWnd::Instance();
    plain->Open();
    // The sibling after the target was dimmed by someone; placing the background again restores it.
    Util::ChangeChildrenLayer(plain->WndObject()->transform(), 10);
    plain->WndObject()->GetComponent<e::GraphicRaycaster>()->SetEnabled(false);
    // Forgetting the reference makes the next Locate treat the lower window as a new target; for a
    // remembered target the placement can be skipped, as in the hide and show test below.
    BackgroundExtWnd::SetLastReferenceWindow(nullptr);
    BackgroundExtWnd::Locate();

    GameObject* bg = BackgroundExtWnd::ExtBackground();
    // With the background at index 0 no sibling lies before it, so there is nothing to dim, and
    // the plain window after the target gets layer 5 and its taps back.
    EXPECT_EQ(Index(bg), 0);
    EXPECT_EQ(Index(lower->WndObject()), 1);
    EXPECT_EQ(LayerOfTitle(lower->WndObject()), 5);
    EXPECT_TRUE(TapsOn(lower->WndObject()));
    EXPECT_EQ(LayerOfTitle(plain->WndObject()), 5);
    EXPECT_TRUE(TapsOn(plain->WndObject()));
}

TEST_F(BackgroundExtWndTest, HidingTheOnlyTargetKeepsItsPlaceForTheNextShow) {
    auto lower = LowerWnd::Instance();
    lower->openFlags = WindowStyle::Background;
    lower->Open();
    GameObject* bg = BackgroundExtWnd::ExtBackground();
    lower->Hide();
    EXPECT_FALSE(BackgroundExtWnd::Visible());
    EXPECT_EQ(BackgroundExtWnd::LastReferenceWindow(), lower);
    // A mark the placement would overwrite.
    bg->rectTransform()->SetAnchoredPosition3D({7, 8, 123});
    // The hidden window is still the remembered target, so showing it makes the background visible
    // without placing it anew; a new placement would have replaced (7, 8, 123).
    lower->Show();
    EXPECT_TRUE(BackgroundExtWnd::Visible());
    EXPECT_EQ(bg->rectTransform()->anchoredPosition3D(), e::Vector3(7, 8, 123));
}

TEST_F(BackgroundExtWndTest, PlayVisiableFadesOrSwitchesAtOnce) {
    // A negative or zero second argument switches at once; in the hiding call below, the 5 in the
    // third argument does not hold it back either.
    BackgroundExtWnd::PlayVisiable(true, -1.0f, 0.0f);
    EXPECT_TRUE(BackgroundExtWnd::Visible());
    EXPECT_EQ(BackgroundExtWnd::CanvasGroup()->alpha(), 1.0f);
    BackgroundExtWnd::PlayVisiable(false, 0.0f, 5.0f);
    EXPECT_FALSE(BackgroundExtWnd::Visible());

    BackgroundExtWnd::PlayVisiable(true, 0.5f, 0.0f);
    EXPECT_TRUE(BackgroundExtWnd::Visible());
    // A fade-in makes the object visible at alpha 0 straight away and raises it over the half
    // second; 0.6 s is 36 frames against the 30 needed.
    EXPECT_EQ(BackgroundExtWnd::CanvasGroup()->alpha(), 0.0f);
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(BackgroundExtWnd::CanvasGroup()->alpha(), 1.0f);
    BackgroundExtWnd::PlayVisiable(false, 0.5f, 0.0f);
    Seconds(0.25f);
    // Halfway through a fade-out the background still counts as visible. It is switched off at the
    // end, which 0.25 + 0.35 = 0.6 s is past.
    EXPECT_TRUE(BackgroundExtWnd::Visible());
    Seconds(0.35f);
    EXPECT_FALSE(BackgroundExtWnd::Visible());
}

TEST_F(BackgroundExtWndTest, ATapOnItIsSwallowedUnlessTheWindowAsksToClose) {
    auto lower = LowerWnd::Instance();
    lower->openFlags = WindowStyle::Background;
    lower->Open();
    e::PointerEventData data;
    BackgroundExtWnd::OnClick(data);
    // The window was opened with the Background flag alone, so the tap stops at the background and
    // the window stays open.
    EXPECT_TRUE(LowerWnd::Exist());
}

class BackgroundBlurWndTest : public ChromeTest {};

TEST_F(BackgroundBlurWndTest, FirstUnderTheMainCanvasOrTurnedUnderTheMessageBoxCanvas) {
    auto plain = PlainWnd::Instance();
    plain->layer = ECanvasLayer::Main;
    plain->Open();
    BackgroundBlurWnd::Locate(true, nullptr);
    GameObject* blur = BackgroundBlurWnd::BackgroundBlur();
    ASSERT_TRUE(blur);
    EXPECT_TRUE(BackgroundBlurWnd::Visible());
    EXPECT_EQ(blur->transform()->parent(), Root().RootLayer(ECanvasLayer::Main));
    EXPECT_EQ(Index(blur), 0);
    EXPECT_NEAR(e::Quaternion::Angle(blur->transform()->rotation(), e::Quaternion::identity()), 0.0f, 0.01f);

    // Passing a camera selects the other placement: under the MessageBox canvas, at z -100 and
    // turned half round the x axis.
    auto* other = GameObject::Create("OtherCamera")->AddComponent<e::Camera>();
    BackgroundBlurWnd::Locate(true, other);
    blur = BackgroundBlurWnd::BackgroundBlur();
    EXPECT_EQ(blur->transform()->parent(), Root().RootLayer(ECanvasLayer::MessageBox));
    EXPECT_EQ(Index(blur), 0);
    EXPECT_FLOAT_EQ(blur->transform()->localPosition().z, -100.0f);
    // Compared as an angle because one rotation has several Euler forms: (180, 0, 0) is the same
    // turn as (0, 180, 180).
    EXPECT_NEAR(e::Quaternion::Angle(blur->transform()->rotation(), e::Quaternion::Euler({180, 0, 0})), 0.0f, 0.01f);
    BackgroundBlurWnd::Locate(false, nullptr);
    EXPECT_FALSE(BackgroundBlurWnd::Visible());
}

TEST_F(BackgroundBlurWndTest, WindowsShowAndHideItUnlessTheyIgnoreIt) {
    auto lower = LowerWnd::Instance();
    lower->openFlags = WindowStyle::BackgroundBlur;
    lower->Open();
    EXPECT_TRUE(BackgroundBlurWnd::Visible());
    auto upper = UpperWnd::Instance();
    upper->openFlags = WindowStyle::IgnoreBlur;
    upper->Open();
    EXPECT_TRUE(BackgroundBlurWnd::Visible());
    // This window carries neither blur flag, so opening it hides the blur, whereas the IgnoreBlur
    // window before it left the blur as it was.
    PlainWnd::Instance()->Open();
    EXPECT_FALSE(BackgroundBlurWnd::Visible());
}
