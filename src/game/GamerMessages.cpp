// The in-song controller's listeners: what the track items, the runner's role actions and the windows tell it
// during a song, turned into effects on the runner, the mirrored runner and the scenery.
#include <array>
#include <memory>
#include <string>

#include "core/ColorActionTime.h"
#include "core/DefineValueSetting.h"
#include "core/Utils.h"
#include "core/log/GameLog.h"
#include "data/DataManager.h"
#include "engine/core/Messages.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenShortcuts.h"
#include "game/CameraScaleManager.h"
#include "game/Gamer.h"
#include "player/Player.h"
#include "player/PlayerController.h"
#include "rhythm/RingData.h"
#include "track/CollisionResult.h"
#include "track/Item.h"
#include "track/ItemManager.h"
#include "track/SceneModel.h"
#include "track/SceneMonoData.h"

namespace e = engine;

namespace {

// The setting is read again on each call, so the height follows whatever asset is loaded at that
// moment; with no asset, the value a default-constructed DefineValueSetting carries is used.
float LineHeight() {
    const auto values = Utils::DefineValueTools();
    return values ? values->lineHeight : DefineValueSetting{}.lineHeight;
}

}  // namespace

// ---- Listeners ----

void Gamer::AddMessageListeners() {
    // The listeners hold this weak handle instead of a plain pointer: a message that arrives after
    // the controller is destroyed finds none and does nothing.
    e::Ref<Gamer> self(this);
    auto add = [this, self](const std::string& name, void (Gamer::*handler)(const std::any&)) {
        // The name and the id AddListener returns are kept as a pair in mListeners, so that the
        // listener can be taken off again. A listener added without going through this helper
        // would have no entry there.
        mListeners.emplace_back(name, e::Messenger::AddListener(name, [self, handler](const std::any& data) {
                                    if (Gamer* gamer = self.get()) (gamer->*handler)(data);
                                }));
    };
    add("PlayerUVMoverColor", &Gamer::ModifyUVColor);
    add("PlayerModifyColor", &Gamer::ModifyPlayerColor);
    add("GameClear", &Gamer::ClearPlayerSkin);
    add("HitCrush", &Gamer::HitCrushHandle);
    add("HitKnifeCrush", &Gamer::HitKnifeCrushHandle);
    add("DiamondHitCrush", &Gamer::DiamondHitCrushHandle);
    add("ShowPlayLineEff", &Gamer::ShowPlayLineEff);
    add("HidePlayLineEff", &Gamer::HidePlayLineEff);
    add("CamMotion", &Gamer::CamMotionEvent);
    add("CamMotionPlayer", &Gamer::CamMotionPlayerEvent);
    add("ShakeCamera", &Gamer::OnShake);
    add("EquipNewActor", &Gamer::EquipNewPlayer);
    add("EquipNewWeapon", &Gamer::EquipNewWeapon);
    add("EquipNewCircle", &Gamer::EquipNewSkate);
    add("ExitEquipSkin", &Gamer::ExitEquip);
    add("ResetEquipSkin", &Gamer::ResetEquip);
    add("TriggerArea", &Gamer::TriggerHandle);
    add("AttachRing", &Gamer::AttachRingHandler);
    add("AttackSpeed", &Gamer::AtkSpeedHandle);
    add("LineTrigger", &Gamer::LineTrigger);
    add("LineMissRefresh", &Gamer::MissLine);
    add("JumpTrigger", &Gamer::JumpTrigger);
    add("TrialSetState", &Gamer::LineTrialState);
    add("HidePlayerAnima", &Gamer::SetLastAcTime);
}

void Gamer::LogUnexpectedData(std::string_view message) {
    // A throwing cast would unwind through the sender's own call: the sender's fault is reported instead.
    GameLog::Error("Gamer: \"{0}\" carries data of an unexpected type; the message is ignored", message);
}

std::shared_ptr<const ColorActionTime> Gamer::ActionTiming() {
    // Built on the first call and shared from then on. The result is therefore not null even when
    // no asset is loaded, and callers dereference it without a check.
    static const auto defaults = std::make_shared<const ColorActionTime>();
    std::shared_ptr<const ColorActionTime> loaded = Utils::ColorActionTimeTools();
    return loaded ? loaded : defaults;
}

// Slot 0 is the runner and slot 1 the mirrored one. Either can be null, so the loops in this file
// test each entry before using it.
std::array<Player*, 2> Gamer::BothRunners() const {
    return {player(), mIsShowblackplayer ? blackplayer() : nullptr};
}

