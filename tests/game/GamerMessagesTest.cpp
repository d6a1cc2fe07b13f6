/*
 * Sends the game's messages by name and checks what the Gamer makes of them on the runner, its
 * mirrored twin, the scenery and the track. Two clocks matter: attack timing and shakes go on with
 * the frames, while trails, poses and the slide to the line go by song time, which the tests move
 * with SetPassedTime and At. The message data travels in std::any, so each message has one exact
 * type that counts. The reaction takes place inside Send, and many checks follow it without a
 * frame between.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>

#include "GamerTestSupport.h"
#include "core/DefineValueSetting.h"
#include "core/Utils.h"
#include "data/DataManager.h"
#include "data/tables/WeaponData.h"
#include "engine/core/Messages.h"
#include "engine/core/Random.h"
#include "engine/render/ParticleSystem.h"
#include "game/Gamer.h"
#include "player/Player.h"
#include "track/CollisionResult.h"
#include "track/Item.h"
#include "track/ItemManager.h"
#include "rhythm/RingData.h"
#include "track/LineRing.h"
#include "track/SceneAction.h"
#include "track/SceneModel.h"
#include "track/SceneMonoData.h"
#include "track/SceneryComponents.h"

namespace e = engine;
using gamertest::Calls;

namespace {

// A scene action that writes its plays into Calls().
class RecordingAction : public SceneAction {
public:
    // Writes the two kinds of call under different words, so a check can tell a colour change from
    // an initial set-up.
    void JustDoIt(bool isInit, int colorIndex) override {
        Calls().push_back(std::string(isInit ? "init" : "play") + "(" + std::to_string(colorIndex) + ")");
    }
};

class GamerMessagesTest : public gamertest::ReadyGamerFixture {
protected:
    // A current scenery of our own with one recording action.
    SceneMonoData* UseScenery() {
        // The action is added before the scenery becomes current. The call list is emptied last,
        // so whatever the switch itself played does not count.
        e::GameObject* go = e::GameObject::Create("TestScenery");
        auto* scenery = go->AddComponent<SceneMonoData>();
        scenery->useMoveOnce = false;
        scenery->m_SceneActions.emplace_back(go->AddComponent<RecordingAction>());
        SceneModel::Instance()->SetSceneMonoData(scenery);
        Calls().clear();
        return scenery;
    }
    float AtkSpeed() { return Anim(runner)->GetFloat("atkSpeed"); }
    // Returns the animator value straight after the send, before a frame runs. An ignored message
    // therefore gives the value of the attack before it.
    float SendAttack(float a) {
        e::Messenger::Send("AttackSpeed", a);
        return AtkSpeed();
    }
    // Frames past the attack window, so the next attack is a first one.
    void LongPause() { Frames(static_cast<int>(Timing().secondDistanceRing * 0.06f) + 10); }
};

// Skips empty slots and gives false for an empty set, so a test that expects silence must first
// make sure the set has effects.
bool AnyPlaying(const Player::Systems& set) {
    for (const auto& ps : set)
        if (ps && ps->isPlaying()) return true;
    return false;
}

// Silences the four hit sets, so that an effect found playing afterwards comes from the message
// just sent. The line effect is an object of its own and is not touched.
void StopAll(Player* p) {
    for (Player::Systems* set : {&p->m_HitEffectLst, &p->m_HitNormalEffectLst, &p->m_DiamondHitEffectLst,
                                 &p->m_KnifeHitEffectLst})
        for (auto& ps : *set)
            if (ps) {
                ps->Stop();
                ps->Clear();
            }
}

// ---- Attack speed ----

TEST_F(GamerMessagesTest, QuickAttacksAlternateHandsAndARepeatWithinATenthIsIgnored) {
    // The setting is in milliseconds, and 12 frames at 60 a second take 0.2 s. With a shorter
    // window each attack below would count as a first one and give 1.
    ASSERT_GT(Timing().secondDistanceRing * 0.001f, 0.2f);  // 12 frames stay inside the window
    LongPause();
    EXPECT_EQ(SendAttack(0.7f), 1);
    // 5 frames are 0.083 s, inside the tenth of a second. The 7 that follow bring the gap to 0.2
    // s, and the hand changes.
    Frames(5);
    EXPECT_EQ(SendAttack(0.7f), 1) << "a second message within 0.1 s is the same attack";
    Frames(7);
    EXPECT_EQ(SendAttack(0.7f), 0);
    Frames(12);
    EXPECT_EQ(SendAttack(0.7f), 1);
    Frames(12);
    EXPECT_EQ(SendAttack(0.7f), 0);
    // A pause starts the alternation over: 1, then 0 (not 1, which the flipped flag alone would give).
    LongPause();
    EXPECT_EQ(SendAttack(0.7f), 1);
    Frames(12);
    EXPECT_EQ(SendAttack(0.7f), 0);
}

TEST_F(GamerMessagesTest, LowAttackSpeedDrawsTheOtherHandFromTheEngineRandom) {
    // leftHandRate is a percentage; 0.01 turns it into a chance between 0 and 1.
    const float rate = Timing().leftHandRate * 0.01f;
    bool sawOther = false, sawGiven = false;
    for (int seed = 1; seed <= 40; ++seed) {
        // 7 frames are 0.117 s, enough not to be dropped as a repeat.
        Frames(7);
        // Draws the number the controller is going to draw, then seeds again so that it gets the
        // same one. This holds as long as the attack takes its draw first from the engine's
        // generator.
        e::Random::InitState(seed);
        const bool other = e::Random::value() < rate;
        e::Random::InitState(seed);
        EXPECT_FLOAT_EQ(SendAttack(0.4f), other ? 1.0f : 0.4f) << "seed " << seed;
        (other ? sawOther : sawGiven) = true;
    }
    // Both outcomes must occur among the 40 seeds, or one half of the rule would go unchecked.
    EXPECT_TRUE(sawOther && sawGiven);
}

TEST_F(GamerMessagesTest, DataOfAnotherTypeIsLoggedAndTheMessageIgnored) {
    LongPause();
    ASSERT_EQ(SendAttack(0.7f), 1);
    Frames(12);
    // A plain any_cast to float would throw here; the handler has to check the type first.
    EXPECT_NO_THROW(e::Messenger::Send("AttackSpeed", std::string("fast")));
    EXPECT_TRUE(mLog.Contains("\"AttackSpeed\""));
    Frames(3);
    // Had the text counted as an attack, this one would come within 0.1 s of it and be dropped.
    EXPECT_EQ(SendAttack(0.7f), 0);

    struct Case {
        const char* message;
        std::any data;
    };
    // Each value is close to the right type but not equal to it. std::any does not convert: a bool
    // or a float is no int, an int is no float, and a plain number is no CollisionResult.
    const Case cases[] = {{"PlayerModifyColor", std::string("1")}, {"LineTrigger", 1.0f},
                          {"TrialSetState", true},                 {"JumpTrigger", 1},
                          {"HitCrush", 3},                         {"EquipNewActor", 1.0},
                          {"TriggerArea", 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        mLog.Clear();
        EXPECT_NO_THROW(e::Messenger::Send(c.message, c.data));
        EXPECT_TRUE(mLog.Contains(std::string("\"") + c.message + "\""));
    }
    // The text 1 was not read as note 1, which would have given colour 1.
    EXPECT_EQ(runner->playerInfo.colorIndex, 2);
}

// ---- Trails and poses ----

TEST_F(GamerMessagesTest, JumpTriggerHidesTheTrailsForItsDelayOfSongTime) {
    struct Case {
        const char* name;
        std::any data;
        float delay;
    };
    // Without data the delay comes from the settings, and a float in the message replaces it.
    const Case cases[] = {{"no data", std::any{}, Timing().JumpDelayTime}, {"a float", std::any{0.5f}, 0.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        runner->SetTail(true);
        const float start = 1;
        // The delay counts from the song time at the send, so the clock is set first.
        gamer->SetPassedTime(start);
        e::Messenger::Send("JumpTrigger", c.data);
        EXPECT_FALSE(TailShown(runner));
        Frames(60);  // the song clock stands still: so does the delay
        EXPECT_FALSE(TailShown(runner));
        At(start + c.delay - 0.02f);
        EXPECT_FALSE(TailShown(runner));
        // The end itself counts: the trail is back at exactly start plus delay.
        At(start + c.delay);
        EXPECT_TRUE(TailShown(runner));
    }
}

TEST_F(GamerMessagesTest, TrialSetStateOneCancelsThePendingTrailAndZeroShowsItAfterTheLineDelay) {
    runner->SetTail(true);
    gamer->SetPassedTime(1);
    e::Messenger::Send("JumpTrigger");
    e::Messenger::Send("TrialSetState", 1);
    // Two seconds of song time on, the trail that JumpTrigger had put off must still be hidden.
    At(3);
    EXPECT_FALSE(TailShown(runner));

    // Counts from song time 3, not from the jump at 1.
    e::Messenger::Send("TrialSetState", 0);
    At(3 + Timing().LineJumpDelayTime - 0.02f);
    EXPECT_FALSE(TailShown(runner));
    At(3 + Timing().LineJumpDelayTime);
    EXPECT_TRUE(TailShown(runner));
}

TEST_F(GamerMessagesTest, AttackPosesEndAfterTheLatestCall) {
    const float delay = Timing().ActTimeDelay;
    ASSERT_GT(delay, 0.05f);
    gamer->ShowPlayerAtkState();
    gamer->SetPassedTime(1);
    e::Messenger::Send("HidePlayerAnima");
    At(1.1f);
    e::Messenger::Send("HidePlayerAnima");
    // This moment is 0.08 s past the end set by the first call, so the pose would be gone if the
    // second had not moved the end.
    At(1.1f + delay - 0.02f);
    EXPECT_TRUE(runner->savePlayerState) << "the second call extends the pose";
    At(1.1f + delay);
    EXPECT_FALSE(runner->savePlayerState);

    gamer->DoubleAttack(true);
    gamer->SetPassedTime(3);
    // The double attack has a fixed tail of 0.3 s. The call at 3.2 moves its end from 3.3 to 3.5,
    // so the flag is still set at 3.48.
    gamer->SetDoubleAtkEndTime();
    At(3.2f);
    gamer->SetDoubleAtkEndTime();
    At(3.2f + 0.3f - 0.02f);
    EXPECT_TRUE(Anim(runner)->GetBool("attackend"));
    At(3.2f + 0.3f);
    EXPECT_FALSE(Anim(runner)->GetBool("attackend"));
}

// ---- Hits ----

TEST_F(GamerMessagesTest, HitEffectsPlayOnTheMirroredRunnerOnlyWhileItIsShown) {
    // The table below expects the ordinary hit effects, and knives have a set of their own.
    ASSERT_FALSE(DataManager::SelectedWeaponData() && DataManager::SelectedWeaponData()->IsKnife());
    gamer->ShowBlackHole();
    Player* black = gamer->blackplayer();
    ASSERT_NE(black, nullptr);
    struct Case {
        const char* message;
        std::any data;
        // Pointers to members let one row name the same set on both runners.
        Player::Systems Player::*plays;
        Player::Systems Player::*not_;
    };
    const Case cases[] = {
        {"HitCrush", CollisionResult::Perfect, &Player::m_HitEffectLst, &Player::m_HitNormalEffectLst},
        {"HitCrush", CollisionResult::Normal, &Player::m_HitNormalEffectLst, &Player::m_HitEffectLst},
        {"DiamondHitCrush", std::any{}, &Player::m_DiamondHitEffectLst, &Player::m_HitEffectLst},
    };
    for (bool shown : {true, false}) {
        SCOPED_TRACE(shown ? "shown" : "hidden");
        if (!shown) {
            gamer->HideBlackHole();
            black->gameObject()->SetActive(true);  // still there: only the flag keeps it out
        }
        for (const Case& c : cases) {
            SCOPED_TRACE(c.message);
            // An empty set could not play at all.
            ASSERT_FALSE((runner->*c.plays).empty());
            StopAll(runner);
            StopAll(black);
            e::Messenger::Send(c.message, c.data);
            EXPECT_TRUE(AnyPlaying(runner->*c.plays));
            EXPECT_FALSE(AnyPlaying(runner->*c.not_));
            EXPECT_EQ(AnyPlaying(black->*c.plays), shown);
        }
        e::Messenger::Send("ShowPlayLineEff");
        EXPECT_TRUE(runner->m_LineEffect->activeSelf());
        // The line effect follows the same flag as the hit effects.
        EXPECT_EQ(black->m_LineEffect->activeSelf(), shown);
        e::Messenger::Send("HidePlayLineEff");
        EXPECT_FALSE(runner->m_LineEffect->activeSelf());
    }
}

TEST_F(GamerMessagesTest, LineTriggerSlidesTheModelToTheLineHeightAndBackToRiding) {
    ASSERT_TRUE(runner->ModelTs);
    const float lineHeight = Utils::DefineValueTools()->lineHeight;
    // With equal heights the model would not move and the test would prove nothing.
    ASSERT_NE(lineHeight, Gamer::kRideHeight);
    struct Case {
        // 0 puts the model on the line, 1 takes it back to riding. The height is the model's local
        // x.
        int value;
        float height;
    };
    float start = 1;
    for (Case c : {Case{0, lineHeight}, Case{1, Gamer::kRideHeight}}) {
        SCOPED_TRACE(c.value);
        gamer->SetPassedTime(start);
        e::Messenger::Send("LineTrigger", c.value);
        // Goes through the middle of the slide and then stops just short of a full second, hence
        // the tolerance of 0.01.
        At(start + 0.5f);
        At(start + 0.999f);
        EXPECT_NEAR(runner->ModelTs->localPosition().x, c.height, 0.01f);
        // Leaves a second between the end of one slide and the start of the next.
        start += 2;
    }
}

TEST_F(GamerMessagesTest, AttachRingSetsTheAttackIntervalToTheGapToTheNextRing) {
    Item* first = ItemManager::Instance()->GetIndexItem(0);
    Item* second = ItemManager::Instance()->GetIndexItem(1);
    ASSERT_TRUE(first && second);
    e::Messenger::Send("AttachRing", AttachRingMessage{first, second});
    EXPECT_FLOAT_EQ(gamer->CurRingTime, first->CurTime());
    EXPECT_FLOAT_EQ(gamer->NextRingTime(), second->CurTime());
    EXPECT_FLOAT_EQ(Anim(runner)->GetFloat("atkInter"), second->CurTime() - first->CurTime());
    // Guards against two rings at the same time, where a gap of 0 would match without showing
    // much.
    EXPECT_GT(Anim(runner)->GetFloat("atkInter"), 0.0f);
}

TEST_F(GamerMessagesTest, LineMissRefreshRenumbersTheOlderHoldLinesStillRunning) {
    // The track keeps pointing at its notes: they live as long as the test binary.
    static std::vector<RingData> notes(4);
    // Two holds, the second beginning at 22 where the first ends. The four notes give two LineRing
    // items, because an end note closes its hold and does not take an index of its own.
    const std::pair<ItemType, float> chart[] = {{ItemType::LineRing, 20.0f}, {ItemType::LineRingEnd, 22.0f},
                                                {ItemType::LineRing, 22.0f}, {ItemType::LineRingEnd, 24.0f}};
    for (std::size_t i = 0; i < notes.size(); ++i) {
        notes[i].Type = static_cast<int>(chart[i].first);
        notes[i].Time = chart[i].second;
        notes[i].MidAngle = 270.0f;
        notes[i].AngleArea = 40.0f;
    }
    ItemManager::Instance()->BuildItem(notes);
    auto* first = dynamic_cast<LineRing*>(ItemManager::Instance()->GetIndexItem(0));
    auto* second = dynamic_cast<LineRing*>(ItemManager::Instance()->GetIndexItem(1));
    ASSERT_TRUE(first && second);
    // Holds that follow each other without a gap are numbered upwards.
    EXPECT_EQ(second->LineIndex, 2);
    // Ends the first hold by hand. The refresh then leaves it out of the count, so the second
    // moves from 2 to 1 and its role action changes with it.
    first->SetIsEnd(true);  // its hold was missed
    e::Messenger::Send("LineMissRefresh");
    EXPECT_EQ(second->LineIndex, 1);
    ASSERT_NE(second->m_roleAction, nullptr);
    EXPECT_EQ(second->m_roleAction->ActionName(), "side1");
}

// ---- Colour ----

TEST_F(GamerMessagesTest, PlayerModifyColorRecoloursRunnersAndSceneryAndIgnoresNotesOutsideTheChart) {
    SceneMonoData* scenery = UseScenery();
    gamer->ShowBlackHole();
    Player* black = gamer->blackplayer();
    ASSERT_NE(black, nullptr);

    // The number is a note's index, not a colour. Note 1 has colour 1 and note 2 has colour 3,
    // which is why the second message below expects 3.
    e::Messenger::Send("PlayerModifyColor", 1);
    EXPECT_EQ(runner->playerInfo.colorIndex, 1);
    EXPECT_EQ(black->playerInfo.colorIndex, 1);
    EXPECT_EQ(DataManager::LastPlayerColor(), 1);
    EXPECT_EQ(scenery->colorIndex, 1);
    // One play and no init: the scenery recolours once for each message.
    EXPECT_EQ(Calls(), std::vector<std::string>{"play(1)"});

    gamer->HideBlackHole();
    e::Messenger::Send("PlayerModifyColor", 2);
    EXPECT_EQ(runner->playerInfo.colorIndex, 3);
    EXPECT_EQ(black->playerInfo.colorIndex, 1) << "a hidden mirrored runner keeps its colour";

    Calls().clear();
    // The chart has notes 0 to 2, so these are the nearest indices on either side.
    for (int outside : {-1, 3}) {
        SCOPED_TRACE(outside);
        e::Messenger::Send("PlayerModifyColor", outside);
        EXPECT_EQ(runner->playerInfo.colorIndex, 3);
        EXPECT_EQ(DataManager::LastPlayerColor(), 3);
    }
    EXPECT_TRUE(Calls().empty());
}

TEST_F(GamerMessagesTest, TimeTunnelSceneSwitchesTheSceneryAndGivesItTheRunnersColour) {
    // The component types are registered before the scenery templates that use them are loaded.
    SceneryComponents::Register();
    gamer->StartRoutine(SceneModel::Instance()->PreLoadAll());
    Frames(3);
    SceneModel::Instance()->SetSceneMonoData("Scene_Dusk");
    SceneMonoData* dusk = SceneModel::Instance()->Current();
    ASSERT_NE(dusk, nullptr);
    // A colour given to the runner alone, so the new scenery can have it from nowhere else.
    runner->SetOriginalColor(3);
    gamer->TimeTunnelScene("Scene_Neon");
    SceneMonoData* neon = SceneModel::Instance()->Current();
    ASSERT_NE(neon, nullptr);
    EXPECT_NE(neon, dusk);
    EXPECT_EQ(neon->colorIndex, 3);
    // The loaded sceneries sit in a static table and would otherwise stay there for the next test.
    SceneModel::_sceneAsset.clear();
}

// ---- Shake ----

// The scenery rests at its host's origin, the follow point where the runner's template puts it (the shipped
// runners hold it behind the runner, so the camera stands behind the runner, not inside it).
TEST_F(GamerMessagesTest, AShakeDuringAShakeFirstResetsBothPositionsAndBothEndAtRest) {
    e::Transform* scenery = UseScenery()->transform();
    e::Transform* follow = runner->followRoot();
    ASSERT_NE(follow, nullptr);
    const e::Vector3 zero{0, 0, 0};
    // Taken before the first shake. It is not zero, so putting the follow point back to the origin
    // would move the camera into the runner.
    const e::Vector3 rest = follow->localPosition();
    EXPECT_EQ(runner->followRest(), rest);
    EXPECT_LT(rest.z, -1.0f) << "the follow point of the shipped runners lies behind the runner";
    e::Messenger::Send("ShakeCamera", std::string("0.2_1"));
    // 4 frames are about 0.07 s, so the shake is still under way.
    Frames(4);
    EXPECT_NE(scenery->localPosition(), zero);
    EXPECT_NE(follow->localPosition(), rest);

    e::Messenger::Send("ShakeCamera", std::string("0.2_1"));
    // Checked before a frame runs: the send itself puts both back. If the new shake started from
    // the shaken positions, it would take them for rest and leave the camera displaced.
    EXPECT_EQ(scenery->localPosition(), zero);
    EXPECT_EQ(follow->localPosition(), rest);
    Frames(4);
    EXPECT_NE(follow->localPosition(), rest) << "the new shake runs";
    // More than half a second in all since the second send, by which time the shake has run out.
    Frames(30);
    EXPECT_EQ(scenery->localPosition(), zero);
    EXPECT_EQ(follow->localPosition(), rest);
}

}  // namespace
