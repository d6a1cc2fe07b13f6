/*
 * Drives PlayerController against an animator controller built in code and reads the outcome back
 * from the animator's parameters, states and speed. The fixture puts an animator and a driver on
 * one object and makes a recording host current for as long as a second object lives, so the
 * effect on the double attack shows up as a list of flags. No test steps the engine's frames, so
 * most checks look at the parameters right after a call. The last test builds the same pair from a
 * template and also reaches the driver through a message.
 */
#include "player/PlayerController.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/core/SendMessage.h"
#include "player/IPlayerHost.h"
#include "player/PlayerComponents.h"
#include "support/TestSupport.h"

namespace e = engine;
using PType = e::AnimatorControllerParameterType;

namespace {

// An in-song controller that records the double-attack switch.
class ScriptedHost : public IPlayerHost {
public:
    // One entry per DoubleAttack call, in order, so a test can check both the flag and that no
    // second call was made.
    std::vector<bool> doubleAttack;
    bool isPlaying() const override { return true; }
    float PassedTime() const override { return 0; }
    float EndTime() const override { return 0; }
    float speedOrDis() const override { return 0; }
    float NextRingTime() const override { return 0; }
    Player* player() const override { return nullptr; }
    bool IsShowblackplayer() const override { return false; }
    void AIDragHandlePlay(float) override {}
    void DoubleAttack(bool flag) override { doubleAttack.push_back(flag); }
    void SetDoubleAtkEndTime() override {}
    void ShowPlayerAtkState() override {}
    void HidePlayerAtkState() override {}
    void ShowPlayerWeaponEffect() override {}
    void HidePlayerWeaponEffect() override {}
    bool IsStar() const override { return false; }
    bool IsCheck() const override { return false; }
};

// Parameters() reads the same names that RunnerController() registers from this list, so a bool
// added here is also covered by the check that a request changes nothing.
const char* const kBools[] = {"rotate", "attackend", "attacknormal", "die", "sprint"};
const char* const kTriggers[] = {"idlenormal", "turnaround", "attack", "attackup", "attackupnormal", "left",
                                 "right", "run", "win", "fail", "idlefail", "idlewin", "attackDouble", "side2",
                                 "jump1", "blackhole", "plotTurn"};

// The runner's controller as far as the driver sees it.
std::shared_ptr<e::AnimatorController> RunnerController() {
    auto c = std::make_shared<e::AnimatorController>("Runner");
    c->AddLayer("Base Layer");
    // The order fixes the indices: Run is 0, PlotRun 1 and Attack 2, and the transition below
    // refers to Run and Attack by those numbers.
    for (const char* s : {"Run", "PlotRun", "Attack"}) c->AddState(0, s, nullptr);
    for (const char* b : kBools) c->AddParameter(b, PType::Bool);
    for (const char* f : {"atkInter", "atkSpeed", "atkSpeed2"}) c->AddParameter(f, PType::Float);
    for (const char* t : kTriggers) c->AddParameter(t, PType::Trigger);
    // A cross-fade into Attack, so a jump from the middle of a transition can be tried.
    auto& t = c->AddTransition(0, 0, 2);
    t.conditions.push_back({c->FindParameter(e::AnimatorHash("attack")), e::AnimatorConditionMode::If, 0});
    t.duration = 0.5f;
    return c;
}

// The fixture shares its name with the component under test, so the component has to be written
// ::PlayerController here and in the tests; the plain name means the fixture.
class PlayerController : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        model = e::GameObject::Create("Runner");
        animator = model->AddComponent<e::Animator>();
        animator->SetRuntimeAnimatorController(RunnerController());
        driver = model->AddComponent<::PlayerController>();
        // Wired by hand because the driver is added in code; the template test covers the wiring
        // from a reference.
        driver->animator = animator;
        hostObject = e::GameObject::Create("Gamer");
        IPlayerHost::SetCurrent(&host, hostObject->LifeToken());
    }
    // Every bool and set trigger, as text, to see what a call changed.
    std::string Parameters() const {
        // Bools are written with their value and triggers only when set; floats are left out, so a
        // change to "atkInter" would not show.
        std::string out;
        for (const char* b : kBools) out += std::string(b) + "=" + (animator->GetBool(b) ? "1 " : "0 ");
        for (const char* t : kTriggers)
            if (animator->IsTriggerSet(t)) out += std::string(t) + " ";
        return out;
    }
    ScriptedHost host;
    e::GameObject* hostObject = nullptr;
    e::GameObject* model = nullptr;
    e::Animator* animator = nullptr;
    ::PlayerController* driver = nullptr;
};