// ---- Colour ----

void Gamer::ModifyUVColor(const std::any&) {
    if (Player* runner = player()) SceneModel::Instance()->PlayerMoveOnce(runner->nColorIndex);
}

void Gamer::ModifyPlayerColor(const std::any& message) {
    // The index is zero-based: a note with Index 1 sends 0, and a chart of 200 notes accepts 0 to
    // 199. The size is cast to int so that the comparison stays signed.
    const int* index = MessageData<int>(message, "PlayerModifyColor");
    // A colour ring sends its note's 1-based Index less one: anything outside the chart is a bad note.
    if (!index || *index < 0 || *index >= static_cast<int>(m_SceneData.noteDataList.size())) return;
    const int color = m_SceneData.noteDataList[static_cast<size_t>(*index)].Color;
    for (Player* runner : BothRunners())
        if (runner) runner->SetOriginalColor(color);
    DataManager::SetLastPlayerColor(color);
    ModifySceneColor(color, false);
    SceneModel::Instance()->PlaySceneAction(color);
}

void Gamer::ModifySceneColor(int colorIndex, bool isInit) {
    // The set-up path initialises the scenery's colour first and then applies it with the same
    // flag. A colour change during play passes false and takes the second step alone.
    if (isInit) SceneModel::Instance()->InitSceneColor(colorIndex);
    SceneModel::Instance()->ModifySceneColor(colorIndex, isInit);
}

void Gamer::TimeTunnelScene(const std::string& sceneName) {
    // The scenery is switched before the colour is set, so that the colour lands on the new
    // scenery and not on the one being left. Without a runner the scenery is switched but gets no
    // colour here.
    SceneModel::Instance()->SetSceneMonoData(sceneName);
    if (Player* runner = player()) SceneModel::Instance()->InitSceneColor(runner->playerInfo.colorIndex);
}

// ---- Hits and the hold-line effect ----

void Gamer::HitCrushHandle(const std::any& message) {
    const CollisionResult* result = MessageData<CollisionResult>(message, "HitCrush");
    if (!result) return;
    for (Player* runner : BothRunners()) {
        if (!runner) continue;
        // Perfect alone gets the special burst; every other result shares the normal one.
        if (*result == CollisionResult::Perfect) runner->PlayExplodeEffect();
        else runner->PlayExplodeNormalEffect();
    }
}

void Gamer::HitKnifeCrushHandle(const std::any&) {
    for (Player* runner : BothRunners())
        if (runner) runner->PlayKnifeEffectUE();
}

void Gamer::DiamondHitCrushHandle(const std::any&) {
    for (Player* runner : BothRunners())
        if (runner) runner->PlayDiamondExplodeEffect();
}

void Gamer::ShowPlayLineEff(const std::any&) {
    for (Player* runner : BothRunners())
        if (runner) runner->ShowLineEffect();
}

void Gamer::HidePlayLineEff(const std::any&) {
    for (Player* runner : BothRunners())
        if (runner) runner->HideLineEffect();
}

// A missed hold renumbers the older hold-lines still running, so the rest of the chain alternates afresh.
void Gamer::MissLine(const std::any&) { ItemManager::Instance()->RefreshLineRingIndex(); }

// ---- Camera ----

void Gamer::CamMotionEvent(const std::any& message) {
    // The data is passed on unopened, so its type is not checked here. Without a camera scale part
    // the message is dropped.
    if (CameraScaleManager* part = csm.get()) part->CamMotionEvent(message);
}

void Gamer::CamMotionPlayerEvent(const std::any& message) {
    if (CameraScaleManager* part = csm.get()) part->CamMotionEventPlayer(message);
}

void Gamer::OnShake(const std::any&) {
    // Killing the running shake runs its completion, which puts both positions back first.
    if (_sequence) _sequence.Kill();
    _sequence = e::Sequence::Create();
    const e::Vector3 strength = DataManager::shakeArgs;
    // This shake is a tween of its own and not part of _sequence; the follow point's shake below
    // is the one appended to it. That is why ONComplete stops both by their target.
    if (SceneMonoData* scenery = SceneModel::Instance()->Current())
        e::DOShakePosition(scenery->transform(), 0.2f, strength, 10, 90, false, true);
    if (Player* runner = player(); runner && runner->followRoot())
        _sequence.Append(e::DOShakePosition(runner->followRoot(), 0.2f, strength, 10, 90, false, true));
    e::Ref<Gamer> self(this);
    // The callback holds a weak handle because the tween may outlive the controller. It is set on
    // the new sequence after the old one was killed, so the old reset cannot undo the new shake.
    _sequence.OnKill([self] {
        if (Gamer* gamer = self.get()) gamer->ONComplete();
    });
}

