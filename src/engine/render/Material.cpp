/*
 * A material is a shader plus its own values, texture offsets and scales, and render queue.
 * Getters for colours, floats and vectors look at the material's own values first, then at the
 * shader's default, then use a fixed fallback. Load reads an asset's text and hands it to
 * FromJson, which fills a new material through the same setters other code uses and returns it
 * only if each field could be read.
 */
#include "engine/render/Material.h"

#include <nlohmann/json.hpp>

#include "engine/assets/JsonValue.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Atomic, so materials made and destroyed on different threads are still counted correctly.
std::atomic<int> gLive{0};

// Falls back to the error shader, so mShader is never null and the getters use it unchecked.
// Materials keep only the address, so a shader must outlive them.
const Shader& ShaderNamed(std::string_view name, std::string_view where) {
    if (const Shader* s = Shader::Find(name)) return *s;
    Log::Error(std::string(where) + ": no shader named '" + std::string(name) + "'; drawn with the error shader");
    return Shader::Error();
}

}  // namespace

int Material::kColor() {
    // Looked up on the first call and kept, which also avoids depending on the order of static
    // initialisation.
    static const int id = Shader::PropertyToID("_Color");
    return id;
}

int Material::kMainTex() {
    static const int id = Shader::PropertyToID("_MainTex");
    return id;
}

Material::Material(std::string_view shader) : mShader(&ShaderNamed(shader, "Material")) { ++gLive; }

Material::Material(const Shader& shader) : mShader(&shader) { ++gLive; }

Material::Material(const Material& other)
    : mName(other.mName),
      mShader(other.mShader),
      mValues(other.mValues),
      mTextureTransforms(other.mTextureTransforms),
      mQueue(other.mQueue) {
    // Copies are destroyed like the rest, so they must be counted too. A new member has to be
    // added to the list above as well as to CopyPropertiesFromMaterial.
    ++gLive;
}

Material& Material::operator=(const Material& other) {
    mName = other.mName;
    // Leaves the name alone, which is why it is copied separately. The live count stays as it is,
    // since no object is made.
    CopyPropertiesFromMaterial(other);
    return *this;
}

Material::~Material() { --gLive; }

int Material::liveCount() { return gLive.load(); }

// Values already set on the material stay and still win over the new shader's defaults.
void Material::SetShader(std::string_view name) { mShader = &ShaderNamed(name, "Material '" + mName + "'"); }

void Material::CopyPropertiesFromMaterial(const Material& other) {
    mShader = other.mShader;
    mValues = other.mValues;
    mTextureTransforms = other.mTextureTransforms;
    mQueue = other.mQueue;
}

bool Material::HasProperty(int id) const { return mValues.Has(id) || mShader->FindProperty(id) != nullptr; }

Color Material::GetColor(int id) const {
    if (const Color* c = mValues.FindColor(id)) return *c;
    const ShaderProperty* p = mShader->FindProperty(id);
    // The type check keeps a property of another type from being read as a colour.
    return p && p->type == ShaderPropertyType::Color ? p->color : Color::white();
}

float Material::GetFloat(int id) const {
    if (const float* f = mValues.FindFloat(id)) return *f;
    const ShaderProperty* p = mShader->FindProperty(id);
    return p && p->type == ShaderPropertyType::Float ? p->value : 0.0f;
}

Vector4 Material::GetVector(int id) const {
    if (const Vector4* v = mValues.FindVector(id)) return *v;
    const ShaderProperty* p = mShader->FindProperty(id);
    return p && p->type == ShaderPropertyType::Vector ? p->vector : Vector4{};
}

std::shared_ptr<Texture2D> Material::GetTexture(int id) const {
    const auto* t = mValues.FindTexture(id);
    // A slot that was never set and one set to null both read as null; the shader is not asked for
    // a default.
    return t ? *t : nullptr;
}

Vector2 Material::GetTextureOffset(std::string_view property) const {
    auto it = mTextureTransforms.find(Shader::PropertyToID(property));
    return it == mTextureTransforms.end() ? Vector2{} : it->second.offset;
}

void Material::SetTextureOffset(std::string_view property, Vector2 offset) {
    // Creates the entry on first use, so a scale not yet set takes the entry's default.
    mTextureTransforms[Shader::PropertyToID(property)].offset = offset;
}

Vector2 Material::GetTextureScale(std::string_view property) const {
    auto it = mTextureTransforms.find(Shader::PropertyToID(property));
    return it == mTextureTransforms.end() ? Vector2::one() : it->second.scale;
}

