// The bonus wheel on a ready in-song controller with the shipped runner and the shipped wheel template,
// headless on a fixed 1/60 s step. Play never builds a wheel; each test builds one and places it ahead of
// the runner.
#include "game/Turntable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "GamerTestSupport.h"
#include "engine/core/Time.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/text/TextMesh.h"
#include "game/GameWindows.h"
#include "game/ScoreManager.h"
#include "game/WindowRegistry.h"
#include "player/skins/ShowcaseComponents.h"
#include "resources/SoundManager.h"

namespace {

using gamertest::Calls;
namespace e = engine;

// The x4-diamonds window's stand-in: opened by name, it takes the wheel; Decline does what the real window's
// refusal does (the multiple back to 1, then close).
class TurntableADStandIn : public gamertest::RecordingWnd<ITurntableADWnd> {
public:
    TurntableADStandIn() : RecordingWnd("TurntableADWnd") { GameWindows::TurntableAD.Register(this); }
    ~TurntableADStandIn() override { GameWindows::TurntableAD.Unregister(this); }
    void Decline() {
        // The multiple is set before the wheel is let go, so the wheel's last countdown already
        // runs with the refused value.
        ScoreManager::Instance()->SetTurntableMultiple(1);
        ReleaseTurntable();
        Close();
    }
};
// Points at a window on the running test's stack, never owned here. Null stands for a window that
// cannot be created.
TurntableADStandIn* gWindow = nullptr;

void RegisterADWindow() {
    // The static makes the registration happen once per process, however many tests run. The
    // callbacks read gWindow when called, so this one entry serves each test's own window.
    static const bool done = WindowRegistry::Add({"TurntableADWnd",
                                                  [](const std::function<void()>& onOpen) {
                                                      // Logged before the null check, so a test without a
                                                      // window can still see that the wheel tried to open
                                                      // it.
                                                      Calls().push_back("open:TurntableADWnd");
                                                      if (!gWindow) return;  // the window cannot be made
                                                      gWindow->Open(onOpen);
                                                  },
                                                  [] { return gWindow && gWindow->open; }});
    (void)done;
}

// Each test gets a ready controller and runner; the helpers build a wheel at a known distance and
// hit its segments without waiting for physics.
class TurntableTest : public gamertest::ReadyGamerFixture {
protected:
    void SetUp() override {
        ReadyGamerFixture::SetUp();
        RegisterADWindow();
    }
    void TearDown() override {
        // The test's window has already gone out of scope here, so the pointer must not reach the
        // next test.
        gWindow = nullptr;
        ReadyGamerFixture::TearDown();
    }
    // The wheel, hidden, `ahead` units in front of the runner.
    Turntable* Build(float ahead = 3) {
        // Building alone neither shows nor starts the wheel; a test calls RunTurntable() for that.
        // A failed build is reported with EXPECT because ASSERT cannot be used in a function that
        // returns a value.
        gamer->BuildTurntable();
        Turntable* wheel = gamer->CurrentTurntable();
        EXPECT_NE(wheel, nullptr);
        if (wheel) wheel->transform()->SetPosition({0, 0, runner->transform()->position().z + ahead});
        return wheel;
    }
    e::Collider* RunnerCollider() const { return runner->GetComponent<e::SphereCollider>(); }
    // Calls the trigger handler directly with the runner's collider, so the segment does not
    // depend on the wheel's angle. The index counts from 0: segment 2 is X3.
    void Hit(Turntable* wheel, int segment) { wheel->m_TTLst[segment]->OnTriggerEnter(RunnerCollider()); }
    static bool Shown(TurntableTirgger* t) { return t->m_Color && t->m_Color->activeSelf(); }
    // Gives the name of the clip last set on the sound source, or an empty string when there is
    // none.
    static std::string Played() {
        const auto& clip = SoundManager::Instance()->soundAudioSource->clip();
        return clip ? clip->name() : "";
    }
};

TEST_F(TurntableTest, PlayBuildsNoneAndABuiltWheelIsWiredInChildOrderAndHidden) {
    EXPECT_EQ(e::Object::FindObjectOfType<Turntable>(true), nullptr);
    Turntable* wheel = Build();
    ASSERT_NE(wheel, nullptr);
    EXPECT_FALSE(wheel->gameObject()->activeSelf());
    EXPECT_EQ(wheel->m_State, TurntableState::Turntable_None);
    // "Ended" is also the answer before a wheel has started; it turns false with RunTurntable()
    // and true again in Turntable_End.
    EXPECT_TRUE(wheel->IsEndGame());
    EXPECT_EQ(wheel->transform()->rotation(), e::Quaternion::identity());
    ASSERT_EQ(wheel->m_TTLst.size(), 4u);
    ASSERT_TRUE(wheel->m_TRot);
    EXPECT_EQ(wheel->m_TRot->name(), "Move");
    ASSERT_TRUE(wheel->m_Effect);
    EXPECT_EQ(wheel->m_Effect->name(), "damuzhi");
    // The multiple follows from the order of the children, not from their text: child 0 is X1 and
    // child 3 is X4. Reordering the template's segments would therefore change what they pay, and
    // the text check would catch it.
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        TurntableTirgger* t = wheel->m_TTLst[i].get();
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->m_Multiple, static_cast<float>(i + 1));
        EXPECT_EQ(t->m_Turntable.get(), wheel);
        e::Transform* segment = t->transform()->parent();
        EXPECT_EQ(segment->GetSiblingIndex(), i);
        e::Transform* text = segment->Find("Text");
        ASSERT_NE(text, nullptr);
        EXPECT_TRUE(text->gameObject()->activeSelf());
        EXPECT_EQ(text->GetComponent<e::TextMesh>()->text(), "X" + std::to_string(i + 1));
        EXPECT_FALSE(segment->Find("AD")->gameObject()->activeSelf());
        EXPECT_EQ(t->m_Color.get(), segment->Find("Show")->gameObject());
        EXPECT_FALSE(Shown(t));
    }
}

