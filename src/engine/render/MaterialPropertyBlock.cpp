/*
 * Reads and writes property values by name: a name is turned into its id through
 * Shader::PropertyToID, and the id keys the maps of PropertyValues. The Find functions report an
 * unset value as a null pointer, and the block's getters turn that null into a plain default.
 */
#include "engine/render/MaterialPropertyBlock.h"

#include "engine/render/Shader.h"

namespace engine {
namespace {

template <typename Map>
const typename Map::mapped_type* Lookup(const Map& map, int id) {
    // Uses find and not operator[], which would insert a default entry and make an unset property
    // look set.
    auto it = map.find(id);
    // The pointer refers to the value inside the map, so it must not be used after that entry is
    // erased or the map is cleared.
    return it == map.end() ? nullptr : &it->second;
}

}  // namespace

void PropertyValues::clear() {
    colors.clear();
    floats.clear();
    vectors.clear();
    textures.clear();
}

const Color* PropertyValues::FindColor(int id) const { return Lookup(colors, id); }
const float* PropertyValues::FindFloat(int id) const { return Lookup(floats, id); }
const Vector4* PropertyValues::FindVector(int id) const { return Lookup(vectors, id); }
const std::shared_ptr<Texture2D>* PropertyValues::FindTexture(int id) const { return Lookup(textures, id); }

void MaterialPropertyBlock::SetColor(std::string_view name, Color c) { SetColor(Shader::PropertyToID(name), c); }
void MaterialPropertyBlock::SetFloat(std::string_view name, float v) { SetFloat(Shader::PropertyToID(name), v); }
void MaterialPropertyBlock::SetVector(std::string_view name, Vector4 v) { SetVector(Shader::PropertyToID(name), v); }
void MaterialPropertyBlock::SetTexture(std::string_view name, std::shared_ptr<Texture2D> t) {
    SetTexture(Shader::PropertyToID(name), std::move(t));
}

Color MaterialPropertyBlock::GetColor(std::string_view name) const {
    const Color* c = mValues.FindColor(Shader::PropertyToID(name));
    return c ? *c : Color::clear();
}
float MaterialPropertyBlock::GetFloat(std::string_view name) const {
    const float* f = mValues.FindFloat(Shader::PropertyToID(name));
    return f ? *f : 0.0f;
}
Vector4 MaterialPropertyBlock::GetVector(std::string_view name) const {
    const Vector4* v = mValues.FindVector(Shader::PropertyToID(name));
    return v ? *v : Vector4{};
}
std::shared_ptr<Texture2D> MaterialPropertyBlock::GetTexture(std::string_view name) const {
    const auto* t = mValues.FindTexture(Shader::PropertyToID(name));
    // A texture set to null and one never set both come back as null here; HasProperty tells them
    // apart, since a null entry still counts as set.
    return t ? *t : nullptr;
}
bool MaterialPropertyBlock::HasProperty(std::string_view name) const { return mValues.Has(Shader::PropertyToID(name)); }

}  // namespace engine
