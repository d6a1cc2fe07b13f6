#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <chrono>

#include "engine/core/Application.h"
#include "engine/core/Loop.h"
#include "engine/core/Prefs.h"
#include "support/TestSupport.h"

using namespace engine;
namespace fs = std::filesystem;

using PlayerPrefsTest = testsupport::EngineTest;

TEST_F(PlayerPrefsTest, TypedValuesWithDefaultsAndKeyOperations) {
    EXPECT_EQ(PlayerPrefs::GetInt("missing", 5), 5);
    PlayerPrefs::SetInt("i", 42);
    PlayerPrefs::SetFloat("f", 0.1f);
    PlayerPrefs::SetString("s", "héllo\n\"x\"");
    EXPECT_EQ(PlayerPrefs::GetInt("i"), 42);
    EXPECT_EQ(PlayerPrefs::GetFloat("f"), 0.1f);
    EXPECT_EQ(PlayerPrefs::GetString("s"), "héllo\n\"x\"");
    // A value stored as another type reads as the default.
    EXPECT_EQ(PlayerPrefs::GetInt("f", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetFloat("i", 2.5f), 2.5f);
    EXPECT_EQ(PlayerPrefs::GetString("i", "d"), "d");
    EXPECT_TRUE(PlayerPrefs::HasKey("i"));
    PlayerPrefs::DeleteKey("i");
    EXPECT_FALSE(PlayerPrefs::HasKey("i"));
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("s"));
}

TEST_F(PlayerPrefsTest, ChangesReachDiskAtEndOfFrameAndSurviveReload) {
    PlayerPrefs::SetInt("score", 7);
    PlayerPrefs::SetFloat("rate", 1.0f / 3.0f);
    EXPECT_FALSE(fs::exists(PlayerPrefs::FilePath()));
    Frames(1);
    // The frame only hands a snapshot over; the writer thread puts it on disk without anyone calling Save.
    EXPECT_FALSE(PlayerPrefs::dirty());
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!fs::exists(PlayerPrefs::FilePath()) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_TRUE(fs::exists(PlayerPrefs::FilePath()));
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("score"), 7);
    EXPECT_EQ(PlayerPrefs::GetFloat("rate"), 1.0f / 3.0f);  // floats round-trip exactly
    EXPECT_EQ(fs::path(PlayerPrefs::FilePath()).parent_path(), fs::path(mData.path()));

    // A change made after the last frame is on disk once shutdown returns.
    PlayerPrefs::SetInt("late", 3);
    Engine::Shutdown();
    EXPECT_NE(testsupport::ReadText(PlayerPrefs::FilePath()).find("\"late\""), std::string::npos);
    // A game shutdown hook that still changes a preference is saved too: the engine's save comes after it.
    Engine::AddShutdownHook([] { if (PlayerPrefs::HasKey("late")) PlayerPrefs::SetInt("from hook", 1); });
    Engine::Shutdown();
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("from hook"), 1);
}

TEST_F(PlayerPrefsTest, CorruptOrTruncatedStoreIsMovedAsideNotWiped) {
    PlayerPrefs::SetString("name", "player");
    PlayerPrefs::Save();
    std::string path = PlayerPrefs::FilePath();
    std::string good;
    {
        std::ifstream in(path);
        good.assign(std::istreambuf_iterator<char>(in), {});
    }
    // Broken text, and valid JSON of the wrong shape (a wrong-typed field must not throw out of the load).
    const std::string damaged[] = {good.substr(0, good.size() / 2),
                                   "not json at all",
                                   "{\"values\":{}}",
                                   "{\"format\": 1, \"values\": {}}",
                                   "{\"format\": \"ringbeat-prefs\", \"values\": [1, 2]}",
                                   "{\"format\": \"ringbeat-prefs\", \"values\": 7}",
                                   "[\"ringbeat-prefs\"]",
                                   "\"ringbeat-prefs\"",
                                   R"({"format":"ringbeat-prefs","format":{"runs":1},"values":{}})",
                                   R"({"format":"ringbeat-prefs","values":["i",1]})"};
    for (const auto& text : damaged) {
        {
            std::ofstream out(path, std::ios::trunc);
            out << text;
        }
        mLog.Clear();
        PlayerPrefs::Reload();
        EXPECT_FALSE(PlayerPrefs::HasKey("name"));
        EXPECT_TRUE(mLog.Contains(LogLevel::Error, "moved it to")) << text;
        bool kept = false;
        for (auto& e : fs::directory_iterator(mData.path())) {
            if (e.path().filename().string().find("prefs.json.corrupt-") == 0) {
                std::ifstream in(e.path());
                std::string content((std::istreambuf_iterator<char>(in)), {});
                if (content == text) kept = true;
                fs::remove(e.path());
            }
        }
        EXPECT_TRUE(kept) << "the damaged store was not kept aside";
    }
}

