#include "engine/animation/Animator.h"

#include <gtest/gtest.h>

#include "engine/animation/AnimationFixtures.h"
#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "support/TestSupport.h"

namespace e = engine;
using animtest::MoveX;
using PType = e::AnimatorControllerParameterType;
using Mode = e::AnimatorConditionMode;

namespace {

e::StateBehaviourEntry Rec(const std::string& tag) {
    e::StateBehaviourEntry entry;
    entry.type = e::StateMachineBehaviours::Find("Recorder");
    entry.fields.push_back([tag](e::StateMachineBehaviour& b) { static_cast<animtest::Recorder&>(b).tag = tag; });
    return entry;
}

// A model with a child "Arm" and an animator on the root.
struct Rig {
    e::GameObject* root = e::GameObject::Create("Model");
    e::Transform* arm = e::GameObject::Create("Arm", root->transform())->transform();
    e::Animator* animator = root->AddComponent<e::Animator>();
    float x() const { return arm->localPosition().x; }
};

class Animator : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        animtest::RegisterRecorder();
        animtest::Calls().clear();
        animtest::Visits().clear();
        c = std::make_shared<e::AnimatorController>("Test");
        c->AddLayer("Base Layer");
    }
    int State(const std::string& name, std::shared_ptr<e::AnimationClip> clip, float speed = 1) {
        int s = c->AddState(0, name, std::move(clip), speed);
        c->layer(0).states[static_cast<size_t>(s)].behaviours.push_back(Rec(name));
        return s;
    }
    void When(e::AnimatorStateTransition& t, const std::string& param, Mode mode, float threshold = 0) {
        t.conditions.push_back({c->FindParameter(e::AnimatorHash(param)), mode, threshold});
    }
    void Use(Rig& rig) { rig.animator->SetRuntimeAnimatorController(c); }
    std::shared_ptr<e::AnimatorController> c;
};

bool In(const e::Animator* a, const char* state) { return a->GetCurrentAnimatorStateInfo(0).IsName(state); }

TEST_F(Animator, ATriggerFiresOneTransitionAndIsConsumed) {
    int idle = State("Idle", MoveX("idle", "Arm", 0, 0, 1, true));
    int jump = State("Jump", MoveX("jump", "Arm", 5, 5, 0.5f, false));
    c->AddParameter("jump", PType::Trigger);
    When(c->AddTransition(0, idle, jump), "jump", Mode::If);
    c->AddTransition(0, jump, idle).hasExitTime = true;  // back at the end of the clip
    Rig rig;
    Use(rig);
    Frames(2);
    EXPECT_TRUE(In(rig.animator, "Idle"));

    rig.animator->SetTrigger("jump");
    rig.animator->SetTrigger("jump");  // set twice before use: still one jump
    Frames(1);
    EXPECT_TRUE(In(rig.animator, "Jump"));
    EXPECT_FALSE(rig.animator->IsTriggerSet("jump"));
    EXPECT_FLOAT_EQ(rig.x(), 5.0f);
    Frames(60);
    EXPECT_TRUE(In(rig.animator, "Idle"));
    EXPECT_EQ(std::count(animtest::Calls().begin(), animtest::Calls().end(), "enter Jump"), 1);

    // A trigger reset before use fires nothing.
    rig.animator->SetTrigger("jump");
    rig.animator->ResetTrigger(e::Animator::StringToHash("jump"));
    Frames(5);
    EXPECT_TRUE(In(rig.animator, "Idle"));
}

TEST_F(Animator, BoolAndNumberConditions) {
    int idle = State("Idle", nullptr);
    int run = State("Run", nullptr);
    int fast = State("Fast", nullptr);
    c->AddParameter("run", PType::Bool);
    c->AddParameter("speed", PType::Float);
    c->AddParameter("gear", PType::Int);
    When(c->AddTransition(0, idle, run), "run", Mode::If);
    When(c->AddTransition(0, run, idle), "run", Mode::IfNot);
    auto& toFast = c->AddTransition(0, run, fast);
    When(toFast, "speed", Mode::Greater, 2.0f);
    When(toFast, "gear", Mode::Equals, 3);
    Rig rig;
    Use(rig);
    rig.animator->SetBool("run", true);
    Frames(1);
    EXPECT_TRUE(In(rig.animator, "Run"));
    rig.animator->SetFloat("speed", 2.5f);
    rig.animator->SetInteger("gear", 2);  // one condition of two: stays
    Frames(2);
    EXPECT_TRUE(In(rig.animator, "Run"));
    rig.animator->SetBool("run", false);
    Frames(1);
    EXPECT_TRUE(In(rig.animator, "Idle"));
    rig.animator->SetBool("run", true);
    rig.animator->SetInteger("gear", 3);
    Frames(2);
    EXPECT_TRUE(In(rig.animator, "Fast"));
    EXPECT_TRUE(rig.animator->GetBool("run"));
    EXPECT_FLOAT_EQ(rig.animator->GetFloat("speed"), 2.5f);
    EXPECT_EQ(rig.animator->GetInteger("gear"), 3);
}

