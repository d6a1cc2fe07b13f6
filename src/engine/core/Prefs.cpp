#include "engine/core/Prefs.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <thread>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

constexpr std::string_view kFileName = "prefs.json";
constexpr const char* kFormat = "ringbeat-prefs";

// What the writer thread is handed: the whole store as it stood at the end of a frame, and where it goes.
struct Snapshot {
    std::string path;
    Values values;
};

bool WriteAtomically(const std::string& path, const std::string& text);
std::string Serialise(const Values& values);

// The one writer thread. The main thread hands it snapshots (the newest per file replaces an older one still
// waiting); it serialises and replaces the file. Waiting for it is how Save, Reload and shutdown see the disk
// settled.
class Writer {
public:
    ~Writer() { Stop(); }

    void Submit(Snapshot snapshot) {
        std::unique_lock lock(mMutex);
        if (!mThread.joinable()) mThread = std::thread([this] { Run(); });
        for (auto& p : mPending)
            if (p.path == snapshot.path) {
                p = std::move(snapshot);
                mWake.notify_one();
                return;
            }
        mPending.push_back(std::move(snapshot));
        mWake.notify_one();
    }

    // Blocks until every snapshot handed over is on disk (or failed). Answers whether the last write failed.
    bool WaitIdle() {
        std::unique_lock lock(mMutex);
        mIdle.wait(lock, [this] { return mPending.empty() && !mBusy; });
        return mLastFailed;
    }

    // Whether the last write failed, without waiting.
    bool lastFailed() {
        std::lock_guard lock(mMutex);
        return mLastFailed;
    }

    void Stop() {
        {
            std::unique_lock lock(mMutex);
            if (!mThread.joinable()) return;
            mIdle.wait(lock, [this] { return mPending.empty() && !mBusy; });
            mStop = true;
            mWake.notify_one();
        }
        mThread.join();
        mStop = false;
    }

private:
    void Run() {
        std::unique_lock lock(mMutex);
        for (;;) {
            mWake.wait(lock, [this] { return mStop || !mPending.empty(); });
            if (mPending.empty()) return;  // stop requested and nothing left
            Snapshot next = std::move(mPending.front());
            mPending.erase(mPending.begin());
            mBusy = true;
            lock.unlock();
            bool ok = WriteAtomically(next.path, Serialise(next.values));
            lock.lock();
            mBusy = false;
            mLastFailed = !ok;
            if (mPending.empty()) mIdle.notify_all();
        }
    }

    std::mutex mMutex;
    std::condition_variable mWake, mIdle;
    std::vector<Snapshot> mPending;
    bool mBusy = false;
    bool mStop = false;
    bool mLastFailed = false;
    std::thread mThread;
};

// A forked child has the parent's memory but not its writer thread (and maybe a mutex the thread held): it
// leaves the inherited writer alone and starts its own.
Writer& W() {
    static Writer* writer = nullptr;
    static pid_t owner = 0;
    static struct Holder {
        ~Holder() {
            if (writer && owner == ::getpid()) delete writer;
        }
    } holder;
    if (!writer || owner != ::getpid()) {
        writer = new Writer();
        owner = ::getpid();
    }
    return *writer;
}

struct PrefsState {
    Values values;
    std::string loadedFrom;
    bool loaded = false;
    bool dirty = false;
    bool hooked = false;
    std::string notice;  // for the player, once
    std::uint64_t changes = 0;  // PlayerPrefs::changeCount
};
PrefsState& P() {
    static PrefsState s;
    return s;
}

// Moves an unreadable store aside; the new name, or empty (logged) when it could not be moved.
std::string MoveAside(const std::string& path, const std::string& why) {
    auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
                     std::chrono::system_clock::now().time_since_epoch()).count();
    std::string aside = path + ".corrupt-" + std::to_string(stamp);
    std::error_code ec;
    fs::rename(path, aside, ec);
    if (!ec) return aside;
    Log::Error("PlayerPrefs: store " + path + " is unreadable (" + why + ") and could not be moved aside: " +
               ec.message());
    return {};
}

std::string BackupOf(const std::string& path) { return path + ".bak"; }

