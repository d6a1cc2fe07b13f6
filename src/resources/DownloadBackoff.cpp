/*
 * Keeps a map from file location to failure count and next try time, read from and written to a
 * small text file. Failed and Succeeded change the map, Waiting answers from it for a given time,
 * and Retain prunes it. Changes set a flag, and nothing reaches the disk until Save is called.
 */
#include "resources/DownloadBackoff.h"

#include <algorithm>
#include <cstdlib>

#include "core/FileUtility.h"
#include "core/log/GameLog.h"
#include "engine/core/DateTime.h"
#include "resources/VersionText.h"

namespace Pelkan {

namespace {
// A location the file can hold on one line of its own.
bool Storable(const std::string& location) {
    // A "|" or line break in the location would break the three-piece line that Load expects, so
    // Failed records nothing for such a name.
    return !location.empty() && location.find_first_of("|\r\n") == std::string::npos;
}
}  // namespace

int64_t DownloadBackoff::Now() { return engine::DateTime::UtcNow().ToUnixTimeSeconds(); }

void DownloadBackoff::Load() {
    mEntries.clear();
    mChanged = false;
    auto text = FileUtility::SafeReadAllText(mPath);
    if (!text) return;
    for (auto line : VersionText::Lines(*text)) {
        auto pieces = VersionText::Split(line, "|");
        int failures = 0;
        int64_t nextTry = 0;
        if (pieces.size() != 3 || !VersionText::ParseInt(pieces[1], failures) || failures < 1) continue;
        const std::string when(pieces[2]);
        char* end = nullptr;
        nextTry = std::strtoll(when.c_str(), &end, 10);
        // Rejects a time with trailing characters, such as "12x", where strtoll stops early.
        if (when.empty() || *end != '\0') continue;
        mEntries[std::string(pieces[0])] = {failures, nextTry};
    }
}

bool DownloadBackoff::Save() {
    if (!mChanged) return true;
    std::string text;
    for (const auto& [location, entry] : mEntries)
        text += location + "|" + std::to_string(entry.failures) + "|" + std::to_string(entry.nextTry) + "\n";
    if (!FileUtility::SafeWriteAllText(mPath, text)) {
        GameLog::Warn("(ResmgrNative) the retry times of failed downloads could not be written to " + mPath);
        return false;
    }
    // Cleared after a successful write, so a failed Save is tried again by the next call.
    mChanged = false;
    return true;
}

bool DownloadBackoff::Waiting(const std::string& location, int64_t now) const {
    auto it = mEntries.find(location);
    if (it == mEntries.end()) return false;
    const int64_t left = it->second.nextTry - now;
    // A next try equal to now gives 0 and is already due.
    return left > 0 && left <= kLongestWaitSeconds;
}

void DownloadBackoff::Failed(const std::string& location, int64_t now) {
    if (!Storable(location)) return;
    Entry& entry = mEntries[location];
    entry.failures = std::min(entry.failures + 1, 1000);
    int64_t wait = kFirstWaitSeconds;
    // The third failure doubles twice: 600, 1200, 2400 seconds. The tenth gives 307200; the
    // eleventh reaches 614400, which the line below cuts to 604800. Stopping at the limit also
    // keeps wait from overflowing at high counts.
    for (int i = 1; i < entry.failures && wait < kLongestWaitSeconds; ++i) wait *= 2;
    entry.nextTry = now + std::min(wait, kLongestWaitSeconds);
    mChanged = true;
}

void DownloadBackoff::Succeeded(const std::string& location) {
    if (mEntries.erase(location) > 0) mChanged = true;
}

void DownloadBackoff::Retain(const std::function<bool(const std::string&)>& keep) {
    const size_t before = mEntries.size();
    std::erase_if(mEntries, [&keep](const auto& entry) { return !keep(entry.first); });
    if (mEntries.size() != before) mChanged = true;
}

int DownloadBackoff::failures(const std::string& location) const {
    auto it = mEntries.find(location);
    return it == mEntries.end() ? 0 : it->second.failures;
}

}  // namespace Pelkan
