#pragma once
// The engine's log: every line has a level; sinks receive them (stderr by default, captured in tests).
#include <cstddef>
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

    // Text from outside (a server's answer, a file or folder name, a table cell) made fit for a log line or the
    // console: bytes below 0x20, 0x7F and the backslash are escaped (as \n, \x1b, \\), the C1 controls
    // U+0080 to U+009F as \u0080 to \u009f, bytes that are no UTF-8 as \xHH, and it is cut after `maxBytes`
    // bytes, the cut said with the whole length. Nothing of it can move the terminal's cursor, start a terminal
    // command, break the line or fill the log.
    static constexpr size_t kOutsideBytes = 300;
    static std::string Outside(std::string_view text, size_t maxBytes = kOutsideBytes);
    // What every line gets before it reaches a sink: the same escaping, line breaks included (one message is one
    // line), but tabs and backslashes stay as they are and nothing is cut. A text that needs nothing is returned
    // unchanged.
    static std::string Terminal(std::string_view text);

    // Adds a sink and returns its token. While any sink is installed the default stderr sink is silent.
    static int AddSink(Sink sink);
    static void RemoveSink(int token);
    // Lines below this level are dropped by the default stderr sink (sinks still get everything).
    static void SetEchoLevel(LogLevel level);
};

}  // namespace engine
