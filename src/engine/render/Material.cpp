#include "engine/render/Material.h"

#include "engine/assets/JsonValue.h"
#include "engine/assets/Resources.h"

namespace engine {

bool Material::HasProperty(std::string_view p) const {
    return mColors.contains(p) || mFloats.contains(p) || mTextures.contains(p);
}

Color Material::GetColor(std::string_view p) const {
    auto it = mColors.find(p);
    return it == mColors.end() ? Color::white() : it->second;
}

float Material::GetFloat(std::string_view p) const {
    auto it = mFloats.find(p);
    return it == mFloats.end() ? 0.0f : it->second;
}

std::shared_ptr<Texture2D> Material::GetTexture(std::string_view p) const {
    auto it = mTextures.find(p);
    return it == mTextures.end() ? nullptr : it->second;
}

std::shared_ptr<Material> Material::FromJson(std::string_view text, std::string_view source, std::string* error) {
    auto fail = [&](const std::string& why) -> std::shared_ptr<Material> {
        if (error) *error = std::string(source) + ": " + why;
        return nullptr;
    };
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
            if (group[0] == 'c') {
                Color c;
                if (!engine::FromJson(value, c, why)) return fail("field '" + at + "': " + why);
                m->SetColor(key, c);
            } else if (group[0] == 'f') {
                float f = 0;
                if (!engine::FromJson(value, f, why)) return fail("field '" + at + "': " + why);
                m->SetFloat(key, f);
            } else if (value.is_null()) {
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

std::shared_ptr<Material> Material::Load(const AssetSource& src, std::string& error) {
    std::string text;
    if (!src.ReadText(text, error)) return nullptr;
    std::string why;
    auto m = FromJson(text, src.path, &why);
    if (!m) {
        error = why;
        return nullptr;
    }
    m->SetName(src.name);
    return m;
}

}  // namespace engine
