/*
 * Checks the runner's state behaviours, either by calling their enter, update and exit methods
 * with made-up state infos or by letting frames run through a small controller. The double attack
 * is seen through the animator's speed and the knife flares, the looping attack through its calls
 * on the scripted host, and the report states through logged messages. Song time comes from the
 * host's fields, which the tests set by hand. Swings() stops the effects after reading them, so
 * each call covers only what happened since the one before.
 */
#include "player/PlayerStateBehaviours.h"

#include <gtest/gtest.h>

#include "PlayerTestSupport.h"
#include "data/DataManager.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/SendMessage.h"
#include "player/PlayerComponents.h"
#include "player/skins/SkinTestSupport.h"

namespace e = engine;
using playertest::MessageLog;
using playertest::RunnerRig;
using playertest::ScriptedHost;
using Lines = std::vector<std::string>;

namespace {

// A runner with a knife, so the double attack's swings show as flares; a controller with the parameters
// the behaviours read, a looping attack state reached by a cross-fade, and an idle state.
class PlayerStateBehavioursTest : public skintest::SkinTest {
protected:
    void SetUp() override {
        SkinTest::SetUp();
        // The controller below names LoopAttack by text, so Register() runs before it is parsed.
        PlayerComponents::Register();
        hostObject = e::GameObject::Create("Gamer");
        IPlayerHost::SetCurrent(&host, hostObject->LifeToken());
        // Picks the row that ShipTables() supplies, which makes the selected weapon the knife
        // whose flares Swings() reads.
        DataManager::SetSelectedWeaponId(4002);
        std::string error;
        auto controller = e::AnimatorController::FromJson(e::Json::parse(R"({
            "parameters": [{"name": "atkInter", "type": "Float", "default": 0.4}, {"name": "spin", "type": "Trigger"},
                           {"name": "idle2", "type": "Trigger"}],
            "layers": [{"name": "Base Layer", "defaultState": "Run",
              "states": [{"name": "Run"}, {"name": "Loop", "behaviours": [{"behaviour": "LoopAttack"}]}],
              "transitions": [{"from": "Run", "to": "Loop", "conditions": [{"parameter": "spin"}],
                               "duration": 0.1}]}]})"),
                                                          "Runner", error);
        ASSERT_NE(controller, nullptr) << error;
        rig = std::make_unique<RunnerRig>(controller);
        rig->player->LoadExploadeEffect(rig->effect);
        host.runner = rig->player;
    }
    void ShipTables() override {
        Ship("Tables/WeaponData.txt", datatest::TableText("Id\tModel\tWeaponType", {"4002\tKnife\t1"}));
    }
    // Lets a behaviour be called at any point of a state without playing it. The default length of
    // 1.4 enters the expected speeds in the tests.
    static e::AnimatorStateInfo At(float normalizedTime, float length = 1.4f) {
        e::AnimatorStateInfo info;
        info.normalizedTime = normalizedTime;
        info.length = length;
        return info;
    }
    // Swing flares that played since the last call: 2 for the first blade, 3 for the second.
    std::vector<int> Swings() {
        std::vector<int> out;
        // The result lists 2 before 3 whatever order the flares were played in, and both effect
        // lists must be non-empty for front().
        if (rig->player->m_KnifeHitFlareEffectLst.front()->isPlaying()) out.push_back(2);
        if (rig->player->m_KnifeHitFlareEffectLst2.front()->isPlaying()) out.push_back(3);
        rig->StopAll();
        return out;
    }

    ScriptedHost host;
    e::GameObject* hostObject = nullptr;
    std::unique_ptr<RunnerRig> rig;
};

}  // namespace

TEST_F(PlayerStateBehavioursTest, DoubleAttackFitsTheSlowSegmentToTheNextRing) {
    e::Animator& animator = *rig->animator;
    DoubleAttackState state;
    animator.SetSpeed(3);
    state.OnStateEnter(animator, At(0), 0);
    EXPECT_FLOAT_EQ(animator.speed(), 1);
    host.passed = 10;
    host.nextRing = 10.05f;  // under 0.1 s left: one more interval of "atkInter" 0.4
    state.OnStateUpdate(animator, At(0.5f), 0);
    // 0.05 left plus 0.4 gives 0.45, and the slow segment is the share state.len of the 1.4 long
    // clip, so this speed covers it in exactly that time.
    EXPECT_NEAR(animator.speed(), state.len * 1.4f / 0.45f, 1e-4f);
    host.nextRing = 10.6f;
    state.OnStateUpdate(animator, At(0.7f), 0);  // past the slow segment: the rest over the time left
    EXPECT_NEAR(animator.speed(), (1 - state.len) * 1.4f / 0.6f, 1e-4f);
    state.OnStateExit(animator, At(0.9f), 0);
    EXPECT_FLOAT_EQ(animator.speed(), 1);
}

TEST_F(PlayerStateBehavioursTest, DoubleAttackWithNoTimeLeftRunsAtSpeedOne) {
    e::Animator& animator = *rig->animator;
    // With a zero interval the time left stays at 19 - 20 = -1, so there is no positive duration
    // to fit either segment into.
    animator.SetFloat("atkInter", 0);
    DoubleAttackState state;
    state.OnStateEnter(animator, At(0), 0);
    host.passed = 20;
    host.nextRing = 19;  // after the last ring
    state.OnStateUpdate(animator, At(0.5f), 0);
    EXPECT_FLOAT_EQ(animator.speed(), 1);
    state.OnStateUpdate(animator, At(0.7f), 0);
    EXPECT_FLOAT_EQ(animator.speed(), 1);
}

