#pragma once
// MaterialPropertyBlock: property values a renderer draws with over its materials' own, without copying or
// changing the materials. A renderer keeps one block for all its slots and one per material slot; a slot's
// property resolves as the slot's block, else the renderer's block, else the slot's material (see
// Renderer::Resolved*). Setting a block on a renderer copies it, so one block may serve many renderers:
//
//   static MaterialPropertyBlock block;
//   renderer->GetPropertyBlock(block, slot);   // the renderer's current values (not the slot's)
//   block.SetColor("_TintColor", c);
//   renderer->SetPropertyBlock(block, slot);
#include <memory>
#include <string_view>
#include <unordered_map>

#include "engine/assets/Texture2D.h"
#include "engine/core/Math.h"

namespace engine {

// Property values by interned id (Shader::PropertyToID): the shared store of materials and blocks.
struct PropertyValues {
    std::unordered_map<int, Color> colors;
    std::unordered_map<int, float> floats;
    std::unordered_map<int, Vector4> vectors;
    std::unordered_map<int, std::shared_ptr<Texture2D>> textures;

    bool empty() const { return colors.empty() && floats.empty() && vectors.empty() && textures.empty(); }
    void clear();
    bool Has(int id) const { return colors.contains(id) || floats.contains(id) || vectors.contains(id) || textures.contains(id); }
    const Color* FindColor(int id) const;
    const float* FindFloat(int id) const;
    const Vector4* FindVector(int id) const;
    // nullptr when the texture is not set (a set empty texture is a pointer to an empty pointer).
    const std::shared_ptr<Texture2D>* FindTexture(int id) const;
};

class MaterialPropertyBlock {
public:
    bool isEmpty() const { return mValues.empty(); }
    void Clear() { mValues.clear(); }

    void SetColor(int id, Color c) { mValues.colors[id] = c; }
    void SetColor(std::string_view name, Color c);
    void SetFloat(int id, float v) { mValues.floats[id] = v; }
    void SetFloat(std::string_view name, float v);
    void SetVector(int id, Vector4 v) { mValues.vectors[id] = v; }
    void SetVector(std::string_view name, Vector4 v);
    void SetTexture(int id, std::shared_ptr<Texture2D> t) { mValues.textures[id] = std::move(t); }
    void SetTexture(std::string_view name, std::shared_ptr<Texture2D> t);

    // Unset values read as clear black, 0, the zero vector and no texture.
    Color GetColor(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    Vector4 GetVector(std::string_view name) const;
    std::shared_ptr<Texture2D> GetTexture(std::string_view name) const;
    bool HasProperty(std::string_view name) const;

    const PropertyValues& values() const { return mValues; }

private:
    PropertyValues mValues;
};

}  // namespace engine
