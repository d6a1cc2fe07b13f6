#include "engine/core/Prefs.h"

#include <fcntl.h>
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

constexpr const char* kFileName = "prefs.json";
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
};
PrefsState& P() {
    static PrefsState s;
    return s;
}

void MoveAside(const std::string& path, const std::string& why) {
    auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
                     std::chrono::system_clock::now().time_since_epoch()).count();
    std::string aside = path + ".corrupt-" + std::to_string(stamp);
    std::error_code ec;
    fs::rename(path, aside, ec);
    if (ec) {
        Log::Error("PlayerPrefs: store " + path + " is unreadable (" + why + ") and could not be moved aside: " +
                   ec.message());
    } else {
        Log::Error("PlayerPrefs: store " + path + " is unreadable (" + why + "); moved it to " + aside +
                   " and started empty");
    }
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

void LoadFrom(const std::string& path) {
    auto& s = P();
    W().WaitIdle();  // a write still under way for this file lands first
    s.values.clear();
    s.dirty = false;
    s.loadedFrom = path;
    s.loaded = true;
    std::error_code ec;
    if (!fs::exists(path, ec)) return;
    std::ifstream in(path, std::ios::binary);
    std::stringstream buf;
    buf << in.rdbuf();
    nlohmann::json doc = nlohmann::json::parse(buf.str(), nullptr, false);
    if (doc.is_discarded()) {
        MoveAside(path, "not valid JSON");
        return;
    }
    auto format = doc.is_object() ? doc.find("format") : doc.end();
    auto values = doc.is_object() ? doc.find("values") : doc.end();
    if (!doc.is_object() || format == doc.end() || !format->is_string() || *format != kFormat ||
        values == doc.end() || !values->is_object()) {
        MoveAside(path, "not a preference store");
        return;
    }
    for (auto& [key, entry] : values->items()) {
        std::string why;
        if (auto v = ReadEntry(entry, why)) s.values.emplace(key, std::move(*v));
        else Log::Warning("PlayerPrefs: dropped the entry \"" + Log::Outside(key) + "\" of " + path + " (" + why + ")");
    }
}

std::string Serialise(const Values& values) {
    nlohmann::json out = nlohmann::json::object();
    for (auto& [key, v] : values) {
        if (auto* i = std::get_if<int>(&v)) out[key] = {"i", *i};
        else if (auto* f = std::get_if<float>(&v)) out[key] = {"f", static_cast<double>(*f)};
        else out[key] = {"s", std::get<std::string>(v)};
    }
    nlohmann::json doc = {{"format", kFormat}, {"version", 1}, {"values", out}};
    // Invalid UTF-8 in a value is replaced rather than failing the whole store.
    return doc.dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Temp file, fsync, rename over the store, fsync of the folder: a crash at any point leaves the old store or
// the new one, and once this returns the new one survives a power cut too.
bool WriteAtomically(const std::string& path, const std::string& text) {
    std::string tmp = path + ".tmp";
    // Never through a link planted in the data folder.
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        Log::Error("PlayerPrefs: cannot write " + tmp + ": " + std::strerror(errno));
        return false;
    }
    const char* p = text.data();
    size_t left = text.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            Log::Error("PlayerPrefs: write failed for " + tmp + ": " + std::strerror(errno));
            ::close(fd);
            ::unlink(tmp.c_str());
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        Log::Error("PlayerPrefs: flush failed for " + tmp + ": " + std::strerror(errno));
        ::unlink(tmp.c_str());
        return false;
    }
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
    std::string path = PlayerPrefs::FilePath();
    if (!s.loaded || s.loadedFrom != path) {
        if (s.loaded) SubmitIfDirty();
        LoadFrom(path);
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
}

void PlayerPrefs::DeleteAll() {
    auto& s = Ready();
    if (s.values.empty()) return;
    s.values.clear();
    s.dirty = true;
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

std::string PlayerPrefs::FilePath() { return Application::persistentDataPath() + "/" + kFileName; }

void PlayerPrefs::Reload() {
    auto& s = P();
    W().WaitIdle();
    s.loaded = false;
    s.values.clear();
    s.dirty = false;
    Ready();
}

// Changes not yet handed to the writer, or a last write that failed: either way the disk is behind memory.
bool PlayerPrefs::dirty() { return P().dirty || W().lastFailed(); }

}  // namespace engine
