// The runner content the game ships: every character template and its black-hole copy, wired as the runner
// expects, with the animator controller the animation driver and behaviours talk to, and the hit-effect object.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/render/ParticleSystem.h"
#include "player/Player.h"
#include "player/PlayerComponents.h"
#include "player/PlayerController.h"
#include "player/PlayerStateBehaviours.h"
#include "player/skins/AvatarController.h"
#include "player/skins/PlayerShow.h"
#include "player/skins/ShowcaseComponents.h"
#include "player/skins/SkinUIShowController.h"
#include "support/TestSupport.h"

namespace e = engine;

namespace {

// Fixture for the shipped content. Its tests build objects with Make and read the log through the
// inherited mLog, so a test can fail on a logged error even when the objects themselves look
// complete.
class ShippedRunners : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Registration runs before a test body instantiates a template, because the tests then
        // look the player's component types up on the result.
        PlayerComponents::Register();
    }
    // Gives null when no template loads from the path, so callers check the result with ASSERT_NE
    // before they use it.
    static e::GameObject* Make(const std::string& path) {
        auto tpl = e::Resources::Load<e::GameObjectTemplate>(path);
        return tpl ? e::Object::Instantiate(tpl) : nullptr;
    }
};

// Each name is a stem: the tests put "NewPlayer/" before it and some add "_BlackHole" or "_show"
// after it. A name added here must therefore come with its runner, its black-hole copy and its
// shop preview.
const char* const kModels[] = {"Runner_Nova", "Runner_Kite", "Runner_Ember", "Runner_Moss", "Runner_Comet"};

}  // namespace

TEST_F(ShippedRunners, EveryCharacterAndItsBlackHoleCopyIsARunner) {
    for (const char* model : kModels) {
        // Five models with two suffixes give ten templates, and the trace names the one that
        // failed.
        for (std::string suffix : {"", "_BlackHole"}) {
            const std::string path = std::string("NewPlayer/") + model + suffix;
            SCOPED_TRACE(path);
            e::GameObject* go = Make(path);
            // The pointers used further down are checked with ASSERT, which leaves the whole test,
            // so the remaining models are not looked at. The EXPECT lines let the loop go on and
            // gather several failures in one run.
            ASSERT_NE(go, nullptr);
            Player* p = go->GetComponent<Player>();
            ASSERT_NE(p, nullptr);
            ASSERT_NE(p->Controller(), nullptr);
            ASSERT_NE(p->Controller()->animator, nullptr);
            EXPECT_TRUE(p->tail);
            EXPECT_EQ(p->tempTails.size(), 2u);
            EXPECT_TRUE(p->ModelTs && p->weaponPos && p->skatePos && p->explodeParent);
            ASSERT_NE(p->followRoot(), nullptr);
            ASSERT_NE(p->GetAvatar(), nullptr);
            EXPECT_TRUE(go->GetComponentInChildren<AvatarController>(true)->clothRenderer);
            EXPECT_NE(p->ModelTs->gameObject()->GetComponent<PlayerHitListen>(), nullptr);
            // The placed position of the object and the field on the runner hold the same value
            // twice. The comparison is exact, so both have to be changed together.
            EXPECT_EQ(p->explodeParent->localPosition(), p->explodePos);
        }
    }
    // Looked at once, after the ten templates have been built, so it covers errors from the whole
    // loop.
    EXPECT_FALSE(mLog.Contains(e::LogLevel::Error, "NewPlayer"));
}

// The runner's object is the track axis and turns about it; the model stands on the track at the hold-line
// radius with its head towards the axis, and the camera follows a point on the axis behind it, so the speed
// camera looking along the track sees the runner ahead of it, whatever angle it runs at.
TEST_F(ShippedRunners, TheModelStandsOnTheTrackFacingTheAxisAndTheCameraPointIsBehindIt) {
    for (const char* model : kModels) {
        SCOPED_TRACE(model);
        e::GameObject* go = Make(std::string("NewPlayer/") + model);
        ASSERT_NE(go, nullptr);
        Player* p = go->GetComponent<Player>();
        ASSERT_NE(p, nullptr);
        // One angle lies between the axes, so a model that is only right at quarter turns fails.
        for (float angle : {270.0f, 0.0f, 135.0f}) {
            go->transform()->SetLocalEulerAngles({0, 0, angle});
            const e::Vector3 feet = p->ModelTs->position();
            // The root is never moved, so the axis is the line x = y = 0 and the length of (x, y)
            // is the distance from it.
            EXPECT_NEAR(std::hypot(feet.x, feet.y), 1.375f, 1e-4f);
            // The axis point is taken at the same z as the feet, which leaves only the direction
            // across the track. A dot product above 0.999 allows a lean of about 2.5 degrees.
            const e::Vector3 towardsAxis = (e::Vector3{0, 0, feet.z} - feet).normalized();
            EXPECT_GT(e::Vector3::Dot(p->ModelTs->up(), towardsAxis), 0.999f) << angle;
            // Turning about z must not change where the model looks: it keeps facing along +z at
            // every angle.
            EXPECT_NEAR(e::Vector3::Dot(p->ModelTs->forward(), e::Vector3::forward()), 1.0f, 1e-4f);
            const e::Vector3 follow = p->followRoot()->position();
            EXPECT_NEAR(std::hypot(follow.x, follow.y), 0.0f, 1e-4f) << "on the axis";
            EXPECT_LT(follow.z, feet.z - 2.0f) << "behind the runner";
        }
    }
}

