#pragma once
// The record of one run, written by `--record` and read by `--replay`: JSON lines, one object a line.
//
//   {"ringbeat_record":2,"song":2,"chart":"2_Night_Ferry_BY_Mira_Vale","chart_sha1":"<hex>","mode":0,
//    "seed":1234,"start_utc_ticks":...,"fixed_step":0.016666,"settings":{...}}      the header, first
//   {"f":[frame,down,x,y]}                                                       one line per frame's input
//   {"j":[frame,item,note_time,"Perfect"]}                                        one line per judgement
//   {"score":1234}                                                                the final score, last
//
// The header names what a replay must match before it may start (the format version, the chart's SHA-1) and
// what it must inject (seed, start date-time, step, and every setting that changes a judgement: whether the
// game steered the runner itself, sensitivity, latency, speed, perfect areas, the blocker switches, health,
// whether the story was seen). Frames count from the frame play started (0) and strictly increase; the input
// is the primary pointer (the mouse, or touch 0).
//
// A record comes from outside, so the reader takes nothing as given: a file above kMaxRecordBytes or a line
// above kMaxLineBytes is refused before it is read further, every header value must lie in its range (the
// step in the command line's --fixed-step range), frames must strictly increase and judgements must not go
// back in time. A file of another format version, a line that is not one of these objects and a file without
// header or final score are refused too; the error names the line.
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct RecordedSettings {
    bool autoSteer = false;    // the game steered the runner itself (the auto-move setting)
    float sensitivity = 0;     // the steering sensitivity
    int latencyMs = 0;         // the music offset setting
    float gameChangeTime = 0;  // the fixed offset between song clock and music
    float speedRate = 0;       // the song speed setting
    std::vector<int> perfectAreas;  // perfect-area percentages by difficulty 1..3
    bool specialBlockers = false;   // the blocker switch (the fan in place of the cross)
    bool blockers = false;          // blockers were placed (off only on a first start before any result)
    bool storySeen = false;         // the story intro had been seen (none before the song)
    int maxHp = 0;                  // the runner's health at the start
    bool operator==(const RecordedSettings&) const = default;
};

struct RecordedInput {
    long long frame = 0;
    bool down = false;  // the primary pointer (touch or left button) is held
    float x = 0, y = 0; // its position in screen pixels
    bool operator==(const RecordedInput&) const = default;
};

struct RecordedJudgement {
    long long frame = 0;
    int item = -1;        // the judged item's index in the level's item list
    float noteTime = 0;   // its note's time, seconds
    std::string result;   // the judgement's name ("Perfect", "Miss", ...)
    bool operator==(const RecordedJudgement&) const = default;
};

struct PlayRecord {
    static constexpr int kFormatVersion = 2;
    static constexpr long long kMaxRecordBytes = 128LL << 20;  // some 4 million frames of input
    static constexpr size_t kMaxLineBytes = 4096;
    static constexpr double kMinFixedStep = 1e-4, kMaxFixedStep = 1.0;  // the command line's --fixed-step
    int version = kFormatVersion;
    int songId = 0;
    std::string chart;      // the chart's name
    std::string chartSha1;  // lower-case hex SHA-1 of the chart's text
    int chartMode = 0;      // 0 the normal chart, 1 the harder one
    int seed = 0;           // the engine generator's seed
    int64_t startUtcTicks = 0;  // the date-time play started, DateTime ticks (UTC)
    double fixedStep = 1.0 / 60.0;
    RecordedSettings settings;
    std::vector<RecordedInput> inputs;
    std::vector<RecordedJudgement> judgements;
    int finalScore = 0;
    bool resultsReached = false;  // the recorded run went on to its results (not cut short)
};

// The SHA-1 of a chart's text as the record stores it.
std::string ChartHash(const std::string& chartText);

std::string FormatRecord(const PlayRecord& record);
// Empty with the reason in `error` (line number included) when the text is no record of this version or a
// value is out of its range.
std::optional<PlayRecord> ParseRecord(const std::string& text, std::string& error);
std::optional<PlayRecord> ParseRecord(std::istream& in, std::string& error);

// Why a record cannot be written at `path` (its folder missing or not writable, the path a folder or not a
// regular file); empty when it can. Run before play, so a run is not played for a record that cannot be kept.
// Nothing at `path` is changed.
std::string RecordPathProblem(const std::string& path);
// Writes through a temporary file beside `path` and a rename, so a failed write leaves an older record whole.
bool WriteRecord(const std::string& path, const PlayRecord& record, std::string& error);
// Reads a regular file of at most kMaxRecordBytes.
std::optional<PlayRecord> ReadRecord(const std::string& path, std::string& error);

// The first place where a replayed run's judgements leave the recorded ones, as one line per side; empty
// when every judgement matches. A run that stops short or goes on past the record differs too.
std::string FirstDifference(const std::vector<RecordedJudgement>& recorded,
                            const std::vector<RecordedJudgement>& replayed);
std::string FormatJudgement(const RecordedJudgement& judgement);

}  // namespace app