TEST_F(PlayerController, NamedRequests) {
    struct Case {
        const char* name;
        std::optional<bool> rotate;  // the bool "rotate" afterwards, when the request sets it
        // True expects exactly one DoubleAttack(false); false expects no call at all.
        bool endsDoubleAttack;
        bool firesTrigger;
    };
    const Case cases[] = {
        {"side1", true, false, false},          {"side3", false, false, false},
        {"AttackStart", {}, false, false},      {"AttackEnd", {}, false, false},
        {"attacknormal", {}, false, false},     {"attackDouble", {}, false, true},
        {"plotTurn", {}, false, true},          {"attack", {}, true, true},
        {"jump1", {}, true, true},              {"blackhole", {}, true, true},
        {"side2", {}, true, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Starts "rotate" at the opposite of the expected value, so a request that does nothing
        // cannot pass: "side1" starts from false and "side3" from true. Requests without an
        // expectation start from true.
        animator->SetBool("rotate", !k.rotate.value_or(false));
        for (const char* t : kTriggers) animator->ResetTrigger(t);
        host.doubleAttack.clear();
        const std::string before = Parameters();

        driver->PlayAnim(k.name);

        EXPECT_EQ(host.doubleAttack, k.endsDoubleAttack ? std::vector<bool>{false} : std::vector<bool>{});
        if (k.rotate) {
            EXPECT_EQ(animator->GetBool("rotate"), *k.rotate);
        }
        if (k.firesTrigger) {
            EXPECT_TRUE(animator->IsTriggerSet(k.name));
        } else if (!k.rotate) {
            EXPECT_EQ(Parameters(), before);  // changes nothing at all
        }
        for (const char* t : kTriggers) {
            // Going through string_view compares the text; two const char pointers would compare
            // addresses.
            if (!k.firesTrigger || std::string_view(t) != k.name) {
                EXPECT_FALSE(animator->IsTriggerSet(t)) << t;
            }
        }
    }
    // "side1" then "side3" leaves "rotate" false.
    driver->PlayAnim("side1");
    driver->PlayAnim("side3");
    EXPECT_FALSE(animator->GetBool("rotate"));
}

TEST_F(PlayerController, ResetToRunClearsTheBoolsAndJumpsToRunFromAnyState) {
    auto mid = [&] {  // in the middle of the cross-fade from Run into Attack
        animator->Play("Run");
        animator->SetTrigger("attack");
        // Setting the trigger moves nothing by itself; this update of 0.1 takes the transition and
        // stops inside its duration of 0.5, which the check below confirms.
        animator->Update(0.1f);
        ASSERT_TRUE(animator->IsInTransition(0));
    };
    // The last setup is already in Run but 3.2 loops in, so it passes only if the jump restarts
    // the state rather than leaving it where it was.
    const std::function<void()> setups[] = {
        [&] { animator->Play("PlotRun", 0, 0.7f); }, [&] { animator->Play("Attack"); }, mid,
        [&] { animator->Play("Run", 0, 3.2f); }};
    for (size_t i = 0; i < std::size(setups); ++i) {
        SCOPED_TRACE(i);
        setups[i]();
        for (const char* b : {"rotate", "attackend", "attacknormal"}) animator->SetBool(b, true);
        // Speed 3 and the three bools set above make each part of the reset visible; values that
        // were already right would prove nothing.
        animator->SetSpeed(3);
        host.doubleAttack.clear();

        driver->ResetToRun();

        EXPECT_FALSE(animator->GetBool("rotate"));
        EXPECT_FALSE(animator->GetBool("attackend"));
        EXPECT_FALSE(animator->GetBool("attacknormal"));
        EXPECT_FLOAT_EQ(animator->speed(), 1.0f);
        EXPECT_FALSE(animator->IsInTransition(0));
        auto info = animator->GetCurrentAnimatorStateInfo(0);
        EXPECT_TRUE(info.IsName("Run"));
        EXPECT_FLOAT_EQ(info.normalizedTime, 0.0f);
        EXPECT_TRUE(host.doubleAttack.empty());  // the revive clears "attackend" itself
    }
}

TEST_F(PlayerController, OperationsThatEndTheDoubleAttack) {
    // A speed other than 1 has to be set again before each operation that is checked for it, or
    // the check would pass on the value the previous one restored.
    animator->SetSpeed(2);
    driver->PlayAttackNormal(true);
    EXPECT_TRUE(animator->GetBool("attacknormal"));
    EXPECT_FLOAT_EQ(animator->speed(), 1.0f);
    animator->SetSpeed(2);
    driver->PlayAnimation("PlotRun");
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("PlotRun"));
    EXPECT_FLOAT_EQ(animator->speed(), 1.0f);
    driver->PlayIdleNormal();
    EXPECT_TRUE(animator->IsTriggerSet("idlenormal"));
    // One call each from PlayAttackNormal, PlayAnimation and PlayIdleNormal, even though the first
    // was asked to turn its bool on.
    EXPECT_EQ(host.doubleAttack, (std::vector<bool>{false, false, false}));

    // The story intro's jump does not touch the double attack.
    animator->SetSpeed(2);
    driver->PlayStateForce("Attack");
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Attack"));
    EXPECT_FLOAT_EQ(animator->speed(), 1.0f);
    EXPECT_EQ(host.doubleAttack.size(), 3u);

    driver->SetAttackInter(0.45f);
    // The value lands in "atkSpeed2", not in the parameter called "atkSpeed".
    driver->PlayAtkSpeed(0.5f);
    driver->PlaySprintAnim(true);
    driver->PlayDieAnim();
    EXPECT_FLOAT_EQ(animator->GetFloat("atkInter"), 0.45f);
    EXPECT_FLOAT_EQ(animator->GetFloat("atkSpeed2"), 0.5f);
    EXPECT_TRUE(animator->GetBool("sprint"));
    EXPECT_TRUE(animator->GetBool("die"));
    driver->PlayReviveAnim();
    EXPECT_FALSE(animator->GetBool("die"));
}

