/*
 * Stores a shader name with typed properties and builds materials from JSON files. The typed
 * setters write through Slot and the typed getters read through Find, so the rule of one kind per
 * name is kept in those two. Changes to the shader or the properties raise mVersion, while
 * renaming does not. The loader registers itself during static initialisation, and from then on
 * Resources can turn a ".mat" file into a material through FromJson.
 */
#include "engine/Material.h"

#include "engine/JsonValue.h"
#include "engine/Resources.h"

namespace engine {

Material::Material(std::string shaderName) : mShader(std::move(shaderName)) {}

// The copy counts its versions from 0. Its property map is its own, but the textures in it are
// shared with the source, since only the pointers are copied.
Material::Material(const Material& other)
    : mName(other.mName), mShader(other.mShader), mProperties(other.mProperties), mVersion(0) {}

Material& Material::operator=(const Material& other) {
    if (this != &other) {
        mName = other.mName;
        mShader = other.mShader;
        mProperties = other.mProperties;
        // The target's own count goes up instead of taking the source's: version 5 assigned from
        // version 2 becomes 6, so whoever remembered 5 sees a change.
        ++mVersion;
    }
    return *this;
}

std::shared_ptr<Material> Material::Instantiate(const std::shared_ptr<Material>& source) {
    if (!source) return nullptr;
    auto copy = std::make_shared<Material>(*source);
    // The suffix is added each time, so an instance of "Stone (Instance)" is named "Stone
    // (Instance) (Instance)".
    copy->SetName(source->name() + " (Instance)");
    return copy;
}

void Material::SetShader(std::string shaderName) {
    mShader = std::move(shaderName);
    ++mVersion;
}

// Finds or creates the entry and raises the version before the value is written, so the caller
// must fill the returned reference straight away.
Material::Property& Material::Slot(std::string_view property, Kind kind) {
    auto it = mProperties.find(property);
    if (it == mProperties.end()) it = mProperties.emplace(std::string(property), Property{}).first;
    // A name keeps one kind: setting it as another kind replaces the old value.
    if (it->second.kind != kind) it->second = Property{};
    it->second.kind = kind;
    ++mVersion;
    return it->second;
}

// A property of another kind counts as missing, so GetFloat on a colour returns 0.
const Material::Property* Material::Find(std::string_view property, Kind kind) const {
    auto it = mProperties.find(property);
    if (it == mProperties.end() || it->second.kind != kind) return nullptr;
    return &it->second;
}

// Ignores the kind, so this can be true while a typed getter still returns its default.
bool Material::HasProperty(std::string_view property) const { return mProperties.find(property) != mProperties.end(); }

void Material::SetColor(std::string_view property, Color value) { Slot(property, Kind::Color).color = value; }

Color Material::GetColor(std::string_view property) const {
    const Property* p = Find(property, Kind::Color);
    return p ? p->color : Color(0, 0, 0, 0);
}

void Material::SetFloat(std::string_view property, float value) { Slot(property, Kind::Float).value = value; }

float Material::GetFloat(std::string_view property) const {
    const Property* p = Find(property, Kind::Float);
    return p ? p->value : 0.0f;
}

void Material::SetTexture(std::string_view property, std::shared_ptr<Texture2D> texture) {
    Slot(property, Kind::Texture).texture = std::move(texture);
}

std::shared_ptr<Texture2D> Material::GetTexture(std::string_view property) const {
    const Property* p = Find(property, Kind::Texture);
    return p ? p->texture : nullptr;
}

std::vector<std::string> Material::GetTexturePropertyNames() const {
    std::vector<std::string> out;
    for (auto& [name, p] : mProperties)
        if (p.kind == Kind::Texture) out.push_back(name);
    return out;
}

std::shared_ptr<Material> Material::FromJson(std::string_view text, std::string_view source, std::string* error) {
    // Every failure leaves through this helper, which returns null, so a half-filled material
    // never reaches the caller. `error` may be null.
    auto fail = [&](const std::string& why) -> std::shared_ptr<Material> {
        if (error) *error = std::string(source) + ": " + why;
        return nullptr;
    };
    // The last argument turns exceptions off; malformed text then comes back as a discarded value,
    // tested next.
    Json doc = Json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return fail("not a JSON object");
    auto shader = doc.find("shader");
    if (shader == doc.end() || !shader->is_string() || shader->get<std::string>().empty())
        return fail("field 'shader' must be the shader's name");
    auto m = std::make_shared<Material>(shader->get<std::string>());
    for (const char* group : {"colors", "floats", "textures"}) {
        auto it = doc.find(group);
        if (it == doc.end()) continue;
        if (!it->is_object()) return fail("field '" + std::string(group) + "' must be an object");
        for (auto& [key, value] : it->items()) {
            std::string why;
            std::string at = std::string(group) + "." + key;
            // The first letter tells the three groups apart, so a further group would need a
            // different initial or a full comparison.
            if (group[0] == 'c') {
                Color c;
                // The namespace must be spelled out, because inside this class a plain FromJson
                // finds the static member and hides the value readers.
                if (!engine::FromJson(value, c, why)) return fail("field '" + at + "': " + why);
                m->SetColor(key, c);
            } else if (group[0] == 'f') {
                float f = 0;
                if (!engine::FromJson(value, f, why)) return fail("field '" + at + "': " + why);
                m->SetFloat(key, f);
            } else if (value.is_null()) {
                // A null still creates the slot, so HasProperty is true for it and its name is
                // listed.
                m->SetTexture(key, nullptr);
            } else {
                if (!value.is_string()) return fail("field '" + at + "' must be a resource path or null");
                auto tex = Resources::Load<Texture2D>(value.get<std::string>());
                if (!tex) return fail("field '" + at + "': no texture at '" + value.get<std::string>() + "'");
                m->SetTexture(key, std::move(tex));
            }
        }
    }
    return m;
}

void Material::RegisterLoader() {
    Resources::RegisterLoader<Material>(
        "Material", {".mat"}, [](const AssetSource& src, std::string& error) -> std::shared_ptr<Material> {
            std::string text;
            if (!src.ReadText(text, error)) return nullptr;
            std::string why;
            auto m = FromJson(text, src.path, &why);
            if (!m) {
                error = why;
                return nullptr;
            }
            // The name comes from the asset source; FromJson does not read one from the text.
            m->SetName(src.name);
            return m;
        });
}

namespace {
// The variable exists only for its initialiser, which registers the loader.
[[maybe_unused]] const bool kLoaderRegistered = [] {
    Material::RegisterLoader();
    return true;
}();
}  // namespace

void Material::CopyPropertiesFromMaterial(const Material& other) {
    if (&other == this) return;
    // Entries of the same name are replaced, kind included, and those that `other` lacks stay.
    for (auto& [name, p] : other.mProperties) mProperties[name] = p;
    ++mVersion;
}

}  // namespace engine
