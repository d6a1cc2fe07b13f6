// The game program run as a player runs it, one process a run: auto-steered runs of every shipped chart
// score alike at every frame step, recorded runs replay in another process, bad records and song ids are
// refused with their exit codes.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include <sndfile.h>

#include "rhythm/TestClips.h"
#include "support/AudioFixtures.h"
#include "support/TestSupport.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

struct ProgramRun {
    ProgramRun(std::vector<std::string> arguments = {}) : args(std::move(arguments)) {}
    std::vector<std::string> args;  // after the program's name
    std::string out;                // stdout and stderr
    int code = -1;
};

// Runs every one of `runs` (at most `parallel` at once) with TMPDIR at `tmp`, so the fresh data folders of
// headless runs are made there.
void RunAll(std::vector<ProgramRun>& runs, const std::string& tmp, unsigned parallel) {
    struct Child {
        pid_t pid;
        size_t index;
        std::string log;
    };
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        if (std::string(*e).rfind("TMPDIR=", 0) != 0) env.emplace_back(*e);
    env.push_back("TMPDIR=" + tmp);
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);

    std::vector<Child> running;
    size_t next = 0;
    auto reap = [&] {
        int status = 0;
        const pid_t pid = waitpid(-1, &status, 0);
        auto it = std::find_if(running.begin(), running.end(), [pid](const Child& c) { return c.pid == pid; });
        if (it == running.end()) return;
        runs[it->index].code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        runs[it->index].out = testsupport::ReadText(it->log);
        running.erase(it);
    };
    while (next < runs.size() || !running.empty()) {
        if (next < runs.size() && running.size() < parallel) {
            const std::string log = tmp + "/run-" + std::to_string(next) + ".txt";
            std::vector<std::string> argv{RINGBEAT_PROGRAM};
            argv.insert(argv.end(), runs[next].args.begin(), runs[next].args.end());
            std::vector<char*> cargv;
            for (std::string& a : argv) cargv.push_back(a.data());
            cargv.push_back(nullptr);
            posix_spawn_file_actions_t files;
            posix_spawn_file_actions_init(&files);
            posix_spawn_file_actions_addopen(&files, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            posix_spawn_file_actions_adddup2(&files, 1, 2);
            pid_t pid = 0;
            const int failed = posix_spawn(&pid, RINGBEAT_PROGRAM, &files, nullptr, cargv.data(), envp.data());
            posix_spawn_file_actions_destroy(&files);
            if (failed != 0) {
                runs[next].out = "cannot start " RINGBEAT_PROGRAM;
                ++next;
                continue;
            }
            running.push_back({pid, next, log});
            ++next;
        } else {
            reap();
        }
    }
}

unsigned Parallel() { return std::clamp(std::thread::hardware_concurrency(), 1u, 8u); }

bool UnderSanitizer() {
#if defined(__SANITIZE_ADDRESS__)
    return true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    return true;
#endif
#endif
    return false;
}

// What a run's results say.
struct Outcome {
    bool passed = false;
    int score = -1, perfectRate = -1, diamonds = -1, bonus = -1;
    std::map<std::string, int> judgements;
    bool operator==(const Outcome&) const = default;
};

Outcome Read(const std::string& out) {
    Outcome o;
    std::smatch m;
    static const std::regex results(
        R"(results: (passed|failed|not reached), RealScore (\d+), stars \d+, perfect rate (\d+)%, diamonds (\d+) \+ (\d+) accuracy bonus)");
    if (std::regex_search(out, m, results)) {
        o.passed = m[1] == "passed";
        o.score = std::stoi(m[2]);
        o.perfectRate = std::stoi(m[3]);
        o.diamonds = std::stoi(m[4]);
        o.bonus = std::stoi(m[5]);
    }
    static const std::regex line(R"(judgements: ([^;\n]*);)");
    if (std::regex_search(out, m, line)) {
        static const std::regex kind(R"((\w+) (\d+))");
        const std::string list = m[1];
        for (auto it = std::sregex_iterator(list.begin(), list.end(), kind); it != std::sregex_iterator(); ++it)
            o.judgements[(*it)[1]] = std::stoi((*it)[2]);
    }
    return o;
}

std::string Describe(const Outcome& o) {
    std::string s = "score " + std::to_string(o.score) + ", perfect rate " + std::to_string(o.perfectRate) +
                    ", diamonds " + std::to_string(o.diamonds) + " + " + std::to_string(o.bonus) + ";";
    for (const auto& [k, n] : o.judgements) s += " " + k + " " + std::to_string(n);
    return s;
}

