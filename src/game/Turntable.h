#pragma once
// The bonus wheel: a spinning wheel of four segments, "X1" to "X4", that the runner crashes into after a run.
// The segment hit sets the run's reward multiplier (ScoreManager::TurntableMultiple), from which the results
// add a diamond bonus; "X4" also offers a rewarded ad through the x4-diamonds window.
//
// The wheel is one object made from the template "Turntable/Turntable": `Turntable` on its root, the spinning
// child "Move" holding the segments, and the hit effect "damuzhi". Each segment holds a trigger
// (`TurntableTirgger`, with a trigger collider) beside "Text" (a text mesh showing the multiplier), "AD" and
// the highlight "Show". The runner enters the triggers with the small kinematic collider of its template.
//
//   Turntable* wheel = ...;               // the in-song controller's BuildTurntable makes and wires it, hidden
//   wheel->RunTurntable();                 // shown and spinning
//   if (wheel->IsEndGame()) ...            // hidden, or ended two seconds after the hit
//
// States: None (hidden) -> RunTurntable -> Start (spinning; the runner cannot pass the wheel's depth) -> a
// segment is hit -> Stop (the runner stopped and locked, the multiplier set, "cheerlevel" played) -> after
// m_DelayEnd seconds -> End. HideTurntable returns to None from any state. A hit on "X4" holds Stop while the
// x4-diamonds window is open; the window hands the wheel back when it closes and the wheel ends 2 s later.
// When that window cannot be opened the wheel ends 2 s after the attempt.
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/physics/ContactListener.h"

class Turntable;
class Player;

enum class TurntableState { Turntable_None = 0, Turntable_Start = 1, Turntable_Stop = 2, Turntable_End = 3 };

// One segment's trigger.
class TurntableTirgger : public engine::Behaviour, public engine::ContactListener {
public:
    float m_Multiple = 0;
    engine::Ref<Turntable> m_Turntable;
    engine::Ref<engine::GameObject> m_Color;  // the sibling "Show"

    // Keeps the wheel and the multiplier; among the siblings shows "Text" (its text mesh reading "X" and the
    // multiplier), hides "AD" and keeps "Show" as the highlight.
    void Init(Turntable* turntable, float multiple);

    void OnTriggerEnter(engine::Collider* other) override;
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    void Hit(engine::Collider* other);
};

class Turntable : public engine::Behaviour {
public:
    std::vector<engine::Ref<TurntableTirgger>> m_TTLst;
    float m_RotSpeed = 180;  // degrees per second
    float m_DelayEnd = 2;    // seconds before a hit wheel counts as ended
    TurntableState m_State = TurntableState::Turntable_None;
    engine::Ref<engine::Transform> m_TRot;
    engine::Ref<engine::GameObject> m_Effect;

    // The multipliers of the segments, in child order.
    static constexpr float kMultiples[] = {1, 2, 3, 4};
    static constexpr const char* kADWindow = "TurntableADWnd";
    static constexpr float kADDelay = 1;
    static constexpr float kHoldForAD = 100000;

    // Wires the segment triggers in child order (the first four; further ones are logged and deactivated)
    // and finds "Move" and "damuzhi".
    void InitTurntable();
    // Logs the country and channel, turns "Move" to a random whole angle, shows the wheel and spins it.
    void RunTurntable();
    void HideTurntable();
    // A segment was hit; ignored once the wheel has stopped.
    void TirggerCallback(float multiple);
    bool IsEndGame() const;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OpenADWindow();
    static Player* Runner();
};
