/*
 * Drives tween shortcuts frame by frame on a simulated clock and compares the animated property
 * with values worked out by hand. The fixture supplies one game object and its transform, and
 * RunFor turns seconds into 1/60 s frames. Most checks follow one order: create the tween, read
 * the property before a frame runs, step part of the way, then step past the end. Lifetime checks
 * clear the log, destroy the target and look for the engine's warning, which tells a linked tween
 * from an unlinked one.
 */
#include "core/DOTweenExtension.h"

#include <functional>

#include "core/GraphicExtensions.h"
#include "core/Tools.h"
#include "core/UIExtension.h"
#include "engine/render/Renderer.h"
#include "support/TestSupport.h"

using engine::Color;
using engine::GameObject;
using engine::Tween;
using engine::Vector2;
using engine::Vector3;

namespace {

class DOTweenExtensionTest : public testsupport::EngineTest {
protected:
    // The base fixture is set up before the target is created, so the object belongs to the engine
    // state of this test.
    void SetUp() override {
        EngineTest::SetUp();
        go = GameObject::Create("target");
        t = go->transform();
    }
    // Runs frames until `seconds` of game time have passed (1/60 s steps).
    void RunFor(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }
    GameObject* go = nullptr;
    // The lambdas in the first test read this member each time they run, so reassigning it points
    // them at another object.
    engine::Transform* t = nullptr;
};

}  // namespace

