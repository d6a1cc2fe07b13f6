#pragma once
// The base of typed setting assets (JsonAsset.h shows how a type lists its fields and how its loader is
// registered). A header that declares a setting type needs only this one; the source that defines the type's
// Read, and any caller of the reader or of the registration, includes JsonAsset.h, which holds the JSON library.
#include <string>
#include <utility>

namespace engine {

class JsonReader;

class ScriptableAsset {
public:
    virtual ~ScriptableAsset() = default;
    const std::string& name() const { return mName; }
    void SetName(std::string name) { mName = std::move(name); }
    // Lists the fields of the asset: r.Field("name", member)...
    virtual void Read(JsonReader& reader) = 0;

private:
    std::string mName;
};

}  // namespace engine
