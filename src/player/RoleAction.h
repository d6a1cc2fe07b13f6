#pragma once
// Role actions: the runner's move for one ring. A track item makes its actions when it prepares its ring and
// runs one through RoleActionManager::Instance()->Execute(action) when the song time reaches the ring's time
// minus ActionDelay() x DataManager::TimeRate, while Active() is set and the ring has not been reached
// (Execute itself does not look at Active). The action then sends, at once, the messages through which the
// in-song controller animates the runner ("TriggerArea" std::string, "AttackSpeed" float, "JumpTrigger" float
// or no data, "LineTrigger" int, "TrialSetState" int, "HidePlayerAnima" no data).
//
//   // an ordinary or mesh-built ring, when it prepares its action (itemType: the item's ItemType value):
//   mAction = RoleAction::CreateAtkAC(preRingTime, ringTime, nextRingTime, itemType);
//   // a colour ring, a black-hole ring, a hold-line (times in seconds):
//   mAction = std::make_shared<RoleColorAction>(ringTime, nextRingTime, itemType);
//   mEnd = std::make_shared<SideEndAC>(endNoteTime, timeOfItemAfterLine, itemType);
//   // each frame, before the ring is reached:
//   if (mAction->Active() && passed >= ringTime - mAction->ActionDelay() * timeRate)
//       RoleActionManager::Instance()->Execute(mAction);
//
// Timing values come from the colour-action timing asset, read when an action is made (its defaults when the
// asset cannot be loaded).
#include <memory>
#include <string>
#include <string_view>

class RoleAction {
public:
    // Times in seconds; itemType is the making item's ItemType value (a chart note's Type).
    RoleAction(float theRingTime, float nextRingTime, int itemType);
    virtual ~RoleAction() = default;

    virtual float ActionDelay() const { return actionDelay; }
    virtual bool Active() const { return active; }
    virtual std::string_view ActionName() const { return mActionName; }
    // Clears `active`; the kinds then send their messages.
    virtual void DoAction();
    virtual void OnDestroyAction() {}
    virtual void OnBreak() {}
    void ResetState() { active = true; }

    // The attack action of an ordinary ring: gap = the smaller of the gaps to the previous and next ring, in
    // milliseconds. Above minDistanceRing an attack ("attackDouble" up to secondDistanceRing, "attack" above),
    // else the short attack pose. Both comparisons are strict.
    static std::shared_ptr<RoleAction> CreateAtkAC(float preRingTime, float theRingTime, float nextRingTime,
                                                   int itemType);

    float actionDelay = 0;  // seconds before the ring's time at which the action runs
    bool active = true;
    int _itemType = 0;
    float distance = 0;  // milliseconds from this ring to the next

protected:
    std::string mActionName;
};

// An attack: "attack" (atkSpeed 0) or "attackDouble" (atkSpeed 1, switches the double attack on first).
class RoleAttackAC01 : public RoleAction {
public:
    RoleAttackAC01(float theRingTime, float nextRingTime, int itemType);
    std::string_view ActionName() const override { return AckName; }
    void DoAction() override;

    std::string AckName;
    bool setAtkSpeed = false;
    float atkSpeed = 0;
};

// The short attack pose ("attacknormal"): broken off by any later action but another short pose.
class RoleAttackAC02 : public RoleAction {
public:
    RoleAttackAC02(float theRingTime, float nextRingTime, int itemType);
    std::string_view ActionName() const override { return "attacknormal"; }
    void DoAction() override;
    void OnDestroyAction() override {}
    void OnBreak() override;
};

class RoleColorAction : public RoleAction {
public:
    RoleColorAction(float theRingTime, float nextRingTime, int itemType);
    std::string_view ActionName() const override { return "attackupnormal"; }
    void DoAction() override;
};

class BlackHoleStartAction : public RoleAction {
public:
    BlackHoleStartAction(float theRingTime, float nextRingTime, int itemType);
    std::string_view ActionName() const override { return "blackhole"; }
    void DoAction() override;
};

class BlackHoleEndAction : public RoleAction {
public:
    BlackHoleEndAction(float theRingTime, float nextRingTime, int itemType);
    std::string_view ActionName() const override { return "blackhole"; }
    void DoAction() override;
};

// Hold-line start, odd LineIndex ("side1").
class SideStartAC : public RoleAction {
public:
    SideStartAC(float theRingTime, float nextRingTime, int itemType);
    std::string_view ActionName() const override { return "side1"; }
    void DoAction() override;
};

// Hold-line start, even LineIndex ("jump1").
class SideStart2AC : public SideStartAC {
public:
    SideStart2AC(float theRingTime, float nextRingTime, int itemType);
    std::string_view ActionName() const override { return "jump1"; }
};

// Hold-line end, odd LineIndex ("side3"); made with the end note's time and the time of the item after the
// line, so it sends nothing when that item sits at the line's end.
class SideEndAC : public RoleAction {
public:
    SideEndAC(float theRingTime, float nextRingTime, int itemType);
    std::string_view ActionName() const override { return "side3"; }
    void DoAction() override;
};

// Hold-line end, even LineIndex ("side2").
class SideEnd2AC : public SideEndAC {
public:
    SideEnd2AC(float theRingTime, float nextRingTime, int itemType);
    std::string_view ActionName() const override { return "side2"; }
};

// A missed or completed hold: one shared instance per hold-line kind, made with times 0 and 0.
class SideBreakAC : public RoleAction {
public:
    SideBreakAC(float theRingTime, float nextRingTime, int itemType);
    std::string_view ActionName() const override { return AckName; }
    void DoAction() override;

    std::string AckName = "side3";
};

class WinAC : public RoleAction {
public:
    WinAC(float theRingTime, float nextRingTime, int itemType);
    std::string_view ActionName() const override { return "attackupnormal"; }
    void DoAction() override;
};
