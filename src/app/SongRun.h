#pragma once
// One song played from start-up to its results, the way a player gets there: the content boot, "GameStart",
// "Home", then "Game" with the chosen song; play starts as the player's tap starts it (the preparation
// window's start action when that window is open, else "StartGame"), and the run ends where the results open
// ("GameOver" with 1 after the end animation, or a failed run whose revive was declined). The results window
// then opens and credits the run; its settlement is read back into the report. With `songCount` above 1 the
// next song starts as a player starts it there: a click on the window's next button once its sequence has
// released the buttons, and so on, one report per song.
//
// A failed run opens the revive offer and plays on as the player answers it: a revive resumes the run, giving
// up ends it with its results, and when the offer's countdown runs out (the song starts again from its
// beginning) the run stops there without results.
//
// The run acts only as a player would (ScriptedPlayer.h: named buttons tapped when they show and take taps,
// pointer input, auto-steering turned on) and learns what happened from the run's result the in-song
// controller publishes (RunResult.h) and the credits the results window adds to it; it reads no window's
// state and hears no message. A run that needs a window the program does not hold (the in-song display, the
// revive offer, the results window) fails with its own exit code.
//
//   SongRunOptions o;
//   o.songId = 2;
//   SongRunReport r = RunSong(o, [] { engine::Loop::Step(); });
//   std::printf("%s", FormatResults(r).c_str());
//
// On a data folder where the story intro has not been seen yet, the level's opening meets the story window
// first: the run taps its skip button (a windowed run that waits for the player's tap leaves the story to the
// player), and the first song starts by itself one second after the preparation window opened hidden, as the
// story road starts it; the chosen song is the one played then.
//
// Before the boot the chosen song goes in "LastPlaySongIdNext" (the home scene's own way to open a chosen
// song) and its "_ChallengeMode" is stored. The engine generator is seeded and the date-time clock follows the
// engine's frame clock from a start date-time, so two runs with the same seed, start and input draw the same
// values. `--record` writes what a replay needs (PlayRecord.h); a replay feeds the recorded input frame by
// frame and stops at the first judgement that differs.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/PlayRecord.h"