const char* const kSteps[] = {"0.0333333333333333", "0.02", "0.0166666666666667", "0.00833333333333333",
                              "0.00416666666666667"};

}  // namespace

// Every shipped chart, normal and hard, auto-steered at 1/30, 1/50, 1/60, 1/120 and 1/240 s steps on fresh
// data folders: the same judgements, score, perfect rate and diamonds at every step, and a clean run (every
// ring Perfect, every hold-line tick, no Miss, MissLine, WrongColor or ray hit). Under AddressSanitizer two
// charts at the two outer steps stand for the table (the whole table takes some twenty minutes there).
TEST(FairPlay, EveryShippedChartScoresAlikeAndCleanlyAtEveryFrameStep) {
    const bool subset = UnderSanitizer() && !std::getenv("RINGBEAT_FULL_TABLE");
    struct Chart {
        int song;
        bool hard;
    };
    std::vector<Chart> charts;
    for (int song : {1, 2, 3, 4, 5, 6, 7, 1001})
        for (bool hard : {false, true}) charts.push_back({song, hard});
    std::vector<std::string> steps(std::begin(kSteps), std::end(kSteps));
    if (subset) {
        charts = {{2, false}, {7, true}};
        steps = {kSteps[0], kSteps[4]};
    }
    std::vector<ProgramRun> runs;
    for (const Chart& c : charts)
        for (const std::string& step : steps) {
            ProgramRun r;
            r.args = {"--headless", "--song", std::to_string(c.song), "--fixed-step", step, "-q"};
            if (c.hard) r.args.push_back("--hard");
            runs.push_back(r);
        }
    testsupport::TempDir tmp;
    RunAll(runs, tmp.path(), Parallel());

    for (size_t c = 0; c < charts.size(); ++c) {
        const std::string chart = "song " + std::to_string(charts[c].song) + (charts[c].hard ? " hard" : " normal");
        const Outcome first = Read(runs[c * steps.size()].out);
        for (size_t s = 0; s < steps.size(); ++s) {
            const ProgramRun& run = runs[c * steps.size() + s];
            SCOPED_TRACE(chart + " at step " + steps[s]);
            ASSERT_EQ(run.code, 0) << run.out;
            const Outcome o = Read(run.out);
            EXPECT_TRUE(o.passed) << run.out;
            EXPECT_EQ(o.perfectRate, 100) << Describe(o);
            EXPECT_EQ(o.bonus, o.diamonds) << "the full accuracy bonus";
            for (const char* bad : {"Miss", "MissLine", "Normal", "WrongColor", "SingleRay", "FourRay"})
                EXPECT_EQ(o.judgements.count(bad), 0u) << bad << ": " << Describe(o);
            EXPECT_GT(o.judgements.count("PerfectLine") ? o.judgements.at("PerfectLine") : 0, 0);
            EXPECT_EQ(o, first) << "differs from the step " << steps[0] << " run:\n  " << Describe(first) << "\n  "
                                << Describe(o);
        }
    }
}

