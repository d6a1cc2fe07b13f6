#pragma once
// The engine's log: every line has a level; sinks receive them (stderr by default, captured in tests).
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

const char* LogLevelName(LogLevel level);

class Log {
public:
    using Sink = std::function<void(LogLevel, const std::string&)>;

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    // Adds a sink and returns its token. While any sink is installed the default stderr sink is silent.
    static int AddSink(Sink sink);
    static void RemoveSink(int token);
    // Lines below this level are dropped by the default stderr sink (sinks still get everything).
    static void SetEchoLevel(LogLevel level);
};

}  // namespace engine
