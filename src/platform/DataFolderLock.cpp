/*
 * Lets one process at a time use a data folder, by an flock on a file inside it. The constructor
 * first looks in a process-wide registry for a lock already held on the folder and shares it;
 * otherwise it opens and locks the file, and a failure is left in mMessage, with mBusy set when
 * another holder has it. The last object to let go closes the descriptor and drops the registry
 * entry. RemoveStaleTemps separately clears temporary files that carry another process's id.
 */
#include "platform/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>

#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace platform {

// One held lock, shared by the DataFolderLock objects of this process on the same folder; its
// destruction is the unlock.
struct DataFolderLock::Held {
    int fd = -1;
    std::string key;
    pid_t owner = 0;  // a forked child inherits the parent's table but not its lock
    ~Held() {
        if (fd >= 0) ::close(fd);  // closing the last descriptor releases the flock
    }
};

namespace {

std::mutex& RegistryMutex() {
    static std::mutex m;
    return m;
}
// The locks this process holds, by folder.
std::map<std::string, std::weak_ptr<DataFolderLock::Held>>& Registry() {
    // Weak pointers, so the registry itself never keeps a folder locked.
    static std::map<std::string, std::weak_ptr<DataFolderLock::Held>> held;
    return held;
}

// Resolves links and relative parts so that different spellings of a folder meet in one entry; the
// weak form also accepts a folder that does not exist yet. On an error the key is only tidied as
// text.
std::string KeyOf(const std::string& folder) {
    std::error_code ec;
    fs::path canonical = fs::weakly_canonical(fs::absolute(folder, ec), ec);
    return ec ? fs::path(folder).lexically_normal().string() : canonical.string();
}

// The process id the holder wrote into the lock file; 0 when there is none to read.
long ReadHolder(int fd) {
    char text[32] = {};
    const ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
    if (n <= 0) return 0;
    long pid = 0;
    // Parsing stops at the newline: "4321\n" gives 4321. Text that is no number leaves pid at 0.
    std::from_chars(text, text + n, pid);
    return pid > 0 ? pid : 0;
}

void WriteHolder(int fd) {
    const std::string text = std::to_string(::getpid()) + "\n";
    // Emptied first, because writing "99\n" over "12345\n" would leave "99\n45\n". A failure only
    // warns: the flock is what excludes others, and the id merely serves their message.
    if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, text.data(), text.size(), 0) != static_cast<ssize_t>(text.size()))
        engine::Log::Warning("DataFolderLock: cannot note this process in the lock file: " +
                             std::string(std::strerror(errno)));
}

// "<name>.tmp-<pid>-<n>" with both numbers decimal; the pid in `pid`.
bool IsWriterTemp(const std::string& name, long& pid) {
    const size_t at = name.rfind(".tmp-");
    if (at == std::string::npos || at == 0) return false;
    // 5 is the length of ".tmp-". "a.json.tmp-812-3" gives pid 812 and passes; "a.json.tmp-812"
    // has no second number and fails.
    const char* p = name.data() + at + 5;
    const char* end = name.data() + name.size();
    auto [afterPid, e1] = std::from_chars(p, end, pid);
    if (e1 != std::errc() || afterPid == p || afterPid == end || *afterPid != '-') return false;
    long counter = 0;
    auto [afterCounter, e2] = std::from_chars(afterPid + 1, end, counter);
    return e2 == std::errc() && afterCounter == end && afterCounter != afterPid + 1;
}

}  // namespace

DataFolderLock::DataFolderLock(const std::string& folder) {
    const std::string key = KeyOf(folder);
    std::lock_guard guard(RegistryMutex());
    // A second open and flock of the same file would conflict even within one process, so an
    // existing lock is shared instead. After a fork the owner differs, and the child goes on to
    // try for a lock of its own.
    if (auto it = Registry().find(key); it != Registry().end())
        if (auto shared = it->second.lock(); shared && shared->owner == ::getpid()) {
            mHeld = std::move(shared);
            return;
        }

    std::error_code ec;
    fs::create_directories(key, ec);
    const std::string path = (fs::path(key) / kFileName).string();
    // Never through a link planted in the folder.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        mMessage = "cannot open the lock file " + engine::Log::Outside(path) + " of the data folder: " +
                   std::strerror(errno);
        return;
    }
    int r;
    do r = ::flock(fd, LOCK_EX | LOCK_NB);
    while (r != 0 && errno == EINTR);
    if (r != 0) {
        // Saved at once, since the calls below may overwrite errno.
        const int error = errno;
        if (error == EWOULDBLOCK) {
            mBusy = true;
            const long holder = ReadHolder(fd);
            mMessage = "the data folder " + engine::Log::Outside(key) + " is in use by another ringbeat" +
                       (holder > 0 ? " (process " + std::to_string(holder) + ")" : std::string()) +
                       "; only one game may use a data folder at a time";
        } else {
            mMessage = "cannot lock the data folder " + engine::Log::Outside(key) + ": " + std::strerror(error);
        }
        ::close(fd);
        return;
    }
    // Written only once the lock is held, so a refused process cannot replace the holder's id.
    WriteHolder(fd);
    auto held = std::make_shared<Held>();
    held->fd = fd;
    held->key = key;
    held->owner = ::getpid();
    Registry()[key] = held;
    mHeld = std::move(held);
}

DataFolderLock::~DataFolderLock() {
    std::lock_guard guard(RegistryMutex());
    if (!mHeld) return;
    const std::string key = mHeld->key;
    // Released under the mutex: otherwise a constructor in another thread could find the entry
    // expired while the descriptor was still open, and take the folder for busy. The key is copied
    // first because this may destroy Held.
    mHeld.reset();
    if (auto it = Registry().find(key); it != Registry().end() && it->second.expired()) Registry().erase(it);
}

// Does not test whether the process named in a file still runs, so call it only while holding the
// folder's lock. Returns the number of files removed.
int DataFolderLock::RemoveStaleTemps(const std::string& folder) {
    constexpr int kMaxEntries = 200000;  // a bound on the walk, whatever the folder holds
    const long self = static_cast<long>(::getpid());
    int removed = 0;
    int seen = 0;
    std::error_code ec;
    fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec);
    for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (++seen > kMaxEntries) break;
        std::error_code statError;
        // Looks at a link itself, not its target.
        const fs::file_status status = it->symlink_status(statError);
        if (statError || fs::is_directory(status)) continue;
        const std::string name = it->path().filename().string();
        long pid = 0;
        // Files with this process's own id are kept, as they may be in the middle of a write. The
        // plain "prefs.json.tmp" counts only directly in the folder, at depth 0.
        const bool stale = (IsWriterTemp(name, pid) && pid != self) ||
                           (name == "prefs.json.tmp" && it.depth() == 0);
        if (!stale) continue;
        std::error_code removeError;
        // A file that vanished meanwhile gives false without an error, and is neither counted nor
        // reported.
        if (fs::remove(it->path(), removeError)) {
            ++removed;
        } else if (removeError) {
            engine::Log::Warning("DataFolderLock: cannot remove the stale temporary file " +
                                 engine::Log::Outside(it->path().string()) + ": " + removeError.message());
        }
    }
    if (removed > 0)
        engine::Log::Info("DataFolderLock: removed " + std::to_string(removed) +
                          " temporary file(s) a stopped run left in " + engine::Log::Outside(folder));
    return removed;
}

}  // namespace platform
