#include "engine/Material.h"

namespace engine {

Material::Material(std::string shaderName) : mShader(std::move(shaderName)) {}

Material::Material(const Material& other)
    : mName(other.mName), mShader(other.mShader), mProperties(other.mProperties), mVersion(0) {}

Material& Material::operator=(const Material& other) {
    if (this != &other) {
        mName = other.mName;
        mShader = other.mShader;
        mProperties = other.mProperties;
        ++mVersion;
    }
    return *this;
}

std::shared_ptr<Material> Material::Instantiate(const std::shared_ptr<Material>& source) {
    if (!source) return nullptr;
    auto copy = std::make_shared<Material>(*source);
    copy->SetName(source->name() + " (Instance)");
    return copy;
}

void Material::SetShader(std::string shaderName) {
    mShader = std::move(shaderName);
    ++mVersion;
}

Material::Property& Material::Slot(std::string_view property, Kind kind) {
    auto it = mProperties.find(property);
    if (it == mProperties.end()) it = mProperties.emplace(std::string(property), Property{}).first;
    // A name keeps one kind: setting it as another kind replaces the old value.
    if (it->second.kind != kind) it->second = Property{};
    it->second.kind = kind;
    ++mVersion;
    return it->second;
}

const Material::Property* Material::Find(std::string_view property, Kind kind) const {
    auto it = mProperties.find(property);
    if (it == mProperties.end() || it->second.kind != kind) return nullptr;
    return &it->second;
}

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

void Material::CopyPropertiesFromMaterial(const Material& other) {
    if (&other == this) return;
    for (auto& [name, p] : other.mProperties) mProperties[name] = p;
    ++mVersion;
}

}  // namespace engine
