#pragma once
// Shader: a drawing program known by name, from the registry of the shaders our content uses. Each declares
// its properties with their types and defaults and the render queue its materials draw in unless they set
// their own. The drawing backend holds the programs; this side holds what materials and property blocks may
// set and what an unset property reads as.
//
//   const Shader* s = Shader::Find("Unlit/TexturetWithModifyColor");   // nullptr for an unknown name
//   int id = Shader::PropertyToID("_Color0");                          // the same id for the same name
//
// The registered shaders (their properties in Shader.cpp and assets/README.md, "Shaders"):
//   "Standard", "Unlit/Texture", "Unlit/Transparent", "Unlit/Color", "Particles/Additive" ("_TintColor"),
//   "Unlit/TexturetWithModifyColor" (two-colour wipe: "_Color0", "_Color1", "_UVYValue"), "Custom/HoldLine"
//   ("_Color", "_Mul"), "Custom/SimpleLit" (lit, with fog), "Custom/PlanetLight" (a planet lit from the
//   bottom up to a height: "_Color", "_LitColor", "_Thore", "_BaseY", "_MinY", "_MaxY"), "Skybox/Gradient",
//   "Sprites/Default",
//   "UI/Default", "UI/Desaturate" ("_Saturation").
// `Shader::Error()` ("Hidden/Error", drawn bright magenta) stands in for a name that is not registered.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class ShaderPropertyType { Color, Vector, Float, Texture };

struct ShaderProperty {
    std::string name;
    int id = 0;
    ShaderPropertyType type = ShaderPropertyType::Float;
    // The default of the property's type.
    Color color = Color::white();
    Vector4 vector;
    float value = 0.0f;
};

class Shader {
public:
    // Render queues: opaque geometry draws first, transparent after it, the interface last.
    static constexpr int kQueueBackground = 1000;
    static constexpr int kQueueGeometry = 2000;
    static constexpr int kQueueTransparent = 3000;
    static constexpr int kQueueOverlay = 4000;

    static const Shader* Find(std::string_view name);
    static const Shader& Error();
    // Every registered shader's name, in registry order.
    static std::vector<std::string> Names();

    // Interns a property name: one id per name for the life of the program (ids start at 1).
    static int PropertyToID(std::string_view name);
    // The name of an id; empty for an id never handed out.
    static std::string IDToName(int id);

    const std::string& name() const { return mName; }
    int renderQueue() const { return mQueue; }
    const std::vector<ShaderProperty>& properties() const { return mProperties; }
    // The declared property, or nullptr.
    const ShaderProperty* FindProperty(int id) const;
    const ShaderProperty* FindProperty(std::string_view name) const { return FindProperty(PropertyToID(name)); }

    Shader(std::string name, int queue, std::vector<ShaderProperty> properties);

private:
    std::string mName;
    int mQueue;
    std::vector<ShaderProperty> mProperties;
};

}  // namespace engine