TEST_F(Animator, ExitTimeStartsABlendThatCrossFadesThePose) {
    int a = State("A", MoveX("a", "Arm", 0, 1, 1, true));
    int b = State("B", MoveX("b", "Arm", 10, 10, 1, true));
    auto& t = c->AddTransition(0, a, b);
    t.hasExitTime = true;
    t.exitTime = 0.9f;
    t.duration = 0.1f;
    Rig rig;
    Use(rig);
    // The exit time is passed 0.03 s into this step: the blend counts from there.
    rig.animator->Update(0.93f);
    ASSERT_TRUE(rig.animator->IsInTransition(0));
    EXPECT_TRUE(rig.animator->GetNextAnimatorStateInfo(0).IsName("B"));
    rig.animator->Update(0.02f);  // 0.05 s into the 0.1 s blend: halfway between A (0.95) and B (10)
    EXPECT_NEAR(rig.x(), 0.5f * 0.95f + 0.5f * 10.0f, 1e-4);
    rig.animator->Update(0.06f);
    EXPECT_FALSE(rig.animator->IsInTransition(0));
    EXPECT_TRUE(In(rig.animator, "B"));
    EXPECT_NEAR(rig.animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.11f, 1e-5);
    EXPECT_FLOAT_EQ(rig.x(), 10.0f);
}

TEST_F(Animator, PropertiesNoStateAnimatesGoBackToTheirRestPose) {
    auto wave = MoveX("wave", "Arm", 0, 4, 1, true);
    int a = State("Wave", wave);
    int b = State("Still", MoveX("still", "", 0, 0, 1, true));  // animates the root only
    c->AddParameter("stop", PType::Trigger);
    auto& t = c->AddTransition(0, a, b);
    When(t, "stop", Mode::If);
    t.duration = 0.2f;
    Rig rig;
    rig.arm->SetLocalPosition({-1, 2, 0});
    Use(rig);
    rig.animator->Update(0.5f);
    EXPECT_FLOAT_EQ(rig.x(), 2.0f);
    EXPECT_FLOAT_EQ(rig.arm->localPosition().y, 2.0f);  // axes the clip leaves out keep their rest value
    rig.animator->SetTrigger("stop");
    rig.animator->Update(0.0f);
    rig.animator->Update(0.1f);  // halfway from the wave (2.4) back to the rest pose (-1)
    EXPECT_NEAR(rig.x(), 0.5f * 2.4f + 0.5f * -1.0f, 1e-4);
    rig.animator->Update(0.2f);
    EXPECT_FLOAT_EQ(rig.x(), -1.0f);
}

TEST_F(Animator, AnyStateTransitionsLeaveEveryStateButNotIntoThemselves) {
    int idle = State("Idle", nullptr);
    int run = State("Run", nullptr);
    int hit = State("Hit", nullptr);
    c->AddParameter("run", PType::Bool);
    c->AddParameter("hit", PType::Trigger);
    When(c->AddTransition(0, idle, run), "run", Mode::If);
    When(c->AddTransition(0, e::AnimatorStateTransition::kAnyState, hit), "hit", Mode::If);
    Rig rig;
    Use(rig);
    rig.animator->SetTrigger("hit");
    Frames(1);
    EXPECT_TRUE(In(rig.animator, "Hit"));
    rig.animator->SetTrigger("hit");
    Frames(3);
    EXPECT_TRUE(In(rig.animator, "Hit"));
    EXPECT_TRUE(rig.animator->IsTriggerSet("hit"));  // not consumed: no transition took it

    rig.animator->Play("Idle");
    rig.animator->SetBool("run", true);
    Frames(2);
    EXPECT_TRUE(In(rig.animator, "Hit"));  // the waiting trigger left Idle before "run" could
    rig.animator->Play("Run");
    rig.animator->SetTrigger("hit");
    Frames(1);
    EXPECT_TRUE(In(rig.animator, "Hit"));
}

