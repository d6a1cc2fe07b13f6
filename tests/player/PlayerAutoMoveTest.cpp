#include "player/PlayerAutoMove.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "PlayerTestSupport.h"
#include "ScriptedSong.h"
#include "data/DataManager.h"
#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/core/Loop.h"
#include "player/PlayerComponents.h"
#include "player/RoleActionManager.h"
#include "support/TestSupport.h"

namespace e = engine;
using playertest::RunnerRig;
using playertest::ScriptedHost;
using playertest::ScriptedItem;
using Kind = IAIMove::Kind;

namespace {

float AngleGap(float a, float b) { return std::fabs(PlayerAutoMove::GetDelta(a, b)); }

class PlayerAutoMoveTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        DataManager::SetAutoMoveSetting(true);
        hostObject = e::GameObject::Create("Gamer");
        IPlayerHost::SetCurrent(&host, hostObject->LifeToken());
        rig = std::make_unique<RunnerRig>();
        host.runner = rig->player;
        Frames(1);
        rig->player->SetRoate(0);
    }
    ScriptedItem& Item(float time, float pre, float angle, Kind kind = Kind::Ordinary) {
        owned.push_back(std::make_unique<ScriptedItem>(time, pre, angle, kind));
        host.items.push_back(owned.back().get());
        return *owned.back();
    }
    // Song time and the items reached, then one frame.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            host.passed += 1 / 60.0f;
            for (auto& item : owned)
                if (item->kind != Kind::LineRingNew) item->inUse = item->inUse || host.passed >= item->time;
            Frames(1);
        }
    }
    float Angle() const { return host.runner->CurAngle(); }

    ScriptedHost host;
    e::GameObject* hostObject = nullptr;
    std::unique_ptr<RunnerRig> rig;
    std::vector<std::unique_ptr<ScriptedItem>> owned;
};

}  // namespace

TEST_F(PlayerAutoMoveTest, DoesNothingWithTheSettingOff) {
    DataManager::SetAutoMoveSetting(false);
    Item(1, 0, 90);
    auto* autoMove = PlayerAutoMove::Instance();
    autoMove->StartAutoMove();
    autoMove->curRuningRing = host.items[0];  // even with an item in hand the steering stays idle
    Step(30);
    EXPECT_FALSE(autoMove->IsWalking());
    EXPECT_TRUE(host.steers.empty());
}

TEST_F(PlayerAutoMoveTest, TurnsTheShortWayAndFacesTheItemWhenItsIntervalEnds) {
    Item(1, 0, 350);  // 350 degrees by raw numbers, 10 the other way
    PlayerAutoMove::Instance()->StartAutoMove();
    Step(1);
    ASSERT_FALSE(host.steers.empty());
    float previous = 0;
    bool halfChecked = false;
    while (host.passed < 1.0f) {
        Step(1);
        const float covered = AngleGap(0, Angle());
        EXPECT_TRUE(Angle() > 349.999f || Angle() < 1e-3f) << Angle();  // never the long way round
        EXPECT_GE(covered + 1e-4f, previous);
        previous = covered;
        if (!halfChecked && host.passed >= 0.5f) {
            EXPECT_GE(covered, 5.0f);
            halfChecked = true;
        }
    }
    EXPECT_TRUE(halfChecked);
    EXPECT_LT(AngleGap(Angle(), 350), 0.01f);
}

// The walk reaches an item a frame after the one before it; the turn is timed from the previous ring's time
// all the same, so at 30 frames a second the runner still faces the item at its time.
TEST_F(PlayerAutoMoveTest, ATurnIsTimedFromThePreviousRingSoSlowFramesStillArriveOnTime) {
    e::Loop::UseFixedStep(1.0 / 30.0);
    Item(0.3f, 0.0f, 20);
    Item(0.4f, 0.3f, 60);  // three frames later
    PlayerAutoMove::Instance()->StartAutoMove();
    while (host.passed < 0.4f - 1e-4f) {
        host.passed += 1 / 30.0f;
        for (auto& item : owned) item->inUse = item->inUse || host.passed >= item->time;
        Frames(1);
    }
    EXPECT_LT(AngleGap(Angle(), 60), 0.5f) << "facing the second item at its time";
}

TEST_F(PlayerAutoMoveTest, SkipsTunnelsAndSpirals) {
    Item(0.5f, 0, 90, Kind::TimeTunnel);
    Item(0.6f, 0.5f, 180, Kind::Spiral);
    Item(1.5f, 0.6f, 45);
    PlayerAutoMove::Instance()->StartAutoMove();
    Step(100);
    for (float a : host.steers) EXPECT_LE(AngleGap(0, a), 45.001f) << a;
    EXPECT_LT(AngleGap(Angle(), 45), 0.01f);
}

