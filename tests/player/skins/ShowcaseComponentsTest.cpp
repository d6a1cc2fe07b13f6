/*
 * Checks the small showcase parts one at a time: the particle tail, the weighted spin of a UI
 * model, the placing of the UI player and the state machine behind the idle triggers. Spin angles
 * and delays are worked out from frame counts, with 60 frames to the second. The state machine has
 * no frame callback of its own, so one test drives it from a behaviour's Update and the other
 * calls Update by hand.
 */
#include "player/skins/ShowcaseComponents.h"

#include <gtest/gtest.h>

#include <any>
#include <string>

#include "engine/core/Messages.h"
#include "player/skins/StateMachine.h"
#include "support/TestSupport.h"

namespace e = engine;

namespace {

class ShowcaseComponentsTest : public testsupport::EngineTest {};

void ExpectNear(e::Vector3 a, e::Vector3 b, float tolerance = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST_F(ShowcaseComponentsTest, TailPlaysAndClearsTheSystemsActiveAtCreation) {
    e::GameObject* tail = e::GameObject::Create("Tail");
    auto* own = tail->AddComponent<e::ParticleSystem>();
    auto* child = e::GameObject::Create("Sparks", tail->transform())->AddComponent<e::ParticleSystem>();
    e::GameObject* off = e::GameObject::Create("Off", tail->transform());
    off->SetActive(false);
    auto* inactive = off->AddComponent<e::ParticleSystem>();
    auto* controller = tail->AddComponent<TailController>();
    // Two are the tail's own system and Sparks; the one under Off is left out because its object
    // is switched off.
    ASSERT_EQ(controller->systems().size(), 2u);

    controller->Play();
    EXPECT_TRUE(own->isPlaying());
    EXPECT_TRUE(child->isPlaying());
    EXPECT_FALSE(inactive->isPlaying());

    child->Emit(5);
    controller->Clear();
    EXPECT_EQ(child->particleCount(), 0);

    // A tail that is first switched on later (as on the runner templates) finds the same systems.
    e::GameObject* later = e::GameObject::Create("Later");
    // With the root off, Sparks is inactive in the hierarchy while the components are added,
    // though it is switched on itself. It must still be counted once the root is on, while Off
    // stays out.
    later->SetActive(false);
    later->AddComponent<e::ParticleSystem>();
    e::GameObject::Create("Sparks", later->transform())->AddComponent<e::ParticleSystem>();
    e::GameObject* laterOff = e::GameObject::Create("Off", later->transform());
    laterOff->SetActive(false);
    laterOff->AddComponent<e::ParticleSystem>();
    auto* laterController = later->AddComponent<TailController>();
    later->SetActive(true);
    EXPECT_EQ(laterController->systems().size(), 2u);
}

TEST_F(ShowcaseComponentsTest, RotateAnimationSpinsByWeightAndResetsOnOff) {
    e::GameObject* cell = e::GameObject::CreateUI("Cell");
    e::Transform* item = e::GameObject::Create("Item")->transform();
    auto* view = cell->AddComponent<e::UIModelView>();
    view->model = item;
    auto* spin = cell->AddComponent<RotateAnimation>();
    spin->startRotation = {10, 20, 30};
    spin->offest = {0, 1, 0};
    spin->RotateSpeed = 90;

    // Moves the view away from the rest angles first, so that the reset has something to undo.
    view->SetTargetRotation({1, 2, 3});
    spin->DoAnimation(false);  // never spun: still back to rest
    ExpectNear(view->targetRotation(), {10, 20, 30});

    spin->DoAnimation(true);
    Frames(60);  // one second at the fixed step
    // The weights (0, 1, 0) let only y turn: 90 degrees per second for 60 frames adds 90, so 20
    // becomes 110. The wider tolerance allows for rounding summed over 60 steps.
    ExpectNear(view->targetRotation(), {10, 110, 30}, 0.05f);
    spin->DoAnimation(false);
    ExpectNear(view->targetRotation(), {10, 20, 30});
    // Two more frames show that the spin has really stopped and was not just reset once.
    Frames(2);
    ExpectNear(view->targetRotation(), {10, 20, 30});
    ExpectNear(item->localEulerAngles(), {10, 20, 30});  // the view turns the model it shows
}

TEST_F(ShowcaseComponentsTest, UIPlayerMovesToThePointAtDepthMinus25) {
    UIPlayer::Instance()->SetPosition({1, 2, 3});
    // x and y are taken over, but the z of 3 is replaced by the fixed depth.
    ExpectNear(UIPlayer::Instance()->transform()->position(), {1, 2, -25});
}

TEST_F(ShowcaseComponentsTest, IdleMachineAlternatesItsTriggers) {
    std::vector<std::string> sent;
    e::Messenger::AddListener("TriggerArea", [&](const std::any& d) { sent.push_back(std::any_cast<std::string>(d)); });
    StateMachine machine;
    machine.InitState({std::make_shared<IdleState>(machine), std::make_shared<IdleJumpState>(machine)});
    machine.Start<IdleState>();
    // Entering the state sends its trigger at once, before the first Update.
    EXPECT_EQ(sent, std::vector<std::string>{"idlenormal"});

    // Drive the machine from a frame callback for 2.5 s of fixed steps.
    struct Driver : e::Behaviour {
        // Must be set before the next frame, as Update uses it unchecked.
        StateMachine* m = nullptr;
        void Update() override { m->Update(); }
    };
    e::GameObject::Create("Driver")->AddComponent<Driver>()->m = &machine;
    Frames(143);  // 2.38 s
    EXPECT_EQ(sent.size(), 1u);
    // Brings the total to 147 frames, or 2.45 s. The switch therefore falls after 2.383 s and no
    // later than 2.45 s.
    Frames(4);
    EXPECT_EQ(sent, (std::vector<std::string>{"idlenormal", "idle2"}));
    EXPECT_EQ(machine.runState()->StateName(), "IdleJumpState");
}

// A state that records what the machine did to it.
class Recorder : public State {
public:
    Recorder(StateMachine& m, std::vector<std::string>& log) : State(m, "Recorder"), mLog(log) {}
    void OnEnter() override { mLog.push_back("enter"); }
    void OnUpdate() override { mLog.push_back("update"); }
    void OnExit() override { mLog.push_back("exit"); }

private:
    // Only a reference, so the log has to outlive the state. The test declares it before the
    // machine for that reason: locals are destroyed in reverse order.
    std::vector<std::string>& mLog;
};

TEST_F(ShowcaseComponentsTest, ChangeStateToAnUnknownTypeExitsAndLeavesNone) {
    std::vector<std::string> log;
    StateMachine machine;
    machine.InitState({std::make_shared<Recorder>(machine, log)});
    machine.ChangeState<Recorder>();
    machine.Update();
    // IdleState was not passed to InitState. The current state is still exited first, and the
    // machine is then left without one.
    machine.ChangeState<IdleState>();
    EXPECT_EQ(log, (std::vector<std::string>{"enter", "update", "exit"}));
    EXPECT_EQ(machine.runState(), nullptr);
    // Without a current state, Update and Clear do nothing, so the log stays at three entries.
    machine.Update();
    machine.Clear();
    EXPECT_EQ(log.size(), 3u);
}

}  // namespace
