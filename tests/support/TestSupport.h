#pragma once
// Shared test helpers: a fresh engine with a fixed step and its own data folder, and log capture.
#include <gtest/gtest.h>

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