TEST_F(PlayerController, WithoutAHostNothingEndsAndWithoutAnAnimatorNothingHappens) {
    e::Object::DestroyImmediate(hostObject);  // the in-song controller is gone: its handle empties
    EXPECT_EQ(IPlayerHost::Current(), nullptr);
    driver->PlayAnim("attack");
    driver->PlayAttackNormal(true);
    // Losing the host drops only the double-attack call; the animator is still driven.
    EXPECT_TRUE(animator->IsTriggerSet("attack"));
    EXPECT_TRUE(animator->GetBool("attacknormal"));
    EXPECT_TRUE(host.doubleAttack.empty());

    // The host is made current again so that the empty record further down is due to the missing
    // animator and not to a missing host.
    hostObject = e::GameObject::Create("Gamer");
    IPlayerHost::SetCurrent(&host, hostObject->LifeToken());
    auto* bare = e::GameObject::Create("Preview")->AddComponent<::PlayerController>();
    bare->PlayAnim("attack");
    bare->PlayAttackNormal(true);
    bare->PlayAnimation("Run");
    bare->PlayIdleNormal();
    bare->ResetToRun();
    bare->PlayStateForce("PlotRun");
    bare->PlayMoveLeftAnim();
    bare->PlayHitAnim();
    bare->SetAttackInter(1);
    EXPECT_TRUE(host.doubleAttack.empty());
    EXPECT_TRUE(mLog.Lines(e::LogLevel::Warning).empty());
}

TEST_F(PlayerController, TemplatesWireTheDriverToTheModelsAnimator) {
    // The template names its components by text, so registration comes before parsing.
    PlayerComponents::Register();
    std::string error;
    auto t = e::GameObjectTemplate::FromText(R"({"name": "Runner", "components": [{"component": "Animator"},
        {"component": "PlayerController", "animator": {"ref": ""}}]})", "Runner.prefab", error);
    ASSERT_TRUE(t) << error;
    e::GameObject* runner = e::Object::Instantiate(t);
    auto* a = runner->GetComponent<e::Animator>();
    a->SetRuntimeAnimatorController(RunnerController());
    // Clip events reach the driver's argument-less operations by name.
    e::SendMessage(runner, "PlayHitAnim");
    EXPECT_TRUE(a->IsTriggerSet("attack"));
    // A parameter changing on this animator shows that the template's reference reached the driver
    // of the instantiated object.
    runner->GetComponent<::PlayerController>()->PlayAnim("side1");
    EXPECT_TRUE(a->GetBool("rotate"));
}

}  // namespace