void Material::SetTextureScale(std::string_view property, Vector2 scale) {
    mTextureTransforms[Shader::PropertyToID(property)].scale = scale;
}

// Malformed fields make the whole call fail with a reason. An unknown shader or a texture that
// does not load is only logged, and the material is still returned. The error pointer may be null.
std::shared_ptr<Material> Material::FromJson(std::string_view text, std::string_view source, std::string* error) {
    auto fail = [&](const std::string& why) -> std::shared_ptr<Material> {
        if (error) *error = std::string(source) + ": " + why;
        return nullptr;
    };
    // With exceptions turned off by the last argument, bad text comes back as a discarded value.
    Json doc = Json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return fail("not a JSON object");
    auto shader = doc.find("shader");
    if (shader == doc.end() || !shader->is_string() || shader->get<std::string>().empty())
        return fail("field 'shader' must be the shader's name");
    auto m = std::make_shared<Material>(ShaderNamed(shader->get<std::string>(), source));
    if (auto q = doc.find("renderQueue"); q != doc.end()) {
        // The value is checked as a long long before it is narrowed, so 3000000000 is refused
        // instead of wrapping into an int. A number written as 2000.0 is refused too, as it is not
        // an integer in JSON terms.
        if (!q->is_number_integer() || q->get<long long>() < -1 || q->get<long long>() > 5000)
            return fail("field 'renderQueue' must be a whole number from -1 to 5000");
        m->SetRenderQueue(q->get<int>());
    }
    // A texture entry: a path or null, or {"path", "offset", "scale"}.
    auto readTexture = [&](const std::string& key, const Json& value, std::string& why) {
        const Json* path = &value;
        if (value.is_object()) {
            auto p = value.find("path");
            if (p == value.end()) {
                why = "needs a 'path' (a resource path or null)";
                return false;
            }
            path = &*p;
            for (const char* part : {"offset", "scale"}) {
                auto it = value.find(part);
                if (it == value.end()) continue;
                Vector2 v;
                // The qualifier is needed: inside this member function a plain FromJson would find
                // Material::FromJson and hide the free functions.
                if (!engine::FromJson(*it, v, why)) {
                    why = std::string(part) + ": " + why;
                    return false;
                }
                // Only two parts are possible, so the first letter tells them apart.
                part[0] == 'o' ? m->SetTextureOffset(key, v) : m->SetTextureScale(key, v);
            }
        }
        if (path->is_null()) {
            m->SetTexture(key, nullptr);
            return true;
        }
        if (!path->is_string()) {
            why = "must be a resource path or null";
            return false;
        }
        auto tex = Resources::Load<Texture2D>(path->get<std::string>());
        if (!tex) {
            Log::Error(std::string(source) + ": field 'textures." + key + "': no texture at '" +
                       path->get<std::string>() + "'; the slot is left empty");
        }
        m->SetTexture(key, std::move(tex));
        return true;
    };
    for (const char* group : {"colors", "floats", "vectors", "textures"}) {
        auto it = doc.find(group);
        if (it == doc.end()) continue;
        if (!it->is_object()) return fail("field '" + std::string(group) + "' must be an object");
        for (auto& [key, value] : it->items()) {
            std::string why;
            bool ok = true;
            const std::string kind = group;
            if (kind == "colors") {
                Color c;
                ok = engine::FromJson(value, c, why);
                if (ok) m->SetColor(key, c);
            } else if (kind == "floats") {
                float f = 0;
                ok = engine::FromJson(value, f, why);
                if (ok) m->SetFloat(key, f);
            } else if (kind == "vectors") {
                Vector4 v;
                ok = engine::FromJson(value, v, why);
                if (ok) m->SetVector(key, v);
            } else {
                ok = readTexture(key, value, why);
            }
            // The first bad field ends the load, and the half-filled material is dropped with its
            // pointer.
            if (!ok) return fail("field '" + kind + "." + key + "': " + why);
        }
    }
    return m;
}

std::shared_ptr<Material> Material::Load(const AssetSource& src, std::string& error) {
    std::string text;
    if (!src.ReadText(text, error)) return nullptr;
    std::string why;
    // The path serves as the source, so messages point at the asset.
    auto m = FromJson(text, src.path, &why);
    if (!m) {
        error = why;
        return nullptr;
    }
    // The name comes from the asset; FromJson leaves it unset.
    m->SetName(src.name);
    return m;
}

}  // namespace engine
