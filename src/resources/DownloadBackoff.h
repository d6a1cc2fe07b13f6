#pragma once
// How long the hot-update driver leaves a file alone after its download failed, so that a file the server lists
// but never delivers is not fetched on every boot forever. The first failure waits kFirstWaitSeconds, each
// further one doubles the wait up to kLongestWaitSeconds; a success forgets the file. Kept in the cache folder
// ("vercache.retry.txt", one "location|failures|next try in Unix seconds" line per file). A next try further
// ahead than the longest wait (the clock was set back) counts as due.
#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace Pelkan {

class DownloadBackoff {
public:
    static constexpr int64_t kFirstWaitSeconds = 10 * 60;
    static constexpr int64_t kLongestWaitSeconds = 7 * 24 * 3600;

    explicit DownloadBackoff(std::string path) : mPath(std::move(path)) {}
    // The file in the cache folder `cacheFolder`.
    static std::string PathIn(const std::string& cacheFolder) { return cacheFolder + "/vercache.retry.txt"; }
    // The wall clock in Unix seconds (engine::DateTime's, which tests may set).
    static int64_t Now();

    // Reads the stored file; a missing one is empty, lines that do not read are skipped.
    void Load();
    // Writes it when anything changed since the load; false when the write failed (logged).
    bool Save();

    bool Waiting(const std::string& location, int64_t now) const;
    void Failed(const std::string& location, int64_t now);
    void Succeeded(const std::string& location);
    // Forgets every file `keep` does not accept (it is no longer to be fetched).
    void Retain(const std::function<bool(const std::string&)>& keep);
    int failures(const std::string& location) const;
    size_t size() const { return mEntries.size(); }

private:
    struct Entry {
        int failures = 0;
        int64_t nextTry = 0;
    };
    std::string mPath;
    std::map<std::string, Entry> mEntries;
    bool mChanged = false;
};

}  // namespace Pelkan