TEST_F(DOTweenExtensionTest, ShortcutsSetTheStartAtOnceAndEndAtTheEnd) {
    // One row per shortcut: make starts the tween, read samples the property it drives, and linked
    // says whether the tween is tied to the life of its object.
    struct Case {
        const char* name;
        std::function<Tween()> make;
        std::function<Vector3()> read;
        Vector3 atOnce, atEnd;
        bool linked;
    };
    auto scale = [&] { return t->localScale(); };
    auto local = [&] { return t->localPosition(); };
    auto world = [&] { return t->position(); };
    // The expected values lean on the scale (3,3,3) and position (5,6,7) set before each case.
    // DOScaleClose starts from that scale, and DOLocalMoveXYNew keeps z at 7 although its
    // arguments carry a z of 9. DOLocalMoveYNew likewise keeps x 5 and z 7.
    std::vector<Case> cases = {
        {"DOScaleNew number", [&] { return DOTweenExtension::DOScaleNew(t, 0.2f, 2.0f, 0.5f); }, scale,
         {0.2f, 0.2f, 0.2f}, {2, 2, 2}, true},
        {"DOScaleNew vector", [&] { return DOTweenExtension::DOScaleNew(t, Vector3{1, 2, 3}, Vector3{3, 2, 1}, 0.5f); },
         scale, {1, 2, 3}, {3, 2, 1}, true},
        {"DOScaleBig", [&] { return DOTweenExtension::DOScaleBig(t, 0.5f); }, scale, {0.5f, 0.5f, 0.5f}, {1, 1, 1}, true},
        {"DOScaleBig from", [&] { return DOTweenExtension::DOScaleBig(t, 0.1f, 0.5f); }, scale, {0.1f, 0.1f, 0.1f},
         {1, 1, 1}, true},
        {"DOScaleButton", [&] { return DOTweenExtension::DOScaleButton(t, 0.5f); }, scale, {0, 0, 0}, {1, 1, 1}, true},
        {"DOScaleOpen", [&] { return DOTweenExtension::DOScaleOpen(t, 0.5f); }, scale, {0, 0, 0}, {1, 1, 1}, true},
        {"DOScaleClose", [&] { return DOTweenExtension::DOScaleClose(t, 0.5f); }, scale, {3, 3, 3}, {0, 0, 0}, false},
        {"DOLocalMoveNew", [&] { return DOTweenExtension::DOLocalMoveNew(t, {1, 1, 1}, {2, 3, 4}, 0.5f); }, local,
         {1, 1, 1}, {2, 3, 4}, false},
        {"DOLocalMoveXYNew", [&] { return DOTweenExtension::DOLocalMoveXYNew(t, {1, 1, 9}, {2, 3, 9}, 0.5f); }, local,
         {1, 1, 7}, {2, 3, 7}, false},
        {"DOLocalMoveYNew", [&] { return DOTweenExtension::DOLocalMoveYNew(t, -1, 5, 0.5f); }, local, {5, -1, 7},
         {5, 5, 7}, false},
        {"DOMoveNew", [&] { return DOTweenExtension::DOMoveNew(t, {0, 0, 0}, {10, 0, 0}, 0.5f); }, world, {0, 0, 0},
         {10, 0, 0}, false},
        {"DOMoveZNew", [&] { return DOTweenExtension::DOMoveZNew(t, 1, 2, 0.5f); }, world, {5, 6, 1}, {5, 6, 2}, false},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Leftover tweens go first, so that none can write over the transform values reset below.
        Tween::KillAll();
        t->SetLocalScale({3, 3, 3});
        t->SetLocalPosition({5, 6, 7});
        mLog.Clear();
        Tween tween = c.make();
        // No frame has run since the tween was made, so the shortcut itself must have written the
        // start value.
        EXPECT_EQ(c.read(), c.atOnce);
        RunFor(0.25f);
        EXPECT_NE(c.read(), c.atOnce);
        // 15 frames have run already and 18 follow, which makes 33 frames or 0.55 s, just past the
        // 0.5 s duration.
        RunFor(0.3f);
        EXPECT_FALSE(tween.IsActive());
        EXPECT_EQ(c.read(), c.atEnd);
    }

    // Linked shortcuts die quietly with their object; the others are ended by the engine with a warning.
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* other = GameObject::Create("other");
        // The make lambdas reach t through the fixture, so this assignment aims the same cases at
        // the new object instead of the shared one.
        t = other->transform();
        Tween tween = c.make();
        // Cleared after the tween is made, so a warning found below comes from the destruction and
        // not from the creation.
        mLog.Clear();
        engine::Object::Destroy(other);
        // One frame carries out the destruction and a second gives the tween engine a chance to
        // notice the lost target.
        Frames(2);
        EXPECT_FALSE(tween.IsActive());
        // The warning is expected exactly when the tween is not linked; a linked one ends without
        // a message.
        EXPECT_EQ(mLog.Contains(engine::LogLevel::Warning, "target was destroyed"), !c.linked);
    }

    // The anchored y move is linked to its object, the anchored x move is not.
    for (bool linkedY : {true, false}) {
        SCOPED_TRACE(linkedY ? "DOAnchorPosYNew" : "DOAnchorPosXNew");
        GameObject* panel = GameObject::CreateUI("panel");
        Tween tween = linkedY ? DOTweenExtension::DOAnchorPosYNew(panel->rectTransform(), 0, 10, 1)
                              : DOTweenExtension::DOAnchorPosXNew(panel->rectTransform(), 0, 10, 1);
        // One frame runs before the destruction, so the tween has already started when its panel
        // goes away.
        Frames(1);
        mLog.Clear();
        engine::Object::Destroy(panel);
        Frames(2);
        EXPECT_FALSE(tween.IsActive());
        EXPECT_EQ(mLog.Contains(engine::LogLevel::Warning, "target was destroyed"), !linkedY);
    }
}

TEST_F(DOTweenExtensionTest, ScaleOpenEasesAndWaitsItsDelay) {
    t->SetLocalScale({0.7f, 0.7f, 0.7f});
    // A delay of 0.25 s plus 0.5 s of motion ends at 0.75 s. The first check comes at 0.2 s,
    // inside the delay, and the second at 0.8 s.
    DOTweenExtension::DOScaleClose(t, 0.5f, 0.25f);
    RunFor(0.2f);
    EXPECT_EQ(t->localScale(), (Vector3{0.7f, 0.7f, 0.7f}));  // its delay: still the current scale
    RunFor(0.6f);
    EXPECT_EQ(t->localScale(), Vector3::zero());

    Tween open = DOTweenExtension::DOScaleButton(t, 1.0f);
    // The highest scale is tracked on each frame because the final value of 1 alone could not show
    // that the curve went above it.
    float peak = 0;
    for (int k = 0; k < 60; ++k) {
        Frames(1);
        peak = std::max(peak, t->localScale().x);
    }
    EXPECT_GT(peak, 1.02f);  // out-back overshoots before it settles
    EXPECT_FLOAT_EQ(t->localScale().x, 1.0f);

    Tween delayed = DOTweenExtension::DOScaleOpen(t, 0.5f, 0.5f, engine::Ease::Linear);
    EXPECT_FLOAT_EQ(delayed.Delay(), 0.5f);
    // The delay takes 0.5 of the 0.75 s, which leaves 0.25 s of a 0.5 s linear scale from 0 to 1,
    // hence 0.5. One frame moves the scale by about 0.033, so the tolerance of 0.02 catches a
    // tween that is a frame off.
    RunFor(0.75f);
    EXPECT_NEAR(t->localScale().x, 0.5f, 0.02f);
    EXPECT_FLOAT_EQ(DOTweenExtension::DOScaleOpen(t, 0.5f).Delay(), 0.0f);
}