TEST_F(Animator, NormalizedTimeFollowsTheSpeeds) {
    struct Case {
        float animatorSpeed, stateSpeed;
        bool enabled;
        float expected;
    };
    const Case cases[] = {
        {1, 1, true, 2.5f}, {2, 1, true, 5.0f}, {1, 2, true, 5.0f}, {0, 1, true, 0.0f}, {1, 1, false, 0.0f},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "animator " << k.animatorSpeed << ", state " << k.stateSpeed
                                        << (k.enabled ? "" : ", disabled"));
        c = std::make_shared<e::AnimatorController>("Loop");
        c->AddLayer("Base Layer");
        c->AddState(0, "Loop", MoveX("loop", "Arm", 0, 1, 1, true), k.stateSpeed);
        Rig rig;
        Use(rig);
        rig.animator->SetSpeed(k.animatorSpeed);
        rig.animator->SetEnabled(k.enabled);
        Frames(150);  // 2.5 s at 1/60
        auto info = rig.animator->GetCurrentAnimatorStateInfo(0);
        EXPECT_NEAR(info.normalizedTime, k.expected, 1e-4);
        EXPECT_FLOAT_EQ(info.length, 1.0f);
        if (k.expected == 2.5f) {
            EXPECT_NEAR(rig.x(), 0.5f, 1e-4);  // the pose wraps with the loop
        }
        e::Object::DestroyImmediate(rig.root);
    }
}

TEST_F(Animator, TheScaledClockDrivesThePass) {
    c->AddState(0, "Loop", MoveX("loop", "Arm", 0, 1, 1, true));
    Rig rig;
    Use(rig);
    e::Time::SetTimeScale(0.5f);
    Frames(60);
    EXPECT_NEAR(rig.animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-4);
    e::Time::SetTimeScale(0);
    Frames(60);
    EXPECT_NEAR(rig.animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-4);
}

TEST_F(Animator, PlayThenUpdateZeroShowsThePoseAtThatTime) {
    State("Idle", MoveX("idle", "Arm", 0, 0, 1, true));
    State("Open", MoveX("open", "Arm", 3, 5, 1, false));
    Rig rig;
    Use(rig);
    rig.animator->Play("Open");
    rig.animator->Update(0);
    EXPECT_FLOAT_EQ(rig.x(), 3.0f);
    rig.animator->Play("Open", 0, 0.5f);
    rig.animator->Update(0);
    EXPECT_FLOAT_EQ(rig.x(), 4.0f);
    rig.animator->Update(5);  // a clip that does not loop holds its last pose
    EXPECT_FLOAT_EQ(rig.x(), 5.0f);
    EXPECT_GT(rig.animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 5.0f);
}

TEST_F(Animator, BehavioursRunInTransitionAndJumpOrder) {
    int a = State("A", nullptr);
    int b = State("B", nullptr);
    State("C", nullptr);
    c->AddParameter("go", PType::Trigger);
    auto& t = c->AddTransition(0, a, b);
    When(t, "go", Mode::If);
    t.duration = 0.05f;
    Rig rig;
    Use(rig);
    Frames(2);
    rig.animator->SetTrigger("go");
    Frames(1);
    // The frame a transition starts: its target is entered, then both update.
    EXPECT_EQ(std::vector<std::string>(animtest::Calls().end() - 3, animtest::Calls().end()),
              (std::vector<std::string>{"enter B", "update A", "update B"}));
    Frames(5);
    rig.animator->Play("C");
    EXPECT_EQ(animtest::FoldedCalls(),
              (std::vector<std::string>{"enter A", "update A", "enter B", "update A", "update B", "update A",
                                        "update B", "update A", "update B", "exit A", "update B", "exit B", "enter C"}));

    // A jump in the middle of a transition leaves both states.
    c->layer(0).transitions.push_back(t);
    c->layer(0).transitions.back().from = 2;  // C -> B on "go"
    rig.animator->SetTrigger("go");
    Frames(1);
    ASSERT_TRUE(rig.animator->IsInTransition(0));
    animtest::Calls().clear();
    rig.animator->Play("A");
    EXPECT_EQ(animtest::Calls(), (std::vector<std::string>{"exit B", "exit C", "enter A"}));
    EXPECT_FALSE(rig.animator->IsInTransition(0));
}

TEST_F(Animator, EventsFireOncePerPassWithTheirInt) {
    animtest::RegisterEventSink();
    auto clip = MoveX("swing", "Arm", 0, 1, 1, true);
    clip->AddEvent({0.5f, "OnHit", 7});
    clip->AddEvent({0.25f, "NobodyTakesThis", 0});
    c->AddState(0, "Swing", clip);
    Rig rig;
    auto* sink = rig.root->AddComponent<animtest::EventSink>();
    Use(rig);
    Frames(60);  // one loop, frame by frame
    EXPECT_EQ(sink->hits, std::vector<int>{7});
    rig.animator->Update(2.0f);  // one long step over two more loops
    EXPECT_EQ(sink->hits, (std::vector<int>{7, 7, 7}));
    rig.animator->Update(0.0f);
    EXPECT_EQ(sink->hits.size(), 3u);
    EXPECT_EQ(mLog.Count("'NobodyTakesThis'"), 1);
}