void Gamer::ONComplete() {
    // Each tween is killed before its position is written; a shake still running would otherwise
    // move the transform again on its next step.
    if (SceneMonoData* scenery = SceneModel::Instance()->Current()) {
        e::Tween::KillTarget(scenery->transform());
        scenery->transform()->SetLocalPosition({0, 0, 0});
    }
    // The scenery rests at its host's origin; the follow point where the runner's template puts it (behind
    // the runner: at the runner itself the camera would stand inside it).
    if (Player* runner = player(); runner && runner->followRoot()) {
        e::Tween::KillTarget(runner->followRoot());
        runner->followRoot()->SetLocalPosition(runner->followRest());
    }
}

// ---- Animation parameters ----

void Gamer::TriggerHandle(const std::any& message) {
    // An item's own trigger carries no name: there is nothing to fire.
    if (!message.has_value()) return;
    const std::string* name = MessageData<std::string>(message, "TriggerArea");
    if (!name) return;
    for (Player* runner : BothRunners())
        if (runner) runner->SetState(*name);
}

void Gamer::AttachRingHandler(const std::any& message) {
    const AttachRingMessage* data = MessageData<AttachRingMessage>(message, "AttachRing");
    if (!data || !data->sender) return;
    // The gap between the two ring times becomes the runners' attack interval: a ring at 12.0 s
    // followed by one at 12.4 s gives 0.4. The next ring's time is also what NextRingTime()
    // reports from here on.
    CurRingTime = data->sender->CurTime();
    mNextRingTime = data->sender->NextRingTime();
    for (Player* runner : BothRunners())
        if (runner) runner->SetAttackInter(mNextRingTime - CurRingTime);
}

void Gamer::AtkSpeedHandle(const std::any& message) {
    const float* value = MessageData<float>(message, "AttackSpeed");
    if (!value) return;
    const float now = e::Time::time();
    const float gap = now - lastSetTime;
    // Messages 0.1 s or less after the last accepted one are dropped and leave lastSetTime alone.
    // With messages at 5.00, 5.06 and 5.12 s, the second is dropped and the third, 0.12 s after
    // the first, is accepted.
    if (gap <= 0.1f) return;
    lastSetTime = now;
    const float a = *value;
    float speed;
    if (a <= 0.5f) {
        // leftHandRate is a percentage: at 30, a draw below 0.3 turns the value into 1, and any
        // other draw keeps the value sent. The alternation flag is not touched on this path.
        speed = e::Random::value() < ActionTiming()->leftHandRate * 0.01f ? 1.0f : a;
    } else if (gap > ActionTiming()->secondDistanceRing * 0.001f) {
        // secondDistanceRing is in milliseconds: at 400, a gap above 0.4 s starts a new series.
        // The series begins with 1, and clearing the flag makes the next quick hit take 0.
        leftRightFlag = false;
        speed = 1;
    } else {
        // Quick hits alternate. After the opening 1 the flag is false, so the values run 0, 1, 0,
        // 1 until a long gap starts the series again.
        speed = leftRightFlag ? 1.0f : 0.0f;
        leftRightFlag = !leftRightFlag;
    }
    for (Player* runner : BothRunners())
        if (runner) runner->SetAtkSpeed(speed);
}

void Gamer::LineTrigger(const std::any& message) {
    const int* value = MessageData<int>(message, "LineTrigger");
    if (!value) return;
    const float height = *value != 0 ? kRideHeight : LineHeight();
    for (Player* runner : BothRunners())
        if (runner) runner->DelayPos(height);
}

// ---- Trails ----

void Gamer::JumpTrigger(const std::any& message) {
    // A message without data uses the asset's delay. Data of the wrong type returns before the
    // running timer or the trails are touched.
    float delay = ActionTiming()->JumpDelayTime;
    if (message.has_value()) {
        const float* given = MessageData<float>(message, "JumpTrigger");
        if (!given) return;
        delay = *given;
    }
    // breakCo is shared with LineTrialState, so at most one trail timer is pending. Without the
    // stop, an earlier jump's timer could show the trails in the middle of this one.
    StopRoutine(breakCo);
    breakCo = {};
    for (Player* runner : BothRunners())
        if (runner) runner->SetTail(false);
    breakCo = StartRoutine(DelayShowTrail(delay));
}