TEST_F(DOTweenExtensionTest, OffsetLoopsSwingAroundTheStartForever) {
    t->SetPosition({2, 5, 0});
    // The offset is added to the start at once, 2 + 1 = 3. Each leg then covers twice the offset
    // in the given duration, from 3 down to 1 in 0.5 s and back up in the next 0.5 s.
    Tween loop = DOTweenExtension::DOOffsetXLoop(t, 1.0f, 0.5f, true);
    EXPECT_FLOAT_EQ(t->position().x, 3.0f);
    EXPECT_EQ(loop.Loops(), -1);
    RunFor(0.5f);
    EXPECT_NEAR(t->position().x, 1.0f, 1e-3f);
    RunFor(0.25f);
    EXPECT_NEAR(t->position().x, 2.0f, 1e-3f);  // linear
    RunFor(0.25f);
    EXPECT_NEAR(t->position().x, 3.0f, 1e-3f);
    // Ten seconds hold 20 legs of 0.5 s. The even number brings x back to 3, so a small drift per
    // leg would show up here.
    RunFor(10.0f);
    EXPECT_TRUE(loop.IsActive());
    EXPECT_NEAR(t->position().x, 3.0f, 1e-3f);
    EXPECT_FLOAT_EQ(t->position().y, 5.0f);

    // In-out quadratic by default: a quarter of the way in time is an eighth of the way in space.
    GameObject* other = GameObject::Create("other");
    other->transform()->SetPosition({0, 0, 0});
    DOTweenExtension::DOOffsetLoop(other->transform(), Vector3{0, 2, 0}, 1.0f);
    EXPECT_EQ(other->transform()->position(), (Vector3{0, 2, 0}));
    RunFor(0.25f);
    // The leg runs from 2 to -2, a distance of 4. At a quarter of the time the curve gives 2 *
    // 0.25 * 0.25 = 0.125, so y is 2 - 0.5 = 1.5.
    EXPECT_NEAR(other->transform()->position().y, 2.0f - 4.0f * 0.125f, 1e-3f);

    auto* body = GameObject::Create("body")->AddComponent<engine::Rigidbody>();
    body->SetPosition({0, 0, 4});
    // The same swing works on a Rigidbody through its own position: z starts at 4 + 1 = 5 and
    // reaches 3 after one leg.
    DOTweenExtension::DOOffsetZLoop(body, 1.0f, 0.5f, true);
    EXPECT_FLOAT_EQ(body->position().z, 5.0f);
    RunFor(0.5f);
    EXPECT_NEAR(body->position().z, 3.0f, 1e-3f);
}

