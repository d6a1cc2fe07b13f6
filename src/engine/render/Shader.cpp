#include "engine/render/Shader.h"

#include <deque>
#include <map>
#include <memory>
#include <mutex>

namespace engine {
namespace {

// Interned property names. Ids live as long as the program (they are compiled into callers' statics), so
// Engine::Reset leaves them alone.
struct InternedNames {
    std::mutex lock;
    std::map<std::string, int, std::less<>> ids;
    std::deque<std::string> byId{""};
};
InternedNames& N() {
    static InternedNames n;
    return n;
}

ShaderProperty Prop(const char* name, ShaderPropertyType type) {
    ShaderProperty p;
    p.name = name;
    p.id = Shader::PropertyToID(name);
    p.type = type;
    return p;
}
ShaderProperty ColorProp(const char* name, Color c = Color::white()) {
    ShaderProperty p = Prop(name, ShaderPropertyType::Color);
    p.color = c;
    return p;
}
ShaderProperty FloatProp(const char* name, float v) {
    ShaderProperty p = Prop(name, ShaderPropertyType::Float);
    p.value = v;
    return p;
}
ShaderProperty TextureProp(const char* name) { return Prop(name, ShaderPropertyType::Texture); }

// The shaders of our content.
const std::vector<std::unique_ptr<Shader>>& Registry() {
    static const std::vector<std::unique_ptr<Shader>> shaders = [] {
        std::vector<std::unique_ptr<Shader>> s;
        auto add = [&s](const char* name, int queue, std::vector<ShaderProperty> props) {
            s.push_back(std::make_unique<Shader>(name, queue, std::move(props)));
        };
        const int geometry = Shader::kQueueGeometry, transparent = Shader::kQueueTransparent;
        add("Standard", geometry,
            {ColorProp("_Color"), TextureProp("_MainTex"), FloatProp("_Glossiness", 0.5f), FloatProp("_Metallic", 0),
             ColorProp("_EmissionColor", Color::black())});
        add("Unlit/Texture", geometry, {TextureProp("_MainTex")});
        add("Unlit/Transparent", transparent, {TextureProp("_MainTex")});
        add("Unlit/Color", geometry, {ColorProp("_Color")});
        add("Particles/Additive", transparent,
            {ColorProp("_TintColor", {0.5f, 0.5f, 0.5f, 0.5f}), TextureProp("_MainTex"), FloatProp("_InvFade", 1)});
        // Two colours split by a wipe position along v: "_Color0" below it (shown), "_Color1" above (incoming).
        add("Unlit/TexturetWithModifyColor", geometry,
            {TextureProp("_MainTex"), ColorProp("_Color0"), ColorProp("_Color1"), FloatProp("_UVYValue", 0)});
        // Hold-line lanes: the texture tinted by "_Color", brightened by "_Mul".
        add("Custom/HoldLine", transparent, {TextureProp("_MainTex"), ColorProp("_Color"), FloatProp("_Mul", 1)});
        // Diffuse light from the scene's lights and ambient colour, then the scene's fog.
        add("Custom/SimpleLit", geometry, {TextureProp("_MainTex"), ColorProp("_Color")});
        // A planet filling with light from the bottom: below the world height "_BaseY" + "_MinY" + "_Thore" x
        // ("_MaxY" - "_MinY") it glows in "_LitColor", above it it is tinted by "_Color" and lit by the scene.
        add("Custom/PlanetLight", geometry,
            {TextureProp("_MainTex"), ColorProp("_Color", {224 / 255.0f, 224 / 255.0f, 224 / 255.0f, 1}),
             ColorProp("_LitColor", {1, 0.86f, 0.45f, 1}), FloatProp("_Thore", 0), FloatProp("_BaseY", 0),
             FloatProp("_MinY", -1), FloatProp("_MaxY", 1)});
        add("Skybox/Gradient", Shader::kQueueBackground,
            {ColorProp("_TopColor", {0.35f, 0.55f, 0.9f, 1}), ColorProp("_HorizonColor", {0.8f, 0.85f, 0.9f, 1}),
             ColorProp("_BottomColor", {0.2f, 0.2f, 0.25f, 1}), FloatProp("_Exponent", 1), FloatProp("_Exposure", 1),
             TextureProp("_MainTex")});
        add("Sprites/Default", transparent, {TextureProp("_MainTex"), ColorProp("_Color")});
        add("UI/Default", transparent, {TextureProp("_MainTex"), ColorProp("_Color")});
        // The interface's grey look: "_Saturation" 0 is grey, 1 the texture's own colours.
        add("UI/Desaturate", transparent, {TextureProp("_MainTex"), ColorProp("_Color"), FloatProp("_Saturation", 1)});
        return s;
    }();
    return shaders;
}

}  // namespace

Shader::Shader(std::string name, int queue, std::vector<ShaderProperty> properties)
    : mName(std::move(name)), mQueue(queue), mProperties(std::move(properties)) {}

const Shader* Shader::Find(std::string_view name) {
    for (const auto& s : Registry()) {
        if (s->name() == name) return s.get();
    }
    return nullptr;
}

const Shader& Shader::Error() {
    static const Shader error("Hidden/Error", kQueueGeometry, {});
    return error;
}

std::vector<std::string> Shader::Names() {
    std::vector<std::string> out;
    for (const auto& s : Registry()) out.push_back(s->name());
    return out;
}

int Shader::PropertyToID(std::string_view name) {
    InternedNames& n = N();
    std::lock_guard guard(n.lock);
    auto it = n.ids.find(name);
    if (it != n.ids.end()) return it->second;
    const int id = static_cast<int>(n.byId.size());
    n.byId.emplace_back(name);
    n.ids.emplace(std::string(name), id);
    return id;
}

std::string Shader::IDToName(int id) {
    InternedNames& n = N();
    std::lock_guard guard(n.lock);
    if (id <= 0 || static_cast<size_t>(id) >= n.byId.size()) return {};
    return n.byId[static_cast<size_t>(id)];
}

const ShaderProperty* Shader::FindProperty(int id) const {
    for (const auto& p : mProperties) {
        if (p.id == id) return &p;
    }
    return nullptr;
}

}  // namespace engine
