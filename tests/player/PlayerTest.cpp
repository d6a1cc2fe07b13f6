/*
 * Drives a Player through a scripted host and checks the results from outside: position, turn
 * angle, trail and which particle systems play. Each test builds a runner with Rig(), sets host
 * fields in place of a real song, then calls the Player directly or lets frames pass. Song time
 * and frame time are separate here: Step() advances both, while Frames() alone leaves the host's
 * song time where it was. The settings and tables shipped by the fixture supply the weapons and
 * the delay that the expected values rest on.
 */
#include "player/Player.h"

#include <gtest/gtest.h>

#include "PlayerTestSupport.h"
#include "core/ConstantData.h"
#include "data/DataManager.h"
#include "player/skins/SkinTestSupport.h"

namespace e = engine;
using playertest::RunnerRig;
using playertest::ScriptedHost;
using Names = std::vector<std::string>;

namespace {

constexpr int kSword = 4001;
constexpr int kKnife = 4002;

class PlayerTest : public skintest::SkinTest {
protected:
    void SetUp() override {
        SkinTest::SetUp();
        // ShowWeaponTime of 0.1 s equals six frames at the 60 per second these tests count with,
        // and the weapon spin test depends on that number.
        Ship("Setting/DefineValueSetting.json", R"({"lineHeight": 1.3, "ShowWeaponTime": 0.1})");
        hostObject = e::GameObject::Create("Gamer");
        // The host is registered with the life token of an object created for it, and before a rig
        // is built, so the runner can already find it in its first frame.
        IPlayerHost::SetCurrent(&host, hostObject->LifeToken());
        DataManager::SetSelectedWeaponId(kSword);
    }
    // The two weapon rows differ in WeaponType, 0 for 4001 and 1 for 4002, and the hit-effect
    // tests switch between them by id.
    void ShipTables() override {
        Ship("Tables/WeaponData.txt",
             datatest::TableText("Id\tModel\tWeaponType", {"4001\tSword\t0", "4002\tKnife\t1"}));
        Ship("Tables/BoardData.txt", datatest::TableText("Id\tModel", {"4001\tBoard_A"}));
    }
    // A runner with its hit-effect object loaded.
    RunnerRig& Rig(const char* skip = nullptr) {
        // Each call replaces the former rig, so host.runner must be pointed at the new player. The
        // rig's constructor only builds the effect object; handing it to the player is a separate
        // step.
        rig = std::make_unique<RunnerRig>(nullptr, skip);
        host.runner = rig->player;
        rig->player->LoadExploadeEffect(rig->effect);
        return *rig;
    }
    float ModelX() const { return rig->player->ModelTs->localPosition().x; }
    // Song time moves before the frame runs, so the frame already sees the new value. Step(0) runs
    // a frame with the song standing still, as in a pause.
    void Step(float songSeconds) {
        host.passed += songSeconds;
        Frames(1);
    }

    ScriptedHost host;
    e::GameObject* hostObject = nullptr;
    std::unique_ptr<RunnerRig> rig;
};

}  // namespace

TEST_F(PlayerTest, RunsAlongLocalZAndStopsWhenAsked) {
    Player* p = Rig().player;
    Frames(1);  // Start: Init leaves the runner running only while a song plays
    EXPECT_FALSE(p->isStop);
    p->speed = 12;
    // The quarter turn shows that steering does not change the run direction: 12 units a second
    // over 6 frames of 1/60 s is 1.2 along z, with nothing on x.
    p->SetRoate(90);
    const e::Vector3 from = p->transform()->localPosition();
    Frames(6);
    const e::Vector3 moved = p->transform()->localPosition() - from;
    EXPECT_NEAR(moved.z, 12 * 6 / 60.0f, 1e-4f);  // about z the run axis stays z
    EXPECT_NEAR(moved.x, 0, 1e-4f);
    p->Move(false);
    // Sampled after Move(false) and compared exactly three frames later, so even a single further
    // step of movement fails the test.
    const e::Vector3 stopped = p->transform()->localPosition();
    Frames(3);
    EXPECT_EQ(p->transform()->localPosition(), stopped);
}

TEST_F(PlayerTest, InitLeavesTheRunnerStoppedWithoutASong) {
    // Has to be cleared before the first frame, because that is when Init reads it.
    host.playing = false;
    Player* p = Rig().player;
    Frames(1);
    EXPECT_TRUE(p->isStop);
}

