#pragma once
// The headless boot of the game: "GameStart" makes the boot component, whose content update brings the
// catalogue up to date (against the configured content server; offline it is released at once); the boot
// loads the tables and reports itself ready, the start scene moves to "Home" and the home scene picks the
// opening song and asks for "Game". Then the asset managers load what the demo needs (the tables of the
// channel group and the demo songs' charts), and the report says what happened.
#include <functional>
#include <string>
#include <vector>

namespace app {

struct BootOptions {
    std::string contentUrl;            // empty: offline
    std::vector<std::string> tables;   // table names to preload ("Channel" when empty)
    std::vector<std::string> charts;   // chart names (the tuning asset's InitSongs when empty)
    int maxFrames = 1200;              // gives up waiting after this many frames (20 s at 60 fps)
    bool realTimePacing = true;        // frames take at least frameSeconds of wall time while booting
    double frameSeconds = 1.0 / 60.0;
    // Runs one frame; empty: engine::Loop::Step. A run that waits for background work before each frame passes
    // its own, so a slow build (a sanitizer's) spends no more of the budget than a fast one.
    std::function<void()> stepFrame;
};

struct BootReport {
    std::string contentUrl;
    bool released = false;
    bool releasedByTimer = false;
    long long framesToRelease = 0;
    bool booted = false;          // the boot component was made from its template
    bool ready = false;           // the boot reported itself ready
    long long framesToReady = 0;
    bool gameRequested = false;   // the home scene asked for "Game"
    long long framesToGame = 0;
    int openingSong = 0;          // the song the home scene chose
    double secondsToRelease = 0;   // game time
    double wallSeconds = 0;        // the whole boot, wall clock
    int catalogueVersion = 0;
    struct Group {
        std::string name;
        int listVersion = 0;
        int files = 0;
    };
    std::vector<Group> groups;
    std::vector<std::string> fetched;  // files downloaded in this run (driver and preloads)
    int failedDownloads = 0;
    int deferredDownloads = 0;  // marked files the update driver left for a later boot (a recent failure)
    struct Loaded {
        std::string name;
        bool found = false;
        int rows = 0;  // table lines or chart notes
    };
    std::vector<Loaded> tables;
    std::vector<Loaded> charts;
};

// Runs frames until the content is released and the preloads have answered.
BootReport RunContentBoot(const BootOptions& options);
std::string FormatBoot(const BootReport& report);

}  // namespace app
