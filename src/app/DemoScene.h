#pragma once
// The demo scene the headless run plays until a song can be played: a runner circling a ring track while
// rings are laid out ahead of it on a beat and cleared behind it.
#include <string>

namespace app {

struct DemoStats {
    long long frames = 0;
    double simulatedSeconds = 0;
    int ringsSpawned = 0;
    int ringsCleared = 0;
    int beats = 0;
    int liveObjects = 0;
    float runnerAngle = 0;
    int runCount = 0;
    bool saved = true;  // false once FinishRun could not store the run
};

// Registers the "Demo" scene.
void RegisterDemoScene();
// Reads the counters of the running demo (zeros when it is not loaded).
DemoStats CurrentDemoStats();
// Stores the run (the player's preferences) now; the exit code of the run: 0, or 1 when the store could not be
// written (`stats.saved` then false, and FormatStats says so).
int FinishRun(DemoStats& stats);
std::string FormatStats(const DemoStats& stats);

}  // namespace app
