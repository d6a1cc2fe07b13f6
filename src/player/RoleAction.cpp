/*
 * Each kind of action takes its lead time from the timing asset in its constructor and sends its
 * messages in DoAction, which first calls the base to clear `active`. The messages carry the
 * action's name as the trigger, mostly through the virtual ActionName, so a derived kind can reuse
 * its parent's DoAction under another name. The two attack kinds also call the in-song host
 * directly, and skip that when there is none. CreateAtkAC picks between them by how close the
 * neighbouring rings are.
 */
#include "player/RoleAction.h"

#include <algorithm>
#include <any>

#include "core/ColorActionTime.h"
#include "core/Utils.h"
#include "engine/core/Messages.h"
#include "player/IPlayerHost.h"

namespace {

// The timing asset, or a new asset's defaults when it cannot be loaded.
const ColorActionTime& Timing() {
    static const ColorActionTime kDefaults;
    auto timing = Utils::ColorActionTimeTools();
    return timing ? *timing : kDefaults;
}

// The data travels as std::any, which remembers the exact type: a float, an int and a std::string
// are not interchangeable for a receiver that casts it.
void Send(const char* name, std::any data = {}) { engine::Messenger::Send(name, std::move(data)); }
void Trigger(std::string_view name) { Send("TriggerArea", std::string(name)); }

}  // namespace

// Seconds become milliseconds here: rings at 10.0 and 10.5 give a distance of 500.
RoleAction::RoleAction(float theRingTime, float nextRingTime, int itemType)
    : _itemType(itemType), distance((nextRingTime - theRingTime) * 1000.0f) {}

// Clearing the flag stops a caller that tests Active() each frame from running the action again;
// ResetState arms it once more.
void RoleAction::DoAction() { active = false; }

std::shared_ptr<RoleAction> RoleAction::CreateAtkAC(float preRingTime, float theRingTime, float nextRingTime,
                                                    int itemType) {
    // The tighter side decides: with rings at 9.7, 10.0 and 10.5 the gap is 300, from the previous
    // ring.
    const float gap = std::min(nextRingTime - theRingTime, theRingTime - preRingTime) * 1000.0f;
    const ColorActionTime& t = Timing();
    if (gap > t.minDistanceRing) {
        auto attack = std::make_shared<RoleAttackAC01>(theRingTime, nextRingTime, itemType);
        // If minDistanceRing were 200 and secondDistanceRing 400, a gap of 300 would give
        // "attackDouble" with speed 1, one of 450 "attack" with speed 0, and one of exactly 200
        // the short pose.
        const bool single = gap > t.secondDistanceRing;
        attack->AckName = single ? "attack" : "attackDouble";
        attack->atkSpeed = single ? 0.0f : 1.0f;
        return attack;
    }
    return std::make_shared<RoleAttackAC02>(theRingTime, nextRingTime, itemType);
}

RoleAttackAC01::RoleAttackAC01(float theRingTime, float nextRingTime, int itemType)
    : RoleAction(theRingTime, nextRingTime, itemType) {
    actionDelay = Timing().largeAttack;
    setAtkSpeed = true;
    AckName = "attack";
}

void RoleAttackAC01::DoAction() {
    RoleAction::DoAction();
    if (AckName == "attackDouble") {
        if (IPlayerHost* host = IPlayerHost::Current()) {
            host->DoubleAttack(true);
            host->SetDoubleAtkEndTime();
        }
    }
    // The speed goes out ahead of the trigger, so it has been delivered by the time the attack is
    // requested.
    Send("AttackSpeed", atkSpeed);
    Trigger(AckName);
}

RoleAttackAC02::RoleAttackAC02(float theRingTime, float nextRingTime, int itemType)
    : RoleAction(theRingTime, nextRingTime, itemType) {
    actionDelay = 0.3f;
}

void RoleAttackAC02::DoAction() {
    RoleAction::DoAction();
    if (IPlayerHost* host = IPlayerHost::Current()) host->ShowPlayerAtkState();
    Send("HidePlayerAnima");
}

