#pragma once
// Material: a shader name and named properties (colours, floats, textures). Renderers share materials; a
// renderer's own instance is a copy made on first use (Renderer::material).
//
// Material files (".mat", JSON) are read by Resources::Load<Material>:
//   {"shader": "UI/Grey", "colors": {"_Color": "#FFFFFFFF"}, "floats": {"_Amount": 1},
//    "textures": {"_MainTex": "Textures/bg_2048"}}
// Colours take the forms of JsonValue.h, textures are resource paths of PNG textures (null for none).
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/assets/Texture2D.h"

namespace engine {

struct AssetSource;  // Resources.h

class Material {
public:
    explicit Material(std::string shader = "Standard") : mShader(std::move(shader)) {}
    Material(const Material&) = default;
    Material& operator=(const Material&) = default;

    const std::string& name() const { return mName; }
    void SetName(std::string name) { mName = std::move(name); }
    const std::string& shader() const { return mShader; }
    void SetShader(std::string shader) { mShader = std::move(shader); }

    bool HasProperty(std::string_view property) const;
    // Unset colours read as white, floats as 0, textures as empty.
    Color GetColor(std::string_view property) const;
    void SetColor(std::string_view property, Color c) { mColors[std::string(property)] = c; }
    float GetFloat(std::string_view property) const;
    void SetFloat(std::string_view property, float v) { mFloats[std::string(property)] = v; }
    std::shared_ptr<Texture2D> GetTexture(std::string_view property) const;
    void SetTexture(std::string_view property, std::shared_ptr<Texture2D> t) { mTextures[std::string(property)] = std::move(t); }

    // The main colour "_Color" and the main texture "_MainTex".
    Color color() const { return GetColor("_Color"); }
    void SetColor(Color c) { SetColor("_Color", c); }
    std::shared_ptr<Texture2D> mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::shared_ptr<Texture2D> t) { SetTexture("_MainTex", std::move(t)); }

    // Reads the JSON form above; `source` names the file in error texts. Empty with `error` set when a field
    // is malformed or a texture is missing.
    static std::shared_ptr<Material> FromJson(std::string_view json, std::string_view source, std::string* error);
    // The Resources loader of ".mat" files.
    static std::shared_ptr<Material> Load(const AssetSource& src, std::string& error);

private:
    std::string mName;
    std::string mShader;
    std::map<std::string, Color, std::less<>> mColors;
    std::map<std::string, float, std::less<>> mFloats;
    std::map<std::string, std::shared_ptr<Texture2D>, std::less<>> mTextures;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace engine