// FNV-1a, 64 bits, in hex: the check of a store's values as written (compact, keys in order).
std::string CheckOf(const nlohmann::json& values) {
    const std::string text = values.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    std::uint64_t h = 0xcbf29ce484222325ull;
    for (unsigned char c : text) {
        h ^= c;
        h *= 0x100000001b3ull;
    }
    static const char* hex = "0123456789abcdef";
    std::string out(16, '0');
    for (int i = 15; i >= 0; --i, h >>= 4) out[static_cast<size_t>(i)] = hex[h & 15];
    return out;
}

// One stored entry, ["i"|"f"|"s", value]. Empty (with the reason) when it is malformed or out of range for its
// type; nothing here throws, whatever the file holds.
std::optional<Value> ReadEntry(const nlohmann::json& entry, std::string& why) {
    if (!entry.is_array() || entry.size() != 2 || !entry[0].is_string()) {
        why = "not a [type, value] pair";
        return std::nullopt;
    }
    const std::string& type = entry[0].get_ref<const std::string&>();
    const auto& v = entry[1];
    if (type == "i") {
        if (v.is_number_unsigned()) {
            auto u = v.get<std::uint64_t>();
            if (u <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return static_cast<int>(u);
            why = "out of range for an int";
            return std::nullopt;
        }
        if (v.is_number_integer()) {
            auto i = v.get<std::int64_t>();
            if (i >= std::numeric_limits<int>::min() && i <= std::numeric_limits<int>::max())
                return static_cast<int>(i);
            why = "out of range for an int";
            return std::nullopt;
        }
        why = "an int entry holds no integer";
        return std::nullopt;
    }
    if (type == "f") {
        if (!v.is_number()) {
            why = "a float entry holds no number";
            return std::nullopt;
        }
        double d = v.get<double>();
        if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max())) {
            why = "out of range for a float";
            return std::nullopt;
        }
        return static_cast<float>(d);
    }
    if (type == "s") {
        if (v.is_string()) return v.get<std::string>();
        why = "a string entry holds no text";
        return std::nullopt;
    }
    why = "unknown type \"" + type + "\"";
    return std::nullopt;
}

enum class StoreRead { Missing, Good, Bad };

// Reads the store at `path` into `out`; Bad with the reason in `why` when the file is no store.
StoreRead ReadStore(const std::string& path, Values& out, std::string& why) {
    std::error_code ec;
    if (!fs::exists(path, ec)) return StoreRead::Missing;
    std::ifstream in(path, std::ios::binary);
    std::stringstream buf;
    buf << in.rdbuf();
    nlohmann::json doc = nlohmann::json::parse(buf.str(), nullptr, false);
    if (doc.is_discarded()) {
        why = "not valid JSON";
        return StoreRead::Bad;
    }
    auto format = doc.is_object() ? doc.find("format") : doc.end();
    auto values = doc.is_object() ? doc.find("values") : doc.end();
    if (!doc.is_object() || format == doc.end() || !format->is_string() || *format != kFormat ||
        values == doc.end() || !values->is_object()) {
        why = "not a preference store";
        return StoreRead::Bad;
    }
    // Older stores carry no check.
    if (auto check = doc.find("check"); check != doc.end() && (!check->is_string() || *check != CheckOf(*values))) {
        why = "its values fail their check";
        return StoreRead::Bad;
    }
    for (auto& [key, entry] : values->items()) {
        std::string entryWhy;
        if (auto v = ReadEntry(entry, entryWhy)) out.emplace(key, std::move(*v));
        else
            Log::Warning("PlayerPrefs: dropped the entry \"" + Log::Outside(key) + "\" of " + path + " (" + entryWhy +
                         ")");
    }
    return StoreRead::Good;
}

