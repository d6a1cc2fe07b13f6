#pragma once
// ISongContext: what the track items read of the running song and ask of the in-song controller. The track
// library sits below the game library, so the controller (a game-layer scene component) implements this and
// registers itself while it lives; items reach it only through Current(). Without a registered context (no
// song is being played) there is nothing to judge against and the item manager's frame step does nothing.
//
//   // in the in-song controller's Awake:
//   ISongContext::SetCurrent(this, LifeToken());
//   // in an item:
//   if (ISongContext* song = ISongContext::Current()) z = song->speedOrDis() * CurTime();
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Material.h"

class RingData;
class RingSkinData;
namespace engine {
class Transform;
}

class ISongContext {
public:
    virtual ~ISongContext() = default;

    // The level's chart, read by the track build; the items point into it, so it must not change size while
    // a track built from it lives. None when the context has no chart.
    virtual std::vector<RingData>* noteDataList() { return nullptr; }

    // The song clock and the view window.
    virtual float PassedTime() const = 0;    // song time in seconds
    virtual float ReviveTime() const = 0;    // song time of the last revive (0 before any)
    virtual bool IsShow(float time) const = 0;  // PassedTime <= time <= PassedTime + the show length
    virtual float speedOrDis() const = 0;    // track units per second: an item at time t lies at depth t x this

    // The runners.
    virtual bool IsShowblackplayer() const = 0;  // the mirrored black-hole runner is shown and takes part
    virtual float RunnerAngle() const = 0;       // degrees, the z of the runner's local rotation (270 at rest)
    virtual float RunnerDepth() const = 0;       // the runner's local depth along the track

    // Fields the items write or read.
    virtual RingData* WrongRingData() const = 0;  // the note of the last ring judged Miss or WrongColor
    virtual void SetWrongRingData(RingData* note) = 0;
    virtual int m_SelectedSceneID() const = 0;  // the current scenery row id
    virtual void SetSelectedSceneID(int id) = 0;
    // Time in whole milliseconds of the last ray blocker that hit the runner (the revive window reads it); a
    // context without a revive window keeps nothing.
    virtual void SetRayTriggerTime(int milliseconds) { (void)milliseconds; }
    // Ring material of colour index `index` (0 to 4); nullptr outside that range or before they are loaded.
    virtual engine::MaterialPtr colors(int index) const = 0;
    // The hold-line lane materials the lane parts copy ("Materials/line_di", "line_bian", "line_jiantou",
    // "line_jiantou2"); nullptr before they are loaded or in a context without them.
    enum class LaneMaterial { Base, SideLine, Arrow, LightArrow };
    virtual engine::MaterialPtr laneMaterial(LaneMaterial which) const {
        (void)which;
        return nullptr;
    }

    // Controller operations the items call.
    virtual void ForceSwitchRing(const RingSkinData& row) = 0;  // the ring skin's material for colour index 3
    virtual void ShowBlackHole() = 0;  // a black-hole section starts
    virtual void HideBlackHole() = 0;  // a black-hole section ends
    virtual void TimeTunnelScene(const std::string& sceneName) = 0;  // a time tunnel's scenery change
    // The speed camera's follow target; nullptr stops it following anything.
    virtual void SetSpeedCameraFollow(engine::Transform* target) = 0;
    // Switches the main camera's scaling (nearer or farther as the runner goes round) on or off.
    virtual void SetCameraScaling(bool on) = 0;
    // Sets the runner's local rotation to (0, 0, angle), whatever its steering lock (the spiral ring carries
    // the runner this way). By default it turns the current player host's runner, when there is one.
    virtual void SetRunnerRotation(float angle);

    // The registered context, or none. The handle is weak: it empties once `life` (the owner's life token)
    // expires, so a destroyed controller is never reached.
    static ISongContext* Current();
    static void SetCurrent(ISongContext* context, std::weak_ptr<const void> life);
    // The registered context's life token (empty without one): an item that changed something on the context
    // keeps it to undo the change later only while that same context lives.
    static std::weak_ptr<const void> CurrentLife();
    // Forgets `context` when it is the registered one.
    static void ClearCurrent(const ISongContext* context);
};
