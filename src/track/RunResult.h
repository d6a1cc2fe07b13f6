#pragma once
// What one run of a song came to, kept where whoever watches a play session can read it without knowing the
// game's windows or messages: the scripted player's report, the developer panel, tests.
//
// The in-song controller opens a run when play starts (Begin), the score keeper and the track items count
// into it as they judge (Live), and the controller closes it when the run ends: the song passed and its end
// animation over, a failed run given up at the revive offer, the offer's countdown run out (the song starts
// again), or the player left for the song list. Closing publishes it as Last() with a new serial. The results
// window adds what it credited (Settle) to the last run.
//
//   const long long seen = RunResults::Serial();
//   ... frames ...
//   if (RunResults::Serial() != seen) Report(*RunResults::Last());
#include <array>
#include <optional>
#include <string>

#include "track/CollisionResult.h"

struct RunSettlement {
    int starsCredited = 0;     // added to the star total
    int bestStars = 0;         // the song's best stars afterwards
    int score = 0;             // the score the window shows
    int diamondsCredited = 0;  // added to the wallet
};

struct RunResult {
    enum class Ending { Playing, Passed, GaveUp, Restarted, Left };
    static constexpr int kKinds = 9;  // CollisionResult's values

    Ending ending = Ending::Playing;
    int songId = 0;
    std::string songName;
    std::string chart;
    int chartMode = 0;        // 1: the harder chart
    float endTime = 0;        // the level's end time
    float songSeconds = 0;    // the song clock when the run ended
    std::array<int, kKinds> judgements{};  // by CollisionResult
    int highestCombo = 0;
    int lowestHp = 0;
    int chestKeys = 0;
    int reviveOffers = 0;     // failures that opened the revive offer
    int revives = 0;          // runs resumed from an offer
    // Filled as the run closes, from the score keeper.
    int realScore = 0;
    int stars = 0;
    int perfectRate = 0;
    int diamonds = 0;
    int diamondBonus = 0;     // the accuracy bonus the results add
    int hp = 0;
    int totalHp = 0;
    bool passed = false;
    // The music clock's lock: the largest |song clock - latency - offset - music position| after the first
    // seconds, and the share of those frames at time scale 1.
    double maxClockError = 0;
    long long lockFrames = 0;
    long long lockFramesAtOne = 0;
    std::optional<RunSettlement> settlement;

    int Count(CollisionResult kind) const { return judgements[static_cast<size_t>(kind)]; }
    double ShareAtScaleOne() const {
        return lockFrames > 0 ? static_cast<double>(lockFramesAtOne) / static_cast<double>(lockFrames) : 0.0;
    }
};

class RunResults {
public:
    // A new run is being played; what an earlier open run counted is dropped.
    static void Begin(RunResult run);
    // The open run, or null between runs.
    static RunResult* Live();
    // Closes the open run with its ending and publishes it; nothing when no run is open.
    static void End(RunResult::Ending ending);
    // What the results window credited for the last closed run, added as it credits (a window may credit
    // the diamonds and the stars at different steps): the credited amounts add up, the best stars and the
    // shown score are the latest given.
    static void Credit(const RunSettlement& credited);
    // The last closed run, or null before the first.
    static const RunResult* Last();
    // Counts closings and settlements, so a watcher sees each.
    static long long Serial();

    // What the score keeper and the items count into the open run.
    static void CountJudgement(CollisionResult kind, int combo, int hp);
    static void CountChestKey();
};