TEST_F(TurntableTest, AHitOnX3StopsTheRunnerSetsTheMultipleAndEndsTwoSecondsLater) {
    Turntable* wheel = Build();
    wheel->RunTurntable();
    EXPECT_TRUE(wheel->gameObject()->activeSelf());
    EXPECT_EQ(wheel->m_State, TurntableState::Turntable_Start);
    EXPECT_FALSE(wheel->IsEndGame());
    runner->SetTail(true);
    runner->Move(true);
    runner->SetSpeed(0.5f);
    // Lets the tail emit, so that the zero particle count after the hit proves it was cleared and
    // not merely empty from the start.
    Frames(20);
    auto* tail = runner->tail->GetComponentInChildren<e::ParticleSystem>();
    ASSERT_NE(tail, nullptr);
    ASSERT_GT(tail->particleCount(), 0);

    Hit(wheel, 2);
    EXPECT_EQ(wheel->m_State, TurntableState::Turntable_Stop);
    EXPECT_EQ(ScoreManager::Instance()->TurntableMultiple(), 3);
    EXPECT_EQ(Played(), "cheerlevel");
    EXPECT_TRUE(runner->isStop);
    EXPECT_TRUE(runner->IsLock);
    EXPECT_EQ(tail->particleCount(), 0);
    EXPECT_TRUE(Shown(wheel->m_TTLst[2].get()));
    EXPECT_FALSE(Shown(wheel->m_TTLst[1].get()));
    ASSERT_TRUE(wheel->m_Effect->activeSelf());
    // The burst is moved to the runner's first child, not left where the template has it.
    EXPECT_EQ(wheel->m_Effect->transform()->position(), runner->transform()->GetChild(0)->position());

    const float z = runner->transform()->position().z;
    Frames(2);
    EXPECT_GT(wheel->m_Effect->GetComponent<e::ParticleSystem>()->particleCount(), 0);
    // 2 + 113 = 115 frames are about 1.92 s, still short of the two seconds; the 6 that follow
    // make 121 frames, about 2.02 s. The margins keep the test free of rounding in the countdown.
    Frames(113);
    EXPECT_EQ(runner->transform()->position().z, z);  // stopped
    EXPECT_EQ(wheel->m_State, TurntableState::Turntable_Stop);
    Frames(6);
    EXPECT_EQ(wheel->m_State, TurntableState::Turntable_End);
    EXPECT_TRUE(wheel->IsEndGame());
    // X1 to X3 end without the window; X4 alone asks for it.
    EXPECT_TRUE(std::ranges::find(Calls(), "open:TurntableADWnd") == Calls().end());
}