TEST_F(PlayerTest, DragsTurnBySensitivityAndTheLockBlocksBothSteers) {
    Player* p = Rig().player;
    // The expected angles fit drag * 360 * rate: 0.25 * 360 * 1.5 = 135, and the second drag at
    // rate 0.5 adds 45 to reach 180.
    ConstantData::SetRoateRate(1.5f);
    p->SetRoate(0);
    p->Roate(0.25f);
    EXPECT_NEAR(p->CurAngle(), 135, 1e-3f);
    ConstantData::SetRoateRate(0.5f);  // applies at the next drag
    // The player keeps the rate of its last drag, so it still holds 1.5 here although the constant
    // has already changed.
    EXPECT_FLOAT_EQ(p->rate, 1.5f);
    p->Roate(0.25f);
    EXPECT_NEAR(p->CurAngle(), 180, 1e-3f);
    EXPECT_FLOAT_EQ(p->rate, 0.5f);
    // SetRoate sets an absolute angle, unlike Roate, which adds to the current one. A negative
    // value comes back wrapped into the circle, -30 as 330.
    p->SetRoate(-30);
    EXPECT_NEAR(p->CurAngle(), 330, 1e-3f);
    p->IsLock = true;
    p->Roate(0.25f);
    p->SetRoate(10);
    EXPECT_NEAR(p->CurAngle(), 330, 1e-3f);
}

TEST_F(PlayerTest, SlideFollowsSongTimeAndEndsWithoutASnap) {
    Player* p = Rig().player;
    p->SetPosX(0);
    // A start time other than zero shows that the slide measures from the song time at the call,
    // not from the beginning of the song.
    host.passed = 5;
    p->DelayPos(1);  // first frame: f = 0
    EXPECT_FLOAT_EQ(ModelX(), 0);
    Step(0.25f);  // x += (1 - x) * 0.25
    EXPECT_NEAR(ModelX(), 0.25f, 1e-5f);
    // The step is a share of the remaining distance, so a frame that reapplied f = 0.25 during a
    // pause would move the model again, from 0.25 to 0.4375.
    Step(0);  // a paused song: the offset stays
    Step(0);
    const float paused = ModelX();
    EXPECT_NEAR(paused, 0.25f, 1e-5f);
    Step(0.25f);  // then f = 0.5 of what is left
    // 0.25 + 0.75 * 0.5 = 0.625, which is also where the slide towards -1 starts.
    EXPECT_NEAR(ModelX(), 0.25f + 0.75f * 0.5f, 1e-5f);
    const float current = ModelX();
    p->DelayPos(-1);  // restarts from the current offset, f = 0 again
    EXPECT_NEAR(ModelX(), current, 1e-6f);
    Step(0.5f);
    // From 0.625 the remaining way to -1 is -1.625, and half of it leads to -0.1875. The model
    // stays there when the routine ends, so callers cannot count on reaching the exact target.
    EXPECT_NEAR(ModelX(), current + (-1 - current) * 0.5f, 1e-5f);
    const float before = ModelX();
    Step(0.5f);  // song time reaches start + 1: the routine ends, no snap to -1
    EXPECT_FLOAT_EQ(ModelX(), before);
    Step(0.1f);
    EXPECT_FLOAT_EQ(ModelX(), before);
    EXPECT_GT(ModelX(), -1);
}

TEST_F(PlayerTest, TrailScalesWithTheRunSpeedAndFollowsTheSetting) {
    RunnerRig& r = Rig();
    const e::Vector3 designed{0, 0.5f, -2};
    // Run speed 15 gives the designed offset unscaled, and 30 doubles it to (0, 1, -4). Scaling
    // starts from the designed offset each time, so repeated calls do not pile up.
    host.runSpeed = 15;
    r.player->SetTrail();
    EXPECT_EQ(r.tail->transform()->localPosition(), designed);
    host.runSpeed = 30;
    // SetOriginalData is expected to refresh the trail for the new speed as well as store the
    // colour index, so SetTrail is not called again.
    r.player->SetOriginalData(2);
    EXPECT_EQ(r.tail->transform()->localPosition(), designed * 2.0f);
    EXPECT_EQ(r.emitter->transform()->localPosition(), designed * 2.0f);
    EXPECT_EQ(r.emitter->velocityOverLifetime.zRange, e::ParticleValue(25, 23));
    EXPECT_EQ(r.player->playerInfo.colorIndex, 2);

    DataManager::SetPlayerTrailActive(true);
    r.player->SetTail(true);
    EXPECT_TRUE(r.tail->activeSelf());
    DataManager::SetPlayerTrailActive(false);
    // The player's setting wins over the request: asking for the tail while the setting is off
    // hides it, even though it was showing before.
    r.player->SetTail(true);
    EXPECT_FALSE(r.tail->activeSelf());
}

