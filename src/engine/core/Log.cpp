/*
 * Turns each message into a single line free of control characters other than tabs, then hands it
 * to the installed sinks, or to stderr when there are none. The level helpers and the report of a
 * failed callback all end in Write, which passes the text through Terminal. Outside is the
 * stricter form, applied by callers to foreign text before it goes into a message; both rely on
 * Escape. Sinks, token counter and echo level sit in one process-wide state, used only under its
 * mutex.
 */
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
    // Recursive because Write calls the sinks with the lock held: a sink that logs or changes the
    // sinks re-enters on the same thread.
    std::recursive_mutex mutex;
    std::vector<SinkEntry> sinks;
    int nextToken = 1;
    LogLevel echoLevel = LogLevel::Info;
};
LogState& State() {
    // Built on first use, so code running during static initialization can already log.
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
    // No line, whatever it carries, reaches a terminal or a sink with a byte that could command the terminal.
    const std::string text = Terminal(message);
    if (s.sinks.empty() && level >= s.echoLevel) std::fprintf(stderr, "[%s] %s\n", LogLevelName(level), text.c_str());
    // Copy so a sink may add or remove sinks while being called.
    auto sinks = s.sinks;
    for (auto& entry : sinks) entry.sink(level, text);
}

namespace {
constexpr char kHex[] = "0123456789abcdef";

bool Continuation(std::string_view text, size_t at) {
    return at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80;
}

// The length of the well-formed UTF-8 sequence at `at` (shortest form, no surrogate, at most U+10FFFF), or 0.
size_t Utf8Length(std::string_view text, size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    // A missing second byte reads as 0, which is no continuation byte, so a sequence cut off by
    // the end of the text yields 0.
    const auto second = at + 1 < text.size() ? static_cast<unsigned char>(text[at + 1]) : 0;
    size_t length = 0;
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = (lead == 0xE0 && second < 0xA0) || (lead == 0xED && second > 0x9F) ? 0 : 3;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = (lead == 0xF0 && second < 0x90) || (lead == 0xF4 && second > 0x8F) ? 0 : 4;
    for (size_t i = 1; i < length; ++i)
        if (!Continuation(text, at + i)) return 0;
    return length;
}

// Appends `text` to `out` with what a terminal could act on escaped (see Log::Outside); `plain` leaves tabs and
// backslashes alone.
void Escape(std::string_view text, bool plain, std::string& out) {
    auto hex = [&out](unsigned char u) {
        out += "\\x";
        out += kHex[u >> 4];
        out += kHex[u & 15];
    };
    // The loop header does not advance i; each branch must step over exactly the bytes it handled.
    for (size_t i = 0; i < text.size();) {
        const char c = text[i];
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x80) {
            const size_t length = Utf8Length(text, i);
            if (length == 0) {
                hex(u);
                ++i;
            } else if (length == 2 && u == 0xC2 && static_cast<unsigned char>(text[i + 1]) <= 0x9F) {
                const auto code = static_cast<unsigned char>(text[i + 1]);
                out += "\\u00";
                out += kHex[code >> 4];
                out += kHex[code & 15];
                i += 2;
            } else {
                out.append(text.substr(i, length));
                i += length;
            }
            continue;
        }
        ++i;
        // Text already escaped by Outside passes here again inside a message; doubling its
        // backslashes would turn \n into \\n.
        if (plain && (c == '\t' || c == '\\')) {
            out += c;
        } else if (c == '\\') {
            out += "\\\\";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (u < 0x20 || u == 0x7F) {
            hex(u);
        } else {
            out += c;
        }
    }
}
}  // namespace

std::string Log::Outside(std::string_view text, size_t maxBytes) {
    std::string_view shown = text.substr(0, std::min(text.size(), maxBytes));
    // A cut never splits a character in two.
    if (shown.size() < text.size()) {
        // Starts at the first dropped byte and backs up to the lead byte of its character. With
        // "a€" (61 E2 82 AC) and maxBytes 2, start goes from 2 to 1, the sequence needs 3 bytes
        // but 1 is kept, so only "a" stays and the result is "a...(4 bytes)". Malformed bytes have
        // length 0 and are left for Escape.
        size_t start = shown.size();
        while (start > 0 && start + 4 > shown.size() && Continuation(text, start)) --start;
        if (start < shown.size() && Utf8Length(text, start) > shown.size() - start) shown = shown.substr(0, start);
    }
    std::string out;
    out.reserve(shown.size() + 16);
    Escape(shown, false, out);
    if (shown.size() < text.size()) out += "...(" + std::to_string(text.size()) + " bytes)";
    return out;
}

std::string Log::Terminal(std::string_view text) {
    bool clean = true;
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        // Bytes from 0x80 up also take the slow path, since only Escape tells valid UTF-8, which
        // it copies, from stray bytes.
        if ((u < 0x20 && c != '\t') || u >= 0x7F) {
            clean = false;
            break;
        }
    }
    if (clean) return std::string(text);
    std::string out;
    out.reserve(text.size() + 16);
    Escape(text, true, out);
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
        // Rethrowing is the way to reach the exception's type; a null pointer, or a type not
        // derived from std::exception, keeps the default reason.
        if (error) std::rethrow_exception(error);
    } catch (const std::exception& e) {
        reason = e.what();
    } catch (...) {
    }
    Log::Error(std::string(what) + " failed: " + reason);
}

}  // namespace engine
