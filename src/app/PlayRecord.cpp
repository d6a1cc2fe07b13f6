/*
 * Turns a run into JSON lines and back, and compares the judgements of two runs. FormatRecord
 * produces the text; ParseRecord takes it apart line by line with NextLine, passes each object to
 * ReadHeader, ReadInput or ReadJudgement, and turns the BadValue they throw into an error that
 * names the line. WriteRecord and ReadRecord add the file handling around these two.
 * RecordPathProblem tries out the same temporary name that WriteRecord later uses, so both depend
 * on TempBeside.
 */
#include "app/PlayRecord.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include <fcntl.h>
#include <unistd.h>

#include "engine/core/DateTime.h"
#include "engine/web/Sha1.h"

namespace app {

using nlohmann::json;

// ReadHeader accepts just 40 lower-case hex digits, so a hash in another form would make new
// records unreadable.
std::string ChartHash(const std::string& chartText) { return engine::Sha1::HashHex(chartText); }

// The order is part of the format: ParseRecord wants the header first and refuses lines after the
// score. Inputs and judgements are written as two separate runs of lines, which works because the
// parser tracks the last frame of each kind on its own. Names and ranges here must stay in step
// with ReadHeader.
std::string FormatRecord(const PlayRecord& r) {
    std::string out;
    json settings = {{"auto_steer", r.settings.autoSteer},
                     {"sensitivity", r.settings.sensitivity},
                     {"latency_ms", r.settings.latencyMs},
                     {"game_change_time", r.settings.gameChangeTime},
                     {"speed_rate", r.settings.speedRate},
                     {"perfect_areas", r.settings.perfectAreas},
                     {"special_blockers", r.settings.specialBlockers},
                     {"blockers", r.settings.blockers},
                     {"story_seen", r.settings.storySeen},
                     {"max_hp", r.settings.maxHp}};
    json header = {{"ringbeat_record", r.version}, {"song", r.songId},          {"chart", r.chart},
                   {"chart_sha1", r.chartSha1},    {"mode", r.chartMode},        {"seed", r.seed},
                   {"start_utc_ticks", r.startUtcTicks}, {"fixed_step", r.fixedStep}, {"settings", settings}};
    out += header.dump() + "\n";
    // `down` is written as 1 or 0 because ReadInput takes a whole number there and would refuse
    // true or false. A press at frame 12 gives {"f":[12,1,640.0,360.0]}.
    for (const auto& f : r.inputs) out += json{{"f", {f.frame, f.down ? 1 : 0, f.x, f.y}}}.dump() + "\n";
    for (const auto& j : r.judgements)
        out += json{{"j", {j.frame, j.item, j.noteTime, j.result}}}.dump() + "\n";
    out += "{\"score\":" + std::to_string(r.finalScore) + ",\"results\":" + (r.resultsReached ? "true" : "false") + "}\n";
    return out;
}

namespace {

// A value out of its range or of the wrong kind; the message names the field.
struct BadValue {
    std::string why;
};

// The latest start date-time a record may give: the run's clock adds its seconds to it without overflow.
constexpr int64_t kLatestStartTicks = engine::DateTime::MaxTicks - 366LL * 86400 * engine::DateTime::TicksPerSecond;

// The result refers into `object`, which must outlive it. Testing for the name first gives a
// message that names the field instead of the JSON library's own exception.
const json& Field(const json& object, const char* name) {
    if (!object.is_object() || !object.contains(name)) throw BadValue{std::string("\"") + name + "\" is missing"};
    return object.at(name);
}

// Both bounds are inclusive. The size test has to come before the conversion: 18446744073709551615
// is held as unsigned, and get<int64_t>() would turn it into -1, which some ranges allow. A number
// written as 5.0 or 1e3 counts as a float and is refused as not whole.
int64_t Whole(const json& v, const std::string& name, int64_t lo, int64_t hi) {
    // A number beyond 64 bits is read as a float: it is out of range, and converting it would be undefined.
    if ((v.is_number_unsigned() && v.get<uint64_t>() > static_cast<uint64_t>(INT64_MAX)) ||
        (v.is_number_float() && !(std::fabs(v.get<double>()) < 9.2e18)))
        throw BadValue{"\"" + name + "\" is out of range"};
    if (!v.is_number_integer()) throw BadValue{"\"" + name + "\" must be a whole number"};
    const int64_t n = v.get<int64_t>();
    if (n < lo || n > hi)
        throw BadValue{"\"" + name + "\" is " + std::to_string(n) + ", not within " + std::to_string(lo) + " to " +
                       std::to_string(hi)};
    return n;
}

double Number(const json& v, const std::string& name, double lo, double hi) {
    if (!v.is_number()) throw BadValue{"\"" + name + "\" must be a number"};
    const double x = v.get<double>();
    // The bounds are inclusive, and a whole number such as 1 passes as well. NaN would slip
    // through both comparisons, hence the isfinite test.
    if (!std::isfinite(x) || x < lo || x > hi) {
        char text[160];
        std::snprintf(text, sizeof text, "\"%s\" is %g, not within %g to %g", name.c_str(), x, lo, hi);
        throw BadValue{text};
    }
    return x;
}

bool Flag(const json& v, const std::string& name) {
    if (!v.is_boolean()) throw BadValue{"\"" + name + "\" must be true or false"};
    return v.get<bool>();
}

// Printable ASCII of 1 to `most` characters.
std::string Text(const json& v, const std::string& name, size_t most) {
    if (!v.is_string()) throw BadValue{"\"" + name + "\" must be a string"};
    std::string s = v.get<std::string>();
    if (s.empty() || s.size() > most) throw BadValue{"\"" + name + "\" must have 1 to " + std::to_string(most) + " characters"};
    // Letters beyond ASCII are refused too, since their UTF-8 bytes are 0x80 and up.
    for (unsigned char c : s)
        if (c < 0x20 || c > 0x7e) throw BadValue{"\"" + name + "\" holds a character that is not printable"};
    return s;
}

// Looks the field up by name and then uses the overload above. The cast loses nothing as long as
// `lo` and `hi` fit in T, so a caller that widens the range must check the type as well.
template <typename T>
T Whole(const json& object, const char* name, int64_t lo, int64_t hi) {
    return static_cast<T>(Whole(Field(object, name), name, lo, hi));
}

// Reads and checks the header object into `r`.
void ReadHeader(const json& h, PlayRecord& r) {
    // Fields are stored as soon as they pass, so a throw leaves `r` half filled; ParseRecord then
    // returns nothing and drops it.
    r.songId = Whole<int>(h, "song", 1, INT32_MAX);
    r.chart = Text(Field(h, "chart"), "chart", 255);
    r.chartSha1 = Text(Field(h, "chart_sha1"), "chart_sha1", 40);
    if (r.chartSha1.size() != 40 || r.chartSha1.find_first_not_of("0123456789abcdef") != std::string::npos)
        throw BadValue{"\"chart_sha1\" must be 40 lower-case hex digits"};
    r.chartMode = Whole<int>(h, "mode", 0, 1);
    r.seed = Whole<int>(h, "seed", INT32_MIN, INT32_MAX);
    r.startUtcTicks = Whole<int64_t>(h, "start_utc_ticks", 0, kLatestStartTicks);
    r.fixedStep = Number(Field(h, "fixed_step"), "fixed_step", PlayRecord::kMinFixedStep, PlayRecord::kMaxFixedStep);
    const json& s = Field(h, "settings");
    if (!s.is_object()) throw BadValue{"\"settings\" must be an object"};
    RecordedSettings& o = r.settings;
    o.autoSteer = Flag(Field(s, "auto_steer"), "auto_steer");
    // The range is checked on the double, before it is narrowed to float.
    o.sensitivity = static_cast<float>(Number(Field(s, "sensitivity"), "sensitivity", 0.1, 10.0));
    o.latencyMs = Whole<int>(s, "latency_ms", -2000, 2000);
    o.gameChangeTime = static_cast<float>(Number(Field(s, "game_change_time"), "game_change_time", -1.0, 1.0));
    o.speedRate = static_cast<float>(Number(Field(s, "speed_rate"), "speed_rate", 0.25, 4.0));
    const json& areas = Field(s, "perfect_areas");
    if (!areas.is_array() || areas.size() != 3) throw BadValue{"\"perfect_areas\" must be 3 percentages"};
    o.perfectAreas.clear();
    for (const json& a : areas) o.perfectAreas.push_back(static_cast<int>(Whole(a, "perfect_areas", 0, 100)));
    o.specialBlockers = Flag(Field(s, "special_blockers"), "special_blockers");
    o.blockers = Flag(Field(s, "blockers"), "blockers");
    o.storySeen = Flag(Field(s, "story_seen"), "story_seen");
    o.maxHp = Whole<int>(s, "max_hp", 1, 1'000'000);
}

constexpr double kMaxPointer = 1e6;     // pixels either way
constexpr double kMaxNoteTime = 86400;  // a day of song

// `after` is the frame of the previous input, and -1 before the first one, so frame 0 is accepted.
// After frame 5, another 5 is refused and 6 passes.
RecordedInput ReadInput(const json& f, long long after) {
    if (!f.is_array() || f.size() != 4) throw BadValue{"an input needs [frame, down, x, y]"};
    RecordedInput in;
    in.frame = Whole(f[0], "frame", 0, INT64_MAX);
    if (in.frame <= after) throw BadValue{"frame " + std::to_string(in.frame) + " does not follow frame " + std::to_string(after)};
    in.down = Whole(f[1], "down", 0, 1) != 0;
    in.x = static_cast<float>(Number(f[2], "x", -kMaxPointer, kMaxPointer));
    in.y = static_cast<float>(Number(f[3], "y", -kMaxPointer, kMaxPointer));
    return in;
}

RecordedJudgement ReadJudgement(const json& v, long long after) {
    if (!v.is_array() || v.size() != 4) throw BadValue{"a judgement needs [frame, item, note_time, result]"};
    RecordedJudgement j;
    j.frame = Whole(v[0], "frame", 0, INT64_MAX);
    // Unlike inputs, judgements may share a frame, as several items can be judged in one; only a
    // step back is refused.
    if (j.frame < after) throw BadValue{"a judgement at frame " + std::to_string(j.frame) + " comes after frame " + std::to_string(after)};
    j.item = static_cast<int>(Whole(v[1], "item", -1, 10'000'000));
    j.noteTime = static_cast<float>(Number(v[2], "note_time", -kMaxNoteTime, kMaxNoteTime));
    j.result = Text(v[3], "result", 32);
    return j;
}

// The next line of `in` into `line` (without its end); false at the end of the text. A line longer than
// `most` stops the read there with `tooLong` set.
bool NextLine(std::streambuf& in, std::string& line, size_t most, bool& tooLong, long long& bytes) {
    line.clear();
    tooLong = false;
    bool any = false;
    // `c` is an int so that the end marker stays distinct from the byte 0xFF.
    for (int c = in.sbumpc(); c != std::char_traits<char>::eof(); c = in.sbumpc()) {
        any = true;
        ++bytes;
        if (c == '\n') return true;
        // The newline is tested first, so a line of exactly `most` characters still passes and the
        // next character sets `tooLong`. A '\r' counts toward the length.
        if (line.size() >= most) {
            tooLong = true;
            return true;
        }
        line.push_back(static_cast<char>(c));
    }
    // A last line without a newline is still delivered, while a text that ends in a newline yields
    // no extra empty line.
    return any;
}

}  // namespace

// The two flags give the order: until `header` is set a line must be the header, then inputs,
// judgements and the score are taken, and once `score` is set only blank lines may follow. A
// second header is refused as an unknown line, since it has none of the keys looked for by then.
std::optional<PlayRecord> ParseRecord(std::istream& stream, std::string& error) {
    PlayRecord r;
    std::string line;
    int number = 0;
    bool header = false, score = false;
    long long bytes = 0, lastInput = -1, lastJudgement = 0;
    auto fail = [&](const std::string& why) {
        error = "line " + std::to_string(number) + ": " + why;
        return std::nullopt;
    };
    std::streambuf* in = stream.rdbuf();
    if (!in) {
        error = "nothing to read";
        return std::nullopt;
    }
    bool tooLong = false;
    while (NextLine(*in, line, PlayRecord::kMaxLineBytes, tooLong, bytes)) {
        ++number;
        if (tooLong)
            return fail("longer than " + std::to_string(PlayRecord::kMaxLineBytes) + " bytes; no record line is");
        // Counting bytes as they are consumed also limits streams whose size is not known
        // beforehand. The check runs once a line, so the limit is overrun by no more than one
        // line.
        if (bytes > PlayRecord::kMaxRecordBytes)
            return fail("the record is larger than " + std::to_string(PlayRecord::kMaxRecordBytes >> 20) + " MiB");
        // Accepts files with CRLF line ends.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        if (score) return fail("nothing may follow the final score");
        // With exceptions turned off, malformed JSON comes back as a discarded value, which the
        // next line tests.
        json j = json::parse(line, nullptr, false);
        if (j.is_discarded() || !j.is_object()) return fail("not a JSON object");
        try {
            if (!header) {
                if (!j.contains("ringbeat_record")) return fail("not a ringbeat record (no \"ringbeat_record\")");
                // The version is settled before ReadHeader runs, because another format may have
                // other fields and would otherwise fail with a misleading message about one of
                // them.
                r.version = static_cast<int>(Whole(j.at("ringbeat_record"), "ringbeat_record", 0, INT32_MAX));
                if (r.version < PlayRecord::kFormatVersion)
                    return fail("this record is of format " + std::to_string(r.version) +
                                ", written by an older build that did not keep every setting a replay needs; this "
                                "build replays format " + std::to_string(PlayRecord::kFormatVersion) +
                                " only: record the run again");
                if (r.version != PlayRecord::kFormatVersion)
                    return fail("record format " + std::to_string(r.version) + ", this build reads format " +
                                std::to_string(PlayRecord::kFormatVersion));
                ReadHeader(j, r);
                header = true;
            } else if (j.contains("f")) {
                r.inputs.push_back(ReadInput(j.at("f"), lastInput));
                lastInput = r.inputs.back().frame;
            } else if (j.contains("j")) {
                r.judgements.push_back(ReadJudgement(j.at("j"), lastJudgement));
                lastJudgement = r.judgements.back().frame;
            } else if (j.contains("score")) {
                r.finalScore = static_cast<int>(Whole(j.at("score"), "score", 0, INT32_MAX));
                // "results" is optional; without it `resultsReached` stays false.
                if (j.contains("results")) {
                    if (!j.at("results").is_boolean()) throw BadValue{"results: not true or false"};
                    r.resultsReached = j.at("results").get<bool>();
                }
                score = true;
            } else {
                // Dumping the excerpt as a JSON string escapes quotes and control characters. If
                // the cut at 60 bytes splits a multi-byte character, dump() throws, and the
                // json::exception handler below still turns that into an error.
                return fail("unknown line " + json(line.substr(0, 60)).dump());
            }
        } catch (const BadValue& bad) {
            return fail(bad.why);
        } catch (const json::exception& e) {
            return fail(std::string("bad field: ") + e.what());
        }
    }
    if (!header) return fail("empty record");
    if (!score) return fail("the record ends before its final score (cut short?)");
    return r;
}

std::optional<PlayRecord> ParseRecord(const std::string& text, std::string& error) {
    std::istringstream in(text);
    return ParseRecord(in, error);
}

namespace {
// The name stays in the folder of `path`, so the rename in WriteRecord never crosses file systems.
// The process id keeps two processes apart, but two writes to one path within a process would
// share the name. With process id 4321, "run.rec" gives "run.rec.tmp-4321".
std::string TempBeside(const std::string& path) { return path + ".tmp-" + std::to_string(::getpid()); }
}  // namespace

std::string RecordPathProblem(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // The error_code form does not throw for a missing file; such a path is neither a folder nor
    // existing, so it goes on to the folder check.
    const auto status = fs::status(path, ec);
    if (fs::is_directory(status)) return path + " is a folder";
    if (fs::exists(status) && !fs::is_regular_file(status)) return path + " is not a regular file";
    const fs::path parent = fs::path(path).parent_path();
    // A bare file name such as "run.rec" has no parent, and the current folder stands in for it.
    const fs::path folder = parent.empty() ? fs::path(".") : parent;
    if (!fs::is_directory(folder, ec)) return "the folder " + folder.string() + " does not exist";
    // The write goes through a temporary file in that folder: make one and remove it again.
    const std::string probe = TempBeside(path);
    // O_EXCL below fails when the name already exists, so a leftover would otherwise be reported
    // as a folder that cannot be written.
    fs::remove(probe, ec);
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return "cannot write in " + folder.string() + ": " + std::strerror(errno);
    ::close(fd);
    ::unlink(probe.c_str());
    return {};
}

bool WriteRecord(const std::string& path, const PlayRecord& record, std::string& error) {
    const std::string temp = TempBeside(path);
    std::error_code ec;
    std::filesystem::remove(temp, ec);  // a stale temporary (or a planted link) never takes the write
    bool ok = false;
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (out) out << FormatRecord(record);
        // Buffered data may reach the disk only at close, so a full disk can show up here; the
        // stream's state is therefore read after it.
        out.close();
        ok = static_cast<bool>(out);
    }
    // On POSIX the rename replaces `path` in one step, so a reader sees either the old record or
    // the new one.
    if (ok && ::rename(temp.c_str(), path.c_str()) == 0) return true;
    // errno is copied before the clean-up can change it. The text is added only if the rename
    // failed; a failed stream write reports just the path.
    const std::string why = std::strerror(errno);
    std::filesystem::remove(temp, ec);
    error = "cannot write " + path + (ok ? ": " + why : std::string());
    return false;
}

