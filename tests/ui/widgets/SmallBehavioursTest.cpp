/*
 * Steps small UI behaviours through engine frames and checks the positions, angles and tweens they
 * produce. The fixtures run one frame after wiring the fields, so that a component has started
 * before a test acts on it. Time-driven behaviours are sampled at chosen frames or tracked over
 * many, while the drag handlers are called directly with hand-made pointer events. Checks on the
 * number of active tweens look at a count kept by the engine, not by the component under test.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Loop.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "support/TestSupport.h"
#include "ui/widgets/SmallBehaviours.h"

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

namespace {

RectTransform* Rect(GameObject* go) { return go->GetComponent<RectTransform>(); }

// The world y angle of a face in 0 .. 360.
float Yaw(const engine::Ref<GameObject>& face) {
    // fmod keeps the sign of its first argument, so 360 is added first: -90 becomes 270, and 0
    // becomes 360 and then 0 again.
    return std::fmod(face->transform()->eulerAngles().y + 360.0f, 360.0f);
}

GameObject* Canvas() {
    GameObject* go = GameObject::CreateUI("canvas");
    go->AddComponent<engine::Canvas>();
    return go;
}

}  // namespace

// A card with two faces under it. A face at yaw 0 is seen flat, one at 90 is edge-on and so
// invisible.
class CardTurnOverTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        card = GameObject::CreateUI("card")->AddComponent<CardTurnOver>();
        card->mFront = GameObject::CreateUI("front", card->transform());
        card->mBack = GameObject::CreateUI("back", card->transform());
        Frames(1);
    }
    CardTurnOver* card = nullptr;
};

TEST_F(CardTurnOverTest, StartShowsTheChosenFaceAndAFlipTurnsOneFaceAfterTheOther) {
    EXPECT_NEAR(Yaw(card->mFront), 0.0f, 0.01f);
    EXPECT_NEAR(Yaw(card->mBack), 90.0f, 0.01f);
    // The halves run in sequence, the front from 0 to 90 and then the back from 90 to 0, so the
    // two faces are not seen together.
    card->StartBack();
    EXPECT_TRUE(card->isActive);
    Frames(10);  // the front turns away while the back stays edge-on
    EXPECT_GT(Yaw(card->mFront), 5.0f);
    EXPECT_LT(Yaw(card->mFront), 89.0f);
    EXPECT_NEAR(Yaw(card->mBack), 90.0f, 0.01f);
    Frames(30);
    EXPECT_NEAR(Yaw(card->mFront), 90.0f, 0.01f);
    EXPECT_NEAR(Yaw(card->mBack), 0.0f, 0.01f);
    EXPECT_FALSE(card->isActive);
    // The state still reads Front although the back is now showing, so it does not record the
    // visible face after a flip.
    EXPECT_EQ(card->mCardState, CardState::Front);
}

TEST_F(CardTurnOverTest, ASecondAskIsIgnoredInTheFirstHalfAndStartsANewFlipInTheSecond) {
    card->StartBack();
    Frames(5);
    card->StartBack();
    // One tween means that the second call neither restarted the turn nor added another to it.
    EXPECT_EQ(engine::Tween::ActiveCount(), 1);
    Frames(15);  // the second half has begun
    // isActive covers the first half alone. It is what makes a new request ignored, so once it
    // drops a flip can start while the old one is still finishing.
    EXPECT_FALSE(card->isActive);
    card->StartFront();
    EXPECT_TRUE(card->isActive);
    EXPECT_EQ(engine::Tween::ActiveCount(), 2);  // the back still turns in while it turns away again
}

// A frame 100 wide around content 80 wide, which therefore fits and rests at x = 7. That x differs
// from 0 so that a return to the rest position can be told from a reset to the origin.
class ComMarqueeTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* frame = GameObject::CreateUI("frame", Canvas()->transform());
        Rect(frame)->SetSizeDelta({100, 40});
        GameObject* label = GameObject::CreateUI("label", frame->transform());
        content = label->AddComponent<engine::Image>();
        Rect(label)->SetSizeDelta({80, 40});
        Rect(label)->SetAnchoredPosition({7, 0});
        marquee = frame->AddComponent<ComMarquee>();
        marquee->graphic = content;
        marquee->speed = 2.0f;
        marquee->padding = 10.0f;
        Frames(1);
    }
    void Resize(float width) {
        Rect(content->gameObject())->SetSizeDelta({width, 40});
        // Marking the vertices dirty is how the marquee hears of the new size. The tests read
        // needMove and maxDelta right after this without running a frame, so the reaction has to
        // happen inside the call.
        content->SetVerticesDirty();
    }
    float X() const { return content->rectTransform()->anchoredPosition().x; }
    engine::Image* content = nullptr;
    ComMarquee* marquee = nullptr;
};

TEST_F(ComMarqueeTest, NarrowContentRestsAtItsPositionAlsoAfterGrowingAndShrinking) {
    EXPECT_FALSE(marquee->needMove);
    Frames(30);
    EXPECT_FLOAT_EQ(X(), 7.0f);
    Resize(160);
    Frames(10);
    EXPECT_LT(X(), 7.0f);
    Resize(60);
    EXPECT_FALSE(marquee->needMove);
    Frames(10);
    EXPECT_FLOAT_EQ(X(), 7.0f);
    // maxDelta is the content width minus the frame width, 60 - 100 = -40, and a value that is not
    // positive means there is nothing to scroll.
    EXPECT_FLOAT_EQ(marquee->maxDelta, -40.0f);
}

TEST_F(ComMarqueeTest, BouncesBetweenItsLimitsAndGoesOnWithANewWidth) {
    Resize(160);  // maxDelta 60; pivot 0.5: limits -40 and 40
    float lowest = X(), highest = X();
    for (int i = 0; i < 120; ++i) {
        Frames(1);
        lowest = std::min(lowest, X());
        highest = std::max(highest, X());
    }
    // The limit is half of maxDelta plus the padding: 60 / 2 + 10 = 40. The tolerance around 41
    // accepts about 40 to 42, so a turn may overshoot by as much as the speed of 2 but must not
    // fall short.
    EXPECT_NEAR(lowest, -41.0f, 1.01f);
    EXPECT_NEAR(highest, 41.0f, 1.01f);

    const float before = X();
    Resize(360);  // maxDelta 260: limits -140 and 140
    // A new width changes the limits but not the current position; the content travels on from
    // where it is.
    EXPECT_FLOAT_EQ(X(), before);  // no jump back
    EXPECT_FLOAT_EQ(marquee->maxDelta, 260.0f);
    for (int i = 0; i < 400; ++i) {
        Frames(1);
        lowest = std::min(lowest, X());
    }
    EXPECT_NEAR(lowest, -141.0f, 1.01f);
}

class RotateItemTest : public testsupport::EngineTest {};

// The amount is per frame and not per second, so one second turns the item by 60 degrees at 60 fps
// and by 30 degrees at 30 fps.
TEST_F(RotateItemTest, TurnsByItsAmountEveryFrameWhateverTheFrameTime) {
    for (int fps : {60, 30}) {
        auto* item = GameObject::Create("item")->AddComponent<RotateItem>();
        item->displayNode = item->transform();
        item->rotateAdd = {0, 0, 1};
        engine::Loop::StepWithDelta(1.0 / fps);  // starts it
        // Read after the starting step, so that whatever that step turned is left out of the
        // difference.
        const float start = item->transform()->eulerAngles().z;
        for (int i = 0; i < fps; ++i) engine::Loop::StepWithDelta(1.0 / fps);  // one second
        EXPECT_NEAR(item->transform()->eulerAngles().z - start, static_cast<float>(fps), 0.05f) << fps << " fps";
        engine::Object::DestroyImmediate(item->gameObject());
    }
}

class ShinningHelperTest : public testsupport::EngineTest {};

TEST_F(ShinningHelperTest, EachImagePulsesWithItsOwnDelayAndDurationAlphaAndScaleInStep) {
    // A fixed seed makes the random delays repeatable, which the check that two of them differ
    // relies on.
    engine::Random::InitState(1234);
    auto* helper = GameObject::CreateUI("stars")->AddComponent<ShinningHelper>();
    helper->minShinningDuration = 0.5f;
    helper->maxShinningDuration = 1.5f;
    for (int i = 0; i < 4; ++i)
        helper->shinningObjs.push_back(GameObject::CreateUI("star", helper->transform())->AddComponent<engine::Image>());
    Frames(1);
    ASSERT_EQ(helper->randomShinningDelay.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_GE(helper->randomShinningDelay[i], 0.0f);
        EXPECT_LE(helper->randomShinningDelay[i], 2.0f);
        EXPECT_GE(helper->shinningDurations[i], 0.5f);
        EXPECT_LE(helper->shinningDurations[i], 1.5f);
    }
    EXPECT_NE(helper->randomShinningDelay[0], helper->randomShinningDelay[1]);
    // Two tweens for each of the four images, one for alpha and one for scale.
    EXPECT_EQ(engine::Tween::ActiveCount(), 8);
    // 240 frames are 4 seconds, longer than the largest delay of 2 plus the longest duration of
    // 1.5, so the checks cover the waiting time as well as the pulse.
    for (int frame = 0; frame < 240; ++frame) {
        Frames(1);
        for (const auto& star : helper->shinningObjs) {
            EXPECT_NEAR(star->alpha(), star->transform()->localScale().x, 1e-4f);
            EXPECT_GE(star->alpha(), 0.0f);
            EXPECT_LE(star->alpha(), 1.0f);
        }
    }
    EXPECT_EQ(engine::Tween::ActiveCount(), 8);  // endless
}

class AutoDragTest : public testsupport::EngineTest {};

TEST_F(AutoDragTest, ReleaseKeepsTheBoxInsideTheArea) {
    GameObject* area = GameObject::CreateUI("area", Canvas()->transform());
    Rect(area)->SetSizeDelta({800, 400});
    GameObject* button = GameObject::CreateUI("button", area->transform());
    // Anchored to the top right corner of the area, so positions inside it are negative on both
    // axes.
    Rect(button)->SetAnchorMin({1, 1});
    Rect(button)->SetAnchorMax({1, 1});
    auto* drag = button->AddComponent<AutoDrag>();
    drag->MaxSizeTransform = Rect(area);
    drag->selfSize = Rect(button);
    Frames(1);
    // The expected numbers need a box of 100 x 100 with a central pivot. Its centre must stay 50
    // from each edge of the 800 x 400 area, which allows x from -750 to -50 and y from -350 to
    // -50. Each axis is corrected by itself: (10, -500) goes to (-50, -350).
    struct Case {
        Vector2 released, ends;
    } cases[] = {
        {{10, -500}, {-50, -350}},
        {{-400, -200}, {-400, -200}},  // inside: untouched
        {{-900, 30}, {-750, -50}},
    };
    engine::PointerEventData data;
    for (const Case& c : cases) {
        drag->OnBeginDrag(data);
        EXPECT_TRUE(drag->isDraging);
        // Stands in for the drag itself: the position is set by hand, and the correction happens
        // on release.
        Rect(button)->SetAnchoredPosition(c.released);
        drag->OnEndDrag(data);
        EXPECT_FALSE(drag->isDraging);
        EXPECT_EQ(Rect(button)->anchoredPosition(), c.ends);
    }
}

TEST_F(AutoDragTest, DragPutsThePivotUnderTheFinger) {
    GameObject* button = GameObject::CreateUI("button", Canvas()->transform());
    auto* drag = button->AddComponent<AutoDrag>();
    Frames(1);
    engine::PointerEventData data;
    data.position = {300, 700};
    // Called without a begin event, so OnDrag must not depend on anything that OnBeginDrag
    // prepares.
    drag->OnDrag(data);
    EXPECT_NEAR(button->transform()->position().x, 300.0f, 0.01f);
    EXPECT_NEAR(button->transform()->position().y, 700.0f, 0.01f);
    drag->OnEndDrag(data);  // no area: no correction
    EXPECT_NEAR(button->transform()->position().x, 300.0f, 0.01f);
}

class UIDragByTuvimTest : public testsupport::EngineTest {};

TEST_F(UIDragByTuvimTest, PivotSnapsToTheFingerUnlessPrecisionKeepsTheGrabOffset) {
    // The grab is 20 right of and 20 below the pivot. With precision that offset is kept, so a
    // finger at (620, 380) puts the pivot at (600, 400); without it the pivot jumps to the finger
    // as soon as the drag begins.
    for (bool precise : {false, true}) {
        GameObject* box = GameObject::CreateUI("box", Canvas()->transform());
        auto* drag = box->AddComponent<UIDragByTuvim>();
        drag->m_isPrecision = precise;
        Frames(1);
        box->transform()->SetPosition({500, 500, 0});
        engine::PointerEventData data;
        data.position = {520, 480};
        drag->OnBeginDrag(data);
        const Vector3 atGrab = box->transform()->position();
        EXPECT_NEAR(atGrab.x, precise ? 500.0f : 520.0f, 0.01f);
        EXPECT_NEAR(atGrab.y, precise ? 500.0f : 480.0f, 0.01f);
        data.position = {620, 380};
        drag->OnDrag(data);
        EXPECT_NEAR(box->transform()->position().x, precise ? 600.0f : 620.0f, 0.01f);
        EXPECT_NEAR(box->transform()->position().y, precise ? 400.0f : 380.0f, 0.01f);
    }
}
