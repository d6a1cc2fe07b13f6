/*
 * Stands in for the song controller and the judgement receiver in tests. Each fake makes itself
 * the current one when built and withdraws when destroyed, so track code finds it through
 * ISongContext or IJudgementSink. A test sets the public fields, runs the track, then reads the
 * recorded lists.
 */
#pragma once
// A scripted song context and a recording judgement sink for the track tests: the clock, the runner's angle
// and the speed are set by the test; every controller call and judgement is recorded in order.
#include <memory>
#include <string>
#include <vector>

#include "rhythm/RingData.h"
#include "track/IJudgementSink.h"
#include "track/ISongContext.h"

namespace trackfakes {

class FakeSong : public ISongContext {
public:
    float passed = 0.0f;
    float revive = 0.0f;
    float showLength = 5.0f;
    float speed = 10.0f;
    bool blackPlayer = false;
    float angle = 270.0f;
    float depth = 0.0f;
    RingData* wrong = nullptr;
    int sceneId = 0;
    engine::MaterialPtr materials[5];
    engine::MaterialPtr laneMaterials[4];  // by LaneMaterial
    std::vector<std::string> calls;  // in order: "ForceSwitchRing:<ColorName>", "ShowBlackHole", "Follow:none", ...
    engine::Transform* follow = nullptr;  // the last speed-camera target set

    // mLife is already made when this body runs, because member initialisers come first. Copying
    // is ruled out since a copy would never be registered, yet its destructor would call
    // ClearCurrent.
    FakeSong() { ISongContext::SetCurrent(this, mLife); }
    ~FakeSong() override { ISongContext::ClearCurrent(this); }
    FakeSong(const FakeSong&) = delete;
    FakeSong& operator=(const FakeSong&) = delete;

    float PassedTime() const override { return passed; }
    float ReviveTime() const override { return revive; }
    // Both ends count: with passed at 4 and showLength 5, times 4 to 9 are shown. A note at 5 is
    // out of view as soon as passed goes beyond 5.
    bool IsShow(float time) const override { return passed <= time && time <= passed + showLength; }
    float speedOrDis() const override { return speed; }
    bool IsShowblackplayer() const override { return blackPlayer; }
    float RunnerAngle() const override { return angle; }
    float RunnerDepth() const override { return depth; }
    RingData* WrongRingData() const override { return wrong; }
    // This setter, like those for the scene and the ray time, keeps the last value and adds
    // nothing to calls.
    void SetWrongRingData(RingData* note) override { wrong = note; }
    int m_SelectedSceneID() const override { return sceneId; }
    void SetSelectedSceneID(int id) override { sceneId = id; }
    void SetRayTriggerTime(int milliseconds) override { rayTriggerTime = milliseconds; }
    int rayTriggerTime = 0;
    // Gives null for an index outside 0 to 4, and also for a slot the test has not filled.
    engine::MaterialPtr colors(int index) const override {
        return index >= 0 && index < 5 ? materials[index] : nullptr;
    }
    // The enum value is used directly as the index, so it must lie between 0 and 3.
    engine::MaterialPtr laneMaterial(LaneMaterial which) const override {
        return laneMaterials[static_cast<int>(which)];
    }
    void ForceSwitchRing(const RingSkinData& row) override;
    void ShowBlackHole() override { calls.push_back("ShowBlackHole"); }
    void HideBlackHole() override { calls.push_back("HideBlackHole"); }
    void TimeTunnelScene(const std::string& name) override { calls.push_back("TimeTunnelScene:" + name); }
    // calls tells only whether there was a target; the pointer itself is kept in follow.
    void SetSpeedCameraFollow(engine::Transform* target) override {
        follow = target;
        calls.push_back(target ? "Follow:set" : "Follow:none");
    }
    void SetCameraScaling(bool on) override { calls.push_back(on ? "CameraScaling:on" : "CameraScaling:off"); }
    // Turns the scripted runner: `angle` follows as the z of a local rotation would (0..360); every value set
    // is kept in `rotations`.
    void SetRunnerRotation(float value) override;
    std::vector<float> rotations;

private:
    std::shared_ptr<int> mLife = std::make_shared<int>(0);
};

// One judgement of either kind. blackHole carries information for "Score" and itemType for
// "Diamond"; the other field just holds its default.
struct Judgement {
    std::string kind;  // "Score" or "Diamond"
    CollisionResult result;
    bool blackHole = false;
    ItemType itemType = ItemType::EmptyRing;
};

class RecordingSink : public IJudgementSink {
public:
    std::vector<Judgement> results;

    RecordingSink() { IJudgementSink::SetCurrent(this, mLife); }
    ~RecordingSink() override { IJudgementSink::ClearCurrent(this); }
    RecordingSink(const RecordingSink&) = delete;
    RecordingSink& operator=(const RecordingSink&) = delete;

    void SendResultScore(CollisionResult result, bool blackHole) override {
        results.push_back({"Score", result, blackHole, ItemType::EmptyRing});
    }
    void SendResultDiamond(CollisionResult result, ItemType itemType) override {
        results.push_back({"Diamond", result, false, itemType});
    }
    int Count(const std::string& kind) const {
        int n = 0;
        for (const auto& r : results) n += r.kind == kind ? 1 : 0;
        return n;
    }

private:
    std::shared_ptr<int> mLife = std::make_shared<int>(0);
};

}  // namespace trackfakes
