/*
 * Checks that a play record survives being written and read back, and that damaged, out-of-range
 * or oversized records are refused with a message saying what is wrong. A record is text, one JSON
 * object to a line: a header, then inputs ("f") and judgements ("j"), then the final score. Most
 * tests start from the one valid record that Sample builds, format it, spoil one part and parse
 * the result, so the sample itself has to satisfy the parser's rules. Messages are matched as
 * substrings, so rewording one in the reader breaks the expectations here. The file tests also
 * rely on Linux paths such as /proc and /dev/zero.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/PlayRecord.h"

#include <nlohmann/json.hpp>
#include "support/TestSupport.h"

namespace {

app::PlayRecord Sample() {
    app::PlayRecord r;
    r.songId = 2;
    r.chart = "2_Night_Ferry_BY_Mira_Vale";
    // Any text would do here, but the field has to be a real hash: the parser refuses anything
    // except 40 lower-case hex digits.
    r.chartSha1 = app::ChartHash("Type\tTime\n1\t1000\n");
    r.chartMode = 1;
    r.seed = -17;
    r.startUtcTicks = 639'000'000'000'000'000;
    // 1/60 has no finite binary form, so it comes back equal only if enough digits are written.
    r.fixedStep = 1.0 / 60.0;
    // The values are given by position, so reordering the fields of the settings type would
    // silently change what this sample means.
    r.settings = {true, 1.5f, -90, 0.03f, 1.0f, {40, 30, 20}, true, true, false, 300};
    // Input frames must strictly increase (0, 1, 2) and judgement frames must not go back (40,
    // then 95), or the parser would refuse the sample and the tests built on it.
    r.inputs = {{0, false, 0, 0}, {1, true, 540.25f, 0.1f}, {2, true, 1079.9f, 1919.5f}};
    r.judgements = {{40, 0, 1.1f, "Perfect"}, {95, 3, 2.4f, "Miss"}};
    r.finalScore = 5;
    return r;
}

// A header line, then empty lines without end, made as they are read.
class EndlessLines : public std::streambuf {
public:
    explicit EndlessLines(std::string first) : mFirst(std::move(first)), mBlank(65536, '\n') {
        // The read area has to point into the member, not into the argument, whose text has been
        // moved away by now.
        setg(mFirst.data(), mFirst.data(), mFirst.data() + mFirst.size());
    }

protected:
    // Called when the current block is used up. It rewinds to the same 64 KiB of newlines and
    // returns the first one without consuming it, as the streambuf contract asks. End of file is
    // never reported, so a reader without its own limit would not stop.
    int_type underflow() override {
        setg(mBlank.data(), mBlank.data(), mBlank.data() + mBlank.size());
        return traits_type::to_int_type('\n');
    }

private:
    std::string mFirst, mBlank;
};

}  // namespace

TEST(PlayRecord, RoundTripsEveryFieldExactlyThroughAFile) {
    testsupport::TempDir dir;
    const auto r = Sample();
    std::string error;
    ASSERT_TRUE(app::WriteRecord(dir.path() + "/run.jsonl", r, error)) << error;
    auto back = app::ReadRecord(dir.path() + "/run.jsonl", error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->songId, r.songId);
    EXPECT_EQ(back->chart, r.chart);
    EXPECT_EQ(back->chartSha1, r.chartSha1);
    EXPECT_EQ(back->chartSha1.size(), 40u);
    EXPECT_EQ(back->chartMode, 1);
    EXPECT_EQ(back->seed, -17);
    EXPECT_EQ(back->startUtcTicks, r.startUtcTicks);
    // Compared exactly on purpose: a tolerance would hide digits lost in the text form.
    EXPECT_EQ(back->fixedStep, r.fixedStep);
    EXPECT_EQ(back->settings, r.settings);
    EXPECT_EQ(back->inputs, r.inputs);  // floats come back bit for bit
    EXPECT_EQ(back->judgements, r.judgements);
    EXPECT_EQ(back->finalScore, 5);
    EXPECT_TRUE(app::FirstDifference(r.judgements, back->judgements).empty());
}

TEST(PlayRecord, RefusesOtherVersionsAndDamagedFilesNamingTheLine) {
    const std::string good = app::FormatRecord(Sample());
    const std::string header = good.substr(0, good.find('\n') + 1);
    auto withVersion = [&](int v) {
        std::string t = good;
        // The 19 characters are the quoted key (17), the colon and the one-digit version. The
        // search expects no space after the colon; if the formatter added one, find would give
        // npos and replace would throw.
        t.replace(t.find("\"ringbeat_record\":2"), 19, "\"ringbeat_record\":" + std::to_string(v));
        return t;
    };
    std::string crlf;
    for (char c : good) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    struct Case {
        std::string text, error;  // error empty: accepted
    } cases[] = {
        {good, ""},
        {crlf, ""},
        {withVersion(1), "line 1: this record is of format 1, written by an older build"},
        {withVersion(3), "line 1: record format 3, this build reads format 2"},
        {"{\"song\":2}\n", "line 1: not a ringbeat record"},
        {"", "empty record"},
        {good.substr(0, good.rfind("{\"score\"")), "ends before its final score"},
        {header + "{\"f\":[1,0,2]}\n", "line 2: an input needs"},
        {header + "{\"j\":[1,0,\"x\",\"Miss\"]}\n", "line 2: \"note_time\" must be a number"},
        {header + "not json\n", "line 2: not a JSON object"},
        {header + "{\"what\":1}\n", "line 2: unknown line"},
        {good + "{\"score\":1}\n", "nothing may follow the final score"},
        // Frames strictly increase; judgements never go back.
        {header + "{\"f\":[0,0,1,1]}\n{\"f\":[0,0,1,1]}\n", "line 3: frame 0 does not follow frame 0"},
        {header + "{\"f\":[3,0,1,1]}\n{\"f\":[2,0,1,1]}\n", "line 3: frame 2 does not follow frame 3"},
        {header + "{\"f\":[-1,0,1,1]}\n", "line 2: \"frame\" is -1"},
        {header + "{\"f\":[0,2,1,1]}\n", "line 2: \"down\" is 2"},
        {header + "{\"f\":[0,1,1e300,1]}\n", "line 2: \"x\" is 1e+300"},
        {header + "{\"j\":[5,0,1.0,\"Miss\"]}\n{\"j\":[4,0,1.0,\"Miss\"]}\n", "line 3: a judgement at frame 4"},
        {header + "{\"j\":[5,0,1.0,\"\\u001b[2J\"]}\n", "line 2: \"result\" holds a character that is not printable"},
        {header + "{\"score\":-1}\n", "line 2: \"score\" is -1"},
        {header + "{\"score\":1e10}\n", "line 2: \"score\" must be a whole number"},
    };
    for (const auto& c : cases) {
        std::string error;
        auto r = app::ParseRecord(c.text, error);
        if (c.error.empty()) {
            EXPECT_TRUE(r) << error;
        } else {
            EXPECT_FALSE(r) << c.error;
            // The message matters as much as the refusal: without this check, a case refused for
            // some unrelated reason would still pass.
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
        }
    }
}

// Every header value is checked before a replay may use it: a table of values out of range or of the wrong
// kind, each refused with the field's name.
TEST(PlayRecord, EveryHeaderValueOutsideItsRangeIsRefused) {
    const std::string good = app::FormatRecord(Sample());
    const std::string rest = good.substr(good.find('\n') + 1);
    // The header is changed as JSON rather than as text, so a case can name a field by its path
    // and give a value of any kind.
    nlohmann::json header = nlohmann::json::parse(good.substr(0, good.find('\n')));
    struct Case {
        std::string pointer;  // JSON pointer into the header
        // The JSON kind is part of the case: 1e3 equals 1000 but is held and written as a float,
        // so "seed" refuses it as not a whole number. Others sit just past a limit: 2147483648 is
        // 2^31, one more than a signed 32-bit integer holds, and 4294967296 is 2^32, which would
        // turn into 0 if cut to 32 bits.
        nlohmann::json value;
        std::string error;
    } cases[] = {
        {"/song", 0, "\"song\" is 0"},
        {"/song", -5, "\"song\" is -5"},
        {"/song", 4294967296LL, "\"song\" is 4294967296"},
        {"/song", "2", "\"song\" must be a whole number"},
        {"/mode", 2, "\"mode\" is 2"},
        {"/seed", 1e3, "\"seed\" must be a whole number"},
        {"/seed", 2147483648LL, "\"seed\" is 2147483648"},
        {"/chart", "", "\"chart\" must have 1 to 255"},
        {"/chart", std::string(256, 'a'), "\"chart\" must have 1 to 255"},
        {"/chart", "a\nb", "\"chart\" holds a character that is not printable"},
        {"/chart_sha1", "ABCDEF0123456789ABCDEF0123456789ABCDEF01", "\"chart_sha1\" must be 40 lower-case hex"},
        {"/chart_sha1", "abc", "\"chart_sha1\" must be 40 lower-case hex"},
        {"/start_utc_ticks", INT64_MAX, "\"start_utc_ticks\" is 9223372036854775807"},
        {"/start_utc_ticks", 18446744073709551615ULL, "\"start_utc_ticks\" is out of range"},
        {"/start_utc_ticks", -1, "\"start_utc_ticks\" is -1"},
        // Beyond 64 bits a number is read as a float; it is out of range, never converted.
        {"/start_utc_ticks", 9.2233720368572036e25, "\"start_utc_ticks\" is out of range"},
        {"/song", -1e300, "\"song\" is out of range"},
        {"/fixed_step", 0, "\"fixed_step\" is 0"},
        {"/fixed_step", -1, "\"fixed_step\" is -1"},
        {"/fixed_step", 1e300, "\"fixed_step\" is 1e+300"},
        {"/fixed_step", 1e-300, "\"fixed_step\" is 1e-300"},
        {"/fixed_step", "fast", "\"fixed_step\" must be a number"},
        {"/settings/speed_rate", 0, "\"speed_rate\" is 0"},
        {"/settings/speed_rate", 1e38, "\"speed_rate\" is 1e+38"},
        {"/settings/max_hp", -1, "\"max_hp\" is -1"},
        {"/settings/max_hp", 0, "\"max_hp\" is 0"},
        {"/settings/latency_ms", 2147483648LL, "\"latency_ms\" is 2147483648"},
        {"/settings/latency_ms", -2147483648LL, "\"latency_ms\" is -2147483648"},
        {"/settings/sensitivity", 0, "\"sensitivity\" is 0"},
        {"/settings/game_change_time", 5, "\"game_change_time\" is 5"},
        {"/settings/perfect_areas", nlohmann::json::array({40, 30}), "\"perfect_areas\" must be 3 percentages"},
        {"/settings/perfect_areas", nlohmann::json::array({40, 30, 101}), "\"perfect_areas\" is 101"},
        {"/settings/auto_steer", 1, "\"auto_steer\" must be true or false"},
        {"/settings/blockers", nullptr, "\"blockers\" must be true or false"},
        {"/settings", 3, "\"settings\" must be an object"},
    };
    for (const auto& c : cases) {
        // A fresh copy for each case keeps exactly one value wrong at a time.
        nlohmann::json h = header;
        h[nlohmann::json::json_pointer(c.pointer)] = c.value;
        std::string error;
        EXPECT_FALSE(app::ParseRecord(h.dump() + "\n" + rest, error)) << c.pointer << " = " << c.value.dump();
        EXPECT_NE(error.find("line 1: " + c.error), std::string::npos) << c.pointer << ": " << error;
    }
    for (const char* field : {"/settings/story_seen", "/fixed_step", "/seed"}) {
        nlohmann::json h = header;
        const auto pointer = nlohmann::json::json_pointer(field);
        // A JSON pointer cannot erase, so the field is removed through its parent: for
        // "/settings/story_seen" the key "story_seen" is erased from the settings object, and for
        // "/seed" the parent is the header itself.
        h[pointer.parent_pointer()].erase(pointer.back());
        std::string error;
        EXPECT_FALSE(app::ParseRecord(h.dump() + "\n" + rest, error)) << field;
        EXPECT_NE(error.find("is missing"), std::string::npos) << error;
    }
}

// The reader is bounded: a line past the cap, a file past the size cap and a file that is no regular file
// are refused without reading them whole.
TEST(PlayRecord, LongLinesBigFilesAndNonFilesAreRefusedBeforeTheyAreRead) {
    const std::string good = app::FormatRecord(Sample());
    // Reused by the checks below. Each expects a different text, so a message left over from an
    // earlier refusal cannot satisfy a later one.
    std::string error;
    const std::string longLine(app::PlayRecord::kMaxLineBytes + 1, 'x');
    EXPECT_FALSE(app::ParseRecord(good.substr(0, good.find('\n') + 1) + longLine + "\n", error));
    EXPECT_NE(error.find("line 2: longer than 4096 bytes"), std::string::npos) << error;
    // The text around the padding is 12 characters before and 3 after, so cap - 15 spaces make a
    // line of exactly 4096 bytes. The newline does not count towards the cap.
    EXPECT_TRUE(app::ParseRecord(good.substr(0, good.find('\n') + 1) +
                                     "{\"f\":[0,0,1," + std::string(app::PlayRecord::kMaxLineBytes - 15, ' ') + "1]}\n" +
                                     "{\"score\":0}\n",
                                 error))
        << "a line of exactly the cap is read: " << error;

    // This device never ends and holds no newline, so it has to be refused by its file type;
    // reading up to a line end would not finish.
    EXPECT_FALSE(app::ReadRecord("/dev/zero", error));
    EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;

    testsupport::TempDir dir;
    const std::string big = dir.path() + "/big.jsonl";
    {
        // The inner block closes the stream, so the last byte is on disk before the size is looked
        // at.
        std::ofstream out(big, std::ios::binary);
        out << good;
        // Writing one byte at this offset makes the file one byte larger than the cap.
        out.seekp(app::PlayRecord::kMaxRecordBytes);  // sparse: no disk used
        out << '\n';
    }
    EXPECT_FALSE(app::ReadRecord(big, error));
    EXPECT_NE(error.find("larger than a record may be"), std::string::npos) << error;

    // A stream without a size (a pipe of empty lines) is cut at the size cap by the reader itself.
    EndlessLines lines(good.substr(0, good.find('\n') + 1));
    // The istream does not own the buffer, so lines must outlive it.
    std::istream endless(&lines);
    // Blank lines after the header are not an error in themselves; the expected message is the
    // size limit, reached after about 2048 refills of 64 KiB.
    EXPECT_FALSE(app::ParseRecord(endless, error));
    EXPECT_NE(error.find("larger than 128 MiB"), std::string::npos) << error;
}

TEST(PlayRecord, FirstDifferenceShowsBothSidesOfTheFirstMismatch) {
    const std::vector<app::RecordedJudgement> recorded = {{40, 0, 1.1f, "Perfect"}, {95, 3, 2.4f, "Miss"}};
    auto changed = recorded;
    changed[1].result = "Normal";
    // The recorded list goes first: the message labels its sides by argument order. Judgements are
    // counted from 1, so the change at index 1 is reported as judgement 2.
    const std::string d = app::FirstDifference(recorded, changed);
    EXPECT_NE(d.find("judgement 2 differs"), std::string::npos) << d;
    EXPECT_NE(d.find("recorded: frame 95, item 3 at 2.400 s: Miss"), std::string::npos) << d;
    EXPECT_NE(d.find("replayed: frame 95, item 3 at 2.400 s: Normal"), std::string::npos) << d;

    // A shorter replay is reported as missing a judgement, a longer one as having an extra, each
    // at the first position without a partner.
    EXPECT_NE(app::FirstDifference(recorded, {recorded[0]}).find("judgement 2 is missing"), std::string::npos);
    auto longer = recorded;
    longer.push_back({120, 4, 3.0f, "Perfect"});
    EXPECT_NE(app::FirstDifference(recorded, longer).find("judgement 3 is extra"), std::string::npos);
}

// A record's place is checked before the run is played for it, and nothing is left there by the check; the
// write goes through a temporary file, so a stale or planted temporary never takes it.
TEST(PlayRecord, ARecordPathThatCannotBeWrittenIsToldBeforeTheRun) {
    testsupport::TempDir dir;
    const std::string file = dir.path() + "/file.txt";
    testsupport::WriteText(file, "x");
    // /proc is a folder that takes no new files even from root, so that case holds whichever user
    // runs the tests. /proc/version is a file, so a path beneath it fails like the one beneath
    // file.txt.
    const struct {
        std::string path;
        std::string problem;  // empty: writable
    } cases[] = {
        {dir.path() + "/run.jsonl", ""},
        {file, ""},  // an older record is replaced
        {dir.path(), " is a folder"},
        {dir.path() + "/missing/run.jsonl", "the folder " + dir.path() + "/missing does not exist"},
        {file + "/run.jsonl", "the folder " + file + " does not exist"},
        {"/dev/null", "/dev/null is not a regular file"},
        {"/proc/version/run.jsonl", "does not exist"},
        {"/proc/run.jsonl", "cannot write in /proc"},
    };
    for (const auto& c : cases) {
        const std::string problem = app::RecordPathProblem(c.path);
        if (c.problem.empty())
            EXPECT_EQ(problem, "") << c.path;
        else
            EXPECT_NE(problem.find(c.problem), std::string::npos) << c.path << ": " << problem;
    }
    EXPECT_FALSE(std::filesystem::exists(dir.path() + "/run.jsonl")) << "the check writes nothing";
    EXPECT_EQ(testsupport::ReadText(file), "x");
    // Counting the entries also catches a leftover probe file under any name; only file.txt may be
    // there.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), std::filesystem::directory_iterator()), 1);

    // A planted link at the temporary's name is removed, not followed; the record is written whole.
    const std::string record = dir.path() + "/run.jsonl";
    // The name has to match the one WriteRecord gives its temporary: the record's path, ".tmp-"
    // and the process id. With another name the link would stay untouched and the count at the end
    // would be 3.
    std::filesystem::create_symlink(file, record + ".tmp-" + std::to_string(::getpid()));
    std::string error;
    ASSERT_TRUE(app::WriteRecord(record, Sample(), error)) << error;
    // Had the link been followed, the record's text would now stand in file.txt.
    EXPECT_EQ(testsupport::ReadText(file), "x");
    ASSERT_TRUE(app::ReadRecord(record, error)) << error;
    EXPECT_FALSE(app::WriteRecord(dir.path() + "/missing/run.jsonl", Sample(), error));
    EXPECT_NE(error.find("cannot write " + dir.path() + "/missing/run.jsonl"), std::string::npos) << error;
    // This also shows that the failed write did not create the missing folder, which would count
    // as a third entry.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), std::filesystem::directory_iterator()), 2)
        << "the record and the file: no temporary left";
}