TEST_F(ShippedRunners, TheControllerHoldsTheDriversParametersAndStates) {
    e::GameObject* go = Make("NewPlayer/Runner_Nova");
    ASSERT_NE(go, nullptr);
    const auto& c = go->GetComponent<Player>()->Controller()->animator->runtimeAnimatorController();
    ASSERT_NE(c, nullptr);
    // Parameters are looked up by the hash of their name and a negative index means there is none.
    // The name is streamed into the message because the index alone would not tell which one is
    // absent.
    for (const char* name : {"rotate", "attackend", "attacknormal", "die", "sprint", "atkInter", "atkSpeed",
                             "atkSpeed2", "idlenormal", "turnaround", "attack", "attackup", "attackupnormal", "left",
                             "right", "run", "win", "fail", "idlefail", "idlewin", "attackDouble", "side2", "jump1",
                             "blackhole", "plotTurn"})
        EXPECT_GE(c->FindParameter(e::Animator::StringToHash(name)), 0) << name;
    // The states are looked for in layer 0 only.
    const auto& layer = c->layers().at(0);
    for (const char* name : {"Run", "PlotRun", "DoubleAttack", "AttackNormal", "IdleNormal"})
        EXPECT_GE(layer.FindState(e::Animator::StringToHash(name)), 0) << name;
    // The swing clips report their hits to the listener.
    bool hitEvents = false;
    // A single "OnHitEvent" in any clip of the layer is enough. States without a clip are skipped
    // before their events are read.
    for (const auto& state : layer.states)
        if (state.clip)
            for (const auto& ev : state.clip->events()) hitEvents |= ev.functionName == "OnHitEvent";
    EXPECT_TRUE(hitEvents);
}

TEST_F(ShippedRunners, TheHitEffectObjectFillsEverySet) {
    e::GameObject* runner = Make("NewPlayer/Runner_Nova");
    e::GameObject* fx = Make("SceneObj/ExploreNormal");
    ASSERT_NE(runner, nullptr);
    ASSERT_NE(fx, nullptr);
    Player* p = runner->GetComponent<Player>();
    // The effect is hung under the runner's explodeParent before LoadExploadeEffect fills the sets
    // from it.
    fx->transform()->SetParent(p->explodeParent.get(), false);
    p->LoadExploadeEffect(fx);
    // Checked besides the sets, since a set can hold some systems and still lack one of its
    // children.
    EXPECT_FALSE(mLog.Contains(e::LogLevel::Warning, "has no child"));
    for (const Player::Systems* set :
         {&p->m_HitEffectLst, &p->m_CheckEffectLst, &p->m_StarEffectNormalLst, &p->m_StarEffectLst,
          &p->m_SpecHitEffectLst, &p->m_HitNormalEffectLst, &p->m_KnifeHitEffectLst, &p->m_KnifeHitFlareEffectLst,
          &p->m_KnifeHitFlareEffectLst2, &p->m_DiamondHitEffectLst})
        EXPECT_FALSE(set->empty());
    // needSkipEffect is an index into m_HitEffectLst, so the order of that list matters: putting a
    // system in front of this one moves the index to another object.
    EXPECT_EQ(p->m_HitEffectLst.at(static_cast<std::size_t>(p->needSkipEffect))->gameObject()->name(), "quan");
    // An ASSERT, because the next two lines dereference both objects.
    ASSERT_TRUE(p->m_LineEffect && p->m_WeaponHitEffectDefault);
    EXPECT_FALSE(p->m_LineEffect->activeSelf());
    EXPECT_FALSE(p->m_WeaponHitEffectDefault->activeSelf());
}

TEST_F(ShippedRunners, EveryCharacterHasAShopPreviewThatStandsIdleWithItsAnchors) {
    for (const char* model : kModels) {
        const std::string path = std::string("NewPlayer/") + model + "_show";
        SCOPED_TRACE(path);
        e::GameObject* go = Make(path);
        ASSERT_NE(go, nullptr);
        auto* show = go->GetComponent<PlayerShow>();
        ASSERT_NE(show, nullptr);
        EXPECT_TRUE(show->ModelTs && show->weaponPos && show->skatePos);
        EXPECT_TRUE(show->weaponController && show->skateController);
        ASSERT_NE(show->GetAvatar(), nullptr);
        EXPECT_TRUE(go->GetComponentInChildren<AvatarController>(true)->clothRenderer);
        e::Animator* animator = show->animator();
        ASSERT_NE(animator, nullptr);
        animator->Play("Idle01");
        // The state is asked for after one frame, so that the animator has taken up the Play call.
        Frames(1);
        EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle01"));
    }
    EXPECT_FALSE(mLog.Contains(e::LogLevel::Error, "NewPlayer"));
}

TEST_F(ShippedRunners, ShowcaseContentCentresWeaponsAndTiltsBoards) {
    // (Sword_Flare carries the interface's on/off widget, which the player's tests do not know.)
    for (const char* weapon : {"Knife_Shadow", "Sword_Basic", "Sword_Frost", "Sword_Spark", "Sword_Wave"}) {
        e::GameObject* go = Make(std::string("HumanSkin/Sword/") + weapon);
        ASSERT_NE(go, nullptr) << weapon;
        auto* mark = go->GetComponent<SkinModelCenter>();
        ASSERT_NE(mark, nullptr) << weapon;
        EXPECT_GT(mark->renderer().size().y, 0.0f) << weapon;  // the blade's box, not an empty point
    }
    // The board angles come from the configuration, not from an object, and are compared exactly:
    // a new tilt in the data needs the same change here.
    auto angles = ConfigDataManager::Instance()->LoadVector("BoardShop");
    ASSERT_NE(angles, nullptr);
    EXPECT_EQ(angles->Value(), (e::Vector3{25, 90, -90}));
}
