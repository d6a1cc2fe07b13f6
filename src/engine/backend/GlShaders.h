#pragma once
// The GLSL of the registered shaders. Every program shares one vertex stage layout (position, normal, uv,
// colour at locations 0-3) and one set of scene uniforms (matrices, camera, ambient, fog, light); each
// registered shader adds a fragment body reading its own properties as uniforms of the same names (textures
// as sampler2D with a "<name>_ST" scale-offset vec4).
#include <string>
#include <vector>

namespace engine::gl {

struct ShaderSource {
    std::string vertex;
    std::string fragment;
};

// The built-in source of a registered shader; the error shader's for a name without one.
ShaderSource BuiltInSource(const std::string& shader);
// The error shader ("Hidden/Error"): flat magenta.
ShaderSource ErrorSource();
// A whole stage: the version preamble (desktop 3.3 core or ES 3.0), the shared declarations, then `body`.
std::string VertexStage(const std::string& body, bool es);
// A fragment stage is built for one fog mode (0 off, 1 linear, 2 exponential, 3 exponential squared) and one
// light type (0 none, 1 directional, 2 point): the shared FogFactor, ApplyFog and Lighting compute only that.
std::string FragmentStage(const std::string& body, bool es, int fogMode = 0, int lightType = 0);

// Instanced drawing: the model matrix comes per instance at attribute locations 4-7 and each per-instance
// property as a vec4 attribute from location 8 on, handed to the fragment stage as a flat input of the
// property's own name (so the fragment body reads it as it read the uniform).
constexpr int kInstanceModelLocation = 4;
constexpr int kInstancePropertyLocation = 8;
constexpr int kMaxInstanceProperties = 8;

struct InstanceProperty {
    std::string name;
    int components;  // 1 for a float, 2-4 for a vector
};
struct InstancedSource {
    bool ok = false;  // false when the shader has more per-instance properties than there are locations
    ShaderSource source;
    std::vector<InstanceProperty> properties;  // in attribute order
};
// The instanced form of `plain`: of `properties` (names of the shader's colour, float and vector
// properties), those the fragment body declares as uniforms come per instance; the rest stays as it was.
InstancedSource MakeInstanced(const ShaderSource& plain, const std::vector<std::string>& properties);
// A whole vertex stage of an instanced source (its body declares the model matrix itself).
std::string InstancedVertexStage(const std::string& body, bool es);

}  // namespace engine::gl
