/*
 * Checks which log methods write at which debug level and what text and engine level their lines
 * carry. The tests set the shared debug level, call the log methods, and read the captured lines
 * from the fixture's mLog.
 */
#include "core/log/GameLog.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Loop.h"
#include "support/TestSupport.h"

namespace {

using testsupport::EngineTest;

// One row for each log method. The level is the highest debug level at which the method still
// writes. Debug and Info share an engine level, so only the prefix tells their lines apart.
struct Kind {
    const char* name;
    int level;
    std::function<void(const std::string&)> write;
    const char* prefix;
    engine::LogLevel engineLevel;
};

const Kind kKinds[] = {
    {"Debug", 1, [](const std::string& t) { ::GameLog::Debug(t); }, "[DEBUG]--", engine::LogLevel::Info},
    {"Info", 2, [](const std::string& t) { ::GameLog::Info(t); }, "[INFO]--", engine::LogLevel::Info},
    {"Warn", 3, [](const std::string& t) { ::GameLog::Warn(t); }, "[WARN]--", engine::LogLevel::Warning},
    {"Error", 4, [](const std::string& t) { ::GameLog::Error(t); }, "[ERROR]--", engine::LogLevel::Error},
};

// Named after the class under test; the class itself is reached as ::GameLog.
class GameLog : public EngineTest {};

TEST_F(GameLog, LevelByKindMatrix) {
    // Level 0 lets all four kinds through, level 3 leaves Warn and Error, and 5 and 6 silence
    // everything, since Error's own level is 4.
    for (int level = 0; level <= 6; ++level) {
        ::GameLog::SetDebugLevel(static_cast<EDebugLevel>(level));
        for (const Kind& kind : kKinds) {
            // Emptied before each write so that the line count below belongs to this write alone.
            mLog.Clear();
            kind.write("hello {0}");
            bool expected = level <= kind.level;
            SCOPED_TRACE(std::string(kind.name) + " at level " + std::to_string(level));
            if (!expected) {
                EXPECT_TRUE(mLog.lines().empty());
                continue;
            }
            ASSERT_EQ(mLog.lines().size(), 1u);
            // The text variant writes its text as given, braces and all, right after the prefix.
            EXPECT_EQ(mLog.lines()[0].text, std::string(kind.prefix) + "hello {0}");
            EXPECT_EQ(mLog.lines()[0].level, kind.engineLevel);
        }
    }
}

TEST_F(GameLog, StartsAtZeroAndAnEngineResetRestoresIt) {
    EXPECT_EQ(static_cast<int>(::GameLog::DebugLevel()), 0);
    ::GameLog::SetDebugLevel(EDebugLevel::Error);
    engine::Engine::Reset();
    EXPECT_EQ(static_cast<int>(::GameLog::DebugLevel()), 0);
}

TEST_F(GameLog, FormatVariantsFillTheirArguments) {
    ::GameLog::SetDebugLevel(EDebugLevel::Debug);
    ::GameLog::Debug("{0}+{1}={2}", 1, 2, 3);
    ::GameLog::Info("song {0} at {1:F1}s", std::string("Intro"), 2.25f);
    ::GameLog::Warn("{0,4}|{1,-3}|", 7, "ab");
    ::GameLog::Error("flag {0}", true);
    ASSERT_EQ(mLog.lines().size(), 4u);
    EXPECT_EQ(mLog.lines()[0].text, "[DEBUG]--1+2=3");
    // 2.25 to one decimal gives 2.3, so an exact half is rounded away from zero.
    EXPECT_EQ(mLog.lines()[1].text, "[INFO]--song Intro at 2.3s");
    // Width 4 pads on the left and width -3 on the right.
    EXPECT_EQ(mLog.lines()[2].text, "[WARN]--   7|ab |");
    EXPECT_EQ(mLog.lines()[3].text, "[ERROR]--flag True");
}

// An argument whose text is expensive; counts how often it is asked for.
struct Costly {
    // Being a pointer, it lets copies of the argument share one counter and the const ToString
    // raise it.
    int* calls;
    std::string ToString() const {
        ++*calls;
        return "costly";
    }
};

TEST_F(GameLog, SilencedLinesDoNoFormattingWork) {
    int calls = 0;
    Costly arg{&calls};
    ::GameLog::SetDebugLevel(EDebugLevel::Warn);
    ::GameLog::Debug("{0}", arg);
    ::GameLog::Info("{0}", arg);
    // The level has to be tested before arguments are turned into text, or silenced calls would
    // still pay for ToString.
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(mLog.lines().empty());
    ::GameLog::Warn("{0}", arg);
    ::GameLog::Error("{0}", arg);
    // One conversion for each of the two lines written.
    EXPECT_EQ(calls, 2);
    ASSERT_EQ(mLog.lines().size(), 2u);
    EXPECT_EQ(mLog.lines()[0].text, "[WARN]--costly");
    EXPECT_EQ(mLog.lines()[0].level, engine::LogLevel::Warning);
    EXPECT_EQ(mLog.lines()[1].text, "[ERROR]--costly");
    EXPECT_EQ(mLog.lines()[1].level, engine::LogLevel::Error);
}

TEST_F(GameLog, ExceptionNeverWrites) {
    // At level 0 the four other kinds all write, so silence there can't come from the level.
    for (int level : {0, 1, 5}) {
        ::GameLog::SetDebugLevel(static_cast<EDebugLevel>(level));
        ::GameLog::Exception(std::runtime_error("boom"));
    }
    EXPECT_TRUE(mLog.lines().empty());
}

}  // namespace
