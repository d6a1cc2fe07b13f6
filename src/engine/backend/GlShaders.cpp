/*
 * Builds the GLSL text of the shader stages from shared pieces. A lookup by shader name yields a
 * vertex and a fragment body, and the stage functions put a version preamble and the shared
 * declarations in front of them. For instanced drawing, MakeInstanced first rewrites both bodies
 * so that chosen uniforms arrive as vertex attributes, and its vertex result then goes through
 * InstancedVertexStage instead of VertexStage. Nothing here calls OpenGL or compiles anything; the
 * functions only join strings, and the one shared state is constant tables built on first use.
 */
#include "engine/backend/GlShaders.h"

#include <map>
#include <regex>
#include <set>

namespace engine::gl {
namespace {

// The model matrix is left out on purpose: VertexStage declares it as a uniform, while an
// instanced body brings it as an attribute. The out names and types must match the in declarations
// of kFragmentShared, or the program does not link.
const char* kVertexShared = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUV;
layout(location = 3) in vec4 aColor;
uniform mat4 uViewProjection;
uniform vec3 uCameraPosition;
out vec2 vUV;
out vec4 vColor;
out vec3 vNormal;
out vec3 vWorld;
)";

// Reads the matrix only under the name uModel, which lets MakeInstanced redirect it with a macro.
// The normal leaves here without being normalised; Lighting() does that per fragment, since
// interpolation changes its length anyway.
const char* kVertexBody = R"(
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vUV = aUV;
    vColor = aColor;
    vNormal = mat3(uModel) * aNormal;
    gl_Position = uViewProjection * world;
}
)";

// FOG_MODE and LIGHT_TYPE must be defined ahead of this text. FogFactor gives the share of the
// shaded colour that remains: linear fog from 10 to 30 at distance 25 gives (30 - 25) / 20 = 0.25,
// so three quarters is fog colour. The point light fades with the square of its remaining range:
// at distance 5 of range 10 it keeps 0.5 * 0.5 = 0.25. The max(..., 1e-5) terms avoid a division
// by zero when start equals end, the range is 0 or the fragment sits on the light.
const char* kFragmentShared = R"(
in vec2 vUV;
in vec4 vColor;
in vec3 vNormal;
in vec3 vWorld;
out vec4 fragColor;
uniform vec3 uCameraPosition;
uniform vec4 uAmbient;
uniform int uFogMode;      // 0 off, 1 linear, 2 exponential, 3 exponential squared (the program is built for one: FOG_MODE)
uniform vec4 uFogColor;
uniform vec3 uFogParams;   // density, start, end
uniform int uLightType;    // 0 none, 1 directional, 2 point (the program is built for one: LIGHT_TYPE)
uniform vec4 uLightColor;  // colour times intensity
uniform vec3 uLightVector; // directional: the direction the light travels; point: its position
uniform float uLightRange;

float FogFactor() {
#if FOG_MODE == 0
    return 1.0;
#else
    float d = length(vWorld - uCameraPosition);
#if FOG_MODE == 1
    float f = (uFogParams.z - d) / max(uFogParams.z - uFogParams.y, 1e-5);
#elif FOG_MODE == 2
    float f = exp(-uFogParams.x * d);
#else
    float f = exp(-(uFogParams.x * d) * (uFogParams.x * d));
#endif
    return clamp(f, 0.0, 1.0);
#endif
}
#if FOG_MODE == 0
vec3 ApplyFog(vec3 c) { return c; }
#else
vec3 ApplyFog(vec3 c) { return mix(uFogColor.rgb, c, FogFactor()); }
#endif
vec3 Lighting() {
#if LIGHT_TYPE == 0
    return uAmbient.rgb;
#else
    vec3 n = normalize(vNormal);
    vec3 light = uAmbient.rgb;
#if LIGHT_TYPE == 1
    light += uLightColor.rgb * max(dot(n, -normalize(uLightVector)), 0.0);
#else
    vec3 to = uLightVector - vWorld;
    float d = length(to);
    float falloff = clamp(1.0 - d / max(uLightRange, 1e-5), 0.0, 1.0);
    light += uLightColor.rgb * max(dot(n, to / max(d, 1e-5)), 0.0) * falloff * falloff;
#endif
    return light;
#endif
}
)";