TEST_F(DOTweenExtensionTest, InterfaceShortcuts) {
    GameObject* ui = GameObject::CreateUI("panel");
    auto* image = ui->AddComponent<engine::Image>();
    image->SetColor({1, 0, 0, 1});
    DOTweenExtension::DoAlpha(image, 0.2f, 1.0f, 0.5f);
    // Only the alpha jumps to its start value; red, green and blue keep what SetColor gave them.
    EXPECT_EQ(image->color(), (Color{1, 0, 0, 0.2f}));
    RunFor(0.5f);
    EXPECT_FLOAT_EQ(image->color().a, 1.0f);

    DOTweenExtension::DoColor(image, Color::blue(), Color::green(), 0.5f);
    EXPECT_EQ(image->color(), Color::blue());
    RunFor(0.5f);
    EXPECT_EQ(image->color(), Color::green());

    DOTweenExtension::DOFill(image, 0.0f, 1.0f, 1.0f);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.0f);
    RunFor(0.25f);
    EXPECT_NEAR(image->fillAmount(), 0.25f, 1e-3f);  // linear

    auto* slider = GameObject::CreateUI("slider")->AddComponent<engine::Slider>();
    DOTweenExtension::DOValue(slider, 0.5f, 1.0f, 1.0f);
    EXPECT_FLOAT_EQ(slider->value(), 0.5f);
    RunFor(0.5f);
    // Half of the way from 0.5 to 1.0 is 0.75, which also shows that the default curve is linear
    // at this point.
    EXPECT_NEAR(slider->value(), 0.75f, 1e-3f);

    engine::RectTransform* rt = ui->rectTransform();
    // The end point is a Vector3, but an anchored position has two axes, so the z of 99 has no
    // effect.
    DOTweenExtension::DOAnchorPosNew(rt, {10, 20}, Vector3{30, 40, 99}, 0.5f);
    EXPECT_EQ(rt->anchoredPosition(), (Vector2{10, 20}));
    RunFor(0.5f);
    EXPECT_EQ(rt->anchoredPosition(), (Vector2{30, 40}));
    DOTweenExtension::DOAnchorPosXNew(rt, 0, 5, 0.5f);
    EXPECT_EQ(rt->anchoredPosition(), (Vector2{0, 40}));
    // The x tween is still running when this one starts. Both can end at (5, 6) only if each
    // writes its own axis and leaves the other alone.
    DOTweenExtension::DOAnchorPosYNew(rt, 0, 6, 0.5f);
    EXPECT_EQ(rt->anchoredPosition(), (Vector2{0, 0}));
    RunFor(0.5f);
    EXPECT_EQ(rt->anchoredPosition(), (Vector2{5, 6}));
}

TEST_F(DOTweenExtensionTest, YoyoKillAndEasing) {
    float v = 0;
    Tween tween = Tween::To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1.0f);
    DOTweenExtension::SetYoyo(tween);
    EXPECT_EQ(tween.Loops(), -1);
    RunFor(0.25f);
    EXPECT_NEAR(v, 0.125f, 1e-3f);  // in-out quadratic
    RunFor(0.75f);
    EXPECT_NEAR(v, 1.0f, 1e-3f);
    // The second leg runs backwards, so after two seconds in total the value is back at 0.
    RunFor(1.0f);
    EXPECT_NEAR(v, 0.0f, 1e-3f);  // and back
    RunFor(20.0f);
    EXPECT_TRUE(tween.IsActive());
    // An explicit count replaces the endless default of -1.
    Tween twice = DOTweenExtension::SetYoyo(Tween::To([&] { return v; }, [&](float x) { v = x; }, 5.0f, 1.0f), 2);
    EXPECT_EQ(twice.Loops(), 2);

    // DOKill finds the tweens of each element's transform.
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    Tween ta = engine::DOMoveX(a->transform(), 10, 1);
    Tween tb = engine::DOMoveX(b->transform(), 10, 1);
    Tween other = engine::DOMoveX(t, 10, 1);
    // The true argument completes the tweens before killing them. No frame has run, so x jumps
    // straight from 0 to 10; the call on t further down leaves the flag out, and x stays at 0.
    DOTweenExtension::DOKill(std::vector<GameObject*>{a, b}, true);
    EXPECT_FALSE(ta.IsActive());
    EXPECT_FALSE(tb.IsActive());
    EXPECT_FLOAT_EQ(a->transform()->position().x, 10.0f);  // completed first
    EXPECT_TRUE(other.IsActive());
    DOTweenExtension::DOKill(std::vector<engine::Transform*>{t});
    EXPECT_FALSE(other.IsActive());
    EXPECT_FLOAT_EQ(t->position().x, 0.0f);
    DOTweenExtension::DOKill(std::vector<GameObject*>{});

    // Tools: kill without completing; ease values with no overshoot unless given.
    Tween k1 = engine::DOMoveY(a->transform(), 3, 1);
    Tween k2 = engine::DOMoveY(b->transform(), 3, 1);
    // A default-constructed tween stands between two live ones, so KillTweens must step over it
    // and still reach k2.
    Tween dead;
    Tools::KillTweens(k1, dead, k2);
    EXPECT_FALSE(k1.IsActive());
    EXPECT_FALSE(k2.IsActive());
    EXPECT_FLOAT_EQ(a->transform()->position().y, 0.0f);
    Tools::KillTweens(std::vector<Tween>{});
    EXPECT_FLOAT_EQ(Tools::GetEaseVal(engine::Ease::OutBack, 0.5f), 0.875f);  // a plain cubic out
    // With the overshoot s = 1.70158 the curve at 0.5 is 1 - 2.70158 * 0.125 + 1.70158 * 0.25,
    // about 1.088, which is above 1.
    EXPECT_GT(Tools::GetEaseVal(engine::Ease::OutBack, 0.5f, 1.70158f, 0.0f), 1.0f);
    EXPECT_FLOAT_EQ(Tools::GetEaseVal(engine::Ease::Linear, 0.3f), 0.3f);
}

