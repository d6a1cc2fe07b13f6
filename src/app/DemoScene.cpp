/*
 * Builds a small scene in which one object circles a track while a timed routine lays rings ahead
 * of it, and counts the events in gStats. Loading the scene clears gStats, the two behaviours then
 * write to it as the loop runs, and CurrentDemoStats copies it out with the engine's own totals
 * added. FinishRun should come before FormatStats on that copy, because the text depends on the
 * flag it sets.
 */
#include "app/DemoScene.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <deque>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/Object.h"
#include "engine/core/Prefs.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace app {
namespace {

constexpr float kTrackRadius = 8.0f;
constexpr float kDegreesPerSecond = 45.0f;
constexpr float kBeatSeconds = 0.5f;  // 120 BPM
constexpr float kRingLifetime = 2.0f;

DemoStats gStats;

// Moves its object around the track.
class Runner : public engine::Behaviour {
public:
    float angle = 0.0f;

protected:
    void Update() override {
        // The wrap keeps the angle below 360, so a long run loses no float precision; at 45
        // degrees a second one lap takes 8 seconds.
        angle = std::fmod(angle + kDegreesPerSecond * engine::Time::deltaTime(), 360.0f);
        float rad = angle * engine::Mathf::Deg2Rad;
        // Angle 0 is the point (0, 0, 8) and angle 90 is (8, 0, 0), so the object sets off toward
        // +x.
        transform()->SetPosition({kTrackRadius * std::sin(rad), 0.0f, kTrackRadius * std::cos(rad)});
        transform()->SetEulerAngles({0.0f, angle + 90.0f, 0.0f});
        gStats.runnerAngle = angle;
    }
};

// Lays a ring ahead of the runner on every beat; each ring clears itself when its time is up.
class Conductor : public engine::Behaviour {
public:
    engine::Ref<Runner> runner;

protected:
    void Start() override { StartRoutine("beats", Beats(this)); }

private:
    static engine::Routine Beats(Conductor* self) {
        while (true) {
            co_await engine::Seconds{kBeatSeconds};
            ++gStats.beats;
            // A beat without a runner is still counted but lays no ring; `continue` leads back to
            // the await, so the loop cannot spin.
            if (!self->runner) continue;
            // The runner covers 30 degrees in about 0.67 s, well inside a ring's 2 s life, so it
            // reaches the ring before that clears.
            float ahead = (self->runner->angle + 30.0f) * engine::Mathf::Deg2Rad;
            auto* ring = engine::GameObject::Create("Ring" + std::to_string(gStats.ringsSpawned));
            ring->transform()->SetParent(self->transform(), false);
            ring->transform()->SetPosition({kTrackRadius * std::sin(ahead), 0.0f, kTrackRadius * std::cos(ahead)});
            ++gStats.ringsSpawned;
            engine::Object::Destroy(ring, kRingLifetime);
            self->live.push_back(engine::Ref<engine::GameObject>(ring));
            // Rings share one lifetime and are queued in the order laid, so the oldest goes first
            // and the scan may stop at the first live one. Cleared rings are counted here, on a
            // beat, not at the moment they vanish.
            while (!self->live.empty() && !self->live.front()) {
                self->live.pop_front();
                ++gStats.ringsCleared;
            }
        }
    }
    std::deque<engine::Ref<engine::GameObject>> live;
};

}  // namespace

void RegisterDemoScene() {
    engine::SceneManager::RegisterScene("Demo", [] {
        gStats = {};
        // The counter stops at the largest int rather than going back.
        const int before = std::max(engine::PlayerPrefs::GetInt("DemoRunCount", 0), 0);
        // A negative stored count is taken as 0, so -3 gives run 1.
        gStats.runCount = before < std::numeric_limits<int>::max() ? before + 1 : before;
        engine::PlayerPrefs::SetInt("DemoRunCount", gStats.runCount);
        auto* runner = engine::GameObject::Create("Runner")->AddComponent<Runner>();
        auto* track = engine::GameObject::Create("Track");
        track->AddComponent<Conductor>()->runner = runner;
        engine::Log::Info("Demo scene built: runner on a track of radius 8, a ring every beat at 120 BPM");
    });
}

DemoStats CurrentDemoStats() {
    DemoStats s = gStats;
    s.frames = engine::Time::frameCount();
    s.simulatedSeconds = engine::Time::timeAsDouble();
    s.liveObjects = static_cast<int>(engine::World::ObjectCount());
    return s;
}

// The result goes into the caller's copy and not into gStats, so a later CurrentDemoStats does not
// carry it.
int FinishRun(DemoStats& stats) {
    stats.saved = engine::PlayerPrefs::Save();
    if (!stats.saved)
        engine::Log::Error("The run could not be saved: " + engine::PlayerPrefs::FilePath() + " was not written");
    return stats.saved ? 0 : 1;
}

std::string FormatStats(const DemoStats& s) {
    char buf[640];
    std::snprintf(buf, sizeof buf,
                  "frames: %lld\nsimulated seconds: %.3f\nbeats: %d\nrings laid: %d\nrings cleared: %d\n"
                  "live objects: %d\nrunner angle: %.1f\nrun number: %d%s\n",
                  s.frames, s.simulatedSeconds, s.beats, s.ringsSpawned, s.ringsCleared, s.liveObjects,
                  s.runnerAngle, s.runCount, s.saved ? "" : " (not saved: the data folder could not be written)");
    return buf;
}

}  // namespace app
