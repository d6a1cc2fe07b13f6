#include "engine/core/Prefs.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <optional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <variant>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

using Value = std::variant<int, float, std::string>;

struct PrefsState {
    std::map<std::string, Value, std::less<>> values;
    std::string loadedFrom;
    bool loaded = false;
    bool dirty = false;
    bool hooked = false;
};
PrefsState& P() {
    static PrefsState s;
    return s;
}

constexpr const char* kFileName = "prefs.json";
constexpr const char* kFormat = "ringbeat-prefs";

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

// A stored integer as an int, when it fits one.
std::optional<int> AsInt(const nlohmann::json& v) {
    if (v.is_number_unsigned()) {
        const auto u = v.get<uint64_t>();
        if (u > static_cast<uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
        return static_cast<int>(u);
    }
    const auto i = v.get<int64_t>();
    if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(i);
}

void LoadFrom(const std::string& path) {
    auto& s = P();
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
    // Every member is looked at for its type first: a reader that assumed one would throw on a damaged store.
    auto isStore = [&doc] {
        if (!doc.is_object()) return false;
        auto format = doc.find("format");
        auto values = doc.find("values");
        return format != doc.end() && format->is_string() && *format == kFormat && values != doc.end() &&
               values->is_object();
    };
    if (doc.is_discarded() || !isStore()) {
        MoveAside(path, doc.is_discarded() ? "not valid JSON" : "not a preference store");
        return;
    }
    for (auto& [key, entry] : doc["values"].items()) {
        if (!entry.is_array() || entry.size() != 2 || !entry[0].is_string()) continue;
        const std::string type = entry[0].get<std::string>();
        const auto& v = entry[1];
        if (type == "i" && v.is_number_integer()) {
            if (auto i = AsInt(v)) {
                s.values[key] = *i;
            } else {
                // Outside 32 bits: not an int, as a value of another type would not be one.
                Log::Warning("PlayerPrefs: " + Log::Outside(key) + " holds " + v.dump() +
                             ", outside the range of an int: the default is used");
            }
        }
        else if (type == "f" && v.is_number()) s.values[key] = v.get<float>();
        else if (type == "s" && v.is_string()) s.values[key] = v.get<std::string>();
    }
}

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
    return true;
}

bool SaveNow() {
    auto& s = P();
    if (!s.loaded || !s.dirty) return true;
    nlohmann::json values = nlohmann::json::object();
    for (auto& [key, v] : s.values) {
        if (auto* i = std::get_if<int>(&v)) values[key] = {"i", *i};
        else if (auto* f = std::get_if<float>(&v)) values[key] = {"f", static_cast<double>(*f)};
        else values[key] = {"s", std::get<std::string>(v)};
    }
    nlohmann::json doc = {{"format", kFormat}, {"version", 1}, {"values", values}};
    // Invalid UTF-8 in a value is replaced rather than failing the whole store.
    std::string text = doc.dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (!WriteAtomically(s.loadedFrom, text)) return false;
    s.dirty = false;
    return true;
}

PrefsState& Ready() {
    auto& s = P();
    if (!s.hooked) {
        s.hooked = true;
        Loop::AddHook(FramePhase::PostFrame, [] { SaveNow(); });
        Engine::AddShutdownHook([] { SaveNow(); });
    }
    std::string path = PlayerPrefs::FilePath();
    if (!s.loaded || s.loadedFrom != path) {
        if (s.loaded) SaveNow();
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
    Ready();
    return SaveNow();
}

std::string PlayerPrefs::FilePath() { return Application::persistentDataPath() + "/" + kFileName; }

void PlayerPrefs::Reload() {
    auto& s = P();
    s.loaded = false;
    s.values.clear();
    s.dirty = false;
    Ready();
}

bool PlayerPrefs::dirty() { return P().dirty; }

}  // namespace engine
