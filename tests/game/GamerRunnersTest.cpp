/*
 * Checks how the controller steers the runner, splits off a mirrored second runner, and swaps
 * characters and skins for the equipment preview. A section started by ShowBlackHole moves through
 * hiding, reappearing and sweeping apart, each phase measured on the song clock, so the tests set
 * that clock directly instead of waiting. The mirrored runner's angle is 540 minus the runner's,
 * wrapped to a full turn. Preview tests send messages and use the runner's angle as a marker: a
 * fresh set-up puts it at 270, so a value of 300 that survives shows that none took place.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "GamerTestSupport.h"
#include "core/ConstantData.h"
#include "data/DataManager.h"
#include "data/tables/ActorDataManager.h"
#include "data/tables/WeaponDataManager.h"
#include "engine/core/Messages.h"
#include "game/Gamer.h"
#include "player/Player.h"
#include "player/PlayerAutoMove.h"

namespace e = engine;

namespace {

// fmod keeps the sign of its first argument, so a negative remainder needs a full turn added: -90
// gives 270, and 450 gives 90.
float Wrap(float angle) {
    float a = std::fmod(angle, 360.0f);
    return a < 0 ? a + 360.0f : a;
}

// Switches auto-steering off, so that angles change by what a test does, and looks up two
// characters: the selected one and another that also has a mirrored template.
class GamerRunnersTest : public gamertest::ReadyGamerFixture {
protected:
    void SetUp() override {
        ReadyGamerFixture::SetUp();
        DataManager::SetAutoMoveSetting(false);
        selected = ActorDataManager::Instance()->GetItem(DataManager::SelectedPlayerId());
        ASSERT_NE(selected, nullptr);
        // There is no break, so the last fitting row wins. The template is required because one
        // test starts a section with this second character.
        for (ActorData& row : ActorDataManager::Instance()->GetAllItem())
            if (row.Id != selected->Id && DataManager::allPlayers.contains(row.Model + "_BlackHole")) other = &row;
        ASSERT_NE(other, nullptr);
    }
    // A null runner counts as not shown, and an inactive parent hides the runner as well.
    static bool Shown(const Player* p) { return p && p->gameObject()->activeInHierarchy(); }
    // Sections hide a runner by scaling it to 0 while its object stays active, so visibility needs
    // this check besides Shown.
    static float Scale(const Player* p) { return p->transform()->localScale().x; }
    const ActorData* selected = nullptr;
    const ActorData* other = nullptr;
};

// ---- Steering ----

TEST_F(GamerRunnersTest, DragTurnsByRateTimesSensitivityAndSetsTheMirroredRunnerOpposite) {
    gamer->ShowBlackHole();
    Player* black = gamer->blackplayer();
    ASSERT_NE(black, nullptr);
    // Degrees turned per unit of drag. Dividing a wanted turn by it gives the drag to send, so the
    // expected angles hold whatever the rate is set to.
    const float perRate = 360.0f * ConstantData::RoateRate();
    struct Case {
        float from, to, mirror;
    };
    // The mirrored angle is 540 minus the runner's: 300 gives 240, and at 270 the two coincide.
    for (Case c : {Case{270, 300, 240}, Case{240, 270, 270}}) {
        SCOPED_TRACE(c.to);
        runner->SetRoate(c.from);
        gamer->DragHandlePlay((c.to - c.from) / perRate);
        EXPECT_NEAR(runner->CurAngle(), c.to, 0.01f);
        EXPECT_NEAR(black->CurAngle(), c.mirror, 0.01f);
    }
    // This call takes the target angle itself, not a distance to turn by.
    gamer->AIDragHandlePlay(300);
    EXPECT_NEAR(runner->CurAngle(), 300, 0.01f);
    EXPECT_NEAR(black->CurAngle(), 240, 0.01f);

    // A locked runner ignores the drag: it would otherwise go on from 300 to 330.
    runner->IsLock = true;
    gamer->DragHandlePlay(30 / perRate);
    EXPECT_NEAR(runner->CurAngle(), 300, 0.01f);
}

// ---- The mirrored runner ----

TEST_F(GamerRunnersTest, SectionHidesTheRunnerThenShowsBothAndSweepsThemApartOnSongTime) {
    const ColorActionTime& t = Timing();
    const float start = Wrap(t.SplitStartAngle + 90);
    const float t0 = 1;
    // The section counts its phases from the song time at which it is opened, so the clock is set
    // first.
    gamer->SetPassedTime(t0);
    gamer->ShowBlackHole();
    Player* black = gamer->blackplayer();
    ASSERT_NE(black, nullptr);
    EXPECT_EQ(black->gameObject()->name(), selected->Model + "_BlackHole");
    EXPECT_TRUE(gamer->IsShowblackplayer());
    EXPECT_TRUE(Shown(black));
    // The mirrored runner exists and is active from the start, but at scale 0 it cannot be seen
    // until both reappear.
    EXPECT_EQ(Scale(black), 0);
    EXPECT_TRUE(PlayerAutoMove::Instance()->isPause);
    EXPECT_NEAR(runner->CurAngle(), start, 0.01f);
    EXPECT_NEAR(black->CurAngle(), Wrap(540 - start), 0.01f);

    // A full second of frames changes nothing, which shows that the phases follow song time and
    // not frame time.
    Frames(60);  // the song clock stands still
    EXPECT_EQ(Scale(runner), 1);
    // 0.02 s is a little more than one frame before the phase ends, so hiding too early would be
    // caught.
    At(t0 + t.BlackHoleDelayTime - 0.02f);
    EXPECT_EQ(Scale(runner), 1);
    At(t0 + t.BlackHoleDelayTime);
    EXPECT_EQ(Scale(runner), 0);
    EXPECT_EQ(Scale(black), 0);
    EXPECT_EQ(black->playerInfo.colorIndex, runner->playerInfo.colorIndex);

    // Phases are chained: the delay before reappearing counts from the moment of hiding, not from
    // the opening of the section.
    const float t1 = t0 + t.BlackHoleDelayTime;
    At(t1 + t.BlackHoleDelayShowTime - 0.02f);
    EXPECT_EQ(Scale(runner), 0);
    At(t1 + t.BlackHoleDelayShowTime);
    EXPECT_EQ(Scale(runner), 1);
    EXPECT_EQ(Scale(black), 1);
    EXPECT_TRUE(TailShown(runner));

    const float t2 = t1 + t.BlackHoleDelayShowTime;
    // At half the sweep time the runner has covered half the sweep angle, and the mirrored one has
    // moved equally far the other way.
    At(t2 + t.SplitTime / 2);
    const float half = Wrap(t.SplitStartAngle + 90 + t.SplitOffestAngle / 2);
    EXPECT_NEAR(runner->CurAngle(), half, 0.01f);
    EXPECT_NEAR(black->CurAngle(), Wrap(540 - half), 0.01f);
    EXPECT_NEAR(black->transform()->localPosition().z, runner->transform()->localPosition().z, 1e-3f);

    // A drag ends the sweep where the drag leaves the runner.
    gamer->AIDragHandlePlay(280);
    // Three quarters of the way is still inside the sweep, so a sweep that was still running would
    // have moved the runner off 280.
    At(t2 + t.SplitTime * 0.75f);
    EXPECT_NEAR(runner->CurAngle(), 280, 0.01f);

    gamer->HideBlackHole();
    EXPECT_FALSE(gamer->IsShowblackplayer());
    EXPECT_FALSE(Shown(black));
}

// With auto-steering on, the pause set at the opening lasts through the hidden phase and ends when
// the runners reappear. Halfway through what would be the sweep, the angle is still the start
// angle.
TEST_F(GamerRunnersTest, WithAutoMoveTheAutoSteeringResumesAtTheReappearanceAndNoSweepRuns) {
    DataManager::SetAutoMoveSetting(true);
    const ColorActionTime& t = Timing();
    gamer->SetPassedTime(1);
    gamer->ShowBlackHole();
    At(1 + t.BlackHoleDelayTime);
    EXPECT_TRUE(PlayerAutoMove::Instance()->isPause);
    At(1 + t.BlackHoleDelayTime + t.BlackHoleDelayShowTime);
    EXPECT_FALSE(PlayerAutoMove::Instance()->isPause);
    At(1 + t.BlackHoleDelayTime + t.BlackHoleDelayShowTime + t.SplitTime / 2);
    EXPECT_NEAR(runner->CurAngle(), Wrap(t.SplitStartAngle + 90), 0.01f);
}

// Pointer equality shows that a second section reuses the mirrored runner instead of building
// another. After the selection changes, a new one is made for the new character and the first must
// not stay visible beside it.
TEST_F(GamerRunnersTest, MirroredRunnerIsKeptForItsCharacterAndReplacedForAnother) {
    gamer->ShowBlackHole();
    Player* first = gamer->blackplayer();
    ASSERT_NE(first, nullptr);
    gamer->HideBlackHole();
    gamer->ShowBlackHole();
    EXPECT_EQ(gamer->blackplayer(), first);
    EXPECT_TRUE(Shown(first));

    gamer->HideBlackHole();
    DataManager::SetSelectedPlayerId(other->Id);
    gamer->ShowBlackHole();
    Player* second = gamer->blackplayer();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(second->gameObject()->name(), other->Model + "_BlackHole");
    EXPECT_FALSE(Shown(first));
}

// Two sections give two log entries, so a failed lookup is repeated and not remembered.
// Auto-steering must not stay paused and the runner must not be hidden, since no section is there
// to undo either.
TEST_F(GamerRunnersTest, MissingMirroredTemplateIsReportedAtEachSectionAndTheRunnerGoesAlone) {
    const std::string name = selected->Model + "_BlackHole";
    DataManager::allPlayers.erase(name);
    gamer->ShowBlackHole();
    At(3);
    gamer->ShowBlackHole();
    EXPECT_EQ(mLog.Count(name + " is not found!"), 2);
    EXPECT_FALSE(gamer->IsShowblackplayer());
    EXPECT_EQ(gamer->blackplayer(), nullptr);
    EXPECT_FALSE(PlayerAutoMove::Instance()->isPause);
    EXPECT_EQ(Scale(runner), 1);
}

// The restart comes 0.2 s into the section. Phases wait on song time, so a leftover one would fire
// when the new run's clock passes the same moment; the loop therefore replays the clock from 0 to
// 2.5 s.
TEST_F(GamerRunnersTest, RestartDuringTheOpeningNeverShowsTheMirroredRunnerInTheNewRun) {
    gamer->SetPassedTime(1);
    gamer->ShowBlackHole();
    Player* black = gamer->blackplayer();
    ASSERT_NE(black, nullptr);
    At(1.2f);
    gamer->DataReset();
    gamer->InitAll(false);
    EXPECT_FALSE(PlayerAutoMove::Instance()->isPause);
    // The runner is read again after the restart, because the pointer held from before need not be
    // the new run's runner.
    Player* fresh = gamer->player();
    ASSERT_NE(fresh, nullptr);
    for (int frame = 0; frame <= 150; ++frame) {
        At(static_cast<float>(frame) / 60.0f);
        ASSERT_FALSE(Shown(black)) << "frame " << frame;
        ASSERT_EQ(Scale(fresh), 1) << "frame " << frame;
    }
    EXPECT_FALSE(PlayerAutoMove::Instance()->isPause);
}

// ---- Equipment preview ----

TEST_F(GamerRunnersTest, EquipNewActorHandlesOneTapPerCharacterAndAnotherCharacterAtOnce) {
    e::Messenger::Send("EquipNewActor", other->Id);
    ASSERT_NE(gamer->player(), nullptr);
    EXPECT_EQ(gamer->player()->gameObject()->name(), other->Model);
    gamer->player()->SetRoate(300);
    // Six frames are 0.1 s, inside the span in which a second tap on the same character is
    // dropped.
    Frames(6);
    e::Messenger::Send("EquipNewActor", other->Id);
    EXPECT_NEAR(gamer->player()->CurAngle(), 300, 0.01f) << "the repeat is not set up again";

    // No frames run before this message: the span applies to repeats of one character, so a
    // different one is handled at once.
    e::Messenger::Send("EquipNewActor", selected->Id);
    EXPECT_EQ(gamer->player()->gameObject()->name(), selected->Model);
    gamer->player()->SetRoate(300);
    Frames(20);  // a third of a second later the same character is a new tap
    e::Messenger::Send("EquipNewActor", selected->Id);
    EXPECT_NEAR(gamer->player()->CurAngle(), 270, 0.01f);
}

TEST_F(GamerRunnersTest, ExitPutsTheOwnedCharacterAndSkinsBack) {
    ASSERT_TRUE(runner->weaponController);
    // -1 marks "none found" and is checked after the loop, so the test stops if the table has no
    // second weapon.
    int otherWeapon = -1;
    for (WeaponData& row : WeaponDataManager::Instance()->GetAllItem())
        if (row.Id != DataManager::SelectedWeaponId()) otherWeapon = row.Id;
    ASSERT_NE(otherWeapon, -1);

    // Previewing the owned character: only the skins go back.
    DataManager::SetSelectedTempShowPlayerId(selected->Id);
    e::Messenger::Send("EquipNewWeapon", otherWeapon);
    EXPECT_EQ(runner->weaponController->DisplaySkiId(), otherWeapon);
    // Turned away from 270 on purpose, so that a new set-up would show.
    runner->SetRoate(300);
    e::Messenger::Send("ExitEquipSkin");
    EXPECT_EQ(gamer->player(), runner);
    EXPECT_EQ(runner->weaponController->DisplaySkiId(), DataManager::SelectedWeaponId());
    EXPECT_NEAR(runner->CurAngle(), 300, 0.01f) << "nothing is set up again";

    // Previewing another: the owned character comes back with its own skins.
    e::Messenger::Send("EquipNewActor", other->Id);
    // On exit the previewed id decides: equal to the owned character, the runner stays and gets
    // its skins back; different, the owned character is set up again at 270.
    DataManager::SetSelectedTempShowPlayerId(other->Id);
    e::Messenger::Send("ExitEquipSkin");
    Player* back = gamer->player();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->gameObject()->name(), selected->Model);
    ASSERT_TRUE(back->weaponController);
    EXPECT_EQ(back->weaponController->DisplaySkiId(), DataManager::SelectedWeaponId());
    EXPECT_NEAR(back->CurAngle(), 270, 0.01f);
}

// The skins are released before the row is looked up, so an unknown id leaves the old runner in
// place but stopped and with a changed weapon display. The log must name the id.
TEST_F(GamerRunnersTest, PreviewOfACharacterWithoutARowStopsAfterReleasingTheSkins) {
    ASSERT_TRUE(runner->weaponController);
    const int before = runner->weaponController->DisplaySkiId();
    e::Messenger::Send("EquipNewActor", 987654);
    EXPECT_EQ(gamer->player(), runner);
    EXPECT_TRUE(runner->isStop);
    EXPECT_NE(runner->weaponController->DisplaySkiId(), before);
    EXPECT_TRUE(mLog.Contains("987654"));
}

}  // namespace