TEST_F(TurntableTest, OnlyTheFirstSegmentHitCounts) {
    Turntable* wheel = Build();
    wheel->RunTurntable();
    Hit(wheel, 1);
    Frames(30);
    for (int later : {3, 0}) {
        Hit(wheel, later);
        // Goes past the trigger as well, so the wheel itself has to ignore a second result, not
        // just the segment.
        wheel->TirggerCallback(static_cast<float>(later + 1));
    }
    EXPECT_EQ(ScoreManager::Instance()->TurntableMultiple(), 2);
    EXPECT_FALSE(Shown(wheel->m_TTLst[3].get()));
    EXPECT_FALSE(Shown(wheel->m_TTLst[0].get()));
    // 30 + 92 = 122 frames, about 2.03 s after the first hit. Had a later hit restarted the
    // countdown, only 1.53 s of it would have passed and the state would still be Turntable_Stop.
    Frames(92);
    EXPECT_EQ(wheel->m_State, TurntableState::Turntable_End);  // the first hit's countdown, untouched
    // One more second, enough for the ignored X4 hit to have opened the window if it had counted.
    Frames(60);
    EXPECT_TRUE(std::ranges::find(Calls(), "open:TurntableADWnd") == Calls().end());
}

TEST_F(TurntableTest, X4DeclinedInTheWindowKeepsOneAndEndsTwoSecondsAfterItCloses) {
    TurntableADStandIn window;
    gWindow = &window;
    Turntable* wheel = Build();
    wheel->RunTurntable();
    Hit(wheel, 3);
    EXPECT_EQ(ScoreManager::Instance()->TurntableMultiple(), 4);
    // An X4 hit parks the countdown at the hold value, so the wheel cannot end while the window is
    // pending or open.
    EXPECT_EQ(wheel->m_DelayEnd, Turntable::kHoldForAD);
    // 55 frames are about 0.92 s and 65 about 1.08 s, which brackets the opening at one second.
    Frames(55);
    EXPECT_FALSE(window.open);
    Frames(10);  // one second after the hit
    ASSERT_TRUE(window.open);
    EXPECT_EQ(window.m_Turntable.get(), wheel);
    Frames(600);  // the wheel waits for the window
    EXPECT_EQ(wheel->m_State, TurntableState::Turntable_Stop);

    window.Decline();
    // The refusal stands: neither the closing nor the end of the wheel puts the 4 back.
    EXPECT_EQ(ScoreManager::Instance()->TurntableMultiple(), 1);
    EXPECT_FALSE(window.m_Turntable);
    // The usual two seconds start at the refusal, however long the window was open: 115 frames
    // fall short, 121 are enough.
    Frames(115);
    EXPECT_EQ(wheel->m_State, TurntableState::Turntable_Stop);
    Frames(6);
    EXPECT_EQ(wheel->m_State, TurntableState::Turntable_End);
    EXPECT_EQ(ScoreManager::Instance()->TurntableMultiple(), 1);
}

