#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <mutex>
#include <vector>

#include "engine/core/Guard.h"

namespace engine {
namespace {
struct SinkEntry {
    int token;
    Log::Sink sink;
};
struct LogState {
    std::recursive_mutex mutex;
    std::vector<SinkEntry> sinks;
    int nextToken = 1;
    LogLevel echoLevel = LogLevel::Info;
};
LogState& State() {
    static LogState state;
    return state;
}
}  // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

void Log::Write(LogLevel level, std::string_view message) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    std::string text(message);
    if (s.sinks.empty() && level >= s.echoLevel) std::fprintf(stderr, "[%s] %s\n", LogLevelName(level), text.c_str());
    // Copy so a sink may add or remove sinks while being called.
    auto sinks = s.sinks;
    for (auto& entry : sinks) entry.sink(level, text);
}

std::string Log::Outside(std::string_view text, size_t maxBytes) {
    static constexpr char kHex[] = "0123456789abcdef";
    const std::string_view shown = text.substr(0, std::min(text.size(), maxBytes));
    std::string out;
    out.reserve(shown.size() + 16);
    for (char c : shown) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '\\') {
            out += "\\\\";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (u < 0x20 || u == 0x7F) {
            out += "\\x";
            out += kHex[u >> 4];
            out += kHex[u & 15];
        } else {
            out += c;
        }
    }
    if (shown.size() < text.size()) out += "...(" + std::to_string(text.size()) + " bytes)";
    return out;
}

int Log::AddSink(Sink sink) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    int token = s.nextToken++;
    s.sinks.push_back({token, std::move(sink)});
    return token;
}

void Log::RemoveSink(int token) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    std::erase_if(s.sinks, [token](const SinkEntry& e) { return e.token == token; });
}

void Log::SetEchoLevel(LogLevel level) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.echoLevel = level;
}

void LogCallbackFailure(std::string_view what, const std::exception_ptr& error) {
    std::string reason = "an unknown exception";
    try {
        if (error) std::rethrow_exception(error);
    } catch (const std::exception& e) {
        reason = e.what();
    } catch (...) {
    }
    Log::Error(std::string(what) + " failed: " + reason);
}

}  // namespace engine