// Runs recorded in one process replay in another: auto-steered and player-steered, each at two steps, with
// every judgement and the score matched; the replay leaves the data folder it was given as it was.
TEST(FairPlay, RecordedRunsReplayExactlyInAnotherProcessAndWriteNothing) {
    testsupport::TempDir tmp;
    const std::string data = tmp.path() + "/player";
    fs::create_directories(data);
    struct Case {
        bool autoSteer;
        std::string step;
        std::string frames;  // 30 s of song: the first black-hole section of song 2 included
    } cases[] = {
        {true, kSteps[2], "1800"}, {true, kSteps[3], "3600"}, {false, kSteps[2], "1800"}, {false, kSteps[3], "3600"}};
    std::vector<ProgramRun> record;
    for (const Case& c : cases) {
        const std::string path = tmp.path() + "/" + (c.autoSteer ? "auto-" : "player-") + c.step + ".jsonl";
        record.push_back({{"--headless", "--song", "2", c.autoSteer ? "--auto" : "--no-auto", "--fixed-step", c.step,
                           "--frames", c.frames, "--record", path, "-q"}});
    }
    RunAll(record, tmp.path(), Parallel());
    std::vector<ProgramRun> replay;
    for (const ProgramRun& r : record) {
        ASSERT_NE(r.out.find("judgements: "), std::string::npos) << r.out;
        replay.push_back({{"--headless", "--replay", r.args[9], "--data-dir", data, "-q"}});
    }
    // The player's folder after a run of its own: the replays must leave it as it is.
    std::vector<ProgramRun> own{{{"--headless", "--song", "7", "--frames", "600", "--data-dir", data, "-q"}}};
    RunAll(own, tmp.path(), 1);
    std::map<std::string, std::vector<unsigned char>> before;
    for (const auto& e : fs::recursive_directory_iterator(data))
        if (e.is_regular_file()) before[e.path().string()] = testsupport::ReadBytes(e.path().string());
    ASSERT_FALSE(before.empty());

    RunAll(replay, tmp.path(), Parallel());
    for (size_t i = 0; i < replay.size(); ++i) {
        SCOPED_TRACE(replay[i].args[2]);
        EXPECT_NE(replay[i].out.find("replay: every judgement and the score match the record"), std::string::npos)
            << replay[i].out;
        EXPECT_EQ(Read(replay[i].out), Read(record[i].out));
        EXPECT_NE(replay[i].code, 5) << "exit 5 is a replay that differs";
    }
    std::map<std::string, std::vector<unsigned char>> after;
    for (const auto& e : fs::recursive_directory_iterator(data))
        if (e.is_regular_file()) after[e.path().string()] = testsupport::ReadBytes(e.path().string());
    EXPECT_TRUE(before == after) << "a replay wrote to the player's data folder";
}

// A record that cannot be replayed exits 65 with the reason, before any data folder is made; a song id the
// catalogue hides or lacks exits 64 in a player's words; --list-songs prints the playable songs.
TEST(FairPlay, BadRecordsAndSongIdsAreRefusedAndTheSongsCanBeListed) {
    testsupport::TempDir tmp;
    auto write = [&](const std::string& name, const std::string& text) {
        const std::string path = tmp.path() + "/" + name;
        testsupport::WriteText(path, text);
        return path;
    };
    const std::string header =
        R"({"ringbeat_record":2,"song":2,"chart":"c","chart_sha1":"0000000000000000000000000000000000000000","mode":0,"seed":1,"start_utc_ticks":INT64,"fixed_step":0.016,"settings":{"auto_steer":true,"sensitivity":1.5,"latency_ms":-90,"game_change_time":0.03,"speed_rate":1,"perfect_areas":[40,30,20],"special_blockers":false,"blockers":false,"story_seen":false,"max_hp":100}})";
    auto withTicks = [&](const std::string& ticks) {
        return std::regex_replace(header, std::regex("INT64"), ticks) + "\n{\"score\":0}\n";
    };
    std::vector<ProgramRun> runs{
        {{"--headless", "--replay", write("old.jsonl", "{\"ringbeat_record\":1}\n"), "-q"}},
        {{"--headless", "--replay", write("overflow.jsonl", withTicks("9223372036854775807")), "-q"}},
        {{"--headless", "--replay", write("float.jsonl", withTicks("92233720368572036854775807")), "-q"}},
        {{"--headless", "--replay", write("hidden.jsonl", std::regex_replace(withTicks("0"), std::regex("\"song\":2"), "\"song\":9999")), "-q"}},
        {{"--headless", "--replay", "/dev/zero", "-q"}},
        {{"--headless", "--song", "9999", "-q"}},
        {{"--headless", "--song", "99", "-q"}},
        {{"--list-songs", "--data-dir", tmp.path() + "/list"}},
    };
    fs::create_directories(tmp.path() + "/list");
    RunAll(runs, tmp.path(), Parallel());
    const struct {
        int code;
        const char* says;
    } expected[] = {
        {65, "this record is of format 1, written by an older build"},
        {65, "\"start_utc_ticks\" is 9223372036854775807"},
        {65, "\"start_utc_ticks\" is out of range"},
        {65, "song 9999 (\"More songs soon\") is not a song you can play"},
        {65, "not a regular file"},
        {64, "song 9999 (\"More songs soon\") is not a song you can play; ringbeat --list-songs shows the songs"},
        {64, "there is no song 99; ringbeat --list-songs shows the songs"},
        {0, "Tin Rocket"},
    };
    for (size_t i = 0; i < runs.size(); ++i) {
        EXPECT_EQ(runs[i].code, expected[i].code) << runs[i].out;
        EXPECT_NE(runs[i].out.find(expected[i].says), std::string::npos) << runs[i].out;
    }
    for (size_t i = 0; i < 7; ++i)
        EXPECT_EQ(runs[i].out.find("fresh data folder"), std::string::npos) << "refused before a folder is made";
    EXPECT_EQ(std::count_if(fs::directory_iterator(tmp.path()), fs::directory_iterator(),
                            [](const fs::directory_entry& e) { return e.is_directory(); }),
              1)
        << "the list's own folder only";
    // Every playable song once, the hidden row not, each with its lock state.
    const std::string& list = runs.back().out;
    for (const char* song : {"Night Ferry", "Tin Rocket", "Afterburner Lane", "Blue Hour Shuffle", "Switchback",
                             "Copper Wire", "Paper Lanterns", "Glass Orchard"})
        EXPECT_NE(list.find(song), std::string::npos) << song << "\n" << list;
    EXPECT_EQ(list.find("More songs soon"), std::string::npos) << list;
    EXPECT_NE(list.find("locked"), std::string::npos);
    EXPECT_NE(list.find("open"), std::string::npos);
}

