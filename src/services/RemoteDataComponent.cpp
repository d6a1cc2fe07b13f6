/*
 * Holds the remote values in one in-memory map, filled from stored copies, then updated by a fetch
 * and stored again. The type a key has in that map decides how it is read, converted and saved, so
 * a merge does not change a key's type. Awake has to run first, since the other methods use the
 * map without testing it. The client's callback only logs and raises a flag; the routine that
 * waits for the flag does the merge and the save.
 */
#include "services/RemoteDataComponent.h"

#include <atomic>
#include <charconv>
#include <cmath>
#include <limits>

#include "core/CryptoPrefs.h"
#include "core/InMemoryRemoteData.h"
#include "core/log/GameLog.h"
#include "engine/core/DateTime.h"
#include "services/AnalyticsServices.h"

namespace {

std::string StoredKey(RemoteData::Key key) { return RemoteDataComponent::prefix + std::string(RemoteData::Name(key)); }

// Text for the log line only. Numbers go through JSON, so a double 2 prints as "2.0".
std::string ValueText(const RemoteValue& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::string>) return v;
            else if constexpr (std::is_same_v<T, bool>) return v ? "True" : "False";
            else return nlohmann::json(v).dump();
        },
        value);
}

template <typename T>
std::optional<T> ParseNumber(const std::string& text) {
    T number{};
    const auto result = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be a number in range: "12" parses, while "", " 12", "+12" and "12a" give
    // nullopt.
    if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
    return number;
}

}  // namespace

void RemoteDataComponent::Awake() {
    Instance = this;
    mDict = std::make_shared<InMemoryRemoteData>();
    LoadFromPrefs();
    // Published last, so that readers of RemoteData see the stored values and not just the
    // defaults.
    RemoteData::SetStore(mDict);
}

void RemoteDataComponent::OnDestroy() {
    // When a newer component has replaced this one, the store belongs to that one and must stay
    // set.
    if (Instance.get() != this) return;
    Instance.Reset();
    RemoteData::SetStore(nullptr);
}

void RemoteDataComponent::LoadFromPrefs() {
    for (RemoteData::Key key : RemoteData::kAllKeys) {
        const std::string name(RemoteData::Name(key));
        const RemoteValue* current = mDict->Find(name);
        // A key without a default has no known type and is skipped; SaveToPrefs does the same.
        if (!current) continue;
        const std::string stored = StoredKey(key);
        if (const std::string* text = std::get_if<std::string>(current)) {
            mDict->Set(name, CryptoPrefs::GetString(stored, *text));
        } else if (const double* real = std::get_if<double>(current)) {
            // The current value is the fallback when nothing is stored. Doubles pass through float
            // both ways, so 0.1 comes back as about 0.100000001.
            mDict->Set(name, static_cast<double>(CryptoPrefs::GetFloat(stored, static_cast<float>(*real))));
        } else if (const int* number = std::get_if<int>(current)) {
            mDict->Set(name, CryptoPrefs::GetInt(stored, *number));
        }
    }
}

void RemoteDataComponent::SaveToPrefs() {
    for (RemoteData::Key key : RemoteData::kAllKeys) {
        const RemoteValue* current = mDict->Find(RemoteData::Name(key));
        if (!current) continue;
        const std::string stored = StoredKey(key);
        if (const std::string* text = std::get_if<std::string>(current)) CryptoPrefs::SetString(stored, *text);
        else if (const double* real = std::get_if<double>(current)) CryptoPrefs::SetFloat(stored, static_cast<float>(*real));
        else if (const int* number = std::get_if<int>(current)) CryptoPrefs::SetInt(stored, *number);
    }
    // One write after the loop covers all the keys.
    CryptoPrefs::Save();
}