TEST_F(TurntableTest, X4WithoutAWindowEndsTwoSecondsAfterTheAttempt) {
    Turntable* wheel = Build();
    wheel->RunTurntable();
    Hit(wheel, 3);
    Frames(62);  // the attempt, a second after the hit
    EXPECT_TRUE(std::ranges::find(Calls(), "open:TurntableADWnd") != Calls().end());
    // The failed attempt swaps the hold for the normal two seconds. By frame 62 a few frames have
    // been counted off, so the value lies a little below 2.0 instead of being exactly 2.
    EXPECT_GT(wheel->m_DelayEnd, 1.9f);
    EXPECT_LE(wheel->m_DelayEnd, 2.0f);
    const auto warnings = mLog.Lines(e::LogLevel::Warning);
    EXPECT_TRUE(std::ranges::any_of(warnings, [](const std::string& l) { return l.find("x4-diamonds") != std::string::npos; }));
    Frames(125);
    EXPECT_EQ(wheel->m_State, TurntableState::Turntable_End);
    // With no window there was no refusal, so the player keeps the X4.
    EXPECT_EQ(ScoreManager::Instance()->TurntableMultiple(), 4);
}

TEST_F(TurntableTest, SpinsWithinAFullTurnAndHoldsTheRunnerAtItsDepth) {
    Turntable* wheel = Build();
    // The runner stands still, so what moves it later in this test is the test or the wheel.
    runner->Move(false);
    wheel->RunTurntable();
    float last = wheel->m_TRot->localEulerAngles().z;
    EXPECT_NEAR(last, std::round(last), 1e-3f);  // a whole start angle
    int wraps = 0;
    // 150 frames at 3 degrees pass zero at least once from whatever angle the wheel starts at.
    for (int i = 0; i < 150; ++i) {  // 450 degrees
        Frames(1);
        const float z = wheel->m_TRot->localEulerAngles().z;
        ASSERT_GE(z, 0);
        ASSERT_LT(z, 360);
        // Undoes the wrap before comparing: from 359 to 2 gives 2 - 359 + 360 = 3. Without the 360
        // that frame would read as a step of -357.
        const float step = z - last + (z < last ? 360 : 0);
        wraps += z < last;
        EXPECT_NEAR(step, 3, 1e-2f);
        last = z;
    }
    EXPECT_GE(wraps, 1);

    EXPECT_EQ(wheel->m_State, TurntableState::Turntable_Start);
    const float depth = wheel->transform()->position().z;
    const e::Vector3 before = runner->transform()->position();
    Frames(2);
    EXPECT_EQ(runner->transform()->position(), before);  // short of the wheel: left alone
    // Past the wheel well off its segments (a move through them would hit one): back onto its depth.
    runner->transform()->SetPosition({before.x + 20, before.y, before.z});
    // This frame makes the sideways position the runner's last one. The next move then runs
    // straight ahead at x + 20 instead of slanting across the segments.
    Frames(1);
    runner->transform()->SetPosition({before.x + 20, before.y, depth + 4});
    Frames(1);
    EXPECT_EQ(wheel->m_State, TurntableState::Turntable_Start);
    // From 4 units past the wheel the runner is put back to its depth; x and y stay as they were.
    // Being held is not a hit, so the wheel keeps spinning.
    EXPECT_EQ(runner->transform()->position(), (e::Vector3{before.x + 20, before.y, depth}));
}

