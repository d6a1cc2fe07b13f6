/*
 * Checks which action a ring's timing produces, what each action sends when it runs, and how the
 * manager keeps and re-arms actions. The fixture writes its own timing file and registers a
 * scripted host, so host calls and broadcast messages can be compared as one ordered list. An
 * action runs once through DoAction(), turns inactive, and can run again after ResetState(). The
 * manager tests go through Execute() instead, which adds the short history and the handling of the
 * attack pose.
 */
#include "player/RoleAction.h"

#include <gtest/gtest.h>

#include "PlayerTestSupport.h"
#include "player/RoleActionManager.h"
#include "support/TestSupport.h"

using playertest::MessageLog;
using playertest::ScriptedHost;
using Lines = std::vector<std::string>;

namespace {

// Own timing values: a short-pose gap of 150 ms and a double-attack gap of 300 ms, distinct delays.
class RoleActionFixture : public testsupport::AssetsFolderTest {
protected:
    void SetUp() override {
        AssetsFolderTest::SetUp();
        // The delays all differ, so an action that reads the wrong setting fails its check instead
        // of passing by coincidence. The file is written before any action is created.
        Write("Setting/ColorActionTime.json",
              R"({"minDistanceRing": 150, "secondDistanceRing": 300, "largeAttack": 0.25, "lineTime": 0.11,
                  "lineTryTime": 0.12, "lineEndTime": 0.13, "lineTryEndTime": 0.14, "colorRingDelayTime": 0.15,
                  "blackDelayTime": 0.16, "BlackEndDelayTime": 0.5, "ColorJumpDelayTime": 0.75,
                  "winDelayTime": 0.9})");
        hostObject = engine::GameObject::Create("Gamer");
        IPlayerHost::SetCurrent(&host, hostObject->LifeToken());
    }
    ScriptedHost host;
    engine::GameObject* hostObject = nullptr;
};

class RoleActionTest : public RoleActionFixture {};
class RoleActionManagerTest : public RoleActionFixture {};

}  // namespace

TEST_F(RoleActionTest, AttackKindFollowsTheSmallerGapWithStrictBounds) {
    // The smaller of the two gaps decides, and a bound belongs to the shorter kind: 150 ms still
    // gives "attacknormal" and 300 ms "attackDouble", while 301 ms gives "attack". With 500 before
    // and 200 after, 200 lies between the bounds, so the result is a double attack.
    struct Case {
        float before, after;  // ms to the previous and next ring
        const char* name;
        float delay;
    } cases[] = {
        {500, 200, "attackDouble", 0.25f}, {500, 100, "attacknormal", 0.3f}, {150, 500, "attacknormal", 0.3f},
        {500, 300, "attackDouble", 0.25f}, {301, 500, "attack", 0.25f},      {1000, 1000, "attack", 0.25f},
    };
    for (const Case& c : cases) {
        const float ring = 0;  // gaps of 0.15 s and 0.3 s then come out at exactly 150 and 300 ms
        auto action = RoleAction::CreateAtkAC(ring - c.before / 1000, ring, ring + c.after / 1000, 1);
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->ActionName(), c.name) << c.before << "/" << c.after;
        EXPECT_FLOAT_EQ(action->ActionDelay(), c.delay) << c.before << "/" << c.after;
        // The stored distance ignores the gap before: for 150/500 the kind comes from 150, but
        // distance is 500.
        EXPECT_NEAR(action->distance, c.after, 0.01f);  // from the next ring alone
        EXPECT_TRUE(action->Active());
    }
}

