#include "engine/Material.h"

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

}  // namespace engine
