/*
 * Filters lines by one atomic level and passes the rest, with a prefix, to the engine's log. The
 * formatting templates in the header end in the plain text overloads here, which test the level
 * again.
 */
#include "core/log/GameLog.h"

#include <atomic>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Loop.h"

namespace {
// Relaxed access is enough for readers because the level guards no other data.
std::atomic<int> gLevel{0};
std::atomic<bool> gResetHooked{false};

void Write(engine::LogLevel level, const char* prefix, std::string_view text) {
    std::string line(prefix);
    line.append(text);
    engine::Log::Write(level, line);
}
}  // namespace

EDebugLevel GameLog::DebugLevel() { return static_cast<EDebugLevel>(gLevel.load(std::memory_order_relaxed)); }

// The exchange lets one thread alone register the hook, even when several set the level at once.
void GameLog::SetDebugLevel(EDebugLevel level) {
    // An engine reset (between tests) puts the level back to its start value.
    if (!gResetHooked.exchange(true)) engine::Engine::AddResetHook([] { gLevel.store(0); });
    gLevel.store(static_cast<int>(level), std::memory_order_relaxed);
}

bool GameLog::IsEnabled(EDebugLevel level) {
    // At level Warn (3), Info (2) is dropped and Error (4) is written.
    return gLevel.load(std::memory_order_relaxed) <= static_cast<int>(level);
}

void GameLog::Debug(std::string_view text) {
    if (IsEnabled(EDebugLevel::Debug)) Write(engine::LogLevel::Info, "[DEBUG]--", text);
}

void GameLog::Info(std::string_view text) {
    if (IsEnabled(EDebugLevel::Info)) Write(engine::LogLevel::Info, "[INFO]--", text);
}

void GameLog::Warn(std::string_view text) {
    if (IsEnabled(EDebugLevel::Warn)) Write(engine::LogLevel::Warning, "[WARN]--", text);
}

void GameLog::Error(std::string_view text) {
    if (IsEnabled(EDebugLevel::Error)) Write(engine::LogLevel::Error, "[ERROR]--", text);
}

void GameLog::Exception(const std::exception&) {}
