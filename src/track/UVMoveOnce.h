#pragma once
// One-shot scenery movers: short effects played once per trigger, then back to rest. The scenery triggers
// its mover on a colour change and when a chart note asks for it ("PlayerUVMoverColor").
//
//  - MoveFaceBling pulses a material's alpha up to SceneParams::faceAlpha and down to `startToAlpha2`, each
//    half lasting `_duration`; a new trigger rises again from the alpha reached.
//  - UVMoverOnce recolours its object (its ModifyColorrrrr) and sweeps it from `startPos` towards `endPos`
//    over `testDuration`, then parks it at `rejectPos`, out of view. Positions are local to the parent.
//  - MoveOnceBling triggers each of its sub-movers with the same values.
//
// Pulses and sweeps are routines of their component: deactivating the object stops them where they are.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Material.h"

class ModifyColorrrrr;

class UVMoveOnceBase : public engine::Behaviour {
public:
    // `duration` is the caller's length; the movers with lengths of their own ignore it.
    virtual void JustDoIt(float duration, int ColorIndex) {}
};

class MoveOnceBling : public UVMoveOnceBase {
public:
    int colorIndex = 0;
    std::vector<engine::Ref<UVMoveOnceBase>> subBlingbling;

    void JustDoIt(float duration, int ColorIndex) override;
};

// What the pulse and the sweep share: one running routine, restarted by each trigger.
class UVMoveOnceRoutine : public UVMoveOnceBase {
public:
    bool IsPlaying() const { return _running && IsRoutineRunning(*_running); }

protected:
    void Restart(engine::Routine routine);

private:
    std::optional<engine::RoutineHandle> _running;
};

class MoveFaceBling : public UVMoveOnceRoutine {
public:
    float currentOffset = 0;  // authored, not read
    engine::MaterialPtr blingDatas;
    std::string rendererColoPropertyName = "_TintColor";
    float _duration = 0.2f;
    float cacheColor = 0;
    float cacheEndColor = 0;
    int matIndex = 0;  // authored, not read
    int startToAlpha2 = 6;

    int faceToAlpha() const;
    void JustDoIt(float duration, int ColorIndex) override;

private:
    // Two halves, each from `cacheColor` to `cacheEndColor` over `_duration`.
    engine::Routine Pulse();
    float Alpha() const;
    void SetAlpha(float a);
};

class UVMoverOnce : public UVMoveOnceRoutine {
public:
    engine::Vector3 rejectPos{0, 0, -1000};
    engine::Vector3 startPos;
    engine::Vector3 endPos;
    engine::Vector3 offsetDelta;
    engine::Vector3 currentOffset;
    float testDuration = 2;

    void JustDoIt(float duration, int ColorIndex) override;

protected:
    void Start() override;

private:
    engine::Routine Sweep();
    engine::Ref<ModifyColorrrrr> _MC;
    bool _lookedUpMC = false;
};