// Entries are read with type checks only: one that does not fit its type is dropped with a warning, the rest
// of the store is kept and nothing is moved aside.
TEST_F(PlayerPrefsTest, EntriesOutOfRangeOrMalformedAreDroppedWithAWarning) {
    testsupport::WriteText(PlayerPrefs::FilePath(), R"({"format": "ringbeat-prefs", "version": 1, "values": {
        "huge float": ["f", 1e39], "tiny float": ["f", -1e39], "big int": ["i", 3000000000],
        "low int": ["i", -2147483649], "unsigned int": ["i", 18446744073709551615], "int as float": ["i", 1.5],
        "float as text": ["f", "1"], "text as number": ["s", 5], "odd type": ["q", 1], "no pair": 5,
        "max int": ["i", 2147483647], "min int": ["i", -2147483648], "float": ["f", 3.4e38],
        "float from int": ["f", 2], "text": ["s", "kept"]}})");
    PlayerPrefs::Reload();
    for (const char* dropped : {"huge float", "tiny float", "big int", "low int", "unsigned int", "int as float",
                                "float as text", "text as number", "odd type", "no pair"}) {
        EXPECT_FALSE(PlayerPrefs::HasKey(dropped)) << dropped;
        EXPECT_TRUE(mLog.Contains(LogLevel::Warning, std::string("dropped the entry \"") + dropped + "\""))
            << dropped;
    }
    EXPECT_EQ(PlayerPrefs::GetInt("max int"), 2147483647);
    EXPECT_EQ(PlayerPrefs::GetInt("min int"), -2147483647 - 1);
    EXPECT_EQ(PlayerPrefs::GetFloat("float"), 3.4e38f);
    EXPECT_EQ(PlayerPrefs::GetFloat("float from int"), 2.0f);
    EXPECT_EQ(PlayerPrefs::GetString("text"), "kept");
    EXPECT_FALSE(mLog.Contains(LogLevel::Error, "unreadable"));
}

// A child process saves in a tight loop and is killed at a random moment; the store it leaves must
// always parse and hold one consistent save.
TEST_F(PlayerPrefsTest, KilledWhileSavingLeavesAValidStore) {
    for (int round = 0; round < 6; ++round) {
        bool ran = testsupport::RunChildAndKill(
            [](const std::function<void()>& ready) {
                for (int i = 0;; ++i) {
                    PlayerPrefs::SetInt("counter", i);
                    const auto fill = static_cast<char>('a' + i % 26);
                    PlayerPrefs::SetString("mirror", std::string(2000 + (i % 50), fill) + std::to_string(i));
                    PlayerPrefs::Save();
                    ready();  // the first store is on disk; from here on the child may die at any moment
                }
            },
            3 + round * 7);
        ASSERT_TRUE(ran);

        mLog.Clear();
        PlayerPrefs::Reload();
        EXPECT_FALSE(mLog.Contains(LogLevel::Error, "unreadable")) << "round " << round;
        ASSERT_TRUE(PlayerPrefs::HasKey("counter")) << "round " << round;
        int i = PlayerPrefs::GetInt("counter");
        EXPECT_EQ(PlayerPrefs::GetString("mirror"),
                  std::string(2000 + (i % 50), static_cast<char>('a' + i % 26)) + std::to_string(i));
    }
}

TEST_F(PlayerPrefsTest, StoredIntegersOutsideAnIntAreATypeMismatch) {
    struct Row {
        const char* stored;
        bool taken;
        int value;
    };
    const Row rows[] = {
        {"2147483647", true, 2147483647},   {"-2147483648", true, -2147483648},
        {"2147483648", false, 0},           {"-2147483649", false, 0},
        {"4294967297", false, 0},           {"18446744073709551615", false, 0},
    };
    for (const Row& row : rows) {
        {
            std::ofstream out(PlayerPrefs::FilePath(), std::ios::trunc);
            out << R"({"format":"ringbeat-prefs","version":1,"values":{"runs":["i",)" << row.stored
                << R"(],"name":["s","kept"]}})";
        }
        mLog.Clear();
        PlayerPrefs::Reload();
        EXPECT_EQ(PlayerPrefs::GetInt("runs", 7), row.taken ? row.value : 7) << row.stored;
        EXPECT_EQ(PlayerPrefs::HasKey("runs"), row.taken) << row.stored;
        EXPECT_EQ(mLog.Contains(LogLevel::Warning, "out of range for an int"), !row.taken) << row.stored;
        // The rest of the store is read as it is; nothing is moved aside.
        EXPECT_EQ(PlayerPrefs::GetString("name"), "kept") << row.stored;
        EXPECT_FALSE(mLog.Contains("moved it to")) << row.stored;
    }
}