// A run that cannot do what it was asked never reports success: a record that cannot be written is refused
// before anything is played or made, and a file handed over that the game cannot take, or that makes no chart,
// ends the headless run with the reason, exit 65.
TEST(FairPlay, ARecordThatCannotBeWrittenOrAFileThatCannotBeImportedFailsWithItsReason) {
    testsupport::TempDir tmp;
    const std::string in = tmp.path() + "/In";
    fs::create_directories(in + "/folder.mp3");
    testsupport::WriteText(in + "/notes.txt", "not music\n");
    testsupport::WriteText(in + "/empty.mp3", "");
    testsupport::WriteText(in + "/text.mp3", std::string(4096, 'a'));
    ASSERT_TRUE(testsupport::WriteSoundFile(in + "/short.wav", testclips::BeatPattern(10, 22050, 0.9f, 0.03, 7, 0.35f, 8),
                                            1, 22050, SF_FORMAT_WAV | SF_FORMAT_PCM_16));
    ASSERT_TRUE(testsupport::WriteSoundFile(in + "/hum.wav", std::vector<float>(22050 * 40, 0.25f), 1, 22050,
                                            SF_FORMAT_WAV | SF_FORMAT_PCM_16));
    const struct {
        std::vector<std::string> args;
        int code;
        std::string says;
        bool played;  // the game was started before the failure showed
    } cases[] = {
        {{"--record", tmp.path() + "/missing/run.jsonl"}, 73,
         "cannot record: the folder " + tmp.path() + "/missing does not exist", false},
        {{"--record", in}, 73, "cannot record: " + in + " is a folder", false},
        {{"--record", in + "/notes.txt/run.jsonl"}, 73, "does not exist", false},
        {{"--import", in + "/notes.txt"}, 65, "is not a music file the game reads (.wav, .ogg, .mp3, .flac)", false},
        {{"--import", in + "/empty.mp3"}, 65, "empty.mp3 is empty", false},
        {{"--import", in + "/folder.mp3"}, 65, "folder.mp3 is a folder", false},
        {{"--import", in + "/gone.mp3"}, 65, "there is no file " + in + "/gone.mp3", false},
        {{"--import", in + "/text.mp3"}, 65, "text.mp3 is not a sound file the game reads", true},
        {{"--import", in + "/short.wav"}, 65, "the song is 10.0 s long; a chart needs at least 30 s", true},
        {{"--import", in + "/hum.wav"}, 65, "clear beats; a chart needs at least 20", true},
    };
    std::vector<ProgramRun> runs;
    for (const auto& c : cases) {
        std::vector<std::string> args{"--headless", "-q"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        runs.emplace_back(args);
    }
    RunAll(runs, tmp.path(), Parallel());
    for (size_t i = 0; i < runs.size(); ++i) {
        SCOPED_TRACE(cases[i].args.back());
        EXPECT_EQ(runs[i].code, cases[i].code) << runs[i].out;
        EXPECT_NE(runs[i].out.find(cases[i].says), std::string::npos) << runs[i].out;
        EXPECT_EQ(runs[i].out.find("fresh data folder") != std::string::npos, cases[i].played) << runs[i].out;
        if (cases[i].code == 65) {
            EXPECT_NE(runs[i].out.find("ringbeat: cannot import: "), std::string::npos) << runs[i].out;
        }
        EXPECT_EQ(runs[i].out.find("results: passed"), std::string::npos) << "no song was played: " << runs[i].out;
    }
    EXPECT_FALSE(fs::exists(tmp.path() + "/missing"));
}
