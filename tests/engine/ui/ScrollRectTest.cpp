#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "support/PointerInput.h"
#include "support/ScrollViewScene.h"
#include "support/TestSupport.h"

using engine::GameObject;
using engine::Vector2;
namespace e = engine;

// A 400 x 400 view in the middle of the 1080 x 1920 overlay canvas (its centre at the screen point 540, 960),
// with content hung from its top-left corner.
class ScrollRect : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        const testsupport::ScrollViewScene scene = testsupport::MakeScrollView({400, 400});
        scroll = scene.scroll;
        content = scene.content;
        content->SetAnchorMin({0, 1});
        content->SetAnchorMax({0, 1});
        content->SetPivot({0, 1});
        content->SetSizeDelta({400, 2000});
        scroll->SetHorizontal(false);
        scroll->onValueChanged.Add([this](Vector2) { ++changes; });
        Frames(1);
    }
    float y() const { return content->anchoredPosition().y; }
    // A drag from the view's centre, `steps` frames of `step` pixels each, then held still for `hold` frames.
    static void Drag(Vector2 step, int steps, bool release = true, int hold = 0) {
        Vector2 p{540, 960};
        testsupport::PointerPress(p);
        for (int i = 0; i < steps; ++i) {
            p = {p.x + step.x, p.y + step.y};
            testsupport::PointerMoveTo(p);
        }
        for (int i = 0; i < hold; ++i) testsupport::PointerMoveTo(p);
        if (release) testsupport::PointerRelease(p);
    }
    e::ScrollRect* scroll = nullptr;
    e::RectTransform* content = nullptr;
    int changes = 0;
};

// Speed after release falls by decelerationRate per second of unscaled time, also with the game paused.
TEST_F(ScrollRect, FlingDecaysByTheDecelerationRateAndStops) {
    for (float timeScale : {1.0f, 0.0f}) {
        SCOPED_TRACE(timeScale);
        content->SetAnchoredPosition({0, 0});
        scroll->StopMovement();
        e::Time::SetTimeScale(timeScale);
        Drag({0, 10}, 12);
        const float v0 = scroll->velocity().y;
        ASSERT_GT(v0, 100.0f);
        const float before = y();
        Frames(1);
        const float dt = e::Time::unscaledDeltaTime();
        EXPECT_NEAR(scroll->velocity().y, v0 * std::pow(0.135f, dt), 0.01f * v0);
        EXPECT_NEAR(y() - before, scroll->velocity().y * dt, 0.01f);
        Frames(600);
        EXPECT_EQ(scroll->velocity().y, 0.0f);
        const float rest = y();
        EXPECT_GT(rest, 120.0f);  // dragged 120 px and carried on
        Frames(5);
        EXPECT_EQ(y(), rest);
    }
    e::Time::SetTimeScale(1.0f);
}

// Pulled past the top: clamped content stops at the end; elastic content follows less than the pointer and
// springs back after the release. The same at the bottom end.
TEST_F(ScrollRect, ClampedStopsAtTheEndsAndElasticSpringsBack) {
    struct Case {
        e::ScrollRect::MovementType type;
        float start, pull, end;  // start position, pointer pull per frame (10 frames), the end it meets
    } cases[] = {
        {e::ScrollRect::MovementType::Clamped, 0, -10, 0},
        {e::ScrollRect::MovementType::Clamped, 1600, 10, 1600},
        {e::ScrollRect::MovementType::Elastic, 0, -10, 0},
        {e::ScrollRect::MovementType::Elastic, 1600, 10, 1600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start + c.pull);
        scroll->SetMovementType(c.type);
        content->SetAnchoredPosition({0, c.start});
        scroll->StopMovement();
        Frames(1);
        Drag({0, c.pull}, 10, false);
        const float past = (y() - c.end) * (c.pull > 0 ? 1.0f : -1.0f);
        if (c.type == e::ScrollRect::MovementType::Clamped) {
            EXPECT_FLOAT_EQ(y(), c.end);
        } else {
            EXPECT_GT(past, 5.0f);
            EXPECT_LT(past, 100.0f);  // less than the 100 px pulled
        }
        testsupport::PointerRelease({540, 960 + 10 * c.pull});
        Frames(120);
        EXPECT_NEAR(y(), c.end, 0.5f);
        EXPECT_EQ(scroll->velocity().y, 0.0f);
    }
}

TEST_F(ScrollRect, NormalizedPositionMapsBothAxes) {
    scroll->SetHorizontal(true);
    content->SetSizeDelta({1000, 1400});  // 600 and 1000 hidden
    struct Case {
        Vector2 anchored, normalized;
    } cases[] = {
        {{0, 0}, {0, 1}},           // left end and top shown
        {{-600, 1000}, {1, 0}},     // right end and bottom
        {{-150, 250}, {0.25f, 0.75f}},
    };
    for (const Case& c : cases) {
        content->SetAnchoredPosition(c.anchored);
        EXPECT_NEAR(scroll->horizontalNormalizedPosition(), c.normalized.x, 1e-4f);
        EXPECT_NEAR(scroll->verticalNormalizedPosition(), c.normalized.y, 1e-4f);
        content->SetAnchoredPosition({123, 456});
        scroll->SetNormalizedPosition(c.normalized);
        EXPECT_NEAR(content->anchoredPosition().x, c.anchored.x, 0.02f);
        EXPECT_NEAR(content->anchoredPosition().y, c.anchored.y, 0.02f);
    }
    // Content smaller than the viewport: which side it sticks out of.
    content->SetSizeDelta({200, 200});
    content->SetAnchoredPosition({0, 0});
    EXPECT_EQ(scroll->normalizedPosition(), Vector2(0, 0));
    content->SetAnchoredPosition({-50, 50});
    EXPECT_EQ(scroll->normalizedPosition(), Vector2(1, 0));
}

TEST_F(ScrollRect, ValueChangedOncePerFrameInWhichTheContentMoved) {
    changes = 0;
    Frames(3);
    EXPECT_EQ(changes, 0) << "nothing moved";
    content->SetAnchoredPosition({0, 10});
    content->SetAnchoredPosition({0, 20});
    Frames(1);
    EXPECT_EQ(changes, 1) << "two moves by code in one frame";
    scroll->SetVerticalNormalizedPosition(0.5f);
    Frames(2);
    EXPECT_EQ(changes, 2);
    content->SetSizeDelta({400, 2100});
    Frames(1);
    EXPECT_EQ(changes, 3) << "a resize counts too";
    Drag({0, 10}, 5);
    const int afterDrag = changes;
    EXPECT_GE(afterDrag, 3 + 5);
    Frames(600);
    const int settled = changes;
    Frames(3);
    EXPECT_EQ(changes, settled);
}

TEST_F(ScrollRect, WrittenVelocityAndTheWheelMoveTheContent) {
    content->SetAnchoredPosition({0, 100});
    Frames(1);
    scroll->SetVelocity({0, 300});
    Frames(1);
    const float dt = e::Time::unscaledDeltaTime();
    EXPECT_NEAR(y(), 100 + 300 * std::pow(0.135f, dt) * dt, 0.01f);
    scroll->StopMovement();
    const float before = y();
    scroll->SetScrollSensitivity(20);
    e::Input::FeedMousePosition({540, 960});
    e::Input::FeedScroll({0, -1});  // wheel down: the content moves up, showing what is below
    Frames(1);
    EXPECT_FLOAT_EQ(y(), before + 20);
}
