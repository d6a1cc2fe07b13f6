/*
 * Drives the back-key overlay and the mask window under the real interface root that ChromeTest
 * sets up, feeding key and pointer events instead of calling handlers directly. The BackWnd tests
 * share the overlay that SetUp opens: handlers go onto its stack, and a key press and release sent
 * through the frame loop runs the top one. The pointer tests compare the overlay's effect and
 * static angle before and after a tap, with and without a song playing. The MaskWnd tests count
 * fixed frames to find when the window closes by itself, and check that it leaves the windows
 * below undisturbed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ChromeFixture.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/ISongPlayState.h"
#include "game/InputManager.h"
#include "support/PointerInput.h"
#include "ui/framework/BackWnd.h"
#include "ui/framework/MaskWnd.h"
#include "ui/framework/SharedParts.h"
#include "ui/widgets/UIResourceBar.h"

using namespace chrometest;
using engine::GameObject;
namespace e = engine;

namespace {

struct Counter {
    int hits = 0;
    void Hit() { ++hits; }
};

// Press and release are fed in separate loop steps, so the input system sees one change per frame;
// a call of this helper amounts to one release.
void ReleaseBackKey() {
    e::Input::FeedKey(e::KeyCode::Escape, true);
    e::Loop::Step();
    e::Input::FeedKey(e::KeyCode::Escape, false);
    e::Loop::Step();
}

struct PlayingSong : ISongPlayState {
    bool isPlaying() const override { return true; }
};

}  // namespace

class BackWndTest : public ChromeTest {
protected:
    void SetUp() override {
        ChromeTest::SetUp();
        // The returned instance is dropped: the call is made for its effect, before the overlay
        // opens.
        InputManager::Instance();
        back = BackWnd::Instance();
        back->Open();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use the
        // window object without checking it again.
        ASSERT_TRUE(back->WndObject());
    }
    std::shared_ptr<BackWnd> back;
};

TEST_F(BackWndTest, TheNewestHandlerRunsOnEachBackKeyRelease) {
    Counter a, b;
    back->AddBackListen(BackCallback(&a, &Counter::Hit));
    back->AddBackListen(BackCallback(&b, &Counter::Hit));
    back->AddBackListen(BackCallback(&a, &Counter::Hit));  // moves to the top
    // Adding a, b, a leaves two entries, [b, a], with the top of the stack at the end. A freshly
    // built BackCallback equals an earlier one when object and method match, which is also how the
    // removal below finds its entry.
    ASSERT_EQ(back->BackCallbacks().size(), 2u);
    EXPECT_EQ(back->BackCallbacks()[0], BackCallback(&b, &Counter::Hit));

    ReleaseBackKey();
    EXPECT_EQ(a.hits, 1);
    EXPECT_EQ(b.hits, 0);
    ReleaseBackKey();  // the handler stays until its window takes it off
    EXPECT_EQ(a.hits, 2);

    back->RemoveBackListen(BackCallback(&a, &Counter::Hit));
    ReleaseBackKey();
    EXPECT_EQ(b.hits, 1);
    EXPECT_EQ(a.hits, 2);
}

TEST_F(BackWndTest, AHandlerThatClosesItsWindowHandsTheKeyToTheOneBelow) {
    int lowerRuns = 0;
    const BackCallback lower([&] { ++lowerRuns; });
    back->AddBackListen(lower);
    auto plain = PlainWnd::Instance();
    plain->Open();
    // The handler has to name itself to be removed, so it sits behind a pointer that the lambda
    // captures by reference and that is filled before any key arrives.
    std::unique_ptr<BackCallback> closing;
    closing = std::make_unique<BackCallback>([&] {
        plain->Close();
        back->RemoveBackListen(*closing);
    });
    back->AddBackListen(*closing);
    back->RemoveBackListen(BackCallback([] {}));  // not on the stack: nothing
    EXPECT_EQ(back->BackCallbacks().size(), 2u);

    ReleaseBackKey();
    EXPECT_FALSE(PlainWnd::Exist());
    // The top handler took itself off while it was running; the same release must not go on to the
    // entry below, which gets the next one.
    EXPECT_EQ(lowerRuns, 0);
    ReleaseBackKey();
    EXPECT_EQ(lowerRuns, 1);
}

TEST_F(BackWndTest, AnEmptyStackIgnoresTheKeyAndTheOverlayIsNeverActive) {
    ReleaseBackKey();
    EXPECT_EQ(WindowManager::ActiveWindow(), nullptr);
    EXPECT_TRUE(back->WinStyle().Contains(WindowStyle::IgnoreBlur));
}

TEST_F(BackWndTest, TapsPlayTheEffectWhereTheyLandOutsideSongs) {
    // A fixed seed keeps the run repeatable, so the comparison of the two angles at the end does
    // not depend on chance.
    e::Random::InitState(7);
    ASSERT_EQ(back->EffectLst.size(), 1u);
    ASSERT_FALSE(back->mBackLst[0].empty());
    e::RectTransform* effect = back->EffectLst[0].get();
    e::ParticleSystem* burst = back->mBackLst[0][0].get();
    e::Camera* cam = Root().MainUICamera();

    std::vector<float> angles;
    for (e::Vector2 tap : {e::Vector2{300, 500}, e::Vector2{700, 1400}}) {
        testsupport::PointerPress(tap);
        EXPECT_TRUE(back->IsDown);
        EXPECT_TRUE(burst->isPlaying());
        const e::Vector2 shown = e::RectTransformUtility::WorldToScreenPoint(cam, effect->position());
        EXPECT_NEAR(shown.x, tap.x, 0.5f);
        EXPECT_NEAR(shown.y, tap.y, 0.5f);
        EXPECT_NEAR(effect->eulerAngles().z, BackWnd::rotation2.z, 0.01f);
        // rotation2 is static and the second tap overwrites it, so each angle is copied here.
        angles.push_back(BackWnd::rotation2.z);
        testsupport::PointerRelease(tap);
        EXPECT_FALSE(back->IsDown);
        EXPECT_EQ(back->Index, 0);
    }
    EXPECT_NE(angles[0], angles[1]);
}

TEST_F(BackWndTest, DuringASongTapsOnlyMarkThePointerDown) {
    auto song = std::make_shared<PlayingSong>();
    ISongPlayState::SetCurrent(song.get(), song);
    e::RectTransform* effect = back->EffectLst[0].get();
    const e::Vector3 before = effect->anchoredPosition3D();
    // Zeroed by hand because the static angle may be left over from an earlier test; after this, a
    // nonzero value could only come from the tap.
    BackWnd::rotation2 = {0, 0, 0};
    testsupport::PointerPress({300, 500});
    EXPECT_TRUE(back->IsDown);
    EXPECT_EQ(effect->anchoredPosition3D(), before);
    EXPECT_EQ(BackWnd::rotation2.z, 0.0f);
    EXPECT_FALSE(back->mBackLst[0][0]->isPlaying());
    // The current play state outlives the test, so it is cleared here. The checks above are
    // EXPECTs, which carry on after a failure, so this line is still reached.
    ISongPlayState::ClearCurrent(song.get());
}

class MaskWndTest : public ChromeTest {};

TEST_F(MaskWndTest, ClosesItselfAFramePlusTwoSecondsLater) {
    auto mask = MaskWnd::Instance();
    mask->Open();
    ASSERT_TRUE(mask->co);
    // At 1/60 s a frame, two seconds are 120 frames, which puts the closing near frame 121: after
    // 119 the window is still there, and after 122 it is gone.
    Frames(1 + 118);  // one frame, then just short of 2 s
    EXPECT_TRUE(MaskWnd::Exist());
    Frames(3);
    EXPECT_FALSE(MaskWnd::Exist());
}

TEST_F(MaskWndTest, TheGameSeesTheMaskWhileItIsOpen) {
    EXPECT_EQ(GameWindows::Mask.Existing(), nullptr);
    GlobalFunc::OpenWnd("MaskWnd");
    IMaskWnd* seen = GameWindows::Mask.Existing();
    ASSERT_NE(seen, nullptr);
    EXPECT_TRUE(seen->Visible());
    seen->Close();
    EXPECT_FALSE(MaskWnd::Exist());
    EXPECT_EQ(GameWindows::Mask.Existing(), nullptr);
}

TEST_F(MaskWndTest, AnEarlyCloseStopsTheTimerSoAReopeningGetsTheFullDelay) {
    auto mask = MaskWnd::Instance();
    mask->Open();
    Seconds(1.5f);
    mask->Close();
    EXPECT_FALSE(mask->co);
    auto again = MaskWnd::Instance();
    again->Open();
    Seconds(1.0f);  // the first timer would have ended here
    EXPECT_TRUE(MaskWnd::Exist());
    // The second opening has now lasted 2.1 s, just past its own delay. At the check before, 2.5 s
    // had passed since the first opening, so a surviving first timer would have closed the window
    // by then.
    Seconds(1.1f);
    EXPECT_FALSE(MaskWnd::Exist());
}

TEST_F(MaskWndTest, LeavesTheActiveWindowAndTheSharedPartsAlone) {
    CreateSharedParts();
    auto plain = PlainWnd::Instance();
    plain->openFlags = WindowStyle::ShowResources;
    plain->Open();
    GameObject* bar = Root().ResourceBar()->SelfObject();
    ASSERT_TRUE(bar->activeSelf());
    // Drops the calls made while opening the plain window, so the final check sees just what the
    // mask causes.
    windowtest::Calls().clear();

    auto mask = MaskWnd::Instance();
    mask->Open();
    EXPECT_EQ(WindowManager::ActiveWindow(), plain.get());
    EXPECT_TRUE(bar->activeSelf());
    mask->Close();
    EXPECT_EQ(WindowManager::ActiveWindow(), plain.get());
    EXPECT_TRUE(bar->activeSelf());
    EXPECT_TRUE(windowtest::Calls().empty());  // neither Deactive nor Active reached the window
}