TEST_F(RoleActionTest, EachKindSendsItsMessagesInOrder) {
    // Passing the host merges messages into host.calls, so one comparison covers the order of host
    // calls and messages together.
    MessageLog log(&host);
    // The three attacks cover each kind by gap: 0.2 s gives the double attack, 1 s the plain one
    // and 0.1 s the short pose, which shows the attack state and sends no TriggerArea. The numbers
    // after JumpTrigger come from the timing file, 0.75 for the colour ring and 0.5 for the black
    // hole's end.
    struct Case {
        std::shared_ptr<RoleAction> action;
        float delay;
        Lines sent;
    } cases[] = {
        {RoleAction::CreateAtkAC(9.5f, 10, 10.2f, 1), 0.25f,
         {"DoubleAttack(1)", "SetDoubleAtkEndTime", "AttackSpeed:1", "TriggerArea:attackDouble"}},
        {RoleAction::CreateAtkAC(9, 10, 11, 1), 0.25f, {"AttackSpeed:0", "TriggerArea:attack"}},
        {RoleAction::CreateAtkAC(9, 10, 10.1f, 1), 0.3f, {"ShowPlayerAtkState", "HidePlayerAnima"}},
        {std::make_shared<RoleColorAction>(10, 11, 5), 0.15f, {"TriggerArea:attackupnormal", "JumpTrigger:0.75"}},
        {std::make_shared<BlackHoleStartAction>(10, 11, 9), 0.16f, {"TriggerArea:blackhole", "JumpTrigger"}},
        {std::make_shared<BlackHoleEndAction>(10, 11, 9), 0.16f, {"TriggerArea:blackhole", "JumpTrigger:0.5"}},
        {std::make_shared<SideStartAC>(10, 11, 14), 0.11f, {"TriggerArea:side1", "LineTrigger:0", "TrialSetState:1"}},
        {std::make_shared<SideStart2AC>(10, 11, 14), 0.12f, {"TriggerArea:jump1", "LineTrigger:0", "TrialSetState:1"}},
        {std::make_shared<SideEndAC>(10, 11, 14), 0.13f, {"TriggerArea:side3", "LineTrigger:1", "TrialSetState:0"}},
        {std::make_shared<SideEnd2AC>(10, 11, 14), 0.14f, {"TriggerArea:side2", "LineTrigger:1", "TrialSetState:0"}},
        {std::make_shared<SideEndAC>(10, 10, 14), 0.13f, {}},  // the next item sits at the line's end
        {std::make_shared<SideEnd2AC>(10, 10, 14), 0.14f, {}},
        {std::make_shared<SideBreakAC>(0, 0, 14), 0, {"TriggerArea:side3", "LineTrigger:1", "JumpTrigger"}},
        {std::make_shared<WinAC>(10, 11, 0), 0.9f, {"TriggerArea:attackupnormal", "TrialSetState:1"}},
    };
    for (auto& c : cases) {
        // Each case starts from an empty list, so expected lines cover a single DoAction().
        host.calls.clear();
        c.action->DoAction();
        EXPECT_EQ(host.calls, c.sent) << c.action->ActionName();
        EXPECT_FLOAT_EQ(c.action->ActionDelay(), c.delay) << c.action->ActionName();
        // An action turns inactive even when it sent nothing, as with the line ends whose next
        // item has the same time.
        EXPECT_FALSE(c.action->Active());
        c.action->ResetState();
        EXPECT_TRUE(c.action->Active());
    }
}

TEST_F(RoleActionTest, WithoutAnInSongControllerOnlyMessagesAreSent) {
    // With no current host the actions must skip their host calls and still broadcast. The log is
    // created without a host too, so host.calls would show any call that slipped through.
    IPlayerHost::ClearCurrent(&host);
    MessageLog log;
    RoleAction::CreateAtkAC(9.5f, 10, 10.2f, 1)->DoAction();
    RoleAction::CreateAtkAC(9, 10, 10.1f, 1)->DoAction();
    // The double attack loses DoubleAttack and SetDoubleAtkEndTime, and the short pose loses
    // ShowPlayerAtkState; what remains are the messages alone.
    EXPECT_EQ(log.lines, (Lines{"AttackSpeed:1", "TriggerArea:attackDouble", "HidePlayerAnima"}));
    EXPECT_TRUE(host.calls.empty());
}

TEST_F(RoleActionManagerTest, KeepsTheLastFiveAndReArmsThem) {
    // The manager is a shared instance, so it may hold actions from earlier. Six executions push
    // those out along with the first one made here.
    auto* manager = RoleActionManager::Instance();
    std::vector<std::shared_ptr<RoleAction>> made;
    for (int i = 0; i < 6; ++i) {
        made.push_back(std::make_shared<SideBreakAC>(0, 0, 14));
        manager->Execute(made.back());
    }
    ASSERT_EQ(manager->actions().size(), 5u);
    EXPECT_EQ(manager->actions().front(), made[1]);
    manager->ResetState();
    // made[0] has left the history, so the reset does not reach it and it stays inactive. The five
    // still held can run again.
    EXPECT_FALSE(made[0]->Active());
    for (int i = 1; i < 6; ++i) EXPECT_TRUE(made[static_cast<std::size_t>(i)]->Active()) << i;
    // A null action is ignored and does not push an older one out.
    manager->Execute(nullptr);
    EXPECT_EQ(manager->actions().size(), 5u);
}

TEST_F(RoleActionManagerTest, ShortPosesKeepThePoseAndAnyOtherActionEndsIt) {
    auto* manager = RoleActionManager::Instance();
    manager->Execute(RoleAction::CreateAtkAC(9, 10, 10.1f, 1));
    // The gap of 0.1 s on both sides gives a second short pose. No HidePlayerAtkState may come
    // between the two, or the pose would drop and return.
    manager->Execute(RoleAction::CreateAtkAC(10, 10.1f, 10.2f, 1));
    EXPECT_EQ(host.calls, (Lines{"ShowPlayerAtkState", "ShowPlayerAtkState"}));
    // Created only now, so the list above holds host calls without the HidePlayerAnima messages
    // that the poses also send.
    MessageLog log(&host);
    host.calls.clear();
    manager->Execute(std::make_shared<SideStartAC>(10.2f, 11, 14));
    // The pose is ended before the new action sends its first message.
    EXPECT_EQ(host.calls, (Lines{"HidePlayerAtkState", "TriggerArea:side1", "LineTrigger:0", "TrialSetState:1"}));
}