namespace app {

struct SongRunOptions {
    int songId = 0;       // 0: the last song played (sort id 1 on a fresh folder)
    bool hard = false;    // the song's harder chart
    bool autoSteer = true;
    std::string channel;  // the ad channel to store in the data folder first; empty: the folder's own
    bool waitForTap = false;  // play starts on a click, Space or Enter (a window without auto-steering)
    double fixedStep = 1.0 / 60.0;
    bool quiet = false;   // no progress lines
    std::string contentUrl;
    bool realTimeBoot = false;  // pace the boot's frames in real time (a content server's 3 s cut-off)
    std::string recordPath;
    std::optional<PlayRecord> replay;  // read by the caller (ReadRecord); refused here when its chart differs
    std::optional<int> seed;           // the engine generator's seed; default: drawn from the system
    std::optional<int64_t> startUtcTicks;  // the date-time the run starts; default: now
    long long maxFrames = 0;   // frames of play at most; 0: the song's length and a minute more
    int songCount = 1;         // songs in a row through the results window's next button
    int bootFrames = 3000;     // frames the boot and the level build may take
    // Feeds engine::Input before each frame of play (a scripted player); none: the real input or nothing.
    std::function<void(long long frame)> input;
    // Called after each frame of play (a drawn run takes its screenshot here).
    std::function<void(long long frame)> afterFrame;
    // A music file handed to the game once it is up (the preparation window idle, play running or a first
    // play's story intro open), as the phone's file picker hands one over (--import): the confirmation opens
    // over the game. A scripted run (no waitForTap) confirms it, waits for the import (at most importSeconds
    // of wall time) and plays the imported song; a window waiting for taps leaves the confirmation to the
    // player. A scripted import over a first play's story stops: the scene reload cuts the story short.
    std::string importPath;
    double importSeconds = 120;
};

struct SongRunReport {
    bool built = false;      // the level was built and play started
    std::string failure;     // why not, or why the run stopped early
    bool importFailed = false;  // the file handed over (--import) was refused or not imported: failure says why
    bool recordFailed = false;  // the record (--record) could not be written: failure says why
    bool resultsReached = false;
    bool passed = false;
    // What the results window credited as it opened.
    bool settlementReached = false;
    int starsCredited = 0;     // added to the star total
    int bestStars = 0;         // the song's best stars afterwards
    int settledScore = 0;      // the score the window shows
    int diamondsCredited = 0;  // added to the wallet
    int songId = 0;
    std::string songName;
    std::string chart;
    int chartMode = 0;
    int seed = 0;
    long long bootFrames = 0;
    double bootWallSeconds = 0;
    long long frames = 0;        // frames of play
    double songSeconds = 0;      // the song clock at the end
    double endTime = 0;          // the level's end time
    double wallSeconds = 0;      // wall time of play
    int realScore = 0;
    int stars = 0;
    int perfectRate = 0;
    int diamonds = 0;
    int diamondBonus = 0;        // the accuracy bonus the results add
    int chestKeys = 0;           // chest keys gained in the run
    std::map<std::string, int> judgements;  // by kind
    int highestCombo = 0;
    int hp = 0, totalHp = 0, lowestHp = 0;
    // A window the run needs that the program does not hold (the in-song display, the revive offer, the
    // results window); the run fails with exit code 7.
    std::string missingWindow;
    double maxClockError = 0;    // largest |music - clock - offset| after the first 2 s
    double shareAtScaleOne = 0;  // share of those frames at time scale 1
    std::vector<RecordedJudgement> judgementList;
    std::map<int, int> diamondsByItem;  // collected diamonds by item index (each diamond item's collections)
    int chartItems = 0;  // items made from the chart's notes come first in the item list; the rest were added
    // The story intro of a first play: shown, the boot frame at which it closed (-1 while open), and the
    // seconds from the preparation window's opening to the song's start (-1 before the start).
    bool storyShown = false;
    long long storyClosedFrame = -1;
    double storyStartDelay = -1;
    // Replay: the first difference from the record (empty when it matched all through).
    std::string replayDifference;
    bool replayed = false;
    int reviveOffers = 0;          // revive offers opened by failures
    int revives = 0;               // runs resumed from an offer
    bool offerTimedOut = false;    // an offer's countdown ran out: the song starts again
};

// Why a file cannot be handed over to the game (missing, a folder or another non-file, empty, unreadable, or of
// a type the decoder does not read); empty when it can.
std::string ImportRefusal(const std::string& path);
// What the game is told of a file handed over: the file's absolute path, or "not_mp3" for one refused above.
std::string ImportMessageText(const std::string& path);
// Posts the hand-over to the object "SongImportBehaviour" (delivered at the next frame step); a refused file
// shows the game's "unable_to_find_mp3_file" toast first.
void DeliverImport(const std::string& path);

// The first song's report (options.songCount is not used).
SongRunReport RunSong(const SongRunOptions& options, const std::function<void()>& stepFrame);
// One report per song played, in order; it stops after the first song that did not reach its results.
std::vector<SongRunReport> RunSongs(const SongRunOptions& options, const std::function<void()>& stepFrame);
// One progress line (time, score, combo, health, judgements so far).
std::string FormatProgress(const SongRunReport& report, int percent);
std::string FormatResults(const SongRunReport& report);
// 0 when the results were reached and the results window opened (and a replay matched), else: 65 the file
// handed over was not imported, 3 the level was not built, 7 a window the run needs is not in the program, 4 the
// results were not reached, 6 the results window did not settle the run, 5 the replay differed, 73 the record
// was not written.
int ExitCode(const SongRunReport& report);

// The judgement kind's name as records and reports print it ("Perfect", "MissLine", ...).
std::string JudgementName(int collisionResult);

}  // namespace app