void LoadFrom(const std::string& path) {
    auto& s = P();
    W().WaitIdle();  // a write still under way for this file lands first
    ++s.changes;
    s.values.clear();
    s.dirty = false;
    s.loadedFrom = path;
    s.loaded = true;
    s.notice.clear();  // a notice is about the store in use
    std::string why;
    Values values;
    if (ReadStore(path, values, why) != StoreRead::Bad) {
        s.values = std::move(values);
        return;
    }
    const std::string aside = MoveAside(path, why);
    const std::string moved = aside.empty() ? std::string() : "moved it to " + aside + " and ";
    const std::string backup = BackupOf(path);
    std::string backupWhy;
    Values restored;
    const StoreRead fromBackup = ReadStore(backup, restored, backupWhy);
    if (fromBackup == StoreRead::Good) {
        s.values = std::move(restored);
        s.dirty = true;  // the restored store becomes the newest at the next save
        Log::Error("PlayerPrefs: store " + path + " is unreadable (" + why + "); " + moved +
                   "restored the previous save from " + backup);
        s.notice = "The saved progress was damaged; the previous save was restored.";
        return;
    }
    const std::string backupState =
        fromBackup == StoreRead::Missing ? std::string("is missing") : "is unreadable too: " + backupWhy;
    Log::Error("PlayerPrefs: store " + path + " is unreadable (" + why + "); " + moved + "started empty (its backup " +
               backupState + ")");
    s.notice = "The saved progress could not be read and no earlier save was left; the game starts afresh.";
}

std::string Serialise(const Values& values) {
    nlohmann::json out = nlohmann::json::object();
    for (auto& [key, v] : values) {
        if (auto* i = std::get_if<int>(&v)) out[key] = {"i", *i};
        else if (auto* f = std::get_if<float>(&v)) out[key] = {"f", static_cast<double>(*f)};
        else out[key] = {"s", std::get<std::string>(v)};
    }
    nlohmann::json doc = {{"format", kFormat}, {"version", 1}, {"check", CheckOf(out)}, {"values", out}};
    // Invalid UTF-8 in a value is replaced rather than failing the whole store.
    return doc.dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool WriteAll(int fd, const std::string& text) {
    const char* p = text.data();
    size_t left = text.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

// Creates `tmp` afresh for writing. Whatever an earlier run left under that name goes first (a planted link
// is removed, never written through), so one stale name cannot fail every later save.
int CreateFresh(const std::string& tmp) {
    struct stat st {};
    if (::lstat(tmp.c_str(), &st) == 0) {
        if (S_ISLNK(st.st_mode)) Log::Warning("PlayerPrefs: removed a link planted at " + tmp);
        ::unlink(tmp.c_str());
    }
    return ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
}

// The store about to be replaced becomes the backup: a second link to it, or where links are not to be had, a
// copy written through a temp file and flushed. Nothing to keep when there is no store yet.
void KeepBackup(const std::string& path) {
    const std::string backup = BackupOf(path);
    const std::string tmp = backup + ".tmp";
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return;
    ::unlink(tmp.c_str());
    if (::link(path.c_str(), tmp.c_str()) != 0) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream buf;
        buf << in.rdbuf();
        const int fd = CreateFresh(tmp);
        const bool ok = fd >= 0 && in && WriteAll(fd, buf.str()) && ::fsync(fd) == 0;
        if (fd >= 0) ::close(fd);
        if (!ok) {
            Log::Warning("PlayerPrefs: cannot keep a backup of " + path + ": " + std::strerror(errno));
            ::unlink(tmp.c_str());
            return;
        }
    }
    if (::rename(tmp.c_str(), backup.c_str()) != 0) {
        Log::Warning("PlayerPrefs: cannot keep a backup of " + path + ": " + std::strerror(errno));
        ::unlink(tmp.c_str());
    }
}

// Temp file, fsync, backup of the old store, rename over the store, fsync of the folder: a crash at any point
// leaves the old store or the new one, and once this returns the new one survives a power cut too.
bool WriteAtomically(const std::string& path, const std::string& text) {
    std::string tmp = path + ".tmp";
    int fd = CreateFresh(tmp);
    if (fd < 0) {
        Log::Error("PlayerPrefs: cannot write " + tmp + ": " + std::strerror(errno));
        return false;
    }
    if (!WriteAll(fd, text)) {
        Log::Error("PlayerPrefs: write failed for " + tmp + ": " + std::strerror(errno));
        ::close(fd);
        ::unlink(tmp.c_str());
        return false;
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        Log::Error("PlayerPrefs: flush failed for " + tmp + ": " + std::strerror(errno));
        ::unlink(tmp.c_str());
        return false;
    }
    KeepBackup(path);
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        Log::Error("PlayerPrefs: cannot replace " + path + ": " + std::strerror(errno));
        ::unlink(tmp.c_str());
        return false;
    }
    std::string folder = fs::path(path).parent_path().string();
    int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        if (::fsync(dir) != 0)
            Log::Warning("PlayerPrefs: cannot flush the folder of " + path + ": " + std::strerror(errno));
        ::close(dir);
    }
    return true;
}