TEST_F(PlayerStateBehavioursTest, EachLoopPlaysBothSwingsOnceAlsoWhenAFrameJumpsThem) {
    e::Animator& animator = *rig->animator;
    DoubleAttackState state;
    state.leftAtkTime = 0.2f;
    state.rightAtkTime = 0.8f;
    host.nextRing = 1;
    state.OnStateEnter(animator, At(0), 0);
    // Each row is a normalized time and the swings expected in that frame. The whole part counts
    // loops and the fraction is measured against 0.2 and 0.8, so 1.3 is past only the first swing
    // of the second loop. Rows must stay in order, as the state remembers what it has played.
    const std::pair<float, std::vector<int>> frames[] = {
        {0.01f, {}}, {0.3f, {2}}, {0.5f, {}}, {0.9f, {3}}, {0.95f, {}},
        {1.01f, {}}, {1.3f, {2}}, {1.95f, {3}},     // the first frame of a loop re-arms both swings
        {2.02f, {}}, {2.9f, {2, 3}}, {2.95f, {}},   // one frame jumps past both swings of the third loop
    };
    for (const auto& [t, swings] : frames) {
        state.OnStateUpdate(animator, At(t), 0);
        EXPECT_EQ(Swings(), swings) << t;
    }
}

TEST_F(PlayerStateBehavioursTest, IdleLoopFiresOncePerVisitAfterItsLoops) {
    e::Animator& animator = *rig->animator;
    IdleLoop idle;
    idle.triggerName = "idle2";
    idle.LoopCount = 2;
    idle.OnStateEnter(animator, At(0), 0);
    idle.OnStateUpdate(animator, At(1.99f), 0);
    EXPECT_FALSE(animator.IsTriggerSet("idle2"));
    idle.OnStateUpdate(animator, At(2.0f), 0);
    EXPECT_TRUE(animator.IsTriggerSet("idle2"));
    // Cleared so the next update can show that the same visit does not fire again, although 3.5
    // loops is still past the count.
    animator.ResetTrigger("idle2");
    idle.OnStateUpdate(animator, At(3.5f), 0);
    EXPECT_FALSE(animator.IsTriggerSet("idle2"));
    idle.OnStateEnter(animator, At(0), 0);  // a new visit
    idle.OnStateUpdate(animator, At(2.1f), 0);
    EXPECT_TRUE(animator.IsTriggerSet("idle2"));
}

TEST_F(PlayerStateBehavioursTest, LoopingAttackSpinsOnlyAfterItsTransition) {
    Frames(1);
    // Drops any calls made before the trigger, so the list holds only what the attack state
    // causes.
    host.calls.clear();
    rig->animator->SetTrigger("spin");
    Frames(3);  // the 0.1 s cross-fade is still running after 3 frames
    EXPECT_TRUE(rig->animator->IsInTransition(0)) << rig->animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
    EXPECT_TRUE(host.calls.empty());
    Frames(4);
    // Seven frames in all carry it past the cross-fade, and only then is the effect shown.
    EXPECT_EQ(host.calls, (Lines{"ShowPlayerWeaponEffect"}));
    Frames(5);
    EXPECT_EQ(host.calls.size(), 1u);
    rig->animator->Play("Run");
    Frames(1);
    EXPECT_EQ(host.calls, (Lines{"ShowPlayerWeaponEffect", "HidePlayerWeaponEffect"}));
}

TEST_F(PlayerStateBehavioursTest, ReportsAndHitEventsReachTheirReceivers) {
    MessageLog log;
    e::Animator& animator = *rig->animator;
    AttackStartState().OnStateEnter(animator, At(0), 0);
    AttackEndState().OnStateExit(animator, At(0), 0);
    RunState().OnStateEnter(animator, At(0), 0);
    JumpState().OnStateEnter(animator, At(0), 0);
    // One line per call above, in order: entering the run state also reports AttackEnd, which is
    // why it appears twice.
    EXPECT_EQ(log.lines, (Lines{"TriggerArea:AttackStart", "TriggerArea:AttackEnd", "TriggerArea:AttackEnd",
                                "TriggerArea:side3"}));

    // An animation event on the model calls the listener with its integer.
    e::GameObject* model = rig->player->ModelTs->gameObject();
    model->AddComponent<PlayerHitListen>();
    // The 3 travels as std::any and selects the second blade, whose flare Swings() reports with
    // the same number.
    EXPECT_EQ(e::SendMessage(model, "OnHitEvent", std::any(3)), 1);
    EXPECT_EQ(Swings(), (std::vector<int>{3}));
    // Without a runner above, nothing happens.
    e::GameObject* loose = e::GameObject::Create("Loose");
    auto* listener = loose->AddComponent<PlayerHitListen>();
    listener->OnHitEvent(2);
    EXPECT_EQ(listener->SelfPlayer(), nullptr);
    EXPECT_TRUE(Swings().empty());
}