void Gamer::LineTrialState(const std::any& message) {
    const int* value = MessageData<int>(message, "TrialSetState");
    if (!value) return;
    StopRoutine(breakCo);
    breakCo = {};
    // No timer is started here: the trails stay hidden until a later message starts one. The other
    // branch does not hide them first, it just schedules the showing.
    if (*value == 1) {
        for (Player* runner : BothRunners())
            if (runner) runner->SetTail(false);
    } else {
        breakCo = StartRoutine(DelayShowTrail(ActionTiming()->LineJumpDelayTime));
    }
}

e::Routine Gamer::DelayShowTrail(float delay) {
    // The end is fixed in song time when the routine starts: at 30.0 s with a delay of 0.5 it is
    // 30.5. If the clock is set back the wait grows by as much, and a delay of zero or less skips
    // it.
    const float end = mPassedTime + delay;
    if (mPassedTime < end) {
        e::Until reached{[this, end] { return mPassedTime >= end; }};
        co_await reached;
    }
    // The runners are asked for after the wait, so a mirrored runner that appeared in the meantime
    // gets its trail too.
    for (Player* runner : BothRunners())
        if (runner) runner->SetTail(true);
}

// ---- Attack poses ----

void Gamer::SetLastAcTime(const std::any&) {
    lastActTime = mPassedTime + ActionTiming()->ActTimeDelay;
    // One routine serves a whole run of calls. The running check matters besides the handle, since
    // a routine stopped from outside leaves its handle set and would otherwise block the next
    // start.
    if (!acTimeCo || !IsRoutineRunning(acTimeCo)) acTimeCo = StartRoutine(DelayActAnimation());
}

e::Routine Gamer::DelayActAnimation() {
    // Compares with the latest end each frame, so later calls extend the pose.
    if (mPassedTime < lastActTime) {
        // The condition reads the member and not a copy. With a delay of 0.3, calls at 10.0 and
        // 10.2 s end the pose once, at 10.5.
        e::Until reached{[this] { return mPassedTime >= lastActTime; }};
        co_await reached;
    }
    for (Player* runner : BothRunners())
        if (runner) runner->SetAtkNormal(false);
    acTimeCo = {};
}

void Gamer::SetDoubleAtkEndTime() {
    // Each call moves the end to 0.3 s of song time from now, and a routine already waiting picks
    // it up: calls at 20.0 and 20.2 s end the double attack at 20.5.
    endDoubleAtkTime = mPassedTime + 0.3f;
    if (!endAtkCo || !IsRoutineRunning(endAtkCo)) endAtkCo = StartRoutine(EndAttack());
}

e::Routine Gamer::EndAttack() {
    if (mPassedTime < endDoubleAtkTime) {
        e::Until reached{[this] { return mPassedTime >= endDoubleAtkTime; }};
        co_await reached;
    }
    DoubleAttack(false);
    endAtkCo = {};
}

void Gamer::DoubleAttack(bool flag) {
    // The mirrored runner takes the pose whether it is shown or not.
    for (Player* runner : {player(), blackplayer()}) {
        // A runner whose controller or animator is not there yet is skipped without keeping the
        // other one from its change.
        if (!runner || !runner->Controller() || !runner->Controller()->animator) continue;
        runner->Controller()->animator->SetBool("attackend", flag);
        // Ending the pose also puts the animator back to normal speed; starting it leaves the
        // speed as it is.
        if (!flag) runner->Controller()->animator->SetSpeed(1);
    }
}

void Gamer::ShowPlayerAtkState() {
    // The pose has no timer of its own here: it lasts until HidePlayerAtkState, or until
    // DelayActAnimation reaches its end time.
    for (Player* runner : BothRunners())
        if (runner) runner->SetAtkNormal(true);
}

void Gamer::HidePlayerAtkState() {
    for (Player* runner : BothRunners())
        if (runner) runner->SetAtkNormal(false);
}

void Gamer::ShowPlayerWeaponEffect() {
    for (Player* runner : BothRunners())
        if (runner) runner->PlayWeaponEffect(true);
}

void Gamer::HidePlayerWeaponEffect() {
    for (Player* runner : BothRunners())
        if (runner) runner->PlayWeaponEffect(false);
}