std::optional<RemoteValue> RemoteDataComponent::Convert(const RemoteValue& current, const nlohmann::json& value) {
    if (std::holds_alternative<std::string>(current)) {
        if (value.is_string()) return value.get<std::string>();
        // Numbers and booleans become their JSON text, 5 as "5" and true as "true"; null, arrays
        // and objects are refused.
        if (value.is_number() || value.is_boolean()) return value.dump();
        return std::nullopt;
    }
    if (std::holds_alternative<double>(current)) {
        if (value.is_number()) return value.get<double>();
        if (value.is_string()) {
            if (auto real = ParseNumber<double>(value.get<std::string>())) return *real;
        }
        return std::nullopt;
    }
    // An integer: the client's 64-bit value cut to 32 bits.
    std::optional<int64_t> wide;
    if (value.is_number_integer()) {
        wide = value.is_number_unsigned() ? static_cast<int64_t>(value.get<uint64_t>()) : value.get<int64_t>();
    } else if (value.is_number_float()) {
        const double real = value.get<double>();
        // Only whole floats count: 3.0 gives 3, 3.5 gives nullopt. The limit lies just below 2^63,
        // so the cast cannot overflow, and it also rejects infinity; NaN fails the comparison with
        // itself.
        if (std::trunc(real) == real && std::abs(real) < 9.2e18) wide = static_cast<int64_t>(real);
    } else if (value.is_string()) {
        // Text has to be a plain integer: "42" converts, "3.0" does not, because parsing stops at
        // the point.
        wide = ParseNumber<int64_t>(value.get<std::string>());
    }
    if (!wide) return std::nullopt;
    // Keeps the low 32 bits, so a large value wraps instead of being refused: 3000000000 becomes
    // -1294967296, while -1 stays -1.
    return static_cast<int>(static_cast<int32_t>(static_cast<uint32_t>(*wide)));
}

void RemoteDataComponent::MergeAllKeys(const nlohmann::json& values) {
    if (!values.is_object()) return;
    for (const auto& [name, value] : values.items()) {
        const std::optional<RemoteData::Key> key = RemoteData::FromName(name);
        // Looked up by the key's own name, the one the map uses; an unknown name gives null and
        // falls into the skip below.
        const RemoteValue* current = key ? mDict->Find(RemoteData::Name(*key)) : nullptr;
        std::optional<RemoteValue> converted = current ? Convert(*current, value) : std::nullopt;
        if (!converted) {
            GameLog::Info("(RemoteData)Invalid key: " + name);
            continue;
        }
        // Logged before the move, which may leave the text empty.
        GameLog::Debug("(Gamelog)远程拉取 Key {0} Value {1}", name, ValueText(*converted));
        mDict->Set(name, std::move(*converted));
    }
}

void RemoteDataComponent::LoadRemoteConfig() { StartRoutine("FetchRoutine", FetchRoutine()); }

engine::Routine RemoteDataComponent::FetchRoutine() {
    auto source = AnalyticsServices::clients().remoteConfig;
    GameLog::Debug("(Gamelog)远程数据拉取 Fetching Remote data...");
    if (source) {
        // Shared because the callback may outlive the routine, and atomic because it may run on
        // another thread.
        auto finished = std::make_shared<std::atomic<bool>>(false);
        source->Fetch(0, [finished](platform::RemoteFetchStatus status) {
            FetchComplete(status);
            finished->store(true);
        });
        while (!finished->load()) co_await engine::NextFrame{};
        // Merged here and not in the callback, so the map is changed from the routine alone.
        MergeAllKeys(source->Values());
    } else {
        GameLog::Error("RemoteData: no remote-configuration client is installed; the values stay as they are");
    }
    SaveToPrefs();
    // Set last, and also without a client, so that code waiting on loadEnded does not wait
    // forever.
    mLoadEnded = true;
}

void RemoteDataComponent::FetchComplete(platform::RemoteFetchStatus status) {
    using platform::RemoteFetchStatus;
    // The time logged is this device's clock in Unix seconds when the callback runs, not a time
    // given by the client.
    const std::string now = std::to_string(engine::DateTime::UtcNow().ToUnixTimeSeconds());
    switch (status) {
        case RemoteFetchStatus::Success: {
            GameLog::Info("(Gamelog)远程数据拉取Fetch completed successfully!");
            GameLog::Info("(Gamelog)远程数据拉取Remote data loaded and ready (last fetch time {0}).", now);
            break;
        }
        case RemoteFetchStatus::Throttled:
            GameLog::Info("(Gamelog)远程数据拉取Fetch completed successfully!");
            GameLog::Info("(Gamelog)远程数据拉取 Fetch throttled until " + now);
            break;
        case RemoteFetchStatus::Failure:
            GameLog::Info("(Gamelog)远程数据拉取Fetch encountered an error.");
            GameLog::Info("(Gamelog)远程数据拉取 Fetch failed for unknown reason");
            break;
        case RemoteFetchStatus::Pending:
            GameLog::Info("(RemoteData)Latest Fetch call still pending.");
            break;
    }
}
