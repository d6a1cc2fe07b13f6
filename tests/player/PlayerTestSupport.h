#pragma once
// Scripted stand-ins for what the runner's code reads of the in-song controller: a host whose fields tests
// set and whose operations are recorded in order, and a recorder of the messages the actions send.
#include <any>
#include <string>
#include <vector>

#include "engine/core/Messages.h"
#include "player/IAIMove.h"
#include "player/IPlayerHost.h"

namespace playertest {

class ScriptedHost : public IPlayerHost {
public:
    bool playing = true;
    float passed = 0, endTime = 100, runSpeed = 15, nextRing = 0;
    Player* runner = nullptr;
    bool star = false, check = false;
    std::vector<IAIMove*> items;
    std::vector<std::string> calls;  // "DoubleAttack(1)", "AIDragHandlePlay", ... in order
    std::vector<float> steers;       // every AIDragHandlePlay angle
    bool record = true;              // off: calls are made but not written down (a benchmark's host)

    bool isPlaying() const override { return playing; }
    float PassedTime() const override { return passed; }
    float EndTime() const override { return endTime; }
    float speedOrDis() const override { return runSpeed; }
    float NextRingTime() const override { return nextRing; }
    Player* player() const override { return runner; }
    bool IsShowblackplayer() const override { return false; }
    void AIDragHandlePlay(float angle) override;
    void DoubleAttack(bool flag) override { Note(flag ? "DoubleAttack(1)" : "DoubleAttack(0)"); }
    void SetDoubleAtkEndTime() override { Note("SetDoubleAtkEndTime"); }
    void ShowPlayerAtkState() override { Note("ShowPlayerAtkState"); }
    void HidePlayerAtkState() override { Note("HidePlayerAtkState"); }
    void ShowPlayerWeaponEffect() override { Note("ShowPlayerWeaponEffect"); }
    void HidePlayerWeaponEffect() override { Note("HidePlayerWeaponEffect"); }
    void Note(const char* call) {
        if (record) calls.push_back(call);
    }
    bool IsStar() const override { return star; }
    bool IsCheck() const override { return check; }
    int ItemCount() const override { return static_cast<int>(items.size()); }
    IAIMove* ItemAt(int index) const override { return items[static_cast<std::size_t>(index)]; }
};

// Records every message the runner's actions and behaviours send, as "name" or "name:data", in order; calls
// of the scripted host can be interleaved by passing it.
class MessageLog {
public:
    explicit MessageLog(ScriptedHost* host = nullptr);
    ~MessageLog();
    std::vector<std::string> lines;

private:
    std::vector<std::pair<std::string, int>> mTokens;
    ScriptedHost* mHost;
};

// A track item whose answers tests script.
class ScriptedItem : public IAIMove {
public:
    ScriptedItem(float time, float preTime, float angle, Kind kind = Kind::Ordinary)
        : time(time), preTime(preTime), angle(angle), kind(kind) {}
    float time, preTime, angle;
    Kind kind;
    bool inUse = false, preIsBlackHole = false, lineEnded = false, blackHoleEnded = false;
    int centerRings = 0;
    bool IsInUse() const override { return inUse; }
    float GetAngle() const override { return angle; }
    bool PreIsBlackHole() const override { return preIsBlackHole; }
    float PreRingTime() const override { return preTime; }
    float Time() const override { return time; }
    Kind AIMoveKind() const override { return kind; }
    int CenterRingCount() const override { return centerRings; }
    bool LineInUseEnd() const override { return lineEnded; }
    bool isEndBlackHole() const override { return blackHoleEnded; }
};

}  // namespace playertest

#include <map>

#include "engine/animation/Animator.h"
#include "engine/core/Object.h"
#include "engine/render/ParticleSystem.h"
#include "player/Player.h"
#include "player/PlayerController.h"

namespace playertest {

// A runner built in code the way the character templates are laid out: root (Player, PlayerController,
// Animator) with "Model", "tail" (TailController and a system), one trail emitter, "explode" (the effect
// parent) and "cameraFrontPos1"; and a hit-effect object with the twelve named children, each holding systems
// that do not play on their own ("SE_strike_yuan" and "SE_strike_yuan_ruo" hold "ring", "quan", "spark").
struct RunnerRig {
    engine::GameObject* root = nullptr;
    Player* player = nullptr;
    engine::Animator* animator = nullptr;
    engine::GameObject* tail = nullptr;
    engine::ParticleSystem* emitter = nullptr;
    engine::GameObject* effect = nullptr;
    std::map<std::string, engine::GameObject*> children;  // the effect object's named children

    // `skip`: a named child to leave out of the effect object.
    explicit RunnerRig(std::shared_ptr<engine::AnimatorController> controller = nullptr, const char* skip = nullptr);
    // Every system of the effect object that is playing, as "child/system", in hierarchy order.
    std::vector<std::string> Playing() const;
    void StopAll() const;
};

}  // namespace playertest