TEST_F(PlayerAutoMoveTest, AfterAReviveTheWalkResumesAtTheFirstItemNotReached) {
    Item(0.5f, 0, 30).inUse = true;
    Item(1, 0.5f, 60).inUse = true;
    Item(2, 1, 120);
    host.passed = 1.2f;
    auto* autoMove = PlayerAutoMove::Instance();
    autoMove->StartAutoMove();
    EXPECT_EQ(autoMove->startMoveIndex, 2);
    EXPECT_EQ(autoMove->curRuningRing, host.items[2]);
    autoMove->ExitAutoMove();  // game over stops the walk
    EXPECT_FALSE(autoMove->IsWalking());
}

TEST_F(PlayerAutoMoveTest, AClearedBlackHoleSectionNeverHoldsTheWalk) {
    ScriptedItem& hole = Item(0.2f, 0, 0, Kind::BlackHole);
    hole.inUse = true;
    hole.blackHoleEnded = true;  // a revive long after the section
    ScriptedItem& after = Item(1, 0.2f, 100);
    after.preIsBlackHole = true;
    PlayerAutoMove::Instance()->StartAutoMove();
    Step(60);
    EXPECT_LT(AngleGap(Angle(), 100), 0.01f);
    EXPECT_FALSE(PlayerAutoMove::Instance()->moveToAngle);
}

TEST_F(PlayerAutoMoveTest, WaitingForALineEndFollowsTheLine) {
    ScriptedItem& line = Item(0.2f, 0, 20, Kind::LineRingNew);
    line.centerRings = 1;
    Item(0.4f, 0.2f, 40);
    Item(2, 0.4f, 200);
    PlayerAutoMove::Instance()->StartAutoMove();
    Step(12);
    line.inUse = true;  // the line is reached at its start
    Step(20);           // the inner ring is reached; from now on the line's angle is followed
    for (int i = 0; i < 40; ++i) {
        line.angle = static_cast<float>(40 + i);  // the held line turns
        Step(1);
    }
    EXPECT_LT(AngleGap(Angle(), line.angle), 3.0f);
    EXPECT_EQ(PlayerAutoMove::Instance()->curRuningRing, &line);
    line.lineEnded = true;
    Step(2);
    EXPECT_EQ(PlayerAutoMove::Instance()->curRuningRing, host.items[2]);
}

TEST_F(PlayerAutoMoveTest, PlaysAWholeScriptedSong) {
    DataManager::TimeRate = 1;
    // The shipped runner, so the triggers reach a real animator controller.
    PlayerComponents::Register();
    e::GameObject* shipped = e::Object::Instantiate(e::Resources::Load<e::GameObjectTemplate>("NewPlayer/Runner_Nova"));
    ASSERT_NE(shipped, nullptr);
    rig->root->SetActive(false);
    host.runner = shipped->GetComponent<Player>();
    Frames(1);
    host.runner->SetRoate(0);
    playertest::ScriptedSong song(host, host.runner);
    playertest::MessageLog log;
    host.runner->Move(true);
    PlayerAutoMove::Instance()->StartAutoMove();
    std::vector<bool> checked(song.items.size(), false);
    int faced = 0;
    while (host.passed < song.endTime) {
        song.Advance(1 / 60.0f);
        Frames(1);
        for (std::size_t i = 0; i < song.items.size(); ++i) {
            ScriptedItem& item = *song.items[i];
            if (checked[i] || host.passed < item.time || item.kind != Kind::Ordinary) continue;
            checked[i] = true;
            ++faced;
            EXPECT_LT(AngleGap(Angle(), item.angle), 0.5f) << "ring " << i << " at " << item.time;
        }
    }
    EXPECT_EQ(faced, song.rings);
    EXPECT_EQ(song.rings, 40);
    // Every action ran once, in its window before its ring; the triggers came in the actions' order.
    std::vector<std::string> expected;
    for (auto& a : song.actions) {
        EXPECT_GE(a.ranAt, a.at - a.action->ActionDelay()) << a.action->ActionName() << " at " << a.at;
        EXPECT_LT(a.ranAt, a.at) << a.action->ActionName() << " at " << a.at;
        if (a.action->ActionName() != "attacknormal") expected.emplace_back(a.action->ActionName());
    }
    EXPECT_EQ(song.triggers, expected);
    // Every name but the line's bool switch ("side1", "side3") fired its trigger on the animator, in order.
    std::erase_if(expected, [](const std::string& n) { return n == "side1" || n == "side3"; });
    EXPECT_EQ(song.animatorTriggers, expected);
    // The controller's state behaviours ran: the attack states reported their start and end.
    EXPECT_NE(std::count(song.reports.begin(), song.reports.end(), "AttackStart"), 0);
    EXPECT_NE(std::count(song.reports.begin(), song.reports.end(), "AttackEnd"), 0);
    EXPECT_FALSE(PlayerAutoMove::Instance()->IsWalking());
}