// Fragment bodies of the registered shaders.
const std::map<std::string, std::string>& Bodies() {
    // Keys are matched exactly, and each body must write fragColor. Custom/PlanetLight switches at
    // a world height: _BaseY 0, _MinY -1, _MaxY 3 and _Thore 0.5 give litTop = 1, and fragments at
    // or below it take _LitColor without Lighting(). Particles/Additive scales its colour by
    // FogFactor() rather than mixing in the fog colour, so distant particles fade to black.
    // Skybox/Gradient passes -y to pow below the horizon because pow is undefined for a negative
    // base.
    static const std::map<std::string, std::string> bodies{
        {"Standard", R"(
uniform vec4 _Color;
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
uniform vec4 _EmissionColor;
void main() {
    vec4 albedo = _Color * vColor * texture(_MainTex, vUV * _MainTex_ST.xy + _MainTex_ST.zw);
    fragColor = vec4(ApplyFog(albedo.rgb * Lighting() + _EmissionColor.rgb), albedo.a);
})"},
        {"Custom/SimpleLit", R"(
uniform vec4 _Color;
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
void main() {
    vec4 albedo = _Color * vColor * texture(_MainTex, vUV * _MainTex_ST.xy + _MainTex_ST.zw);
    fragColor = vec4(ApplyFog(albedo.rgb * Lighting()), albedo.a);
})"},
        {"Custom/PlanetLight", R"(
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
uniform vec4 _Color;
uniform vec4 _LitColor;
uniform float _Thore;
uniform float _BaseY;
uniform float _MinY;
uniform float _MaxY;
void main() {
    vec4 albedo = vColor * texture(_MainTex, vUV * _MainTex_ST.xy + _MainTex_ST.zw);
    float litTop = _BaseY + _MinY + _Thore * (_MaxY - _MinY);
    vec3 c = vWorld.y <= litTop ? albedo.rgb * _LitColor.rgb : albedo.rgb * _Color.rgb * Lighting();
    fragColor = vec4(ApplyFog(c), albedo.a);
})"},
        {"Unlit/Texture", R"(
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
void main() {
    vec4 c = texture(_MainTex, vUV * _MainTex_ST.xy + _MainTex_ST.zw);
    fragColor = vec4(ApplyFog(c.rgb), 1.0);
})"},
        {"Unlit/Transparent", R"(
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
uniform vec4 _Color;
void main() {
    vec4 c = texture(_MainTex, vUV * _MainTex_ST.xy + _MainTex_ST.zw) * vColor;
    fragColor = vec4(ApplyFog(c.rgb), c.a);
})"},
        {"Unlit/Color", R"(
uniform vec4 _Color;
void main() { fragColor = vec4(ApplyFog(_Color.rgb * vColor.rgb), _Color.a * vColor.a); })"},
        {"Particles/Additive", R"(
uniform vec4 _TintColor;
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
void main() {
    vec4 c = _TintColor * vColor * texture(_MainTex, vUV * _MainTex_ST.xy + _MainTex_ST.zw);
    fragColor = vec4(c.rgb * FogFactor(), c.a);
})"},
        {"Unlit/TexturetWithModifyColor", R"(
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
uniform vec4 _Color0;
uniform vec4 _Color1;
uniform float _UVYValue;
void main() {
    vec4 tint = vUV.y < _UVYValue ? _Color0 : _Color1;
    vec4 c = tint * vColor * texture(_MainTex, vUV * _MainTex_ST.xy + _MainTex_ST.zw);
    fragColor = vec4(ApplyFog(c.rgb), c.a);
})"},
        {"Custom/HoldLine", R"(
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
uniform vec4 _Color;
uniform float _Mul;
void main() {
    vec4 c = _Color * vColor * texture(_MainTex, vUV * _MainTex_ST.xy + _MainTex_ST.zw);
    fragColor = vec4(ApplyFog(c.rgb * _Mul), c.a);
})"},
        {"Skybox/Gradient", R"(
uniform vec4 _TopColor;
uniform vec4 _HorizonColor;
uniform vec4 _BottomColor;
uniform float _Exponent;
uniform float _Exposure;
void main() {
    // The sky pass draws a far quad whose vWorld is a view direction.
    float y = normalize(vWorld - uCameraPosition).y;
    vec3 c = y >= 0.0 ? mix(_HorizonColor.rgb, _TopColor.rgb, pow(y, max(_Exponent, 1e-3)))
                      : mix(_HorizonColor.rgb, _BottomColor.rgb, pow(-y, max(_Exponent, 1e-3)));
    fragColor = vec4(c * _Exposure, 1.0);
})"},
        {"Sprites/Default", R"(
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
uniform vec4 _Color;
void main() { fragColor = _Color * vColor * texture(_MainTex, vUV * _MainTex_ST.xy + _MainTex_ST.zw); })"},
        {"UI/Default", R"(
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform int uAlphaTexture;  // glyph atlases keep coverage in the red channel
void main() {
    vec4 t = texture(_MainTex, vUV);
    if (uAlphaTexture == 1) t = vec4(1.0, 1.0, 1.0, t.r);
    fragColor = _Color * vColor * t;
})"},
        {"UI/Desaturate", R"(
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform float _Saturation;
void main() {
    vec4 c = _Color * vColor * texture(_MainTex, vUV);
    float grey = dot(c.rgb, vec3(0.299, 0.587, 0.114));
    fragColor = vec4(mix(vec3(grey), c.rgb, _Saturation), c.a);
})"},
    };
    return bodies;
}

// Reads no property, texture, fog or light, so the result is the same whatever values the material
// holds.
const char* kErrorBody = R"(
void main() { fragColor = vec4(1.0, 0.0, 1.0, 1.0); })";

// Must open the stage, because GLSL wants #version before anything else. ES fragment shaders have
// no default float precision, and stating highp for both stages also keeps uniforms declared in
// both, such as uCameraPosition, at matching precision.
std::string Preamble(bool es) {
    return es ? "#version 300 es\nprecision highp float;\nprecision highp int;\n" : "#version 330 core\n";
}

}  // namespace