TEST_F(PlayerTest, HitEffectsPlayTheSetOfTheWeaponPoseAndRing) {
    RunnerRig& r = Rig();
    const Names ring = {"SE_strike_yuan/ring", "SE_strike_yuan/quan", "SE_strike_yuan/spark"};
    const Names ringNoQuan = {"SE_strike_yuan/ring", "SE_strike_yuan/spark"};
    const Names weak = {"SE_strike_yuan_ruo/ring", "SE_strike_yuan_ruo/quan", "SE_strike_yuan_ruo/spark"};
    const Names weakNoQuan = {"SE_strike_yuan_ruo/ring", "SE_strike_yuan_ruo/spark"};
    const Names knife = {"SE_strike_daoguang/a", "SE_strike_daoguang/a_child", "SE_strike_daoguang/b"};
    const Names knifeCheck = {"SE_ZY_daoguang/a", "SE_ZY_daoguang/a_child", "SE_strike_daoguang/a",
                              "SE_strike_daoguang/a_child", "SE_strike_daoguang/b"};
    // The expectations form a precedence. A star hit overrides weapon, pose and checkpoint; the
    // pose then forces the ring set without "quan", even with the knife; the knife plays the same
    // set for perfect and normal hits, and a perfect checkpoint hit adds the SE_ZY_daoguang set to
    // it.
    struct Case {
        bool knife, pose, star, check, perfect;
        Names plays;
    } cases[] = {
        {false, false, false, false, true, ring},
        {false, true, false, false, true, ringNoQuan},
        {false, false, false, false, false, weak},
        {false, true, false, false, false, weakNoQuan},
        {false, false, true, false, true, {"SE_strike_stars/a", "SE_strike_stars/a_child"}},
        {false, false, true, false, false, {"SE_strike_stars_ruo/a", "SE_strike_stars_ruo/a_child"}},
        {false, false, false, true, true, {"SE_ZY_yuan/a", "SE_ZY_yuan/a_child"}},
        {false, false, false, true, false, weak},  // a normal hit has no checkpoint variant
        {true, false, false, false, true, knife},
        {true, false, false, false, false, knife},
        {true, false, false, true, true, knifeCheck},
        {true, false, true, false, true, {"SE_strike_stars/a", "SE_strike_stars/a_child"}},
        {true, false, true, false, false, {"SE_strike_stars_ruo/a", "SE_strike_stars_ruo/a_child"}},
        {true, true, false, false, true, ringNoQuan},  // the pose keeps the knife effects off
        {true, true, true, false, true, {"SE_strike_stars/a", "SE_strike_stars/a_child"}},
    };
    for (const Case& c : cases) {
        // The weapon changes after the effect object was loaded, so the set has to be chosen when
        // the hit plays, not at load time.
        DataManager::SetSelectedWeaponId(c.knife ? kKnife : kSword);
        r.player->savePlayerState = c.pose;
        host.star = c.star;
        host.check = c.check;
        // Without this, systems started by the previous case would still be listed by Playing().
        r.StopAll();
        c.perfect ? r.player->PlayExplodeEffect() : r.player->PlayExplodeNormalEffect();
        EXPECT_EQ(r.Playing(), c.plays) << "knife " << c.knife << " pose " << c.pose << " star " << c.star
                                        << " check " << c.check << " perfect " << c.perfect;
    }
}