TEST_F(PlayerPrefsTest, SaveReportsAStoreThatCouldNotBeWritten) {
    PlayerPrefs::SetInt("runs", 1);
    EXPECT_TRUE(PlayerPrefs::Save());
    // A file stands where the data folder should be: nothing can be written under it.
    { std::ofstream(mData.path() + "/blocked") << "x"; }
    Application::SetPersistentDataPath(mData.path() + "/blocked/data");
    PlayerPrefs::SetInt("runs", 2);
    EXPECT_FALSE(PlayerPrefs::Save());
    EXPECT_TRUE(PlayerPrefs::dirty());
    Application::SetPersistentDataPath(mData.path());
}

TEST_F(PlayerPrefsTest, APlantedLinkIsNotWrittenThroughAndFailsNoSave) {
    const std::string outside = mData.path() + "/../outside-" + std::to_string(::getpid()) + ".txt";
    { std::ofstream(outside) << "untouched"; }
    const std::string tmp = PlayerPrefs::FilePath() + ".tmp";
    fs::create_symlink(outside, tmp);
    PlayerPrefs::SetInt("runs", 3);
    // The stale name is removed before the temp file is made afresh: this save and the later ones land.
    EXPECT_TRUE(PlayerPrefs::Save());
    EXPECT_TRUE(mLog.Contains(LogLevel::Warning, "removed a link planted at"));
    EXPECT_FALSE(fs::exists(fs::symlink_status(tmp)));
    PlayerPrefs::SetInt("runs", 4);
    EXPECT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("runs"), 4);
    std::ifstream in(outside);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "untouched");
    fs::remove(outside);
}

// Each save keeps the store it replaces as the backup; a newest store with a damaged byte anywhere in it is
// moved aside and the backup read instead, losing only the last save, and the player is told once.
TEST_F(PlayerPrefsTest, AFlippedByteInTheNewestStoreFallsBackToTheBackup) {
    PlayerPrefs::SetInt("runs", 1);
    PlayerPrefs::SetFloat("volume", 0.1f);
    PlayerPrefs::SetString("name", "Zoë, \"the\" player");
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::SetInt("runs", 2);
    ASSERT_TRUE(PlayerPrefs::Save());
    const std::string path = PlayerPrefs::FilePath();
    const std::string newest = testsupport::ReadText(path);
    const std::string backup = testsupport::ReadText(PlayerPrefs::BackupPath());
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("runs"), 2);
    EXPECT_EQ(PlayerPrefs::TakeNotice(), "") << "a store written and read back is whole";

    // One flipped bit in a value, in a key, in the structure: each is caught, none reads as a wrong value.
    const size_t at[] = {newest.find('2', newest.find("\"runs\"")), newest.find("runs") + 1,
                         newest.find("volume") + 2, newest.find('{'), newest.find("player") + 1};
    for (size_t pos : at) {
        SCOPED_TRACE(pos);
        ASSERT_NE(pos, std::string::npos);
        std::string damaged = newest;
        damaged[pos] = static_cast<char>(damaged[pos] ^ 0x01);
        testsupport::WriteText(path, damaged);
        testsupport::WriteText(PlayerPrefs::BackupPath(), backup);
        mLog.Clear();
        PlayerPrefs::Reload();
        EXPECT_EQ(PlayerPrefs::GetInt("runs"), 1);
        EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.1f);
        EXPECT_EQ(PlayerPrefs::GetString("name"), "Zoë, \"the\" player");
        EXPECT_TRUE(mLog.Contains(LogLevel::Error, "restored the previous save"));
        EXPECT_EQ(PlayerPrefs::TakeNotice(), "The saved progress was damaged; the previous save was restored.");
        EXPECT_EQ(PlayerPrefs::TakeNotice(), "") << "told once";
        // The restored store is written back as the newest at the end of the frame.
        Loop::Step();
        EXPECT_TRUE(PlayerPrefs::Save());
        PlayerPrefs::Reload();
        EXPECT_EQ(PlayerPrefs::GetInt("runs"), 1);
        EXPECT_EQ(PlayerPrefs::TakeNotice(), "");
        for (auto& e : fs::directory_iterator(mData.path()))
            if (e.path().filename().string().starts_with("prefs.json.corrupt-")) fs::remove(e.path());
    }

    // Both generations damaged: started empty, the player told that too.
    testsupport::WriteText(path, "{");
    testsupport::WriteText(PlayerPrefs::BackupPath(), "[");
    PlayerPrefs::Reload();
    EXPECT_FALSE(PlayerPrefs::HasKey("runs"));
    EXPECT_NE(PlayerPrefs::TakeNotice().find("starts afresh"), std::string::npos);
}