// Each built-in shares kVertexBody, which declares no uniforms, so the vertex check in
// MakeInstanced turns none of them down.
ShaderSource BuiltInSource(const std::string& shader) {
    auto it = Bodies().find(shader);
    return {kVertexBody, it != Bodies().end() ? it->second : kErrorBody};
}

ShaderSource ErrorSource() { return {kVertexBody, kErrorBody}; }

std::string VertexStage(const std::string& body, bool es) {
    return Preamble(es) + "uniform mat4 uModel;\n" + kVertexShared + body;
}

// Works on the text alone. Wanted uniforms in the fragment body are swapped for flat inputs, and
// the vertex body gets matching outputs filled from attributes. Its own main is renamed by a
// macro, which is undefined again before the new main that calls it and then copies the
// properties. An early return gives an empty result with ok false, so callers must check ok before
// using the source.
InstancedSource MakeInstanced(const ShaderSource& plain, const std::vector<std::string>& properties) {
    InstancedSource out;
    const std::set<std::string> wanted(properties.begin(), properties.end());
    // The fragment body's own uniforms that are per-instance properties become flat inputs of the same name.
    static const std::regex declaration(R"(uniform\s+(float|vec2|vec3|vec4)\s+(\w+)\s*;)");
    // A property the vertex body reads stays one value for the whole draw: such a shader is not instanced.
    static const std::regex anyUniform(R"(uniform\s+\w+\s+(\w+)\s*;)");
    for (std::sregex_iterator it(plain.vertex.begin(), plain.vertex.end(), anyUniform), end; it != end; ++it)
        if (wanted.count((*it)[1])) return {};
    std::string fragment;
    std::string outputs, copies;
    // Marks the end of the fragment text already copied. It and the match iterators point into
    // plain.fragment, which therefore has to stay unchanged during the loop.
    auto from = plain.fragment.cbegin();
    for (std::sregex_iterator it(plain.fragment.begin(), plain.fragment.end(), declaration), end; it != end; ++it) {
        const std::smatch& m = *it;
        const std::string type = m[1], name = m[2];
        // Unwanted declarations are not copied here; from stays put, so they go along unchanged
        // with the next append.
        if (!wanted.count(name)) continue;
        // Checked before adding, so eight properties fit, at locations 8 to 15, and a ninth gives
        // up on instancing the shader.
        if (static_cast<int>(out.properties.size()) == kMaxInstanceProperties) return {};
        const int k = static_cast<int>(out.properties.size());
        // The digit in the type name is the count: "vec3"[3] is '3', giving 3.
        const int components = type == "float" ? 1 : type[3] - '0';
        out.properties.push_back({name, components});
        fragment.append(from, m[0].first);
        fragment += "flat in " + type + " " + name + ";";
        from = m[0].second;
        // Attributes are numbered by their order in the fragment body, not in the properties list.
        // If _Color, _LitColor and _Thore of Custom/PlanetLight are wanted, they land at locations
        // 8, 9 and 10, and the last is copied as "_Thore = iProperty2.x;". The instance buffer has
        // to follow out.properties in the same order.
        outputs += "layout(location = " + std::to_string(kInstancePropertyLocation + k) + ") in vec4 iProperty" +
                   std::to_string(k) + ";\nflat out " + type + " " + name + ";\n";
        // Indexed by component count: entry 0 is never reached, and a vec4 needs no swizzle.
        static const char* swizzles[] = {"", ".x", ".xy", ".xyz", ""};
        copies += "    " + name + " = iProperty" + std::to_string(k) + swizzles[components] + ";\n";
    }
    // Copies the rest after the last replaced declaration. With no match this is the whole body,
    // and the result is still ok, with only the model matrix per instance.
    fragment.append(from, plain.fragment.cend());
    out.source.fragment = std::move(fragment);
    // The vertex body reads the model matrix as before; its main runs inside one that also hands the
    // instance's properties on.
    out.source.vertex = "layout(location = " + std::to_string(kInstanceModelLocation) +
                        ") in mat4 iModel;\n#define uModel iModel\n" + outputs + "#define main InstanceShadedMain\n" +
                        plain.vertex + "\n#undef main\nvoid main() {\n    InstanceShadedMain();\n" + copies + "}\n";
    out.ok = true;
    return out;
}

// Takes the vertex body made by MakeInstanced; a plain body would find no uModel here.
std::string InstancedVertexStage(const std::string& body, bool es) { return Preamble(es) + kVertexShared + body; }
// The two defines stand after the preamble, which must come first, and before kFragmentShared,
// whose #if lines test them. Each pair of fog mode and light type is thus a separate source text
// to compile.
std::string FragmentStage(const std::string& body, bool es, int fogMode, int lightType) {
    return Preamble(es) + "#define FOG_MODE " + std::to_string(fogMode) + "\n#define LIGHT_TYPE " +
           std::to_string(lightType) + "\n" + kFragmentShared + body;
}

}  // namespace engine::gl
