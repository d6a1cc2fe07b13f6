/*
 * Runs the one-call tweens for transforms, UI components and shakes, and checks the properties
 * they write after a known number of frames. A frame lasts 1/60 s, so 30 frames are half of a
 * one-second tween; many tests set a linear ease so that the expected value is the plain midpoint.
 * A fresh object and its transform are made for each test, and several tests run a frame more than
 * the duration needs, so that rounding can't leave the tween just short of its end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/core/Random.h"
#include "engine/ui/Slider.h"
#include "engine/tween/TweenShortcuts.h"
#include "support/TestSupport.h"

namespace e = engine;
using engine::Color;
using engine::Ease;
using engine::GameObject;
using engine::LoopType;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

class TweenShortcuts : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        go = GameObject::Create("go");
        tr = go->transform();
    }
    GameObject* go = nullptr;
    e::Transform* tr = nullptr;
};

TEST_F(TweenShortcuts, ScaleAndMovesChangeOnlyTheirPart) {
    tr->SetLocalPosition({1, 2, 3});
    e::DOScale(tr, 3.0f, 1).SetEase(Ease::Linear);
    e::DOMoveX(tr, 5, 1).SetEase(Ease::Linear);
    e::DOLocalMoveZ(tr, 7, 1).SetEase(Ease::Linear);
    // Half-way: scale 1 to 3 gives 2, x from 1 to 5 gives 3, z from 3 to 7 gives 5. y is compared
    // exactly, since none of the three tweens may write it.
    Frames(30);
    EXPECT_NEAR(tr->localScale().x, 2.0f, 1e-3f);
    Vector3 p = tr->localPosition();
    EXPECT_NEAR(p.x, 3.0f, 1e-3f);
    EXPECT_EQ(p.y, 2.0f);
    EXPECT_NEAR(p.z, 5.0f, 1e-3f);
    Frames(30);
    EXPECT_EQ(tr->localScale(), Vector3(3, 3, 3));
    EXPECT_EQ(tr->position(), Vector3(5, 2, 7));
}

TEST_F(TweenShortcuts, WorldMovesUnderAParent) {
    GameObject* parent = GameObject::Create("parent");
    parent->transform()->SetPosition({10, 0, 0});
    parent->transform()->SetLocalScale({2, 2, 2});
    tr->SetParent(parent->transform(), false);
    e::DOMove(tr, {0, 4, 0}, 1);
    e::DOMoveZ(tr, 2, 1);
    // The parent's offset and scale must be undone: world (0, 4, 2) is local (-5, 2, 1). DOMove
    // also heads for z = 0, but z ends at 2 because the z tween, made later, has the last word.
    Frames(61);
    EXPECT_EQ(tr->position(), Vector3(0, 4, 2));
}

TEST_F(TweenShortcuts, AShortcutStartsFromTheCurrentValueAndOutBackOvershoots) {
    // A shortcut starts from the value the object has when the tween starts; setting the start first
    // snaps it there.
    tr->SetLocalScale({0.8f, 0.8f, 0.8f});
    e::DOScale(tr, 0.0f, 1).SetEase(Ease::Linear);  // from the current scale
    Frames(30);
    EXPECT_NEAR(tr->localScale().x, 0.4f, 1e-3f);

    GameObject* other = GameObject::Create("other");
    other->transform()->SetLocalScale(Vector3::zero());  // snapped start
    e::DOScale(other->transform(), 1.0f, 1).SetEase(Ease::OutBack, 1.1f);
    // One frame of this curve gives about 0.07. A tween that had taken the default scale of 1 as
    // its start would still be near 1.
    Frames(1);
    EXPECT_LT(other->transform()->localScale().x, 0.1f);
    float peak = 0;
    // With an overshoot of 1.1 the peak is about 1.045, so the largest value is collected frame by
    // frame; afterwards the scale must be exactly 1.
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        peak = std::max(peak, other->transform()->localScale().x);
    }
    EXPECT_GT(peak, 1.0f);  // out-back passes the end
    EXPECT_EQ(other->transform()->localScale().x, 1.0f);
}

TEST_F(TweenShortcuts, YoyoOffsetAroundTheStart) {
    // At x = 2 with an offset of 1: put at 3, then back and forth between 3 and 1 without end.
    tr->SetPosition({2, 0, 0});
    tr->SetPosition({tr->position().x + 1, 0, 0});
    // The end is absolute, 2 - 1 = 1, while the start is the 3 written just above. One swing takes
    // 0.5 s, or 30 frames.
    e::Tween t = e::DOMoveX(tr, 2 - 1.0f, 0.5f).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::InOutQuad);
    EXPECT_EQ(tr->position().x, 3.0f);
    float lo = 10, hi = -10;
    for (int i = 0; i < 240; ++i) {
        Frames(1);
        lo = std::min(lo, tr->position().x);
        hi = std::max(hi, tr->position().x);
    }
    EXPECT_NEAR(lo, 1.0f, 1e-3f);
    EXPECT_NEAR(hi, 3.0f, 1e-3f);
    EXPECT_TRUE(t.IsActive());
    EXPECT_NEAR(tr->position().x, 3.0f, 1e-3f);  // 4 s = 8 half-swings: back at the start
}

TEST_F(TweenShortcuts, RotationsTakeTheShortWayOrTheLongOne) {
    tr->SetEulerAngles({0, 350, 0});
    // From 350 to 10 is 20 degrees forwards or 340 backwards; the default mode takes the 20, so
    // half-way is 0.
    e::DORotate(tr, {0, 10, 0}, 1).SetEase(Ease::Linear);
    Frames(30);
    EXPECT_NEAR(tr->eulerAngles().y, 0.0f, 0.01f);  // through 0, not through 180
    Frames(31);
    EXPECT_NEAR(tr->eulerAngles().y, 10.0f, 0.01f);

    GameObject* spinner = GameObject::Create("spinner");
    std::vector<float> ys;
    // 720 degrees is the same orientation as 0, so a shortest-way rotation would not move at all.
    // FastBeyond360 keeps the full angle.
    e::DOLocalRotate(spinner->transform(), {0, 0, 720}, 1, e::RotateMode::FastBeyond360)
        .SetEase(Ease::Linear)
        .OnUpdate([&] { ys.push_back(spinner->transform()->localEulerAngles().z); });
    Frames(15);
    EXPECT_NEAR(spinner->transform()->localEulerAngles().z, 180.0f, 0.05f);  // a quarter of two turns
    // The whole tween turns two full turns: the angle seen each frame, unwrapped, adds up to 720.
    Frames(50);
    ASSERT_GE(ys.size(), 60u);
    float turned = ys.front();
    // Linear steps are 720 / 60 = 12 degrees. Adding 360 before fmod keeps a step positive across
    // the wrap: from 348 to 0 is -348 + 360 = 12. The first sample stands for the step from 0.
    for (size_t i = 1; i < ys.size(); ++i) turned += std::fmod(ys[i] - ys[i - 1] + 360.0f, 360.0f);
    EXPECT_NEAR(turned, 720.0f, 0.5f);
}

TEST_F(TweenShortcuts, GraphicColourFadeFillAndSliderValue) {
    GameObject* ui = GameObject::CreateUI("ui");
    auto* img = ui->AddComponent<e::Image>();
    img->SetColor(Color(1, 0, 0, 1));
    auto* group = ui->AddComponent<e::CanvasGroup>();
    auto* slider = ui->AddComponent<e::Slider>();
    std::vector<float> values;
    // Collects what the slider reports, to show that a tweened value goes through its change
    // event: 30 frames, 30 calls.
    slider->onValueChanged().Add([&](float v) { values.push_back(v); });
    e::DOFade(img, 0.0f, 1).SetEase(Ease::Linear);
    e::DOFade(group, 0.5f, 1).SetEase(Ease::Linear);
    e::DOFillAmount(img, 0.0f, 1).SetEase(Ease::Linear);
    e::DOValue(slider, 1.0f, 1).SetEase(Ease::Linear);
    Frames(30);
    EXPECT_NEAR(img->color().a, 0.5f, 1e-3f);
    EXPECT_EQ(img->color().r, 1.0f);  // only the alpha moves
    EXPECT_NEAR(group->alpha(), 0.75f, 1e-3f);
    EXPECT_NEAR(img->fillAmount(), 0.5f, 1e-3f);
    EXPECT_NEAR(slider->value(), 0.5f, 1e-3f);
    EXPECT_EQ(values.size(), 30u);
    // The fade still has half a second to run towards alpha 0, so two tweens now write the alpha.
    // The expected alpha of 1 requires the later colour tween to prevail.
    e::DOColor(img, Color(0, 0, 1, 1), 0.5f).SetEase(Ease::Linear);
    Frames(31);
    EXPECT_EQ(img->color(), Color(0, 0, 1, 1));
}

TEST_F(TweenShortcuts, AnchoredPositionsAndLinkKillOnDestroy) {
    GameObject* canvas = GameObject::CreateUI("canvas");
    GameObject* panel = GameObject::CreateUI("panel", canvas->transform());
    e::RectTransform* rt = panel->rectTransform();
    rt->SetAnchoredPosition({0, 0});
    // Both tweens have the panel's transform as their target, set by the shortcut itself, but this
    // one is also linked to the panel. The difference shows in how they end: one warning is
    // expected, not two.
    e::Tween y = e::DOAnchorPosY(rt, 100, 1).SetEase(Ease::Linear).SetLink(panel);
    e::Tween x = e::DOAnchorPosX(rt, 50, 1).SetEase(Ease::Linear);
    Frames(30);
    EXPECT_NEAR(rt->anchoredPosition().x, 25.0f, 1e-3f);
    EXPECT_NEAR(rt->anchoredPosition().y, 50.0f, 1e-3f);
    // Destruction takes effect at the end of a frame, so a second frame gives the tweens the
    // chance to notice it.
    e::Object::Destroy(panel);
    Frames(2);
    EXPECT_FALSE(y.IsActive());  // linked: killed quietly
    EXPECT_FALSE(x.IsActive());  // not linked: its target is gone too, so it is killed (with a warning)
    EXPECT_EQ(mLog.Count("target was destroyed"), 1);
}

TEST_F(TweenShortcuts, SnappingRoundsToWholeUnits) {
    e::DOMove(tr, {10, 0, 0}, 1, true).SetEase(Ease::Linear);
    Frames(7);  // 1.1666
    EXPECT_EQ(tr->position().x, 1.0f);
    GameObject* ui = GameObject::CreateUI("ui");
    e::DOAnchorPos(ui->rectTransform(), {10, 10}, 1, true).SetEase(Ease::Linear);
    // 10 x 10 / 60 = 1.67 becomes 2, which shows rounding to the nearest unit; the 1.17 above
    // would look the same if it were cut off.
    Frames(10);
    EXPECT_EQ(ui->rectTransform()->anchoredPosition(), Vector2(2, 2));
}

TEST_F(TweenShortcuts, KillByTargetWithAndWithoutCompleting) {
    e::DOScale(tr, 2.0f, 1);
    e::DOLocalMoveX(tr, 4, 1);
    Frames(10);
    // The second argument completes the tweens before killing them, so both properties jump to
    // their ends. The result is the number of tweens killed.
    EXPECT_EQ(e::DOKill(tr, true), 2);
    EXPECT_EQ(tr->localScale(), Vector3(2, 2, 2));
    EXPECT_EQ(tr->localPosition().x, 4.0f);
    e::DOLocalMoveX(tr, 0, 1);
    Frames(30);
    float at = tr->localPosition().x;
    // Without completing, the position stays where the tween left it, and a further kill finds
    // nothing.
    EXPECT_EQ(e::DOKill(tr), 1);
    Frames(10);
    EXPECT_EQ(tr->localPosition().x, at);
    EXPECT_EQ(e::DOKill(tr), 0);
}

TEST_F(TweenShortcuts, ShakesAreSeededStayWithinStrengthAndReturnHome) {
    // Seeds the generator, puts the object back home and records a whole shake. The 0.5 s take 30
    // frames; the 31st makes sure that the shake is over before the next run resets the position.
    auto run = [this](int seed) {
        e::Random::InitState(seed);
        tr->SetLocalPosition({5, 5, 5});
        std::vector<Vector3> path;
        e::DOShakePosition(tr, 0.5f, Vector3(0.3f, 0.3f, 0), 10, 90, false, true)
            .OnUpdate([&] { path.push_back(tr->localPosition()); });
        Frames(31);
        return path;
    };
    auto a = run(7);
    auto b = run(7);
    auto c = run(8);
    ASSERT_EQ(a.size(), 30u);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    bool moved = false;
    for (const Vector3& p : a) {
        EXPECT_LE(std::abs(p.x - 5), 0.3f + 1e-4f);
        EXPECT_EQ(p.z, 5.0f);  // no strength on z
        moved |= (p - Vector3(5, 5, 5)).magnitude() > 0.01f;
    }
    EXPECT_TRUE(moved);
    EXPECT_EQ(tr->localPosition(), Vector3(5, 5, 5));
}

TEST_F(TweenShortcuts, RotationShakesTurnWithinStrengthAboutTheStartAndReturnToIt) {
    const Quaternion start = Quaternion::Euler(0, 0, 40);
    // Takes seed and strength, and resets both position and rotation, so that runs differ by
    // nothing but their arguments. 0.3 s are 18 frames, plus one.
    auto run = [&](int seed, Vector3 strength) {
        e::Random::InitState(seed);
        tr->SetLocalPosition({1, 2, 3});
        tr->SetLocalRotation(start);
        std::vector<Quaternion> path;
        e::DOShakeRotation(tr, 0.3f, strength, 10, 90, true).OnUpdate([&] { path.push_back(tr->localRotation()); });
        Frames(19);
        return path;
    };
    auto a = run(3, Vector3(30, 30, 30));
    EXPECT_EQ(a, run(3, Vector3(30, 30, 30)));
    EXPECT_NE(a, run(4, Vector3(30, 30, 30)));
    ASSERT_EQ(a.size(), 18u);
    float largest = 0;
    // Measures the total turn away from the start, whatever its axis. The lower bound below rules
    // out a shake that does nothing.
    for (const Quaternion& q : a) largest = std::max(largest, Quaternion::Angle(start, q));
    // Three axes of up to 30 degrees each turn less than sqrt(3) x 30 together.
    EXPECT_GT(largest, 1.0f);
    EXPECT_LE(largest, 52.0f);
    EXPECT_LT(Quaternion::Angle(tr->localRotation(), start), 1e-3f) << "back where it started";
    EXPECT_EQ(tr->localPosition(), Vector3(1, 2, 3)) << "a rotation shake leaves the position";

    // A strength about z alone keeps the x and y axes as they were.
    e::Random::InitState(5);
    tr->SetLocalRotation(start);
    e::DOShakeRotation(tr, 0.3f, Vector3(0, 0, 30), 10, 90, true).OnUpdate([&] {
        // A turn about z leaves the forward axis (0, 0, 1) where it is, so a z below 1 would
        // reveal a tilt about x or y. Checking in OnUpdate covers the frames in between, not just
        // the end.
        const Vector3 forward = tr->localRotation() * Vector3::forward();
        EXPECT_NEAR(forward.z, 1.0f, 1e-4f);
    });
    Frames(19);
}

TEST_F(TweenShortcuts, MissingTargetsGiveADeadTween) {
    // The call still returns a handle, so chained settings such as SetLoops must accept a dead
    // tween.
    e::Tween t = e::DOScale(nullptr, 1.0f, 1).SetLoops(3);
    EXPECT_FALSE(t.IsActive());
    EXPECT_TRUE(mLog.Contains(e::LogLevel::Error, "DOScale has no target"));
}
