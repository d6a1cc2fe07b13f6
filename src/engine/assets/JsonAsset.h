#pragma once
// JSON setting assets.
//
// JsonAsset: any JSON file of the resources, with typed access by field:
//   auto a = Resources::Load<JsonAsset>("Setting/DefineValueSetting");
//   int combo = a->Get("comboCount", 5);
//
// ScriptableAsset: the base of typed setting assets. A derived type lists its fields once in Read; fields the
// file lacks keep the defaults of the type, a field of the wrong kind fails the load with an error that names
// the file and the field, and keys the type does not read are reported as a warning.
//   struct DefineValueSetting : engine::ScriptableAsset {
//       int comboCount = 5;
//       void Read(engine::JsonReader& r) override { r.Field("comboCount", comboCount); }
//   };
//   Resources::RegisterScriptable<DefineValueSetting>("DefineValueSetting");   // once, at start-up
//   auto s = Resources::Load<DefineValueSetting>("Setting/DefineValueSetting");
#include <initializer_list>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/JsonValue.h"
#include "engine/assets/Resources.h"
#include "engine/assets/ScriptableAsset.h"

namespace engine {

class JsonAsset {
public:
    JsonAsset() = default;
    JsonAsset(Json data, std::string name = {}) : mName(std::move(name)), mData(std::move(data)) {}

    const std::string& name() const { return mName; }
    void SetName(std::string name) { mName = std::move(name); }
    const Json& data() const { return mData; }

    bool Has(std::string_view field) const { return mData.is_object() && mData.contains(field); }
    // The field converted to T; false (with `error` set when given) when absent or of another kind.
    template <typename T>
    bool TryGet(std::string_view field, T& out, std::string* error = nullptr) const {
        std::string why;
        if (!Has(field)) {
            why = "no field '" + std::string(field) + "'";
        } else if (FromJson(mData[std::string(field)], out, why)) {
            return true;
        } else {
            why = "field '" + std::string(field) + "': " + why;
        }
        if (error) *error = why;
        return false;
    }
    // The field converted to T, or `fallback` when absent or of another kind.
    template <typename T>
    T Get(std::string_view field, T fallback) const {
        T v = fallback;
        return TryGet(field, v) ? v : fallback;
    }
    std::string Get(std::string_view field, const char* fallback) const { return Get<std::string>(field, fallback); }

private:
    std::string mName;
    Json mData;
};

// Reads fields of a JSON object into typed members, remembering the first error and the keys never read.
class JsonReader {
public:
    explicit JsonReader(const Json& data) : mData(data) {
        if (!data.is_object()) mError = "expected a JSON object, found " + JsonKind(data);
    }

    const Json& data() const { return mData; }
    bool Has(std::string_view key) const { return mData.is_object() && mData.contains(key); }

    // Absent: `target` keeps its value. Present but of the wrong kind: an error naming the field.
    template <typename T>
    JsonReader& Field(std::string_view key, T& target) {
        const Json* j = Visit(key);
        if (!j) return *this;
        T v = target;
        std::string why;
        if (FromJson(*j, v, why)) target = std::move(v);
        else Fail(key, why);
        return *this;
    }
    // An enumeration written as one of the given names or as its number.
    template <typename E>
    JsonReader& Enum(std::string_view key, E& target, std::initializer_list<std::pair<const char*, E>> names) {
        const Json* j = Visit(key);
        if (!j) return *this;
        std::string why;
        if (!EnumFromJson(*j, names, target, why)) Fail(key, why);
        return *this;
    }
    // Records an error of the caller's own checks.
    void Fail(std::string_view key, const std::string& why) {
        if (mError.empty()) mError = "field '" + std::string(key) + "': " + why;
    }

    bool ok() const { return mError.empty(); }
    const std::string& error() const { return mError; }
    // Keys of the object that no Field/Enum call asked for, in file order.
    std::vector<std::string> UnreadKeys() const;

private:
    const Json* Visit(std::string_view key) {
        mRead.insert(std::string(key));
        if (!mData.is_object()) return nullptr;
        auto it = mData.find(key);
        return it == mData.end() ? nullptr : &*it;
    }
    const Json& mData;
    std::set<std::string, std::less<>> mRead;
    std::string mError;
};

// Appends an array of keys (curve keyframes, gradient keys) to `out`, each an object that `read(reader, key)`
// fills; fields it does not ask for are errors. The error of a key names it: "<name>[2].field 'time': missing".
template <typename Key, typename Read>
bool ReadKeyArray(const Json& j, std::string_view name, std::vector<Key>& out, std::string& error, Read read) {
    if (!j.is_array()) {
        error = "expected an array of keys, found " + JsonKind(j);
        return false;
    }
    for (size_t i = 0; i < j.size(); ++i) {
        JsonReader r(j[i]);
        Key key;
        read(r, key);
        for (auto& unread : r.UnreadKeys()) r.Fail(unread, "not a key field");
        if (!r.ok()) {
            error = std::string(name) + "[" + std::to_string(i) + "]." + r.error();
            return false;
        }
        out.push_back(key);
    }
    return true;
}

// ---- reading setting assets, and the Resources registrations of their types ----

// The file's JSON, or empty with the reason in `error`.
std::shared_ptr<Json> ParseJsonFile(const AssetSource& src, std::string& error);
// Reads the file (or its parsed JSON) into `asset`, named after the file; keys it does not read are logged.
bool ReadScriptable(const AssetSource& src, ScriptableAsset& asset, std::string& error);
bool ReadScriptable(const Json& data, const AssetSource& src, ScriptableAsset& asset, std::string& error);
// The file's JSON when it is one object.
bool ReadJsonObject(const AssetSource& src, Json& data, std::string& error);

// The JSON is parsed off the main thread in asynchronous loads; the fields are read on it.
template <typename T>
void Resources::RegisterScriptable(std::string typeName) {
    static_assert(std::is_base_of_v<ScriptableAsset, T>, "RegisterScriptable needs a ScriptableAsset type");
    RegisterStagedLoader<T, Json>(
        std::move(typeName), {".json", ".asset"},
        [](const AssetSource& src, std::string& error) -> std::shared_ptr<Json> { return ParseJsonFile(src, error); },
        [](std::shared_ptr<Json> data, const AssetSource& src, std::string& error) -> std::shared_ptr<T> {
            auto asset = std::make_shared<T>();
            if (!ReadScriptable(*data, src, *asset, error)) return nullptr;
            return asset;
        });
}

template <typename T>
void Resources::RegisterJsonObject(std::string typeName) {
    static_assert(std::is_base_of_v<JsonAsset, T>, "RegisterJsonObject needs a JsonAsset type");
    RegisterStagedLoader<T>(std::move(typeName), {".json", ".asset"},
                            [](const AssetSource& src, std::string& error) -> std::shared_ptr<T> {
                                Json data;
                                if (!ReadJsonObject(src, data, error)) return nullptr;
                                return std::make_shared<T>(std::move(data), src.name);
                            });
}

}  // namespace engine
