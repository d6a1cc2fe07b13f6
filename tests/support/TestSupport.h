#pragma once
// Shared test helpers: a fresh engine with a fixed step and its own data folder (and, for tests that ship
// their own assets, an assets folder), waits with a real-time deadline, log capture, whole-file reads and
// writes, scoped environment variables.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace testsupport {

// Whole files, read as they are (empty when missing) and written anew (folders made as needed).
inline std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
inline void WriteText(const std::string& path, const std::string& text) {
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}
inline std::vector<unsigned char> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
inline void WriteBytes(const std::string& path, const std::vector<unsigned char>& bytes) {
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

struct LogLine {
    engine::LogLevel level;
    std::string text;
};

// Captures every engine log line while alive.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    const std::vector<LogLine>& lines() const { return mLines; }
    bool Contains(const std::string& fragment) const;
    bool Contains(engine::LogLevel level, const std::string& fragment) const;
    int Count(const std::string& fragment) const;
    // The texts of the lines logged at `level`, in order.
    std::vector<std::string> Lines(engine::LogLevel level) const;
    void Clear() { mLines.clear(); }

private:
    int mToken;
    std::vector<LogLine> mLines;
};

// Sets (or, for a null value, removes) an environment variable while alive, then puts the old value back.
// A change of TZ also resets the C library's time zone.
class ScopedEnv {
public:
    ScopedEnv(std::string name, const char* value);
    ~ScopedEnv();
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    void Apply(const char* value) const;
    std::string mName;
    bool mHad = false;
    std::string mOld;
};

// A temporary folder removed at destruction.
class TempDir {
public:
    TempDir();
    ~TempDir();
    const std::string& path() const { return mPath; }

private:
    std::string mPath;
};

// Crash harness: runs `body` in a forked child, which calls `ready()` once its first write is on disk and then
// goes on writing. The parent waits for that, lets it run `killAfterMs` more, SIGKILLs it and reaps it.
// Returns false when the child could not be started or never got ready.
bool RunChildAndKill(const std::function<void(const std::function<void()>& ready)>& body, int killAfterMs);

// Resets the engine, uses a 1/60 s fixed step and points the data folder at a fresh temporary folder.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Runs `n` frames; before each, waits for the background jobs of the worker queue (WorkerQueue.h) to finish.
    void Frames(int n);
    // Runs frames until `done` holds or `seconds` of real time pass, pausing `pause` after each frame that
    // did not finish it so other threads (sockets, decoders, analysis) get on. Returns whether `done` holds.
    bool FramesUntil(const std::function<bool()>& done, double seconds = 10,
                     std::chrono::microseconds pause = std::chrono::microseconds(300));
    // Polls the web module in real time, without running a frame, until `done` holds or `seconds` pass.
    bool PollUntil(const std::function<bool()>& done, double seconds = 10,
                   std::chrono::microseconds pause = std::chrono::microseconds(300));
    // A new launch of the game on the same data folder: a fresh engine, the fixed step, the stored preferences
    // read back (what was not saved is gone).
    void Relaunch();
    TempDir mData;
    LogCapture mLog;
};

// An engine test whose shipped assets are a fresh folder of its own (files under its Resources/). The data
// path goes back to the game's own at the end of each test, also when the test failed half-way.
class AssetsFolderTest : public EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // Back to the game's own shipped content.
    void UseShippedAssets();
    // The path of Resources/<relative> in the folder, its parent folders made.
    std::string ResourcePath(const std::string& relative) const;
    // Writes Resources/<relative> and lets Resources see it.
    void Write(const std::string& relative, const std::string& content);
    TempDir mAssets;
};

}  // namespace testsupport
