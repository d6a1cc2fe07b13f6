#pragma once
// Material: a Shader and property values (colours, floats, vectors, textures with an offset and scale each),
// drawn in a render queue. Renderers share materials; a renderer's own instance is a copy made on first use
// (Renderer::material). A copy is a new material with the source's shader and all of its values.
//
// An unset property reads as the shader's default for it, else white, 0, the zero vector and no texture;
// texture scales read (1, 1) and offsets (0, 0) until set.
//
// Material files (".mat", JSON) are read by Resources::Load<Material>:
//   {"shader": "Unlit/Transparent", "renderQueue": 3100,
//    "colors": {"_Color": "#FFFFFFFF"}, "floats": {"_Mul": 1}, "vectors": {"_Dir": [0, 1, 0, 0]},
//    "textures": {"_MainTex": "Textures/ring", "_Mask": null,
//                 "_Detail": {"path": "Textures/noise", "offset": [0.5, 0], "scale": [2, 2]}}}
// Colours and vectors take the forms of JsonValue.h; textures are resource paths of PNG textures, null for
// none, or an object with "path" (a path or null) and optional "offset" and "scale". "renderQueue" is
// optional (the shader's queue). A shader name that is not registered loads the error shader with every
// value kept, and a texture that is not there leaves its slot empty; both are logged with the file's name.
// Anything else malformed fails the load with the reason.
#include <atomic>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/Texture2D.h"
#include "engine/core/Math.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Shader.h"

namespace engine {

struct AssetSource;  // Resources.h

class Material {
public:
    // An unknown shader name gives the error shader, with an error logged.
    explicit Material(std::string_view shader = "Standard");
    explicit Material(const Shader& shader);
    Material(const Material& other);
    Material& operator=(const Material& other);
    ~Material();

    // Materials alive now (tests check that recolouring through property blocks makes none).
    static int liveCount();

    const std::string& name() const { return mName; }
    void SetName(std::string name) { mName = std::move(name); }
    const Shader* shader() const { return mShader; }
    // The shader's name (the error shader's for a name that was not registered).
    const std::string& shaderName() const { return mShader->name(); }
    void SetShader(const Shader& shader) { mShader = &shader; }
    // An unknown name gives the error shader, with an error logged; the values stay.
    void SetShader(std::string_view name);

    // Set on this material or declared by its shader.
    bool HasProperty(std::string_view property) const { return HasProperty(Shader::PropertyToID(property)); }
    bool HasProperty(int id) const;

    Color GetColor(std::string_view property) const { return GetColor(Shader::PropertyToID(property)); }
    Color GetColor(int id) const;
    void SetColor(std::string_view property, Color c) { SetColor(Shader::PropertyToID(property), c); }
    void SetColor(int id, Color c) { mValues.colors[id] = c; }
    float GetFloat(std::string_view property) const { return GetFloat(Shader::PropertyToID(property)); }
    float GetFloat(int id) const;
    void SetFloat(std::string_view property, float v) { SetFloat(Shader::PropertyToID(property), v); }
    void SetFloat(int id, float v) { mValues.floats[id] = v; }
    Vector4 GetVector(std::string_view property) const { return GetVector(Shader::PropertyToID(property)); }
    Vector4 GetVector(int id) const;
    void SetVector(std::string_view property, Vector4 v) { SetVector(Shader::PropertyToID(property), v); }
    void SetVector(int id, Vector4 v) { mValues.vectors[id] = v; }
    std::shared_ptr<Texture2D> GetTexture(std::string_view property) const { return GetTexture(Shader::PropertyToID(property)); }
    std::shared_ptr<Texture2D> GetTexture(int id) const;
    void SetTexture(std::string_view property, std::shared_ptr<Texture2D> t) { SetTexture(Shader::PropertyToID(property), std::move(t)); }
    void SetTexture(int id, std::shared_ptr<Texture2D> t) { mValues.textures[id] = std::move(t); }

    Vector2 GetTextureOffset(std::string_view property) const;
    void SetTextureOffset(std::string_view property, Vector2 offset);
    Vector2 GetTextureScale(std::string_view property) const;
    void SetTextureScale(std::string_view property, Vector2 scale);

    // The main colour "_Color" and the main texture "_MainTex" with its offset and scale.
    Color color() const { return GetColor(kColor()); }
    void SetColor(Color c) { SetColor(kColor(), c); }
    std::shared_ptr<Texture2D> mainTexture() const { return GetTexture(kMainTex()); }
    void SetMainTexture(std::shared_ptr<Texture2D> t) { SetTexture(kMainTex(), std::move(t)); }
    Vector2 mainTextureOffset() const { return GetTextureOffset("_MainTex"); }
    void SetMainTextureOffset(Vector2 o) { SetTextureOffset("_MainTex", o); }
    Vector2 mainTextureScale() const { return GetTextureScale("_MainTex"); }
    void SetMainTextureScale(Vector2 s) { SetTextureScale("_MainTex", s); }

    // The queue this material draws in: its own when set (0 or more), else its shader's.
    int renderQueue() const { return mQueue >= 0 ? mQueue : mShader->renderQueue(); }
    // -1 goes back to the shader's queue.
    void SetRenderQueue(int queue) { mQueue = queue < 0 ? -1 : queue; }

    // Takes the shader and every value of `other`; the name stays.
    void CopyPropertiesFromMaterial(const Material& other);

    // The values set on this material (the drawing backend and property resolution read them).
    const PropertyValues& values() const { return mValues; }

    // Reads the JSON form above; `source` names the file in error texts. Empty with `error` set when a field
    // is malformed.
    static std::shared_ptr<Material> FromJson(std::string_view json, std::string_view source, std::string* error);
    // The Resources loader of ".mat" files.
    static std::shared_ptr<Material> Load(const AssetSource& src, std::string& error);

    struct TextureTransform {
        Vector2 offset;
        Vector2 scale = Vector2::one();
    };
    // The offsets and scales set, by texture property id.
    const std::map<int, TextureTransform>& textureTransforms() const { return mTextureTransforms; }

private:
    static int kColor();
    static int kMainTex();

    std::string mName;
    const Shader* mShader;
    PropertyValues mValues;
    std::map<int, TextureTransform> mTextureTransforms;
    int mQueue = -1;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace engine
