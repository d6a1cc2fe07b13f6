/*
 * Exercises the widgets that switch between an on and an off state: a spinning object, a pooled
 * effect, a group, particles, colours, a material and a two-object switch. Apart from the switch
 * they are driven through SetIsAtive, which stores the state and then lets the widget act on it.
 * The fixtures build objects by hand and set the widgets' public fields before the first switch.
 * Tests of tweens and particles step the clock with Frames, 60 to the second, while the plain
 * property changes are checked straight after the call.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/TestSupport.h"
#include "ui/widgets/EffectManager.h"
#include "ui/widgets/Switcher.h"
#include "ui/widgets/ToggleWidgets.h"

using engine::Color;
using engine::GameObject;
using engine::Vector3;

namespace {

// The z angle of a transform in -180 .. 180.
float AngleZ(const engine::Transform* t) {
    // Adding 540 keeps the operand of fmod positive for the usual 0 to 360 input and shifts the
    // result by half a turn. For 225: 765 mod 360 is 45, less 180 gives -135. For 90: 630 mod 360
    // is 270, less 180 gives 90. Exactly 180 comes out as -180.
    const float z = std::fmod(t->localEulerAngles().z + 540.0f, 360.0f) - 180.0f;
    return z;
}

// A member that records the order in which the group reaches it.
class RecordingToggle : public ToggleCompoent {
public:
    // Shared by the members of one group, so their entries interleave in call order. It must be
    // set before the first switch, since it is used without a null check.
    std::vector<std::string>* log = nullptr;
    std::string name;

protected:
    // Reads isActive, so the base class must have stored the new state before it calls this.
    void OnActiveChange() override { log->push_back(name + (isActive ? " on" : " off")); }
};

}  // namespace

class ComAnimationToggleTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        toggle = GameObject::Create("toggle")->AddComponent<ComAnimationToggle>();
        spinner = GameObject::Create("spinner", toggle->transform());
        // Starts hidden, so that the test can see the toggle show it.
        spinner->SetActive(false);
        toggle->activeObj = spinner;
        // A quarter turn about z in one second, which is 1.5 degrees a frame.
        toggle->rotateEndValue = {0, 0, 90};
        toggle->duration = 1.0f;
    }
    ComAnimationToggle* toggle = nullptr;
    GameObject* spinner = nullptr;
};

TEST_F(ComAnimationToggleTest, OnSpinsByTheEndValueEveryDurationWithoutEnd) {
    toggle->SetIsAtive(true);
    EXPECT_TRUE(spinner->activeSelf());
    Frames(60);
    EXPECT_NEAR(AngleZ(spinner->transform()), 90.0f, 1.0f);
    // In all 150 frames, or 2.5 seconds, at 90 degrees a second: 225 degrees, which AngleZ reports
    // as -135.
    Frames(90);
    EXPECT_NEAR(AngleZ(spinner->transform()), -135.0f, 1.0f);  // 225 degrees in all
    // After two full turns of the loop there is still a single tween, so repeats do not pile up.
    EXPECT_EQ(engine::Tween::ActiveCount(), 1);
}

TEST_F(ComAnimationToggleTest, OnAgainRestartsFromTheCurrentAngleAndOffKillsEveryTween) {
    toggle->SetIsAtive(true);
    Frames(30);
    const float halfway = AngleZ(spinner->transform());
    EXPECT_NEAR(halfway, 45.0f, 1.0f);
    // The second switch comes at about 45 degrees. Half a second later the angle is 90: a restart
    // from zero would show 45, and two tweens running together would be counted as 2 on the next
    // line.
    toggle->SetIsAtive(true);
    EXPECT_EQ(engine::Tween::ActiveCount(), 1);
    Frames(30);
    EXPECT_NEAR(AngleZ(spinner->transform()), 90.0f, 1.0f);

    toggle->SetIsAtive(false);
    EXPECT_EQ(engine::Tween::ActiveCount(), 0);
    EXPECT_FALSE(spinner->activeSelf());
}

class ComEffectToggleTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        pool = EffectManager::Instance();
        GameObject* go = GameObject::Create("toggle");
        // The toggle is moved and scaled so that local and world values differ. An effect left at
        // the world origin with scale 1 would read -2.5 and 0.5 under this parent, not the 0 and 1
        // expected below.
        go->transform()->SetPosition({5, 0, 0});
        go->transform()->SetLocalScale({2, 2, 2});
        toggle = go->AddComponent<ComEffectToggle>();
    }
    // Counts the effects waiting in the pool; one that is lent out is not included.
    size_t Idle() const { return pool->IdleCount(EffectType::Eff_SongList); }
    EffectManager* pool = nullptr;
    ComEffectToggle* toggle = nullptr;
};

TEST_F(ComEffectToggleTest, OnHoldsOneEffectUnderItselfAndOffGivesItBack) {
    EXPECT_EQ(toggle->EffectType, EffectType::Eff_SongList);
    toggle->SetIsAtive(true);
    GameObject* fx = toggle->effect.get();
    ASSERT_NE(fx, nullptr);
    EXPECT_EQ(fx->transform()->parent(), toggle->transform());
    EXPECT_EQ(fx->transform()->localPosition(), Vector3(0, 0, 0));
    EXPECT_EQ(fx->transform()->localScale(), Vector3(1, 1, 1));
    EXPECT_EQ(Idle(), 0u);
    // Switching on twice must not borrow twice: the first effect would then have no holder left to
    // give it back.
    toggle->SetIsAtive(true);
    EXPECT_EQ(toggle->effect.get(), fx);
    EXPECT_EQ(Idle(), 0u);

    toggle->SetIsAtive(false);
    EXPECT_EQ(toggle->effect.get(), nullptr);
    // The raw pointer is still good here, because giving an effect back deactivates it and does
    // not destroy it.
    EXPECT_FALSE(fx->activeSelf());
    EXPECT_EQ(Idle(), 1u);
    toggle->SetIsAtive(true);
    EXPECT_EQ(toggle->effect.get(), fx);  // the one idle object comes back
    EXPECT_EQ(Idle(), 0u);
}

TEST_F(ComEffectToggleTest, DestroyingTheToggleReturnsTheHeldEffect) {
    toggle->SetIsAtive(true);
    // A Ref turns null when its object is destroyed, so the test can ask whether the effect
    // survived.
    engine::Ref<GameObject> fx(toggle->effect.get());
    // Only the component goes; its game object stays. The effect below that object is therefore
    // still alive when the toggle gives it back.
    engine::Object::Destroy(toggle);
    // Destroy is deferred, so a frame has to pass before its results can be seen.
    Frames(1);
    ASSERT_TRUE(fx);
    // Being back under the pool also takes the effect out of the toggle's object, whose later
    // destruction can no longer reach it.
    EXPECT_EQ(fx.get()->transform()->parent(), pool->transform());
    EXPECT_FALSE(fx.get()->activeSelf());
    EXPECT_EQ(Idle(), 1u);
}

// Children are destroyed before their parent's components, so a toggle destroyed with its object loses the
// effect under it; the pool is not left holding it and lends a live object next.
TEST_F(ComEffectToggleTest, AnEffectDestroyedWithTheToggleObjectLeavesThePoolSound) {
    toggle->SetIsAtive(true);
    engine::Ref<GameObject> fx(toggle->effect.get());
    engine::Object::Destroy(toggle->gameObject());
    Frames(1);
    EXPECT_FALSE(fx);
    // The destroyed effect must not be counted as idle, or the next GetObj could hand out a dead
    // object.
    EXPECT_EQ(Idle(), 0u);
    GameObject* next = pool->GetObj(EffectType::Eff_SongList);
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->activeSelf());
}

TEST_F(ComEffectToggleTest, AnEmptyPoolStopsQuietly) {
    // Registers a type whose resource cannot be found, so the pool has nothing to lend for it.
    pool->AddResourceObj(static_cast<EffectType>(120), "NoSuchEffect", 0.0f, -1);
    toggle->EffectType = static_cast<EffectType>(120);
    toggle->SetIsAtive(true);
    EXPECT_EQ(toggle->effect.get(), nullptr);
    // Switching off with nothing held must not push a null into the pool, hence the idle count of
    // 0 below.
    toggle->SetIsAtive(false);
    EXPECT_EQ(pool->IdleCount(static_cast<EffectType>(120)), 0u);
}

class TwoStateWidgetsTest : public testsupport::EngineTest {};

TEST_F(TwoStateWidgetsTest, GroupPassesTheStateToEachMemberInOrder) {
    auto* group = GameObject::Create("group")->AddComponent<ComGroupToggle>();
    group->SetIsAtive(true);  // empty: nothing to do
    std::vector<std::string> log;
    // The names are out of alphabetical order on purpose of the check: the log then shows that the
    // group follows ComToggles and does not sort.
    for (const char* name : {"b", "a"}) {
        auto* member = GameObject::Create(name)->AddComponent<RecordingToggle>();
        member->log = &log;
        member->name = name;
        group->ComToggles.emplace_back(member);
    }
    auto* plain = GameObject::Create("plain")->AddComponent<ComToggle>();
    GameObject* shown = GameObject::Create("shown");
    shown->SetActive(false);
    plain->activeObj = shown;
    group->ComToggles.emplace_back(plain);

    group->SetIsAtive(true);
    group->SetIsAtive(false);
    // Both members hear "on" before either hears "off", so a switch runs through the whole list
    // before it returns.
    EXPECT_EQ(log, (std::vector<std::string>{"b on", "a on", "b off", "a off"}));
    EXPECT_FALSE(plain->IsAtive());
    EXPECT_FALSE(shown->activeSelf());
}

TEST_F(TwoStateWidgetsTest, ParticleTogglePlaysThenStopsAndClears) {
    GameObject* go = GameObject::Create("sparks");
    auto* ps = go->AddComponent<engine::ParticleSystem>();
    ps->main.loop = true;
    ps->emission.rateOverTime = 60.0f;
    // Stopped and emptied first, so that playing and particles seen later come from the toggle.
    ps->Stop();
    ps->Clear();
    auto* toggle = go->AddComponent<ComParticleToggle>();
    toggle->TgParticleSystems.emplace_back(ps);
    toggle->SetIsAtive(true);
    EXPECT_TRUE(ps->isPlaying());
    // Ten frames at 60 particles a second leave time for about ten particles.
    Frames(10);
    EXPECT_GT(ps->particleCount(), 0);
    toggle->SetIsAtive(false);
    EXPECT_FALSE(ps->isPlaying());
    // No frame has passed since the switch, so the particles were cleared and did not just die
    // out.
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(TwoStateWidgetsTest, ColourMaterialAndTextTogglesSwitchTheirOneProperty) {
    GameObject* go = GameObject::CreateUI("icon");
    auto* img = go->AddComponent<engine::Image>();
    img->SetColor(Color(0.2f, 0.4f, 0.6f, 1.0f));
    auto* alpha = go->AddComponent<ComSpriteColorToggle>();
    alpha->img = img;
    alpha->activeAlpha = 1.0f;
    alpha->disActiveaAlpha = 0.3f;
    // Off comes first and still takes effect on a toggle that was never switched. Only the alpha
    // changes, from 1 to 0.3; red, green and blue are kept.
    alpha->SetIsAtive(false);
    EXPECT_EQ(img->color(), Color(0.2f, 0.4f, 0.6f, 0.3f));
    alpha->SetIsAtive(true);
    EXPECT_EQ(img->color(), Color(0.2f, 0.4f, 0.6f, 1.0f));

    auto* grey = go->AddComponent<ComUIMat>();
    // Nobody assigned img: the component found the Image on its own object when it was added.
    EXPECT_EQ(grey->img.get(), img);
    grey->grayMat = std::make_shared<engine::Material>("UI/Default");
    grey->SetIsAtive(true);
    EXPECT_EQ(img->material(), grey->grayMat);
    grey->SetIsAtive(false);
    // Off removes the material altogether, and the image is left without one of its own.
    EXPECT_EQ(img->material(), nullptr);

    auto* label = GameObject::CreateUI("label")->AddComponent<engine::Text>();
    auto* text = label->gameObject()->AddComponent<TextToggle>();
    text->txt = label;
    text->activeColor = Color(1, 0, 0, 1);
    text->disableColor = Color(0.5f, 0.5f, 0.5f, 1);
    text->SetIsAtive(true);
    EXPECT_EQ(label->color(), Color(1, 0, 0, 1));
    // Unlike the sprite toggle above, this one replaces the whole colour, alpha included.
    text->SetIsAtive(false);
    EXPECT_EQ(label->color(), Color(0.5f, 0.5f, 0.5f, 1));
}

class SwitcherTest : public testsupport::EngineTest {};

TEST_F(SwitcherTest, StartShowsTheStoredStateAndEveryWriteAppliesIt) {
    auto* sw = GameObject::Create("switch")->AddComponent<Switcher>();
    GameObject* on = GameObject::Create("on");
    GameObject* off = GameObject::Create("off");
    sw->turnOn = on;
    sw->turnOff = off;
    // The two objects are assigned after the component was added, so the first state is applied
    // only when Start runs in this frame. A new switcher is on.
    Frames(1);
    EXPECT_TRUE(on->activeSelf());
    EXPECT_FALSE(off->activeSelf());
    sw->SetIsOn(false);
    EXPECT_FALSE(sw->IsOn());
    EXPECT_FALSE(on->activeSelf());
    EXPECT_TRUE(off->activeSelf());
    // Changes an object behind the switcher's back. SetState keeps the stored value, off, and
    // applies it again to both objects.
    on->SetActive(true);
    sw->SetState();
    EXPECT_FALSE(on->activeSelf());
    EXPECT_TRUE(off->activeSelf());
}