// Undoes the pose that DoAction showed; RoleActionManager calls this when a later action of
// another kind takes over.
void RoleAttackAC02::OnBreak() {
    if (IPlayerHost* host = IPlayerHost::Current()) host->HidePlayerAtkState();
}

RoleColorAction::RoleColorAction(float theRingTime, float nextRingTime, int itemType)
    : RoleAction(theRingTime, nextRingTime, itemType) {
    actionDelay = Timing().colorRingDelayTime;
}

void RoleColorAction::DoAction() {
    RoleAction::DoAction();
    Trigger(ActionName());
    Send("JumpTrigger", Timing().ColorJumpDelayTime);
}

BlackHoleStartAction::BlackHoleStartAction(float theRingTime, float nextRingTime, int itemType)
    : RoleAction(theRingTime, nextRingTime, itemType) {
    actionDelay = Timing().blackDelayTime;
}

void BlackHoleStartAction::DoAction() {
    RoleAction::DoAction();
    Trigger(ActionName());
    Send("JumpTrigger");
}

BlackHoleEndAction::BlackHoleEndAction(float theRingTime, float nextRingTime, int itemType)
    : RoleAction(theRingTime, nextRingTime, itemType) {
    actionDelay = Timing().blackDelayTime;
}

void BlackHoleEndAction::DoAction() {
    RoleAction::DoAction();
    Trigger(ActionName());
    Send("JumpTrigger", Timing().BlackEndDelayTime);
}

SideStartAC::SideStartAC(float theRingTime, float nextRingTime, int itemType)
    : RoleAction(theRingTime, nextRingTime, itemType) {
    actionDelay = Timing().lineTime;
}

void SideStartAC::DoAction() {
    RoleAction::DoAction();
    Trigger(ActionName());
    Send("LineTrigger", 0);
    Send("TrialSetState", 1);
}

SideStart2AC::SideStart2AC(float theRingTime, float nextRingTime, int itemType)
    : SideStartAC(theRingTime, nextRingTime, itemType) {
    // The parent constructor has already stored lineTime, and this replaces it. The inherited
    // DoAction then sends "jump1", because it asks the virtual ActionName.
    actionDelay = Timing().lineTryTime;
}

SideEndAC::SideEndAC(float theRingTime, float nextRingTime, int itemType)
    : RoleAction(theRingTime, nextRingTime, itemType) {
    actionDelay = Timing().lineEndTime;
}

void SideEndAC::DoAction() {
    RoleAction::DoAction();
    // Equal times subtract to exactly 0, so the exact comparison holds. `active` is already
    // cleared at this point, so the skipped move is not tried again.
    if (distance == 0) return;  // the next item sits at the line's end: it makes its own move
    Trigger(ActionName());
    Send("LineTrigger", 1);
    Send("TrialSetState", 0);
}

SideEnd2AC::SideEnd2AC(float theRingTime, float nextRingTime, int itemType)
    : SideEndAC(theRingTime, nextRingTime, itemType) {
    actionDelay = Timing().lineTryEndTime;
}

// actionDelay keeps its default of 0, and DoAction does not look at distance, so zero times do not
// silence this action as they would SideEndAC.
SideBreakAC::SideBreakAC(float theRingTime, float nextRingTime, int itemType)
    : RoleAction(theRingTime, nextRingTime, itemType) {}

void SideBreakAC::DoAction() {
    RoleAction::DoAction();
    Trigger(AckName);
    Send("LineTrigger", 1);
    Send("JumpTrigger");
}

WinAC::WinAC(float theRingTime, float nextRingTime, int itemType) : RoleAction(theRingTime, nextRingTime, itemType) {
    actionDelay = Timing().winDelayTime;
}

void WinAC::DoAction() {
    RoleAction::DoAction();
    Trigger(ActionName());
    Send("TrialSetState", 1);
}