TEST_F(Animator, SwappingTheControllerRestartsAtItsDefaultState) {
    c->AddState(0, "Idle", nullptr);
    c->AddState(0, "Run", nullptr);
    c->AddParameter("run", PType::Bool);
    auto other = std::make_shared<e::AnimatorController>("Other");
    other->AddLayer("Base Layer");
    other->AddState(0, "Menu", MoveX("menu", "Arm", 7, 7, 1, true));
    other->AddState(0, "Spin", nullptr);
    other->layer(0).defaultState = 1;
    other->layer(0).states[1].behaviours.push_back(Rec("Spin"));
    Rig rig;
    Use(rig);
    rig.animator->SetBool("run", true);
    rig.animator->Play("Run");
    Frames(10);
    rig.animator->SetRuntimeAnimatorController(other);
    EXPECT_TRUE(In(rig.animator, "Spin"));
    EXPECT_NEAR(rig.animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f, 1e-6);
    rig.animator->SetRuntimeAnimatorController(c);
    EXPECT_TRUE(In(rig.animator, "Idle"));
    EXPECT_FALSE(rig.animator->GetBool("run"));  // the parameters start from their defaults again
}

TEST_F(Animator, UnknownNamesAreReportedOnceAndChangeNothing) {
    c->AddState(0, "Idle", nullptr);
    Rig rig;
    Use(rig);
    for (int i = 0; i < 3; ++i) {
        rig.animator->SetTrigger("blackhole");
        rig.animator->Play("Nowhere");
    }
    EXPECT_TRUE(In(rig.animator, "Idle"));
    EXPECT_EQ(mLog.Count("'blackhole'"), 1);
    EXPECT_EQ(mLog.Count("'Nowhere'"), 1);

    e::Animator* bare = e::GameObject::Create("Bare")->AddComponent<e::Animator>();
    bare->SetBool("rotate", true);
    bare->Play("Run");
    bare->Update(0.1f);
    EXPECT_FALSE(bare->GetBool("rotate"));
    EXPECT_EQ(bare->layerCount(), 0);
}

TEST_F(Animator, EachAnimatorHasItsOwnBehaviours) {
    State("Idle", nullptr);
    Rig one, two;
    Use(one);
    Use(two);
    one.animator->Play("Idle");
    one.animator->Play("Idle");
    two.animator->Update(0);
    // Each recorder counts the visits of its own animator: three on `one`, then the first on `two`.
    EXPECT_EQ(animtest::Visits(), (std::vector<int>{1, 2, 3, 1}));
}

// Swaps its animator's controller (or drops it) from inside its own callbacks.
class Swapper : public e::StateMachineBehaviour {
public:
    static inline std::shared_ptr<e::AnimatorController> next;
    static inline bool onUpdate = true;
    void OnStateUpdate(e::Animator& a, const e::AnimatorStateInfo&, int) override {
        if (!onUpdate) return;
        a.SetRuntimeAnimatorController(next);
        a.Play("Idle");  // still the old controller's state until the step ends
    }
    void OnStateExit(e::Animator& a, const e::AnimatorStateInfo&, int) override {
        if (!onUpdate) a.SetRuntimeAnimatorController(nullptr);
    }
};

TEST_F(Animator, ABehaviourMaySwapItsControllerMidStep) {
    e::StateMachineBehaviours::Add<Swapper>("Swapper");
    State("Idle", nullptr);
    int spin = State("Spin", MoveX("spin", "Arm", 2, 2, 1, true));
    e::StateBehaviourEntry swap;
    swap.type = e::StateMachineBehaviours::Find("Swapper");
    c->layer(0).states[static_cast<size_t>(spin)].behaviours.push_back(swap);
    c->layer(0).defaultState = spin;
    Swapper::next = std::make_shared<e::AnimatorController>("Next");
    Swapper::next->AddLayer("Base Layer");
    Swapper::next->AddState(0, "Menu", nullptr);
    Rig rig;
    Use(rig);
    rig.animator->Update(0.1f);
    EXPECT_EQ(rig.animator->runtimeAnimatorController(), Swapper::next);
    EXPECT_TRUE(In(rig.animator, "Menu"));

    // Dropped from an exit call of a jump: the jump completes, then the transforms get their rest pose back.
    Swapper::onUpdate = false;
    Use(rig);
    rig.animator->Update(0);
    EXPECT_FLOAT_EQ(rig.x(), 2.0f);
    rig.animator->Play("Idle");
    EXPECT_EQ(rig.animator->runtimeAnimatorController(), nullptr);
    EXPECT_FLOAT_EQ(rig.x(), 0.0f);
    Swapper::next.reset();
    Swapper::onUpdate = true;
}

}  // namespace
