#pragma once
// Shared test helpers: a fresh engine with a fixed step and its own data folder, and log capture.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Log.h"

namespace testsupport {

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
    void Clear() { mLines.clear(); }

private:
    int mToken;
    std::vector<LogLine> mLines;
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
    void Frames(int n);
    TempDir mData;
    LogCapture mLog;
};

}  // namespace testsupport
