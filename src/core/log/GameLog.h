#pragma once
// The game's levelled log. One process-wide level decides which lines reach the engine's log:
// a line of level L is written when DebugLevel() <= L. Level 0 (the start value) lets everything through.
//
//   GameLog::Info("loaded {0} rows from {1}", count, name);   // "[INFO]--loaded 12 rows from SongData"
//
// The format variants use TextFormat's composite format and test the level first, so a silenced line costs
// no formatting. Safe to call from any thread.
#include <exception>
#include <string_view>

#include "core/log/TextFormat.h"

enum class EDebugLevel : int {
    Debug = 1,
    Info = 2,
    Warn = 3,
    Error = 4,
    Exception = 5,
};

class GameLog {
public:
    static EDebugLevel DebugLevel();
    static void SetDebugLevel(EDebugLevel level);
    // Whether a line of this level would be written now.
    static bool IsEnabled(EDebugLevel level);

    static void Debug(std::string_view text);
    static void Info(std::string_view text);
    static void Warn(std::string_view text);
    static void Error(std::string_view text);

    template <typename... Args>
    static void Debug(std::string_view format, const Args&... args) {
        if (IsEnabled(EDebugLevel::Debug)) Debug(std::string_view(TextFormat::Format(format, args...)));
    }
    template <typename... Args>
    static void Info(std::string_view format, const Args&... args) {
        if (IsEnabled(EDebugLevel::Info)) Info(std::string_view(TextFormat::Format(format, args...)));
    }
    template <typename... Args>
    static void Warn(std::string_view format, const Args&... args) {
        if (IsEnabled(EDebugLevel::Warn)) Warn(std::string_view(TextFormat::Format(format, args...)));
    }
    template <typename... Args>
    static void Error(std::string_view format, const Args&... args) {
        if (IsEnabled(EDebugLevel::Error)) Error(std::string_view(TextFormat::Format(format, args...)));
    }

    // Exceptions are not logged through here; the call does nothing.
    static void Exception(const std::exception& exception);
};