// Main-thread part of a save: a copy of the values goes to the writer.
void SubmitIfDirty() {
    auto& s = P();
    if (!s.loaded || !s.dirty) return;
    W().Submit({s.loadedFrom, s.values});
    s.dirty = false;
}

PrefsState& Ready() {
    auto& s = P();
    if (!s.hooked) {
        s.hooked = true;
        Loop::AddToSlot(EngineSlot::PrefsSave, SubmitIfDirty);
        Engine::AddToShutdownSlot(ShutdownSlot::PrefsSave, [] {
            PlayerPrefs::Save();
            W().Stop();
        });
    }
    // Every read passes here: the store in use is checked against the data folder without building its path.
    const std::string folder = Application::persistentDataPath();
    const std::string_view from = s.loadedFrom;
    const bool same = s.loaded && from.size() == folder.size() + 1 + kFileName.size() && from.starts_with(folder) &&
                      from[folder.size()] == '/' && from.ends_with(kFileName);
    if (!same) {
        if (s.loaded) SubmitIfDirty();
        LoadFrom(folder + "/" + std::string(kFileName));
    }
    return s;
}
template <typename T>
const T* Find(std::string_view key) {
    auto& s = Ready();
    auto it = s.values.find(key);
    if (it == s.values.end()) return nullptr;
    return std::get_if<T>(&it->second);
}

void Put(std::string_view key, Value v) {
    auto& s = Ready();
    auto it = s.values.find(key);
    if (it != s.values.end()) {
        if (it->second == v) return;
        it->second = std::move(v);
    } else {
        s.values.emplace(std::string(key), std::move(v));
    }
    s.dirty = true;
    ++s.changes;
}
}  // namespace

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    const int* v = Find<int>(key);
    return v ? *v : defaultValue;
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    const float* v = Find<float>(key);
    return v ? *v : defaultValue;
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    const std::string* v = Find<std::string>(key);
    return v ? *v : std::string(defaultValue);
}

void PlayerPrefs::SetInt(std::string_view key, int value) { Put(key, value); }
void PlayerPrefs::SetFloat(std::string_view key, float value) { Put(key, value); }
void PlayerPrefs::SetString(std::string_view key, std::string_view value) { Put(key, std::string(value)); }

bool PlayerPrefs::HasKey(std::string_view key) {
    auto& s = Ready();
    return s.values.find(key) != s.values.end();
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    auto& s = Ready();
    auto it = s.values.find(key);
    if (it == s.values.end()) return;
    s.values.erase(it);
    s.dirty = true;
    ++s.changes;
}

void PlayerPrefs::DeleteAll() {
    auto& s = Ready();
    if (s.values.empty()) return;
    s.values.clear();
    s.dirty = true;
    ++s.changes;
}

bool PlayerPrefs::Save() {
    auto& s = Ready();
    SubmitIfDirty();
    // A write that failed is tried once more with what is in memory now.
    if (W().WaitIdle() && s.loaded) {
        W().Submit({s.loadedFrom, s.values});
        return !W().WaitIdle();
    }
    return true;
}

std::string PlayerPrefs::FilePath() { return Application::persistentDataPath() + "/" + std::string(kFileName); }

std::string PlayerPrefs::BackupPath() { return BackupOf(FilePath()); }

std::string PlayerPrefs::TakeNotice() {
    auto& s = Ready();
    return std::exchange(s.notice, std::string());
}

void PlayerPrefs::Reload() {
    auto& s = P();
    W().WaitIdle();
    s.loaded = false;
    s.values.clear();
    s.dirty = false;
    ++s.changes;
    Ready();
}

std::uint64_t PlayerPrefs::changeCount() { return Ready().changes; }

// Changes not yet handed to the writer, or a last write that failed: either way the disk is behind memory.
bool PlayerPrefs::dirty() { return P().dirty || W().lastFailed(); }

}  // namespace engine
