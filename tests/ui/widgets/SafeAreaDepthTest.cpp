/*
 * Checks the widgets that fit a panel into the screen's safe area and those that give canvases and
 * particle effects their sorting layer and order. The safe-area tests set a screen and a cut-out,
 * build a canvas with a child panel, run a frame and compare the stored rectangle with the panel's
 * anchors. The sorting tests build small canvas and effect trees with two helpers and read back
 * what each component wrote. When a component acts matters throughout: some cases need a frame to
 * pass, others expect the result as soon as the object is enabled.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Object.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingGroup.h"
#include "engine/ui/Canvas.h"
#include "platform/AndroidBridge.h"
#include "support/TestSupport.h"
#include "ui/widgets/SafeAreaDepth.h"

using engine::GameObject;
using engine::Rect;
using engine::Vector2;

// The activity is shared with the bridge, so a test changes the cut-out through `activity` after
// SetUp has registered it. The full screen is 1080 by 2340, and the expected rectangles and anchor
// fractions derive from that size unless a test sets another.
class SetCanvasBoundsTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Screen::SetResolution(1080, 2340);
        activity = std::make_shared<platform::AndroidActivity>();
        platform::AndroidBridge::SetCurrentActivity(activity);
    }
    // Builds a new canvas and panel on each call and points `panel` at the newest one, so checks
    // after a second call no longer see the first panel. The screen and cut-out should be set up
    // beforehand, since the component's first frame applies them.
    SetCanvasBounds* Make() {
        GameObject* canvas = GameObject::CreateUI("UIRoot");
        canvas->AddComponent<engine::Canvas>();
        panel = GameObject::CreateUI("SafeArea", canvas->transform())->GetComponent<engine::RectTransform>();
        // A non-zero start position makes the later check for (0, 0) meaningful: it can pass only
        // if the component has reset the panel.
        panel->SetAnchoredPosition({5, 5});
        return canvas->AddComponent<SetCanvasBounds>();
    }
    std::shared_ptr<platform::AndroidActivity> activity;
    engine::RectTransform* panel = nullptr;
};

// Each row gives the reported safe area, the rectangle expected after correction, and the anchors
// as fractions of the screen. In the first row the 48 below the area is added back, 48 + 2292 =
// 2340, so the whole height is used. With a cut-out of 80 the top drops to 2340 - 80 = 2260. Side
// insets are kept: x runs from 40 to 40 + 1000 = 1040, each divided by 1080.
TEST_F(SetCanvasBoundsTest, BottomInsetIsGivenBackAndACutOutLowersTheTop) {
    struct Case {
        const char* name;
        Rect safe;
        bool notch;
        Rect applied;
        Vector2 min, max;
    } cases[] = {
        {"gesture bar", {0, 48, 1080, 2292}, false, {0, 0, 1080, 2340}, {0, 0}, {1, 1}},
        {"cut-out of 80", {0, 48, 1080, 2292}, true, {0, 0, 1080, 2260}, {0, 0}, {1, 2260.0f / 2340.0f}},
        {"side inset", {40, 0, 1000, 2340}, false, {40, 0, 1000, 2340}, {40.0f / 1080.0f, 0}, {1040.0f / 1080.0f, 1}},
        {"whole screen", {0, 0, 1080, 2340}, false, {0, 0, 1080, 2340}, {0, 0}, {1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        activity->SetNotch(c.notch, 80);
        engine::Screen::SetSafeArea(c.safe);
        SetCanvasBounds* bounds = Make();
        Frames(1);  // the first frame always applies
        EXPECT_EQ(bounds->lastSafeArea, c.applied);
        EXPECT_NEAR(panel->anchorMin().x, c.min.x, 1e-5f);
        EXPECT_NEAR(panel->anchorMin().y, c.min.y, 1e-5f);
        EXPECT_NEAR(panel->anchorMax().x, c.max.x, 1e-5f);
        EXPECT_NEAR(panel->anchorMax().y, c.max.y, 1e-5f);
        // With position and size delta both zero, the panel's edges lie exactly on its anchors, so
        // the anchors alone decide the area it covers.
        EXPECT_EQ(panel->anchoredPosition(), Vector2(0, 0));
        EXPECT_EQ(panel->sizeDelta(), Vector2(0, 0));
    }
}

TEST_F(SetCanvasBoundsTest, ARotationIsFollowedOnTheNextFrameAndAnUnchangedAreaIsLeftAlone) {
    SetCanvasBounds* bounds = Make();
    Frames(1);
    // This offset serves as a marker. If the component wrote the panel again while the area was
    // unchanged, the offset would return to zero within the next two frames.
    panel->SetAnchoredPosition({3, 3});
    Frames(2);
    EXPECT_EQ(panel->anchoredPosition(), Vector2(3, 3));  // nothing re-applied

    // Resolution and safe area change together before the frame runs, so the component sees one
    // consistent landscape screen. The left inset of 100 then gives a minimum anchor of 100 /
    // 2340, and the zeroed offset proves that the layout was applied again.
    engine::Screen::SetResolution(2340, 1080);
    engine::Screen::SetSafeArea({100, 0, 2140, 1080});
    Frames(1);
    EXPECT_EQ(bounds->lastSafeArea, Rect(100, 0, 2140, 1080));
    EXPECT_NEAR(panel->anchorMin().x, 100.0f / 2340.0f, 1e-5f);
    EXPECT_EQ(panel->anchoredPosition(), Vector2(0, 0));
}

TEST_F(SetCanvasBoundsTest, WithoutAnActivityTheDefaultsStay) {
    // Replaces the activity registered in SetUp before the component exists. The height of 80
    // remains as a default, but with `hasNotch` false it is not taken off the top, so the full
    // 2340 is kept.
    platform::AndroidBridge::SetCurrentActivity(nullptr);
    testsupport::LogCapture log;
    SetCanvasBounds* bounds = Make();
    Frames(1);
    EXPECT_FALSE(bounds->hasNotch);
    EXPECT_EQ(bounds->notchHeight, 80);
    EXPECT_EQ(bounds->lastSafeArea, Rect(0, 0, 1080, 2340));
}

TEST_F(SetCanvasBoundsTest, AskedCutOutHeightIsUsed) {
    // A height other than the default 80 shows that the value comes from the activity: 2340 - 120
    // = 2220.
    activity->SetNotch(true, 120);
    SetCanvasBounds* bounds = Make();
    Frames(1);
    EXPECT_TRUE(bounds->hasNotch);
    EXPECT_EQ(bounds->lastSafeArea, Rect(0, 0, 1080, 2220));
}

namespace {

// Override sorting is switched on just for a canvas with a parent, so a nested canvas starts with
// a layer and order of its own that a test can see being replaced.
engine::Canvas* MakeCanvas(const char* layer, int order, engine::Transform* parent = nullptr) {
    GameObject* go = GameObject::CreateUI("canvas", parent);
    auto* canvas = go->AddComponent<engine::Canvas>();
    canvas->SetSortingLayerName(layer);
    canvas->SetSortingOrder(order);
    if (parent) canvas->SetOverrideSorting(true);
    return canvas;
}

// The order of -7 marks a renderer that nothing has touched, as no test expects a component to
// write it. The active state is set last, after both components are in place.
engine::ParticleSystemRenderer* MakeEffect(engine::Transform* parent, bool active = true) {
    GameObject* go = GameObject::Create("effect", parent);
    go->AddComponent<engine::ParticleSystem>();
    auto* renderer = go->AddComponent<engine::ParticleSystemRenderer>();
    renderer->SetSortingOrder(-7);
    go->SetActive(active);
    return renderer;
}

}  // namespace

class CanvasAutoSetTest : public testsupport::EngineTest {};

TEST_F(CanvasAutoSetTest, CopiesTheCanvasAboveAndDoesNothingWithoutACanvasOfItsOwn) {
    engine::Canvas* root = MakeCanvas("Popup", 5);
    for (bool add : {false, true}) {
        engine::Canvas* nested = MakeCanvas("Default", 0, root->transform());
        // `NeedAdd` is set after the component is added and still takes effect, because the values
        // are read after the next frame. From a parent order of 5 the nested canvas gets 5 without
        // it and 6 with it.
        nested->gameObject()->AddComponent<CanvasAutoSet>()->NeedAdd = add;
        Frames(1);
        EXPECT_EQ(nested->ownSortingLayerName(), "Popup");
        EXPECT_EQ(nested->ownSortingOrder(), add ? 6 : 5);
    }
    GameObject* plain = GameObject::CreateUI("plain", root->transform());
    plain->AddComponent<CanvasAutoSet>()->NeedAdd = true;
    Frames(1);
    // An object with no canvas of its own must not pass the increment on to the canvas above,
    // which therefore stays at 5.
    EXPECT_EQ(root->sortingOrder(), 5);
}

class ParticleSystemDepthTest : public testsupport::EngineTest {};

TEST_F(ParticleSystemDepthTest, EveryEnableSetsTheLayerAndOrder) {
    // The effect starts inactive so that layer and order can be filled in before the first enable,
    // which applies them without waiting for a frame.
    engine::ParticleSystemRenderer* renderer = MakeEffect(nullptr, false);
    auto* depth = renderer->gameObject()->AddComponent<ParticleSystemDepth>();
    depth->layer = ESortingLayer::MessageBox;
    depth->sortingOrder = 12;
    renderer->gameObject()->SetActive(true);
    EXPECT_EQ(renderer->sortingLayerName(), "MessageBox");
    EXPECT_EQ(renderer->sortingOrder(), 12);
    // Overwrites the order so that the second enable has something to restore; without this, the
    // final check would pass even if nothing were written again.
    renderer->SetSortingOrder(0);
    depth->SetEnabled(false);
    depth->SetEnabled(true);
    EXPECT_EQ(renderer->sortingOrder(), 12);
}

class ParticleSystemDepthAutoTest : public testsupport::EngineTest {};

// The canvas order 3 becomes 4 on both the active renderer and the sorting group. The inactive
// effect keeps the Default layer and -7, which shows that it was skipped.
TEST_F(ParticleSystemDepthAutoTest, ActiveDescendantsGoOneAboveTheCanvasAtStart) {
    engine::Canvas* canvas = MakeCanvas("Common", 3);
    GameObject* fx = GameObject::Create("fx", canvas->transform());
    engine::ParticleSystemRenderer* shown = MakeEffect(fx->transform());
    engine::ParticleSystemRenderer* hidden = MakeEffect(fx->transform(), false);
    auto* group = GameObject::Create("group", fx->transform())->AddComponent<engine::SortingGroup>();
    fx->AddComponent<ParticleSystemDepthAuto>();
    Frames(1);
    EXPECT_EQ(shown->sortingLayerName(), "Common");
    EXPECT_EQ(shown->sortingOrder(), 4);
    EXPECT_EQ(group->sortingLayerName(), "Common");
    EXPECT_EQ(group->sortingOrder(), 4);
    EXPECT_EQ(hidden->sortingLayerName(), "Default");
    EXPECT_EQ(hidden->sortingOrder(), -7);
}

class UIParticleDepthTest : public testsupport::EngineTest {};

// No frame is run here: adding the component or activating its object must apply the order at
// once. The canvas orders 2 and 9 give 3 and 10, while the disabled renderer keeps its marker
// under both canvases.
TEST_F(UIParticleDepthTest, SkipsDisabledRenderersAndReappliesUnderANewCanvas) {
    engine::Canvas* first = MakeCanvas("SubWindow", 2);
    engine::Canvas* second = MakeCanvas("Guide", 9);
    GameObject* fx = GameObject::Create("fx", first->transform());
    engine::ParticleSystemRenderer* on = MakeEffect(fx->transform());
    engine::ParticleSystemRenderer* off = MakeEffect(fx->transform());
    off->SetEnabled(false);
    fx->AddComponent<UIParticleDepth>();
    EXPECT_EQ(on->sortingLayerName(), "SubWindow");
    EXPECT_EQ(on->sortingOrder(), 3);
    EXPECT_EQ(off->sortingOrder(), -7);

    // The effect is moved while inactive, so enabling it again is the step that must find the new
    // canvas.
    fx->SetActive(false);
    fx->transform()->SetParent(second->transform());
    fx->SetActive(true);
    EXPECT_EQ(on->sortingLayerName(), "Guide");
    EXPECT_EQ(on->sortingOrder(), 10);
    EXPECT_EQ(off->sortingLayerName(), "Default");
}