std::optional<PlayRecord> ReadRecord(const std::string& path, std::string& error) {
    std::error_code ec;
    // The type is checked before opening, since opening a named pipe would block until a writer
    // came.
    const auto status = std::filesystem::status(path, ec);
    if (ec || !std::filesystem::is_regular_file(status)) {
        error = "cannot read " + path + ": " + (ec ? ec.message() : std::string("not a regular file"));
        return std::nullopt;
    }
    const auto size = std::filesystem::file_size(path, ec);
    // If the size cannot be read, the file is not refused here; the byte count in ParseRecord
    // still limits it.
    if (!ec && size > static_cast<std::uintmax_t>(PlayRecord::kMaxRecordBytes)) {
        error = path + ": " + std::to_string(size >> 20) + " MiB is larger than a record may be (" +
                std::to_string(PlayRecord::kMaxRecordBytes >> 20) + " MiB)";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read " + path;
        return std::nullopt;
    }
    auto record = ParseRecord(in, error);
    if (!record) error = path + ": " + error;
    return record;
}

std::string FormatJudgement(const RecordedJudgement& j) {
    char line[160];
    // A long result name is cut to the buffer, not written past it.
    std::snprintf(line, sizeof line, "frame %lld, item %d at %.3f s: %s", j.frame, j.item,
                  static_cast<double>(j.noteTime), j.result.c_str());
    return line;
}

std::string FirstDifference(const std::vector<RecordedJudgement>& recorded,
                            const std::vector<RecordedJudgement>& replayed) {
    const size_t n = std::min(recorded.size(), replayed.size());
    for (size_t i = 0; i < n; ++i) {
        // The comparison is exact, note times included. A record read back still matches, because
        // the JSON library writes floating-point numbers with enough digits to restore them.
        if (recorded[i] == replayed[i]) continue;
        return "judgement " + std::to_string(i + 1) + " differs\n  recorded: " + FormatJudgement(recorded[i]) +
               "\n  replayed: " + FormatJudgement(replayed[i]) + "\n";
    }
    if (recorded.size() == replayed.size()) return {};
    // The shared part matched, so the first entry beyond it is the difference. With 5 recorded and
    // 3 replayed, judgement 4 is missing; with 5 recorded and 6 replayed, judgement 6 is extra.
    const bool shorter = replayed.size() < recorded.size();
    const auto& extra = shorter ? recorded[n] : replayed[n];
    return "judgement " + std::to_string(n + 1) + (shorter ? " is missing\n  recorded: " : " is extra\n  replayed: ") +
           FormatJudgement(extra) + "\n";
}

}  // namespace app
