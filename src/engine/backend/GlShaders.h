#pragma once
// The GLSL of the registered shaders. Every program shares one vertex stage layout (position, normal, uv,
// colour at locations 0-3) and one set of scene uniforms (matrices, camera, ambient, fog, light); each
// registered shader adds a fragment body reading its own properties as uniforms of the same names (textures
// as sampler2D with a "<name>_ST" scale-offset vec4).
#include <string>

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
std::string FragmentStage(const std::string& body, bool es);

}  // namespace engine::gl