TEST_F(DOTweenExtensionTest, GraphicChannelsAndMaterials) {
    auto* image = GameObject::CreateUI("img")->AddComponent<engine::Image>();
    image->SetColor(Color::red());
    GraphicExtensions::SetAlpha(image, 0.5f);
    EXPECT_EQ(image->color(), (Color{1, 0, 0, 0.5f}));
    GraphicExtensions::SetGreen(image, 0.25f);
    GraphicExtensions::SetBlue(image, 1.0f);
    GraphicExtensions::SetRed(image, 0.0f);
    // Four single-channel setters ran one after another, and each had to keep what the earlier
    // ones wrote. The alpha of 0.5 set first is still there.
    EXPECT_EQ(image->color(), (Color{0, 0.25f, 1, 0.5f}));
    // The graphic itself is returned, so calls can be chained.
    EXPECT_EQ(UIExtension::SetColor(image, Color::white()), image);
    EXPECT_EQ(image->color(), Color::white());

    EXPECT_FALSE(GraphicExtensions::GetMaterials(nullptr).has_value());
    auto* renderer = go->AddComponent<engine::Renderer>();
    auto shared = std::make_shared<engine::Material>("Standard");
    renderer->SetSharedMaterials({shared});
    auto materials = GraphicExtensions::GetMaterials(renderer);
    ASSERT_TRUE(materials);
    ASSERT_EQ(materials->size(), 1u);
    EXPECT_EQ(materials->front(), shared);  // the shared one, not a copy
    EXPECT_EQ(renderer->sharedMaterial(), shared);
}

TEST_F(DOTweenExtensionTest, NumbersCountUpInTheText) {
    auto* text = GameObject::CreateUI("score")->AddComponent<engine::Text>();
    text->SetText("old");
    Tween counting = DOTweenExtension::DoNumber(text, 0, 100, 1.0f);
    // Unlike the scale and move shortcuts, DoNumber leaves the old text in place until the first
    // frame runs.
    EXPECT_EQ(text->text(), "old");
    // Starting below zero lets the first shown number be 0 without failing the check that the
    // count does not go down.
    int last = -1;
    for (int k = 0; k < 60; ++k) {
        Frames(1);
        // std::stoi throws on text that is not a number, so the first frame must already have
        // replaced "old".
        int shown = std::stoi(text->text());
        EXPECT_GE(shown, last);
        last = shown;
        // Index 29 is the 30th frame, 0.5 s into a count of 1 s from 0 to 100.
        if (k == 29) {
            EXPECT_EQ(shown, 50);  // linear: half way at half time
        }
    }
    EXPECT_EQ(text->text(), "100");
    EXPECT_FALSE(counting.IsActive());

    EXPECT_EQ(UIExtension::SetText(text, 2.5f), text);
    EXPECT_EQ(text->text(), "2.5");
    UIExtension::SetText(text, std::string("done"));
    EXPECT_EQ(text->text(), "done");

    // Linked to the text's object.
    Tween again = DOTweenExtension::DoNumber(text, 5, 9, 1.0f);
    mLog.Clear();
    engine::Object::Destroy(text->gameObject());
    Frames(2);
    EXPECT_FALSE(again.IsActive());
    EXPECT_FALSE(mLog.Contains(engine::LogLevel::Warning, "target was destroyed"));
}