TEST_F(PlayerTest, KnifeSwingsPlayTheirFlaresUntilTheSongEnds) {
    RunnerRig& r = Rig();
    DataManager::SetSelectedWeaponId(kKnife);
    const Names flare1 = {"SE_daoguang/a", "SE_daoguang/a_child", "SE_daoguang/b"};
    const Names flare2 = {"SE_daoguang2/a", "SE_daoguang2/a_child", "SE_daoguang2/b"};
    const Names hit = {"SE_strike_daoguang/a", "SE_strike_daoguang/a_child", "SE_strike_daoguang/b"};
    auto joined = [](std::initializer_list<Names> parts) {
        Names all;
        for (const Names& p : parts) all.insert(all.end(), p.begin(), p.end());
        return all;
    };
    // Type 0 plays all three sets and 1 to 3 play one each. The joined order is hit, flare1,
    // flare2 because Playing() reports in hierarchy order, not in the order of starting.
    const std::pair<int, Names> types[] = {
        {0, joined({hit, flare1, flare2})}, {1, hit}, {2, flare1}, {3, flare2}};
    for (const auto& [type, plays] : types) {
        r.StopAll();
        r.player->PlayKnifeEffect(type, false);
        EXPECT_EQ(r.Playing(), plays) << type;
    }
    // Past the end time the flares are cleared instead.
    r.StopAll();
    r.player->PlayKnifeEffect(0, false);
    // Particles are emitted by hand into one system of each flare list, so the zero counts below
    // prove a clear and not just that nothing had been emitted yet.
    r.player->m_KnifeHitFlareEffectLst.front()->Emit(3);
    r.player->m_KnifeHitFlareEffectLst2.back()->Emit(3);
    // Just past the end, 100.1 against 100. Type 2 would normally touch the first flare set alone,
    // yet both lists must end up empty.
    host.passed = host.endTime + 0.1f;
    r.player->PlayKnifeEffect(2, false);
    for (auto& ps : r.player->m_KnifeHitFlareEffectLst) EXPECT_EQ(ps->particleCount(), 0);
    for (auto& ps : r.player->m_KnifeHitFlareEffectLst2) EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(PlayerTest, ReloadingTheEffectObjectKeepsEachSetItsSize) {
    RunnerRig& r = Rig();
    // Rig() has loaded the object once already, so this makes three loads; lists that were
    // appended to instead of rebuilt would hold 9 entries, not 3.
    r.player->LoadExploadeEffect(r.effect);
    r.player->LoadExploadeEffect(r.effect);
    EXPECT_EQ(r.player->m_HitEffectLst.size(), 3u);
    EXPECT_EQ(r.player->m_CheckEffectLst.size(), 3u);
    EXPECT_EQ(r.player->m_KnifeHitFlareEffectLst.size(), 3u);
    // 1 is the position of "quan" among ring, quan and spark, the system left out during the pose.
    // A reload must not shift it.
    EXPECT_EQ(r.player->needSkipEffect, 1);
    r.player->savePlayerState = true;
    r.player->PlayExplodeEffect();
    EXPECT_EQ(r.Playing(), (Names{"SE_strike_yuan/ring", "SE_strike_yuan/spark"}));
    // The rig creates this child active, so it must have been hidden by now for ShowLineEffect to
    // have something to turn on.
    EXPECT_FALSE(r.children["SE_ligature"]->activeSelf());
    r.player->ShowLineEffect();
    EXPECT_TRUE(r.children["SE_ligature"]->activeSelf());
    r.player->HideLineEffect();
    EXPECT_FALSE(r.children["SE_ligature"]->activeSelf());
}

TEST_F(PlayerTest, AMissingChildWarnsOnceAndItsHitPlaysNothing) {
    RunnerRig& r = Rig("SE_ZY_yuan");
    EXPECT_EQ(mLog.Count("SE_ZY_yuan"), 1);
    EXPECT_TRUE(r.player->m_SpecHitEffectLst.empty());
    host.check = true;
    // A perfect checkpoint hit with the sword needs the missing set. It plays nothing and does not
    // fall back to the ordinary ring set.
    r.player->PlayExplodeEffect();
    EXPECT_TRUE(r.Playing().empty());
}

TEST_F(PlayerTest, WeaponSpinShowsAfterItsDelayAndHidesAtOnce) {
    RunnerRig& r = Rig();
    e::GameObject* spin = r.children["SE_xuanzhuan"];
    r.player->PlayWeaponEffect(true);
    Frames(4);  // 4 of the 6 frames of 0.1 s
    EXPECT_FALSE(spin->activeSelf());
    r.player->PlayWeaponEffect(true);  // restarts the delay
    // Eight frames have passed since the first call but only four since the second, so the spin
    // would be visible here if the first delay were still running.
    Frames(4);
    EXPECT_FALSE(spin->activeSelf());
    // Seven frames after the restart, one more than the delay needs.
    Frames(3);
    EXPECT_TRUE(spin->activeSelf());
    r.player->PlayWeaponEffect(false);
    EXPECT_FALSE(spin->activeSelf());
    r.player->PlayWeaponEffect(true);
    r.player->ReStartGamePlayer();  // a level start stops the delay
    // Longer than the six-frame delay, so a delay that survived the restart would have shown the
    // spin.
    Frames(10);
    EXPECT_FALSE(spin->activeSelf());
    EXPECT_NEAR(r.player->explodeParent->localPosition().x, 0.753f + 0.3f, 1e-5f);
}

TEST_F(PlayerTest, FollowPointIsTheCameraChild) {
    Player* p = Rig().player;
    ASSERT_NE(p->followRoot(), nullptr);
    EXPECT_EQ(p->followRoot()->gameObject()->name(), "cameraFrontPos1");
}