TEST_F(TurntableTest, TheRunnerAtSpeedHitsASegmentItCrossesBetweenPhysicsSteps) {
    ASSERT_NE(RunnerCollider(), nullptr);
    Turntable* wheel = Build(6);
    wheel->RunTurntable();
    runner->Move(true);
    runner->SetSpeed(150);  // 2.5 units a frame: past the 0.2-deep trigger and the 0.8-wide body at once
    // The loop ends on the hit, or after 30 frames so that a miss fails instead of hanging.
    for (int i = 0; i < 30 && wheel->m_State == TurntableState::Turntable_Start; ++i) Frames(1);
    EXPECT_EQ(wheel->m_State, TurntableState::Turntable_Stop);
    const int multiple = ScoreManager::Instance()->TurntableMultiple();
    // Which segment is crossed depends on the angle at that moment, so each of the four is
    // accepted, but the one lit must match the multiple.
    EXPECT_GE(multiple, 1);
    EXPECT_LE(multiple, 4);
    EXPECT_TRUE(Shown(wheel->m_TTLst[multiple - 1].get()));
    EXPECT_LE(runner->transform()->position().z, wheel->transform()->position().z);

    // One physics step per frame: a runner carried from in front of a new wheel to past it between two
    // steps is hit by the step itself, before the wheel could hold it at its depth.
    e::Time::SetFixedDeltaTime(1 / 60.0f);
    // The hit above left the runner locked; it is freed for the second wheel.
    runner->IsLock = false;
    runner->Move(false);
    wheel = Build(6);
    wheel->RunTurntable();
    // Gives the physics steps a position in front of the wheel to sweep from.
    Frames(2);
    const e::Vector3 from = runner->transform()->position();
    // The wheel is 6 ahead, so 9 puts the runner 3 units beyond it.
    runner->transform()->SetPosition({from.x, from.y, from.z + 9});
    Frames(1);
    EXPECT_EQ(wheel->m_State, TurntableState::Turntable_Stop);
    // The runner is still past the wheel: the hit had already stopped the wheel, which no longer
    // pulls it back.
    EXPECT_FLOAT_EQ(runner->transform()->position().z, from.z + 9);
}

TEST_F(TurntableTest, HideReturnsToNoneFromEveryState) {
    // The counter equals the enum's values, None, Start, Stop and End. Each condition adds one
    // more step, so a higher state passes through the lower ones first; the assertion keeps the
    // two in line.
    for (int state = 0; state < 4; ++state) {
        SCOPED_TRACE(state);
        Turntable* wheel = Build();
        if (state >= 1) wheel->RunTurntable();
        // Segment 0 pays X1 and so ends by countdown, without the window.
        if (state >= 2) Hit(wheel, 0);
        if (state >= 3) Frames(125);
        ASSERT_EQ(static_cast<int>(wheel->m_State), state);
        wheel->HideTurntable();
        EXPECT_EQ(wheel->m_State, TurntableState::Turntable_None);
        EXPECT_FALSE(wheel->gameObject()->activeSelf());
        EXPECT_FALSE(wheel->m_Effect->activeSelf());
        EXPECT_TRUE(wheel->IsEndGame());
        // A hit locks the runner, and the next round's wheel needs it free.
        runner->IsLock = false;
    }
}

TEST_F(TurntableTest, AFifthTriggerIsSwitchedOffAndClearDestroysTheWheel) {
    TurntableADStandIn window;
    Turntable* wheel = Build();
    e::Transform* move = wheel->m_TRot.get();
    // A copy of the fourth segment, placed after it, gives the wheel a fifth child with a trigger
    // of its own.
    e::GameObject* extra = e::Object::Instantiate(move->GetChild(3)->gameObject(), move);
    extra->SetName("Segment_5");
    wheel->InitTurntable();
    // Wiring a second time refills the list: 4 entries, not 8, with the multiples unchanged and
    // the surplus trigger left out.
    ASSERT_EQ(wheel->m_TTLst.size(), 4u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(wheel->m_TTLst[i]->m_Multiple, static_cast<float>(i + 1));
    EXPECT_FALSE(extra->transform()->Find("Trigger")->gameObject()->activeSelf());
    EXPECT_FALSE(mLog.Lines(e::LogLevel::Warning).empty());

    // The window's handle does not keep the wheel alive; once the wheel is destroyed it reads as
    // empty.
    window.m_Turntable = wheel;
    gamer->ClearTurntable();
    Frames(1);
    EXPECT_EQ(gamer->CurrentTurntable(), nullptr);
    EXPECT_EQ(e::Object::FindObjectOfType<Turntable>(true), nullptr);
    EXPECT_FALSE(window.m_Turntable);
    window.ReleaseTurntable();  // a window closing after the wheel went: nothing to hand back
}

}  // namespace
