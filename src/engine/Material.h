#pragma once
// Material: a shader name and named properties (colours, floats, textures) that a drawing layer hands to the
// shader. Properties are keyed by their shader names ("_Color", "_MainTex", "_Albedo", ...); a property exists
// once it was set (or copied from the material this one was made from).
//
// Shared vs instance: renderers and graphics hold materials by shared pointer. A material shared by several
// renderers changes for all of them; Renderer::materials() gives a renderer its own copies (instances) on
// first use, so changing those touches nobody else. A copy made with the copy constructor or Instantiate
// starts with the source's shader and properties and is independent from then on.
//
// Material files (".mat", JSON) are read by Resources::Load<Material>:
//   {"shader": "UI/Grey", "colors": {"_Color": "#FFFFFFFF"}, "floats": {"_Amount": 1},
//    "textures": {"_MainTex": "Textures/bg_2048"}}
// Colours take the forms of JsonValue.h, textures are resource paths of PNG textures (null for none).
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/Texture2D.h"

namespace engine {

class Material {
public:
    explicit Material(std::string shaderName = "Default");
    Material(const Material& other);
    Material& operator=(const Material& other);

    static std::shared_ptr<Material> Create(std::string shaderName = "Default") {
        return std::make_shared<Material>(std::move(shaderName));
    }
    // An independent copy of `source` named "<name> (Instance)"; empty for an empty source.
    static std::shared_ptr<Material> Instantiate(const std::shared_ptr<Material>& source);

    const std::string& name() const { return mName; }
    void SetName(std::string name) { mName = std::move(name); }
    const std::string& shader() const { return mShader; }
    void SetShader(std::string shaderName);

    // ---- properties by name ----
    bool HasProperty(std::string_view property) const;

    void SetColor(std::string_view property, Color value);
    // Transparent black (0, 0, 0, 0) when the property was never set.
    Color GetColor(std::string_view property) const;
    void SetFloat(std::string_view property, float value);
    // 0 when the property was never set.
    float GetFloat(std::string_view property) const;
    void SetInt(std::string_view property, int value) { SetFloat(property, static_cast<float>(value)); }
    int GetInt(std::string_view property) const { return static_cast<int>(GetFloat(property)); }
    // An empty texture clears the slot's texture (the property stays).
    void SetTexture(std::string_view property, std::shared_ptr<Texture2D> texture);
    // Empty when the slot holds no texture.
    std::shared_ptr<Texture2D> GetTexture(std::string_view property) const;
    // The names of the texture slots, sorted.
    std::vector<std::string> GetTexturePropertyNames() const;

    // ---- the usual slots ----
    static constexpr const char* kColor = "_Color";
    static constexpr const char* kMainTex = "_MainTex";
    Color color() const { return HasProperty(kColor) ? GetColor(kColor) : Color::white(); }
    void SetColor(Color value) { SetColor(kColor, value); }
    std::shared_ptr<Texture2D> mainTexture() const { return GetTexture(kMainTex); }
    void SetMainTexture(std::shared_ptr<Texture2D> texture) { SetTexture(kMainTex, std::move(texture)); }

    // Copies every property of `other` over this one's (the shader stays).
    void CopyPropertiesFromMaterial(const Material& other);

    // Reads the JSON form above; `source` names the file in error texts. Empty with `error` set when a field
    // is malformed or a texture is missing.
    static std::shared_ptr<Material> FromJson(std::string_view json, std::string_view source, std::string* error);
    // Registers the ".mat" loader with Resources.
    static void RegisterLoader();

    // Bumped by every change, so a drawing layer can tell when to upload again.
    long long version() const { return mVersion; }

private:
    enum class Kind { Color, Float, Texture };
    struct Property {
        Kind kind = Kind::Float;
        Color color;
        float value = 0.0f;
        std::shared_ptr<Texture2D> texture;
    };
    Property& Slot(std::string_view property, Kind kind);
    const Property* Find(std::string_view property, Kind kind) const;

    std::string mName;
    std::string mShader;
    std::map<std::string, Property, std::less<>> mProperties;
    long long mVersion = 0;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace engine
