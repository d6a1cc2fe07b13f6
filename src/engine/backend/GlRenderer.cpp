/*
 * Draws the scene and its interface with OpenGL into an off-screen frame buffer, which Present and
 * ReadFrame then read. Impl::Frame gathers the scene, hashes what would be drawn and returns early
 * when the hash equals the last one; otherwise DrawScene fills the render textures, then the
 * screen's cameras, then the interface. Meshes and textures are uploaded on first use and cached
 * by address, with a weak owner and a version to tell stale entries. GL state and uniform values
 * are mirrored on the CPU to skip repeats, so code that changes GL directly must correct the
 * mirrors. The GL context must be current throughout.
 */
#include "engine/backend/GlRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <map>
#include <type_traits>
#include <unordered_map>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/assets/Sprite.h"
#include "engine/assets/Texture2D.h"
#include "engine/backend/GlMath.h"
#include "engine/backend/GlShaders.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/Debug.h"
#include "engine/render/LayerMask.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/text/Font.h"
#include "engine/text/TextMesh.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIDrawList.h"

namespace engine {

using gl::Mat4;

namespace {

constexpr int kOpaqueLimit = 2500;  // queues below draw opaque, front to back
// Texels along a side of the square glyph atlas; Glyph packs against it and divides by it to get
// uv.
constexpr int kAtlasSize = 1024;

// The interleaved vertex every draw uses: position, normal, uv, colour.
struct Vertex {
    // Twelve floats in a row, 48 bytes without padding, so vertices can be hashed and compared as
    // raw bytes. A field added here needs an attribute in SetUpVertexLayout and a value in
    // MakeVertex.
    float px, py, pz;
    float nx, ny, nz;
    float u, v;
    float r, g, b, a;
};

// The default normal points along -z, towards an unrotated camera, for quads and ribbons that
// bring no normals of their own.
Vertex MakeVertex(Vector3 p, Vector2 uv, Color c, Vector3 n = {0, 0, -1}) {
    return {p.x, p.y, p.z, n.x, n.y, n.z, uv.x, uv.y, c.r, c.g, c.b, c.a};
}

// Records the layout in the bound vertex array, reading from the bound GL_ARRAY_BUFFER, so both
// must be bound before the call. Locations 0 to 3 are taken here; the instance attributes need
// locations of their own beside them.
void SetUpVertexLayout() {
    const GLsizei stride = sizeof(Vertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, px)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, nx)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, u)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, r)));
}

// A linked program with its uniform locations and the values last sent to them: a value the program already
// holds is not sent again (the software renderer revalidates its state on every change).
struct Program {
    // Stays 0 until Build links a program and goes back to 0 when linking fails.
    GLuint id = 0;
    bool failed = false;  // draws with the error program
    // An instanced program: its per-instance properties in attribute order, and for each of the shader's
    // properties (in the shader's order) its place among them, or -1.
    std::vector<gl::InstanceProperty> instanceProperties;
    std::vector<int> instanceSlots;
    std::unordered_map<std::string, GLint> locations;
    // Values last sent, by location; 16 floats hold the largest kind used, a 4x4 matrix. GL stores
    // uniforms in the program object, so these stay true while other programs are in use.
    std::unordered_map<GLint, std::array<float, 16>> values;

    GLint Location(const std::string& name) {
        auto it = locations.find(name);
        if (it != locations.end()) return it->second;
        // A name the program does not have is cached as -1 too, so a missing uniform costs one
        // query to GL and its updates are dropped in Changed afterwards.
        GLint l = glGetUniformLocation(id, name.c_str());
        locations.emplace(name, l);
        return l;
    }
    // Whether `n` floats differ from what the location holds (and remembers them).
    bool Changed(GLint at, const float* v, int n) {
        // No such uniform, or the shader compiler removed it as unused: nothing to send.
        if (at < 0) return false;
        auto [it, added] = values.try_emplace(at);
        // A first visit counts as a change even when the value is 0, because the new entry is
        // zero-filled and would otherwise compare equal to something that was not sent.
        if (!added && std::equal(v, v + n, it->second.begin())) return false;
        std::copy(v, v + n, it->second.begin());
        return true;
    }
    // This setter and the ones below write to whichever program GL has in use, so Use must have
    // been called with this one. Otherwise the value would reach another program and still be
    // remembered here as sent.
    void U1i(const std::string& name, int x) {
        const GLint at = Location(name);
        // Compared as a float, which is exact for the small unit numbers, modes and flags passed
        // here.
        const float v[1] = {static_cast<float>(x)};
        if (Changed(at, v, 1)) glUniform1i(at, x);
    }
    void U1f(const std::string& name, float x) {
        const GLint at = Location(name);
        if (Changed(at, &x, 1)) glUniform1f(at, x);
    }
    void U3f(const std::string& name, float x, float y, float z) {
        const GLint at = Location(name);
        const float v[3] = {x, y, z};
        if (Changed(at, v, 3)) glUniform3f(at, x, y, z);
    }
    void U4f(const std::string& name, float x, float y, float z, float w) {
        const GLint at = Location(name);
        const float v[4] = {x, y, z, w};
        if (Changed(at, v, 4)) glUniform4f(at, x, y, z, w);
    }
    void UMat(const std::string& name, const Mat4& m) {
        const GLint at = Location(name);
        if (Changed(at, m.m, 16)) glUniformMatrix4fv(at, 1, GL_FALSE, m.m);
    }
};

// Geometry on the GPU. Meshes of the same content share one upload (and so draw together as instances):
// small ones keep their content to be compared with, larger ones are uploaded each on their own.
struct GpuMesh {
    GLuint vao = 0, vbo = 0, ebo = 0;
    std::vector<std::pair<int, int>> subMeshes;  // first index, count
    // How many MeshEntry records point here; Release deletes the upload when the count reaches 0.
    int users = 0;
    std::uint64_t hash = 0;
    bool shared = false;  // found by content: `vertices` and `indices` hold it
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
};

// Meshes up to this many vertices are matched by content.
constexpr size_t kSharedMeshVertices = 16384;

// What is known of a Mesh by its address. `owner` tells whether the address still belongs to the
// same mesh, as a freed address can be used again, and `version` tells which content was uploaded.
// The all-ones version means nothing has been uploaded yet.
struct MeshEntry {
    std::weak_ptr<Mesh> owner;
    std::uint64_t version = ~0ull;
    GpuMesh* gpu = nullptr;
};

// A hash of the bytes of a mesh's vertices, indices and sub-mesh table.
std::uint64_t ContentHash(const std::vector<Vertex>& v, const std::vector<uint32_t>& indices,
                          const std::vector<std::pair<int, int>>& subMeshes) {
    std::uint64_t h = 0x9E3779B97F4A7C15ull;
    // Folds in eight bytes at a time and the tail byte by byte. A multiplication carries
    // differences upwards, so the shift brings high bits back down; the length goes in last. Equal
    // hashes are a hint and no proof: Upload compares the content itself before sharing.
    auto mix = [&h](const void* data, size_t bytes) {
        const auto* p = static_cast<const unsigned char*>(data);
        size_t i = 0;
        for (; i + 8 <= bytes; i += 8) {
            std::uint64_t w;
            std::memcpy(&w, p + i, 8);
            h = (h ^ w) * 0x100000001B3ull;
            h ^= h >> 29;
        }
        for (; i < bytes; ++i) h = (h ^ p[i]) * 0x100000001B3ull;
        h ^= bytes;
    };
    mix(v.data(), v.size() * sizeof(Vertex));
    mix(indices.data(), indices.size() * sizeof(uint32_t));
    mix(subMeshes.data(), subMeshes.size() * sizeof(subMeshes[0]));
    return h;
}

// Checked like MeshEntry: the weak owner catches an address used again, the version an image that
// has changed.
struct TextureEntry {
    std::weak_ptr<Texture2D> owner;
    std::uint64_t version = ~0ull;
    GLuint id = 0;
};

// The GL objects behind one RenderTexture. `width` and `height` are the allocated size and start
// at 0, so the size comparison in TargetFor triggers the first allocation as well as later
// resizes.
struct RenderTarget {
    std::weak_ptr<RenderTexture> owner;
    GLuint fbo = 0, color = 0, depth = 0;
    int width = 0, height = 0;
    const Texture2D* shown = nullptr;  // the render texture's stand-in texture
};

// A glyph without pixels has width 0 and is remembered too, without a place in the atlas. `left`
// and `top` lead from the pen position to the bitmap's left and upper edge, in pixels.
struct GlyphSlot {
    float u0, v0, u1, v1;  // atlas uv (v0 bottom)
    int width, height, left, top;
};

// What one camera (or the interface) draws with.
struct View {
    Mat4 viewProjection;
    Vector3 position;
    Vector3 right{1, 0, 0};
    Vector3 up{0, 1, 0};
    Vector3 forward{0, 0, 1};
    // The height the view shows: orthographic, in world units; perspective, per unit of distance.
    float viewHeight = 0;
    bool orthographic = false;
    float nearClip = 0.1f;

    // The world height the view shows at `point`.
    float HeightAt(Vector3 point) const {
        if (orthographic) return viewHeight;
        const float d = Vector3::Dot(point - position, forward);
        // Nearer than the near plane the distance is held at nearClip, so points beside or behind
        // the camera still give a positive height. A 60 degree field has a viewHeight of about
        // 1.155, so at distance 10 the view shows about 11.55 units.
        return viewHeight * (d > nearClip ? d : nearClip);
    }
};

// One material slot of one renderer, listed and sorted by DrawCamera. The pointers are borrowed
// for the length of that camera's draw.
struct DrawEntry {
    Renderer* renderer;
    int slot;
    Material* material;
    int queue;
    float distance;
    int order;
    size_t found;  // the order it was found in: stable ties
};

// Queue 2499 still counts as opaque, 2500 does not.
bool IsOpaque(int queue) { return queue < kOpaqueLimit; }

// A software rasteriser (Mesa's llvmpipe) bins every triangle of a frame into memory it takes from the heap
// and frees once the frame is drawn: tens of megabytes a frame for a few tens of thousands of triangles, and
// vertex buffers of several megabytes for large draws. With the C library's default thresholds that memory
// goes back to the kernel after each frame and every page of it faults in again on the next, which cost
// the drawing thread about half its time. Keeping the freed memory in the heap ends that; only a software
// renderer is affected so much, so only then are the thresholds raised.
void KeepHeapForSoftwareRasteriser(const std::string& renderer) {
#if defined(__GLIBC__)
    const bool software = renderer.find("llvmpipe") != std::string::npos ||
                          renderer.find("softpipe") != std::string::npos ||
                          renderer.find("swrast") != std::string::npos;
    if (!software) return;
    // Setting a threshold by hand also stops glibc from adjusting it on its own. Both settings
    // hold for the whole process, not for the renderer alone.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);  // the largest the C library takes
    mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
#else
    (void)renderer;
#endif
}

enum class Blend { Opaque, Alpha, Additive };

// What one material slot of a mesh renderer draws with when it may be drawn as an instance among others:
// the state an instanced draw shares (its own values, the model matrix and the per-instance properties, are
// gathered once a run of two or more is found).
struct InstanceDraw {
    // Equal to Impl::kUnits, so each texture of an instanced draw has a unit. Instanceable turns
    // down a shader with more textures.
    static constexpr int kTextures = 8;
    const GpuMesh* mesh = nullptr;
    int first = 0, count = 0;
    const Shader* shader = nullptr;
    Blend blend = Blend::Opaque;
    bool opaque = true;
    const Light* light = nullptr;
    int textureCount = 0;
    std::array<GLuint, kTextures> textures{};
    std::array<float, 4 * kTextures> textureST{};  // scale and offset of each texture

    // `mesh` can be compared by address because small meshes of equal content share one upload.
    // The material is left out on purpose: two materials of one shader may run together, as their
    // colours, floats and vectors travel per instance. Just the first textureCount textures count,
    // since later places may hold leftovers from an earlier use of the struct.
    bool SameDrawAs(const InstanceDraw& o) const {
        return mesh == o.mesh && first == o.first && count == o.count && shader == o.shader &&
               blend == o.blend && opaque == o.opaque && light == o.light && textureCount == o.textureCount &&
               std::equal(textures.begin(), textures.begin() + textureCount, o.textures.begin()) &&
               std::equal(textureST.begin(), textureST.begin() + 4 * textureCount, o.textureST.begin());
    }
};

Blend BlendOf(const Material& m) {
    // Tested before the queue, so an additive material blends even when its queue lies in the
    // opaque range.
    if (m.shaderName() == "Particles/Additive") return Blend::Additive;
    return IsOpaque(m.renderQueue()) ? Blend::Opaque : Blend::Alpha;
}

void SetBlend(Blend b) {
    switch (b) {
        case Blend::Opaque:
            glDisable(GL_BLEND);
            break;
        case Blend::Alpha:
            glEnable(GL_BLEND);
            // Colour is mixed by the source alpha, while the target's alpha gathers coverage: 0.5
            // drawn over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case Blend::Additive:
            glEnable(GL_BLEND);
            // Adds the colour weighted by its alpha and leaves the target's alpha as it was.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
            break;
    }
}

// A running hash of what a frame draws (FNV-1a over the bytes of each value).
class FrameHash {
public:
    // The order of calls is part of the result, so values must be added in a fixed order from
    // frame to frame.
    void Bytes(const void* data, size_t n) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < n; ++i) mHash = (mHash ^ p[i]) * 0x100000001B3ull;
    }
    template <typename T>
    void Add(const T& value) {
        // The bytes are taken as they lie in memory, so a pointer counts by its address and not by
        // what it points to. Callers add a version or the contents beside it where those can
        // change in place.
        static_assert(std::is_trivially_copyable_v<T>);
        Bytes(&value, sizeof(T));
    }
    void Add(const std::string& text) {
        // The length goes first, so that "ab" followed by "c" differs from "a" followed by "bc".
        Add(text.size());
        Bytes(text.data(), text.size());
    }
    void Add(const Mat4& m) { Bytes(m.m, sizeof(m.m)); }
    void Texture(const std::shared_ptr<Texture2D>& t) {
        // Address and version stand for the pixels, which would be costly to read in each frame. A
        // null texture adds its null address alone.
        Add(t.get());
        if (t) Add(t->version());
    }
    std::uint64_t value() const { return mHash; }

private:
    std::uint64_t mHash = 0xCBF29CE484222325ull;
};

}  // namespace

// The scene-wide choices a program is compiled for: the fog's mode (0 off, 1 linear, 2 exponential,
// 3 exponential squared) and the light's type (0 none, 1 directional, 2 point). Compiled in, a choice costs
// nothing per pixel; as a branch on a uniform a software rasteriser evaluates every side of it for every pixel.
struct Variant {
    int fog = 0;
    int light = 0;
    // Fog is the slower index: exponential fog (2) with a point light (2) gives 2 * 3 + 2 = 8, and
    // the largest pair gives 3 * 3 + 2 = 11.
    int index() const { return fog * 3 + light; }
};
// Four fog modes times three light types. ProgramSet is indexed without a check, so a new mode or
// type needs this number and index() changed together.
constexpr int kVariants = 12;

// The programs of one shader, by variant (id 0 and not failed: not built yet).
using ProgramSet = std::array<Program, kVariants>;

int LightTypeOf(const Light* light) {
    if (!light) return 0;
    // A light of another type than directional is drawn as a point light.
    return light->type() == LightType::Directional ? 1 : 2;
}

struct GlRenderer::Impl {
    bool es = false;
    // Keyed by shader name. Nodes of a std::map stay in place, so the Program references that
    // ProgramFor hands out survive the arrival of other shaders; SetShaderSource ends them.
    std::map<std::string, ProgramSet> programs;
    std::map<std::string, ProgramSet> instancedPrograms;  // by shader name; failed ones draw one by one
    // Sources given through SetShaderSource, which SourceOf prefers to the built-in ones.
    std::map<std::string, gl::ShaderSource> overrides;
    std::map<std::string, gl::ShaderSource> builtInSources;
    Program errorProgram;
    // A single white texel, bound wherever a texture is missing or has no size.
    GLuint white = 0;
    GLuint streamVao = 0, streamVbo = 0;
    // The last drawn picture stays in this frame buffer, so Present and ReadFrame have something
    // to read after a rested frame.
    GLuint frameFbo = 0, frameColor = 0, frameDepth = 0;
    int frameWidth = 0, frameHeight = 0;
    // Three tables work together: `meshes` leads from a Mesh to its upload, `gpuMeshes` owns the
    // uploads, and `meshesByContent` finds the shareable ones by hash. An upload lives as long as
    // some entry of `meshes` counts as its user.
    std::unordered_map<const Mesh*, MeshEntry> meshes;
    std::unordered_map<const GpuMesh*, std::unique_ptr<GpuMesh>> gpuMeshes;
    std::unordered_multimap<std::uint64_t, GpuMesh*> meshesByContent;
    std::unordered_map<const Texture2D*, TextureEntry> textures;
    std::unordered_map<const RenderTexture*, RenderTarget> targets;
    // Render textures by the texture they stand for, so a raw image or material showing it reads the target.
    std::unordered_map<const Texture2D*, GLuint> targetTextures;
    std::uint64_t meshUploads = 0, textureUploads = 0;
    std::uint64_t drawCalls = 0, frameDrawCalls = 0;  // counting, and the last whole frame's
    bool instancing = true;
    // Resting: a frame whose signature equals the last one's is not drawn again.
    bool restUnchanged = true;
    bool drewOnce = false;
    bool redrawNext = false;  // something the signature does not hold changed (a shader's source)
    std::uint64_t lastSignature = 0;
    std::uint64_t framesDrawn = 0, framesRested = 0;
    GLuint instanceVbo = 0;
    // Scratch for the current instanced draw: for each instance 16 floats of model matrix, then 4
    // floats for each per-instance property.
    std::vector<float> instanceData;
    MaterialPtr uiMaterial;
    MaterialPtr spriteMaterial;  // for sprite renderers without a material of their own
    MaterialPtr lineMaterial;
    MaterialPtr textMeshMaterial;

    // Glyph atlas: one coverage texture, shelves of glyphs of every font and size.
    GLuint atlas = 0;
    // The same glyph at two pixel sizes takes two places. Fonts are told apart by address.
    std::map<std::tuple<const Font*, int, uint32_t>, GlyphSlot> glyphs;
    // The packing position: shelfX is the next free column, shelfY the bottom row of the open
    // shelf and shelfHeight its tallest glyph so far.
    int shelfX = 0, shelfY = 0, shelfHeight = 0;
    bool atlasFull = false;

    // Buffers shared by the functions that generate geometry, kept to save allocations. A function
    // clears what it fills before use and must hand it to DrawStream before another one starts.
    std::vector<Vertex> scratch;
    std::vector<uint32_t> scratchIndices;
    // Filled anew by HashRenderer and by DrawRenderer; nothing is carried over from one to the
    // other.
    std::vector<Vector3> skinPositions, skinNormals;
    GLuint streamEbo = 0;

    // ---- programs ----
    GLuint Compile(GLenum stage, const std::string& source, const std::string& name, std::string& log) {
        // Gives 0 on failure, with the compiler's message appended to `log`. On success the shader
        // object belongs to the caller, and Build deletes it after linking.
        GLuint s = glCreateShader(stage);
        const char* text = source.c_str();
        glShaderSource(s, 1, &text, nullptr);
        glCompileShader(s);
        GLint ok = 0;
        glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
        if (!ok) {
            GLint length = 0;
            glGetShaderiv(s, GL_INFO_LOG_LENGTH, &length);
            // At least one character long, since the reported length may be 0. Going through
            // c_str() below cuts the text at its terminator.
            std::string text2(static_cast<size_t>(std::max(length, 1)), '\0');
            glGetShaderInfoLog(s, length, nullptr, text2.data());
            log += std::string(stage == GL_VERTEX_SHADER ? "vertex: " : "fragment: ") + text2.c_str();
            glDeleteShader(s);
            return 0;
        }
        return s;
    }

    bool Build(Program& p, const gl::ShaderSource& src, const std::string& name, bool instanced = false,
               Variant variant = {}) {
        // Both stages are compiled even if the first fails, so one message reports the errors of
        // both. A failure sets `failed`, which keeps the callers from compiling again at each
        // draw. It is an error for a shader's own program but a warning for an instanced one,
        // because drawing one by one gives the same picture.
        std::string log;
        GLuint vs = Compile(GL_VERTEX_SHADER,
                            instanced ? gl::InstancedVertexStage(src.vertex, es) : gl::VertexStage(src.vertex, es),
                            name, log);
        GLuint fs = Compile(GL_FRAGMENT_SHADER, gl::FragmentStage(src.fragment, es, variant.fog, variant.light),
                            name, log);
        if (vs && fs) {
            p.id = glCreateProgram();
            glAttachShader(p.id, vs);
            glAttachShader(p.id, fs);
            glLinkProgram(p.id);
            GLint ok = 0;
            glGetProgramiv(p.id, GL_LINK_STATUS, &ok);
            if (!ok) {
                GLint length = 0;
                glGetProgramiv(p.id, GL_INFO_LOG_LENGTH, &length);
                std::string text(static_cast<size_t>(std::max(length, 1)), '\0');
                glGetProgramInfoLog(p.id, length, nullptr, text.data());
                log += std::string("link: ") + text.c_str();
                glDeleteProgram(p.id);
                p.id = 0;
            }
        }
        // The stages are no longer needed as separate objects; GL keeps an attached shader until
        // its program is deleted.
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        if (!p.id && instanced) {
            Log::Warning("Shader \"" + name + "\": the instanced form does not compile; drawing one by one. " + log);
            p.failed = true;
            return false;
        }
        if (!p.id) {
            Log::Error("Shader \"" + name + "\" does not compile; drawing with the error shader. " + log);
            p.failed = true;
            return false;
        }
        return true;
    }

    // The variant the scene's render settings ask for, with `light`.
    static Variant SceneVariant(const Light* light) {
        const RenderSettingsValues& rs = RenderSettings::current();
        // With fog off the mode is 0 whatever fogMode says, and the clamp keeps an unexpected mode
        // inside the program set. DrawRenderer and the instancing code must ask with the same
        // light they later pass to SetLight.
        return {rs.fog ? std::clamp(static_cast<int>(rs.fogMode), 0, 3) : 0, LightTypeOf(light)};
    }

    Program& ProgramFor(const std::string& shader, Variant variant = {}) {
        // Programs are built on the first draw that asks for them. If a variant does not build,
        // the whole set is marked failed, so the other variants are not compiled just to repeat
        // the message, and from then on the shader draws with errorProgram.
        auto it = programs.find(shader);
        if (it == programs.end()) it = programs.emplace(shader, ProgramSet{}).first;
        Program& p = it->second[static_cast<size_t>(variant.index())];
        if (!p.id && !p.failed && !Build(p, SourceOf(shader), shader, false, variant))
            for (Program& other : it->second) other.failed = true;  // told once: the body is at fault
        return p.failed ? errorProgram : p;
    }

    const gl::ShaderSource& SourceOf(const std::string& shader) {
        // An override wins; a built-in source is fetched once for each name and then kept.
        auto o = overrides.find(shader);
        if (o != overrides.end()) return o->second;
        auto it = builtInSources.find(shader);
        if (it == builtInSources.end()) it = builtInSources.emplace(shader, gl::BuiltInSource(shader)).first;
        return it->second;
    }

    // The instanced program of a shader whose own program builds; nullptr when it has none.
    Program* InstancedProgramFor(const Shader& shader, Variant variant) {
        // Builds the shader's own program first, so a faulty shader is reported once as an error
        // and gets no instanced attempt. Comparing ids works because ProgramFor returns
        // errorProgram in place of a failed one.
        if (ProgramFor(shader.name(), variant).id == errorProgram.id) return nullptr;
        auto set = instancedPrograms.find(shader.name());
        if (set == instancedPrograms.end()) set = instancedPrograms.emplace(shader.name(), ProgramSet{}).first;
        Program& p = set->second[static_cast<size_t>(variant.index())];
        if (!p.id && !p.failed) {
            std::vector<std::string> names;
            // Textures stay uniforms: they cannot differ within one draw, which is why SameDrawAs
            // compares them.
            for (const ShaderProperty& prop : shader.properties())
                if (prop.type != ShaderPropertyType::Texture) names.push_back(prop.name);
            gl::InstancedSource src = gl::MakeInstanced(SourceOf(shader.name()), names);
            if (!src.ok || !Build(p, src.source, shader.name(), true, variant)) {
                for (Program& other : set->second) other.failed = true;
            } else {
                p.instanceProperties = std::move(src.properties);
                // Translates the shader's property order into attribute slots, so AppendInstance
                // need not compare names for each object. For a texture followed by a colour and a
                // float that became attributes 0 and 1, the list is -1, 0, 1.
                for (const ShaderProperty& prop : shader.properties()) {
                    int slot = -1;
                    for (size_t k = 0; k < p.instanceProperties.size(); ++k)
                        if (prop.type != ShaderPropertyType::Texture && p.instanceProperties[k].name == prop.name)
                            slot = static_cast<int>(k);
                    p.instanceSlots.push_back(slot);
                }
            }
        }
        return p.failed ? nullptr : &p;
    }

    // ---- textures ----
    GLuint TextureFor(const std::shared_ptr<Texture2D>& t) {
        // Missing and empty textures get `white`, so callers receive a usable texture name.
        if (!t || t->width() <= 0 || t->height() <= 0) return white;
        if (auto rt = targetTextures.find(t.get()); rt != targetTextures.end()) return rt->second;
        TextureEntry& e = textures[t.get()];
        // Either a new entry, whose weak pointer is empty, or another texture at an address seen
        // before. In the second case the old GL texture is deleted first.
        if (e.owner.lock() != t) {
            if (e.id) glDeleteTextures(1, &e.id);
            e = TextureEntry{};
            e.owner = t;
        }
        // Checked after the owner, because a different texture at the same address could carry the
        // same version number.
        if (e.version == t->version()) return e.id;
        if (!e.id) glGenTextures(1, &e.id);
        glBindTexture(GL_TEXTURE_2D, e.id);
        // This bind goes past BindTexture, so the mirror of unit 0 is corrected by hand. Otherwise
        // a later BindTexture could skip a bind that is needed.
        boundTextures[0] = e.id;
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t->width(), t->height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     t->pixelData());
        // There are no mipmaps, and GL's default minifying filter expects them; without this line
        // the texture would be incomplete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
        e.version = t->version();
        ++textureUploads;
        return e.id;
    }

    // ---- meshes ----
    GpuMesh* MeshFor(const MeshPtr& mesh) {
        // Nothing to draw: the callers take nullptr as a slot to skip.
        if (!mesh || mesh->vertexCount() == 0) return nullptr;
        MeshEntry& e = meshes[mesh.get()];
        // A new entry or an address used again. The entry gives up its share of the old upload
        // before it is reset; for a new one that is null, which Release accepts.
        if (e.owner.lock() != mesh) {
            Release(e.gpu);
            e = MeshEntry{};
            e.owner = mesh;
        }
        if (e.version == mesh->version() && e.gpu) return e.gpu;
        const auto& pos = mesh->vertices();
        const auto& nrm = mesh->normals();
        const auto& uv = mesh->uv();
        const auto& col = mesh->colors();
        // Interleaves the separate arrays of the mesh. An absent array gets a default: uv (0, 0),
        // white, a normal along -z. A present one is read at the position's index and so must be
        // as long as the positions.
        std::vector<Vertex> v(pos.size());
        for (size_t i = 0; i < pos.size(); ++i)
            v[i] = MakeVertex(pos[i], uv.empty() ? Vector2{} : uv[i], col.empty() ? Color::white() : col[i],
                              nrm.empty() ? Vector3{0, 0, -1} : nrm[i]);
        std::vector<uint32_t> indices;
        std::vector<std::pair<int, int>> subMeshes;
        for (int s = 0; s < mesh->subMeshCount(); ++s) {
            const auto& t = mesh->GetTriangles(s);
            // The sub-meshes lie one after another in a single index buffer: two of 36 and 12
            // indices give (0, 36) and (36, 12).
            subMeshes.emplace_back(static_cast<int>(indices.size()), static_cast<int>(t.size()));
            indices.insert(indices.end(), t.begin(), t.end());
        }
        GpuMesh* before = e.gpu;  // released after, so content that came back unchanged stays uploaded
        e.gpu = Upload(std::move(v), std::move(indices), std::move(subMeshes));
        Release(before);
        e.version = mesh->version();
        return e.gpu;
    }

    // The GPU copy of this content: one already there with the same content, or a new upload.
    GpuMesh* Upload(std::vector<Vertex> v, std::vector<uint32_t> indices, std::vector<std::pair<int, int>> subMeshes) {
        // Larger meshes are neither hashed nor kept on the CPU, which limits the time and memory
        // that sharing costs. Their hash stays 0 and `shared` false.
        const bool shareable = v.size() <= kSharedMeshVertices;
        const std::uint64_t hash = shareable ? ContentHash(v, indices, subMeshes) : 0;
        if (shareable) {
            auto [from, to] = meshesByContent.equal_range(hash);
            for (auto it = from; it != to; ++it) {
                GpuMesh* g = it->second;
                // The vertex counts must agree before memcmp reads both arrays to the same length.
                // The comparison is by bytes, so 0.0 and -0.0 count as different content and give
                // two uploads.
                if (g->subMeshes == subMeshes && g->vertices.size() == v.size() && g->indices == indices &&
                    std::memcmp(g->vertices.data(), v.data(), v.size() * sizeof(Vertex)) == 0) {
                    ++g->users;
                    return g;
                }
            }
        }
        // Held by unique_ptr so that the record keeps its address when the table grows. That
        // address is its key and is what MeshEntry and InstanceDraw hold.
        auto owned = std::make_unique<GpuMesh>();
        GpuMesh* g = owned.get();
        gpuMeshes.emplace(g, std::move(owned));
        glGenVertexArrays(1, &g->vao);
        glGenBuffers(1, &g->vbo);
        glGenBuffers(1, &g->ebo);
        glBindVertexArray(g->vao);
        glBindBuffer(GL_ARRAY_BUFFER, g->vbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(v.size() * sizeof(Vertex)), v.data(), GL_STATIC_DRAW);
        // The element buffer binding is stored in the bound vertex array, so drawing needs `vao`
        // alone. For the same reason this must come before the array is unbound.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g->ebo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)),
                     indices.data(), GL_STATIC_DRAW);
        SetUpVertexLayout();
        glBindVertexArray(0);
        ++meshUploads;
        g->users = 1;
        g->subMeshes = std::move(subMeshes);
        // The vectors are moved away just now because glBufferData above still read from them.
        // Keeping them lets a later mesh be compared in full.
        if (shareable) {
            g->hash = hash;
            g->shared = true;
            g->vertices = std::move(v);
            g->indices = std::move(indices);
            meshesByContent.emplace(hash, g);
        }
        return g;
    }

    // One mesh less draws with `g`; the last one deletes it.
    void Release(GpuMesh* g) {
        // Null is accepted, for entries that had no upload. While other users remain this just
        // counts down. At 0 the record leaves the content table before it is destroyed, so that
        // Upload cannot find a dangling pointer.
        if (!g || --g->users > 0) return;
        if (g->shared) {
            // Different contents can share a hash, so the record is picked by its address.
            auto [from, to] = meshesByContent.equal_range(g->hash);
            for (auto it = from; it != to; ++it)
                if (it->second == g) {
                    meshesByContent.erase(it);
                    break;
                }
        }
        DeleteGpuMesh(*g);
        gpuMeshes.erase(g);
    }
    static void DeleteGpuMesh(GpuMesh& g) {
        glDeleteVertexArrays(1, &g.vao);
        glDeleteBuffers(1, &g.vbo);
        glDeleteBuffers(1, &g.ebo);
    }

    // Forgets uploads whose mesh, texture or render texture is gone.
    template <typename Map, typename Delete>
    static void EraseExpired(Map& map, const Delete& remove) {
        for (auto it = map.begin(); it != map.end();) {
            if (it->second.owner.expired()) {
                // `remove` frees what the entry holds while the entry still exists; erase then
                // returns the next position, which keeps the loop valid.
                remove(it->second);
                it = map.erase(it);
            } else {
                ++it;
            }
        }
    }
    void Sweep() {
        // Runs after a frame has been drawn. The tables hold weak pointers and do not keep assets
        // alive, so the GL side of a destroyed asset goes here. Meshes go through Release, as
        // their upload may have other users.
        EraseExpired(meshes, [this](MeshEntry& e) { Release(e.gpu); });
        EraseExpired(textures, [](TextureEntry& e) { glDeleteTextures(1, &e.id); });
        EraseExpired(opaqueTextures, [](OpaqueEntry&) {});
        EraseExpired(targets, [this](RenderTarget& t) {
            // Removed from this table as well, or a new texture at the same address would be drawn
            // with a deleted GL texture.
            targetTextures.erase(t.shown);
            DeleteTarget(t);
        });
    }

    // ---- frame buffers ----
    static void MakeTarget(GLuint& fbo, GLuint& color, GLuint& depth, int w, int h) {
        // Creates the objects on the first call and reuses their names afterwards, as the two
        // storage calls below replace the old storage on a resize. The new colour texture and
        // frame buffer stay bound, so the callers reset the mirror of unit 0 and bind the frame
        // buffer they want.
        if (!fbo) glGenFramebuffers(1, &fbo);
        if (!color) glGenTextures(1, &color);
        if (!depth) glGenRenderbuffers(1, &depth);
        glBindTexture(GL_TEXTURE_2D, color);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        // Clamped, unlike uploaded textures, so that filtering at an edge does not mix in the
        // opposite side.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glBindRenderbuffer(GL_RENDERBUFFER, depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, w, h);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth);
        // An incomplete frame buffer is logged and otherwise left as it is; no error reaches the
        // caller.
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
            Log::Error("GlRenderer: a frame buffer of " + std::to_string(w) + "x" + std::to_string(h) +
                       " is not complete");
    }

    static void DeleteTarget(RenderTarget& t) {
        glDeleteFramebuffers(1, &t.fbo);
        glDeleteTextures(1, &t.color);
        glDeleteRenderbuffers(1, &t.depth);
    }

    RenderTarget& TargetFor(const std::shared_ptr<RenderTexture>& rt) {
        RenderTarget& t = targets[rt.get()];
        // Covers both a new entry and another render texture at an address seen before. In a new
        // entry `shown` is null and there is nothing to remove for it.
        if (t.owner.lock() != rt) {
            if (t.fbo) DeleteTarget(t);
            targetTextures.erase(t.shown);
            t = RenderTarget{};
            t.owner = rt;
        }
        if (t.width != rt->width() || t.height != rt->height()) {
            MakeTarget(t.fbo, t.color, t.depth, rt->width(), rt->height());
            // No texture has this name, so the next BindTexture on unit 0 goes through.
            boundTextures[0] = ~0u;
            t.width = rt->width();
            t.height = rt->height();
        }
        t.shown = rt->texture().get();
        targetTextures[t.shown] = t.color;
        return t;
    }

    // ---- uniforms ----
    void SetScene(Program& p, const View& view, const Mat4& model) {
        // Called for each draw. The setters drop what the program already holds, so with one
        // program and one camera the model matrix is what remains to be sent. Use must come first.
        p.UMat("uModel", model);
        p.UMat("uViewProjection", view.viewProjection);
        p.U3f("uCameraPosition", view.position.x, view.position.y, view.position.z);
        const RenderSettingsValues& rs = RenderSettings::current();
        // Flat mode takes the ambient light colour, the other modes take the sky colour.
        Color ambient = rs.ambientMode == AmbientMode::Flat ? rs.ambientLight : rs.ambientSkyColor;
        ambient = ambient * rs.ambientIntensity;
        p.U4f("uAmbient", ambient.r, ambient.g, ambient.b, 1.0f);
        p.U1i("uFogMode", rs.fog ? static_cast<int>(rs.fogMode) : 0);
        p.U4f("uFogColor", rs.fogColor.r, rs.fogColor.g, rs.fogColor.b, rs.fogColor.a);
        p.U3f("uFogParams", rs.fogDensity, rs.fogStartDistance, rs.fogEndDistance);
    }

    // The first enabled light that lights the object's layer, or nullptr.
    static const Light* LightOf(const GameObject& object, const std::vector<Light*>& lights) {
        for (const Light* l : lights)
            if (l->Lights(object)) return l;
        return nullptr;
    }

    void SetLight(Program& p, const Light* light) {
        if (!light) {
            p.U1i("uLightType", 0);
            return;
        }
        const Color c = light->color() * light->intensity();
        p.U4f("uLightColor", c.r, c.g, c.b, 1.0f);
        // uLightVector has two meanings, told apart by uLightType: the direction the light travels
        // for a directional light, its position for a point light. The type numbers must agree
        // with LightTypeOf, which picked the program's variant.
        if (light->type() == LightType::Directional) {
            const Vector3 d = light->transform()->forward();
            p.U1i("uLightType", 1);
            p.U3f("uLightVector", d.x, d.y, d.z);
        } else {
            const Vector3 at = light->transform()->position();
            p.U1i("uLightType", 2);
            p.U3f("uLightVector", at.x, at.y, at.z);
            p.U1f("uLightRange", light->range());
        }
    }

    // The shader's properties as uniforms: the renderer's resolved values (blocks over the material), or the
    // material's own without a renderer.
    void SetProperties(Program& p, const Material& m, const Renderer* r, int slot) {
        // Texture units are handed out from 0 in the order of the shader's texture properties. In
        // an instanced program the per-instance properties have no uniform location, so their
        // values are dropped in Changed.
        int unit = 0;
        for (const ShaderProperty& prop : m.shader()->properties()) {
            switch (prop.type) {
                case ShaderPropertyType::Color: {
                    const Color c = r ? r->ResolvedColor(slot, prop.name) : m.GetColor(prop.id);
                    p.U4f(prop.name, c.r, c.g, c.b, c.a);
                    break;
                }
                case ShaderPropertyType::Float:
                    p.U1f(prop.name, r ? r->ResolvedFloat(slot, prop.name) : m.GetFloat(prop.id));
                    break;
                case ShaderPropertyType::Vector: {
                    const Vector4 v = r ? r->ResolvedVector(slot, prop.name) : m.GetVector(prop.id);
                    p.U4f(prop.name, v.x, v.y, v.z, v.w);
                    break;
                }
                case ShaderPropertyType::Texture: {
                    const auto t = r ? r->ResolvedTexture(slot, prop.name) : m.GetTexture(prop.id);
                    BindTexture(unit, TextureFor(t));
                    p.U1i(prop.name, unit);
                    // Scale and offset come from the material in both cases; the renderer resolves
                    // the texture but not its placement.
                    const Vector2 scale = m.GetTextureScale(prop.name);
                    const Vector2 offset = m.GetTextureOffset(prop.name);
                    p.U4f(prop.name + "_ST", scale.x, scale.y, offset.x, offset.y);
                    ++unit;
                    break;
                }
            }
        }
    }

    // ---- GL state, sent only on change ----
    static constexpr int kUnits = 8;
    // What GL is known to hold. It stays true as long as changes go through the functions below or
    // correct these fields by hand, as TextureFor and Glyph do.
    GLuint boundTextures[kUnits] = {};
    GLuint usedProgram = 0;
    int blendState = -1, depthTestState = -1, depthWriteState = -1;

    void ForgetState() {
        // Sets values that match no real state, so the first request of each kind is sent again.
        // DrawScene begins with this, because code outside the renderer may have changed the
        // context between two frames.
        std::fill(std::begin(boundTextures), std::end(boundTextures), ~0u);
        usedProgram = ~0u;
        blendState = depthTestState = depthWriteState = -1;
    }
    void BindTexture(int unit, GLuint id) {
        // A unit outside the mirrored range is ignored.
        if (unit < 0 || unit >= kUnits || boundTextures[unit] == id) return;
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, id);
        // Unit 0 stays active between calls; TextureFor, Glyph and MakeTarget bind without
        // choosing a unit and rely on it.
        glActiveTexture(GL_TEXTURE0);
        boundTextures[unit] = id;
    }
    void Use(const Program& p) {
        if (usedProgram == p.id) return;
        glUseProgram(p.id);
        usedProgram = p.id;
    }
    void Blending(Blend b) {
        if (blendState == static_cast<int>(b)) return;
        SetBlend(b);
        blendState = static_cast<int>(b);
    }
    void DepthTest(bool on) {
        // Kept as an int, so that -1 for unknown equals neither on nor off.
        if (depthTestState == static_cast<int>(on)) return;
        if (on) glEnable(GL_DEPTH_TEST);
        else glDisable(GL_DEPTH_TEST);
        depthTestState = on;
    }
    void DepthWrite(bool on) {
        if (depthWriteState == static_cast<int>(on)) return;
        glDepthMask(on ? GL_TRUE : GL_FALSE);
        depthWriteState = on;
    }

    // ---- streamed geometry ----
    void DrawStream(const std::vector<Vertex>& v, const std::vector<uint32_t>& indices, GLenum mode) {
        if (v.empty()) return;
        // Uploads and draws in one go. The vertex array already reads from streamVbo, and
        // glBufferData gives the buffer new storage, so the driver need not wait for draws that
        // still read the old one. Callers set program, uniforms and state beforehand.
        glBindVertexArray(streamVao);
        glBindBuffer(GL_ARRAY_BUFFER, streamVbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(v.size() * sizeof(Vertex)), v.data(), GL_STREAM_DRAW);
        ++drawCalls;
        // Without indices the vertices are taken in order, as for the debug lines.
        if (indices.empty()) {
            glDrawArrays(mode, 0, static_cast<GLsizei>(v.size()));
        } else {
            // Bound while streamVao is bound, since the element binding belongs to the vertex
            // array.
            glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, streamEbo);
            glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)),
                         indices.data(), GL_STREAM_DRAW);
            glDrawElements(mode, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
        }
        glBindVertexArray(0);
    }

    static void AddQuad(std::vector<Vertex>& v, std::vector<uint32_t>& idx, const Vector3 p[4], const Vector2 uv[4],
                        Color c) {
        const Color colors[4] = {c, c, c, c};
        AddQuad(v, idx, p, uv, colors);
    }
    static void AddQuad(std::vector<Vertex>& v, std::vector<uint32_t>& idx, const Vector3 p[4], const Vector2 uv[4],
                        const Color c[4]) {
        // The corners go round the quad, so triangles 0-1-2 and 0-2-3 share a diagonal. `base`
        // shifts the indices past what is already in the list: the second quad uses 4 to 7.
        const auto base = static_cast<uint32_t>(v.size());
        for (int i = 0; i < 4; ++i) v.push_back(MakeVertex(p[i], uv[i], c[i]));
        for (uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u}) idx.push_back(base + k);
    }

    // The colour of an interface item at a point of its local rect: its own colour, or with a mesh effect the
    // corner colours blended bilinearly (corners bottom-left, top-left, top-right, bottom-right).
    static Color ItemColorAt(const UIDrawItem& item, const Rect& local, float x, float y) {
        if (!item.vertexColored) return item.color;
        // Place in the rect from 0 to 1; a rect without width or height takes its left or bottom
        // colours instead of dividing by zero.
        const float u = local.width != 0 ? Mathf::Clamp01((x - local.x) / local.width) : 0;
        const float v = local.height != 0 ? Mathf::Clamp01((y - local.y) / local.height) : 0;
        // Corners 0 and 3 are the bottom edge, 1 and 2 the top edge. A point at u 0.25 and v 0.5
        // takes the colour a quarter along both edges and averages the two.
        const Color bottom = Color::Lerp(item.vertexColors[0], item.vertexColors[3], u);
        const Color top = Color::Lerp(item.vertexColors[1], item.vertexColors[2], u);
        return Color::Lerp(bottom, top, v);
    }

    // ---- glyph atlas ----
    const GlyphSlot* Glyph(const Font& font, int pixelSize, uint32_t index) {
        // Finds the glyph or rasterises and packs it: glyphs line up along a shelf, and a new
        // shelf opens above the tallest one of the last. The pointer stays valid until
        // ClearAtlasIfFull empties the table. After nullptr the caller leaves the glyph out.
        const auto key = std::make_tuple(&font, pixelSize, index);
        if (auto it = glyphs.find(key); it != glyphs.end()) return &it->second;
        Font::GlyphBitmap b = font.RenderGlyph(index, pixelSize);
        GlyphSlot slot{0, 0, 0, 0, b.width, b.height, b.left, b.top};
        if (b.width > 0 && b.height > 0) {
            // Too large for an empty atlas as well, so atlasFull is not set: clearing would not
            // help.
            if (b.width + 2 > kAtlasSize || b.height + 2 > kAtlasSize) return nullptr;
            // One texel stays free beside and above a glyph, so that linear filtering does not
            // pick up its neighbour. At shelfX 1000 a glyph 30 wide would need 1031 columns, so it
            // starts a new shelf.
            if (shelfX + b.width + 1 > kAtlasSize) {
                shelfX = 0;
                shelfY += shelfHeight + 1;
                shelfHeight = 0;
            }
            if (shelfY + b.height + 1 > kAtlasSize) {
                atlasFull = true;  // cleared before the next frame
                return nullptr;
            }
            // Rows top first from FreeType; the atlas keeps texture order (bottom row first).
            std::vector<uint8_t> flipped(b.coverage.size());
            for (int y = 0; y < b.height; ++y)
                std::copy_n(&b.coverage[static_cast<size_t>(b.height - 1 - y) * b.width], b.width,
                            &flipped[static_cast<size_t>(y) * b.width]);
            glBindTexture(GL_TEXTURE_2D, atlas);
            boundTextures[0] = atlas;
            // Rows of one byte per texel can have odd lengths; with the default alignment of 4, GL
            // would read a row of 5 bytes as 8.
            glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
            glTexSubImage2D(GL_TEXTURE_2D, 0, shelfX, shelfY, b.width, b.height, GL_RED, GL_UNSIGNED_BYTE,
                            flipped.data());
            // For example, shelfX 256 and width 32 give u from 0.25 to 0.28125.
            slot.u0 = static_cast<float>(shelfX) / kAtlasSize;
            slot.v0 = static_cast<float>(shelfY) / kAtlasSize;
            slot.u1 = static_cast<float>(shelfX + b.width) / kAtlasSize;
            slot.v1 = static_cast<float>(shelfY + b.height) / kAtlasSize;
            shelfX += b.width + 1;
            shelfHeight = std::max(shelfHeight, b.height);
        }
        // Glyphs without pixels are stored too, so they are not rasterised again.
        return &glyphs.emplace(key, slot).first->second;
    }

    void ClearAtlasIfFull() {
        // Called before a frame gathers new quads. Clearing in the middle of a text would hand the
        // places of glyphs already referred to by its quads to other glyphs. The pointers that
        // Glyph returned earlier end here.
        if (!atlasFull) return;
        glyphs.clear();
        shelfX = shelfY = shelfHeight = 0;
        atlasFull = false;
    }

    // Glyph quads of one line of text: `place(x, y)` maps a point of the text's space (pixels of the run's size
    // times `unitsPerPixel`) to where it is drawn.
    template <typename Place>
    void AddGlyphRun(const Font& font, const std::string& text, float size, float pixelScale, Vector2 origin,
                     Color color, const Place& place, std::vector<Vertex>& v, std::vector<uint32_t>& idx) {
        // Glyphs are rasterised at their size on screen while the layout stays in text units. Size
        // 20 at pixelScale 1.5 uses 30 pixel glyphs, and a bitmap 15 texels wide covers 15 / 1.5 =
        // 10 units.
        const int pixelSize = std::max(1, static_cast<int>(std::lround(size * pixelScale)));
        const float unit = 1.0f / pixelScale;  // text space per atlas pixel
        for (const Font::PlacedGlyph& g : font.PlaceGlyphs(text, size)) {
            const GlyphSlot* s = Glyph(font, pixelSize, g.index);
            // No room in the atlas, or nothing to see. The positions come from PlaceGlyphs, so the
            // remaining glyphs keep their places.
            if (!s || s->width == 0) continue;
            const float x0 = origin.x + g.x + static_cast<float>(s->left) * unit;
            // `top` counts from the baseline up to the bitmap's upper edge; the lower edge follows
            // from the height and may fall below the baseline.
            const float y1 = origin.y + g.y + static_cast<float>(s->top) * unit;
            const float x1 = x0 + static_cast<float>(s->width) * unit;
            const float y0 = y1 - static_cast<float>(s->height) * unit;
            const Vector3 p[4] = {place(x0, y0), place(x0, y1), place(x1, y1), place(x1, y0)};
            const Vector2 uv[4] = {{s->u0, s->v0}, {s->u0, s->v1}, {s->u1, s->v1}, {s->u1, s->v0}};
            AddQuad(v, idx, p, uv, color);
        }
    }

    // ---- the scene ----
    View CameraView(const Camera& cam, float aspect) const {
        View view;
        const Transform* t = cam.transform();
        view.position = t->position();
        const Quaternion q = t->rotation();
        view.right = q * Vector3{1, 0, 0};
        view.up = q * Vector3{0, 1, 0};
        view.forward = q * Vector3{0, 0, 1};
        view.orthographic = cam.orthographic();
        view.nearClip = cam.nearClipPlane();
        // The orthographic size is half the height, so size 5 shows 10 units at whatever distance.
        // In perspective the value is for distance 1, and View::HeightAt multiplies by the
        // distance.
        view.viewHeight = cam.orthographic() ? 2.0f * cam.orthographicSize()
                                             : 2.0f * std::tan(cam.fieldOfView() * 0.5f * Mathf::Deg2Rad);
        Mat4 projection;
        if (cam.orthographic()) {
            const float h = cam.orthographicSize();
            // The height is fixed and the width follows the aspect: size 5 at 16:9 shows about
            // 17.8 by 10 units.
            projection = Mat4::Orthographic(-h * aspect, h * aspect, -h, h, cam.nearClipPlane(), cam.farClipPlane());
        } else {
            projection = Mat4::Perspective(cam.fieldOfView(), aspect, cam.nearClipPlane(), cam.farClipPlane());
        }
        view.viewProjection = projection * Mat4::View(view.position, q);
        return view;
    }

    static Mat4 ModelOf(const Transform& t) { return Mat4::TRS(t.position(), t.rotation(), t.lossyScale()); }

    // Whether a mesh drawn with `model` lies wholly outside the view: every corner of its box beyond one and
    // the same clip plane (the planes are linear in clip space, so the whole box is beyond it).
    static bool OutsideView(const Mat4& viewProjection, const Mat4& model, const Bounds& local) {
        // Counts, for each clip plane, the corners beyond it. A box with its corners beyond
        // different planes is kept, so an unseen object may be drawn now and then, but one that
        // reaches into the view is not dropped.
        const Mat4 m = viewProjection * model;
        int beyond[6] = {};
        const Vector3 e = local.extents;
        for (int i = 0; i < 8; ++i) {
            // Bits 0, 1 and 2 of `i` choose the side along x, y and z: i = 5 is the corner (+x,
            // -y, +z).
            const Vector3 p = local.center + Vector3{i & 1 ? e.x : -e.x, i & 2 ? e.y : -e.y, i & 4 ? e.z : -e.z};
            float c[4];
            for (int row = 0; row < 4; ++row)
                c[row] = m.at(row, 0) * p.x + m.at(row, 1) * p.y + m.at(row, 2) * p.z + m.at(row, 3);
            const float w = c[3];
            // Compared with w and not divided by it, which keeps the test right for corners behind
            // the camera, where w is negative.
            beyond[0] += c[0] < -w;
            beyond[1] += c[0] > w;
            beyond[2] += c[1] < -w;
            beyond[3] += c[1] > w;
            beyond[4] += c[2] < -w;
            beyond[5] += c[2] > w;
        }
        return std::any_of(std::begin(beyond), std::end(beyond), [](int n) { return n == 8; });
    }

    // Whether a renderer belongs to the interface's list instead of the cameras' scene.
    static bool DrawnByInterface(const Renderer& r) {
        // Frame leaves these out of its list of renderers; they reach the screen through the
        // interface items, and drawing them in both places would show them twice.
        return r.gameObject()->layer() == LayerMask::kUI && Canvas::NearestOf(r.gameObject());
    }

    void ClearTarget(const Camera& cam, const View& view) {
        // glClear obeys the depth mask, so depth writes must be on first. The scissor box set in
        // DrawCamera keeps the clear inside the camera's own rectangle.
        DepthWrite(true);
        const CameraClearFlags flags = cam.clearFlags();
        if (flags == CameraClearFlags::Nothing) return;
        if (flags == CameraClearFlags::Depth) {
            glClear(GL_DEPTH_BUFFER_BIT);
            return;
        }
        // Cleared to the background colour for a skybox as well; that colour shows when no skybox
        // is set.
        const Color bg = cam.backgroundColor();
        glClearColor(bg.r, bg.g, bg.b, bg.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        const MaterialPtr& sky = RenderSettings::current().skybox;
        if (flags == CameraClearFlags::Skybox && sky) DrawSky(*sky, view);
    }

    // The sky: a quad over the whole view at the far plane whose points are view directions.
    void DrawSky(const Material& sky, const View& view) {
        // Takes the four corners of clip space back to the world, so the quad fills the view under
        // either projection. Depth 0.999 in place of 1 keeps it just inside the far plane, where
        // rounding cannot clip it.
        const Mat4 inverse = view.viewProjection.Inverse();
        std::vector<Vertex> v;
        std::vector<uint32_t> idx;
        Vector3 p[4];
        const Vector2 corners[4] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
        for (int i = 0; i < 4; ++i) p[i] = inverse.MultiplyPoint({corners[i].x, corners[i].y, 0.999f});
        const Vector2 uv[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        AddQuad(v, idx, p, uv, Color::white());
        Program& prog = ProgramFor(sky.shaderName(), SceneVariant(nullptr));
        Use(prog);
        SetScene(prog, view, Mat4{});
        SetProperties(prog, sky, nullptr, 0);
        // The sky neither tests nor writes depth, so whatever is drawn later covers it. Depth
        // writing is turned on again below for the opaque entries that follow.
        DepthTest(false);
        DepthWrite(false);
        Blending(Blend::Opaque);
        DrawStream(v, idx, GL_TRIANGLES);
        DepthWrite(true);
    }

    // One material slot of a renderer.
    void DrawRenderer(Renderer& r, int slot, Material& m, const View& view, const std::vector<Light*>& lights,
                      bool depthTest) {
        // Program, state and uniforms are set before the kinds of renderer part ways. A mesh
        // renderer draws its uploaded buffers with its own model matrix. The other kinds put
        // world-space vertices into `scratch`, use the identity as their matrix and share the
        // DrawStream at the end.
        const Light* light = LightOf(*r.gameObject(), lights);
        Program& prog = ProgramFor(m.shaderName(), SceneVariant(light));
        Use(prog);
        const Blend blend = BlendOf(m);
        Blending(blend);
        DepthTest(depthTest);
        // Blended surfaces test depth but do not write it, so one does not cut off another drawn
        // after it. The back-to-front order from DrawCamera takes the place of the depth write.
        DepthWrite(blend == Blend::Opaque);
        auto* mr = dynamic_cast<MeshRenderer*>(&r);
        SetScene(prog, view, mr ? ModelOf(*r.transform()) : Mat4{});
        SetLight(prog, light);
        SetProperties(prog, m, &r, slot);

        if (mr) {
            auto* filter = r.gameObject()->GetComponent<MeshFilter>();
            GpuMesh* g = filter ? MeshFor(filter->sharedMesh()) : nullptr;
            // A material slot without a sub-mesh of its own, or with an empty one, draws nothing.
            if (!g || slot >= static_cast<int>(g->subMeshes.size()) || g->subMeshes[slot].second == 0) return;
            glBindVertexArray(g->vao);
            // The last argument is a byte offset into the index buffer: first index 36 gives 36 *
            // 4 = 144.
            glDrawElements(GL_TRIANGLES, g->subMeshes[slot].second, GL_UNSIGNED_INT,
                           reinterpret_cast<void*>(static_cast<uintptr_t>(g->subMeshes[slot].first) * 4));
            ++drawCalls;
            glBindVertexArray(0);
            return;
        }
        scratch.clear();
        scratchIndices.clear();
        if (auto* skinned = dynamic_cast<SkinnedMeshRenderer*>(&r)) {
            // Skinned on the CPU into world space, streamed like the other generated geometry.
            const Mesh* mesh = skinned->sharedMesh().get();
            if (!mesh || slot >= mesh->subMeshCount()) return;
            skinned->SkinnedVertices(skinPositions, &skinNormals);
            const auto& uv = mesh->uv();
            const auto& colors = mesh->colors();
            // The whole mesh goes in for each slot, because the slot's triangle indices count from
            // the mesh's first vertex.
            for (size_t i = 0; i < skinPositions.size(); ++i)
                scratch.push_back(MakeVertex(skinPositions[i], uv.empty() ? Vector2::zero() : uv[i],
                                             colors.empty() ? Color::white() : colors[i],
                                             skinNormals.empty() ? Vector3{0, 0, -1} : skinNormals[i]));
            for (int index : mesh->GetTriangles(slot)) scratchIndices.push_back(static_cast<uint32_t>(index));
        } else if (auto* pr = dynamic_cast<ParticleSystemRenderer*>(&r)) {
            auto* system = r.gameObject()->GetComponent<ParticleSystem>();
            if (!system) return;
            const Vector2 uv[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
            // A share of 0.01 where the view shows 20 units of height keeps a particle at 0.2
            // units or more; 0 turns the limit off.
            const float minShare = pr->minParticleSize();
            for (const Particle& part : system->particles()) {
                const Vector3 c = system->WorldPosition(part);
                // No smaller on screen than the renderer's smallest share of the view's height.
                const float size = minShare > 0 ? std::max(part.size, minShare * view.HeightAt(c)) : part.size;
                // Half extents along the camera's right and up axes, so the quad faces the view.
                const Vector3 rx = view.right * (size * 0.5f);
                const Vector3 uy = view.up * (size * 0.5f);
                const Vector3 p[4] = {c - rx - uy, c - rx + uy, c + rx + uy, c + rx - uy};
                AddQuad(scratch, scratchIndices, p, uv, part.color);
            }
        } else if (auto* line = dynamic_cast<LineRenderer*>(&r)) {
            AddStrip(StrokeOf(*line, [line](int i) { return line->WorldPosition(i); }, line->loop()), view);
        } else if (auto* trail = dynamic_cast<TrailRenderer*>(&r)) {
            AddStrip(StrokeOf(*trail, [trail](int i) { return trail->GetPosition(i); }, false), view);
        } else if (auto* sprite = dynamic_cast<SpriteRenderer*>(&r)) {
            // AddSprite replaces the texture on unit 0, so it has to come after SetProperties has
            // bound the material's own.
            if (!AddSprite(*sprite, prog)) return;
        } else {
            return;
        }
        DrawStream(scratch, scratchIndices, GL_TRIANGLES);
    }

    // Whether an entry can draw as an instance, with what (`out`): a mesh renderer's slot whose shader's own
    // program builds and whose textures fit the units.
    bool Instanceable(const DrawEntry& e, const std::vector<Light*>& lights, InstanceDraw& out) {
        // `out` is filled step by step, so after a false result it holds a mixture and must not be
        // read.
        const auto* mr = dynamic_cast<const MeshRenderer*>(e.renderer);
        if (!mr) return false;
        const auto* filter = mr->gameObject()->GetComponent<MeshFilter>();
        // Uploads the mesh already here, so that equal small meshes end up at the same address
        // before they are compared.
        const GpuMesh* g = filter ? MeshFor(filter->sharedMesh()) : nullptr;
        if (!g || e.slot >= static_cast<int>(g->subMeshes.size()) || g->subMeshes[e.slot].second == 0) return false;
        const Material& m = *e.material;
        out.light = LightOf(*mr->gameObject(), lights);
        // The light is chosen first because it is part of the variant. A shader that falls back to
        // the error program is left to DrawRenderer.
        if (ProgramFor(m.shaderName(), SceneVariant(out.light)).id == errorProgram.id) return false;
        out.mesh = g;
        out.first = g->subMeshes[e.slot].first;
        out.count = g->subMeshes[e.slot].second;
        out.shader = m.shader();
        out.blend = BlendOf(m);
        out.opaque = IsOpaque(e.queue);
        out.textureCount = 0;
        for (const ShaderProperty& prop : m.shader()->properties()) {
            if (prop.type != ShaderPropertyType::Texture) continue;
            if (out.textureCount == InstanceDraw::kTextures) return false;
            const int t = out.textureCount++;
            // GL names are compared and not Texture2D objects, so entries whose textures are
            // missing share `white` and can still run together.
            out.textures[t] = TextureFor(mr->ResolvedTexture(e.slot, prop.name));
            const Vector2 scale = m.GetTextureScale(prop.name);
            const Vector2 offset = m.GetTextureOffset(prop.name);
            const float st[4] = {scale.x, scale.y, offset.x, offset.y};
            std::copy(st, st + 4, out.textureST.begin() + 4 * t);
        }
        return true;
    }

    // One instance's values for `prog` appended to `instanceData`: its model matrix, then its per-instance
    // properties (a float in the first of four).
    void AppendInstance(const DrawEntry& e, const Program& prog) {
        // The layout here, the stride and the attribute offsets in DrawInstances must agree. With
        // two per-instance properties an instance takes 16 + 2 * 4 = 24 floats.
        const Mat4 model = ModelOf(*e.renderer->transform());
        instanceData.insert(instanceData.end(), std::begin(model.m), std::end(model.m));
        const size_t base = instanceData.size();
        // Zero-filled, so a float property leaves the other three of its four floats at 0.
        instanceData.resize(base + 4 * prog.instanceProperties.size(), 0.0f);
        const auto& props = e.material->shader()->properties();
        for (size_t k = 0; k < props.size(); ++k) {
            // instanceSlots follows the shader's property order, so `k` indexes both lists. This
            // holds because SameDrawAs requires the same shader, and so the same properties,
            // throughout a run.
            const int at = prog.instanceSlots[k];
            if (at < 0) continue;
            const ShaderProperty& prop = props[k];
            float* v = instanceData.data() + base + 4 * static_cast<size_t>(at);
            if (prop.type == ShaderPropertyType::Color) {
                const Color c = e.renderer->ResolvedColor(e.slot, prop.name);
                v[0] = c.r, v[1] = c.g, v[2] = c.b, v[3] = c.a;
            } else if (prop.type == ShaderPropertyType::Vector) {
                const Vector4 c = e.renderer->ResolvedVector(e.slot, prop.name);
                v[0] = c.x, v[1] = c.y, v[2] = c.z, v[3] = c.w;
            } else {
                v[0] = e.renderer->ResolvedFloat(e.slot, prop.name);
            }
        }
    }

    // `count` entries from `run` on, all drawing as `draw` does, as one instanced draw; false when the shader
    // has no instanced program (they are drawn one by one then).
    bool DrawInstances(const InstanceDraw& draw, const DrawEntry* run, size_t count, const View& view) {
        Program* instanced = InstancedProgramFor(*draw.shader, SceneVariant(draw.light));
        // Left before drawing state or instance data is touched, so the caller can draw the
        // entries singly.
        if (!instanced) return false;
        Program& prog = *instanced;
        instanceData.clear();
        for (size_t i = 0; i < count; ++i) AppendInstance(run[i], prog);
        // The first entry speaks for the run: SameDrawAs has made sure that textures, their
        // placement, blending and light are the same for the others.
        const DrawEntry& e = run[0];
        Use(prog);
        Blending(draw.blend);
        DepthTest(true);
        DepthWrite(draw.blend == Blend::Opaque);
        // The identity fills uModel; the objects' own matrices arrive as instance attributes.
        SetScene(prog, view, Mat4{});
        SetLight(prog, draw.light);
        // Textures and the other uniforms; the per-instance properties are no uniforms of this program.
        SetProperties(prog, *e.material, e.renderer, e.slot);
        glBindVertexArray(draw.mesh->vao);
        glBindBuffer(GL_ARRAY_BUFFER, instanceVbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceData.size() * sizeof(float)),
                     instanceData.data(), GL_STREAM_DRAW);
        const int properties = static_cast<int>(prog.instanceProperties.size());
        // Bytes from one instance to the next: with two properties (16 + 8) * 4 = 96.
        const auto stride = static_cast<GLsizei>((16 + 4 * properties) * sizeof(float));
        auto attribute = [stride](int location, int offsetFloats) {
            glEnableVertexAttribArray(static_cast<GLuint>(location));
            glVertexAttribPointer(static_cast<GLuint>(location), 4, GL_FLOAT, GL_FALSE, stride,
                                  reinterpret_cast<void*>(static_cast<uintptr_t>(offsetFloats) * sizeof(float)));
            // A divisor of 1 advances the attribute once for each instance and not for each
            // vertex.
            glVertexAttribDivisor(static_cast<GLuint>(location), 1);
        };
        // A matrix attribute takes four locations in a row, one for each column. The properties
        // follow it from float 16 on.
        for (int c = 0; c < 4; ++c) attribute(gl::kInstanceModelLocation + c, 4 * c);
        for (int k = 0; k < properties; ++k) attribute(gl::kInstancePropertyLocation + k, 16 + 4 * k);
        glDrawElementsInstanced(GL_TRIANGLES, draw.count, GL_UNSIGNED_INT,
                                reinterpret_cast<void*>(static_cast<uintptr_t>(draw.first) * 4),
                                static_cast<GLsizei>(count));
        ++drawCalls;
        // The mesh's own draws read no instance attributes.
        for (int c = 0; c < 4; ++c) glDisableVertexAttribArray(static_cast<GLuint>(gl::kInstanceModelLocation + c));
        for (int k = 0; k < properties; ++k)
            glDisableVertexAttribArray(static_cast<GLuint>(gl::kInstancePropertyLocation + k));
        glBindVertexArray(0);
        return true;
    }

    // A sprite's quad in world space with the sprite's texture on the first texture unit (the material's
    // texture is replaced, as the sprite is the picture); false without a sprite.
    bool AddSprite(const SpriteRenderer& r, Program& prog) {
        const auto& sprite = r.sprite();
        if (!sprite) return false;
        const Rect b = r.localBounds();
        const Rect px = sprite->rect();
        const auto& texture = sprite->texture();
        // The sprite's pixel rect as uv within its texture: x 64 and width 32 in a texture 256
        // wide give 0.25 to 0.375. Without a usable texture the full range stays.
        float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
        if (texture && texture->width() > 0 && texture->height() > 0) {
            const float tw = static_cast<float>(texture->width()), th = static_cast<float>(texture->height());
            u0 = px.x / tw;
            v0 = px.y / th;
            u1 = (px.x + px.width) / tw;
            v1 = (px.y + px.height) / th;
        }
        // Flipping swaps the uv and not the corners, so the quad stays where it is.
        if (r.flipX()) std::swap(u0, u1);
        if (r.flipY()) std::swap(v0, v1);
        const Transform& t = *r.transform();
        // TransformPoint gives world positions, which fits the identity model matrix that
        // DrawRenderer set for sprites.
        const Vector3 p[4] = {t.TransformPoint({b.x, b.y, 0}), t.TransformPoint({b.x, b.y + b.height, 0}),
                              t.TransformPoint({b.x + b.width, b.y + b.height, 0}),
                              t.TransformPoint({b.x + b.width, b.y, 0})};
        const Vector2 uv[4] = {{u0, v0}, {u0, v1}, {u1, v1}, {u1, v0}};
        AddQuad(scratch, scratchIndices, p, uv, r.color());
        BindTexture(0, TextureFor(texture));
        prog.U1i("_MainTex", 0);
        // The uv are final, so the scale and offset that SetProperties took from the material are
        // put back to 1 and 0.
        prog.U4f("_MainTex_ST", 1, 1, 0, 0);
        return true;
    }

    // Three lists of equal length, one place in each for a point.
    struct Stroke {
        std::vector<Vector3> points;
        std::vector<float> widths;
        std::vector<Color> colors;
    };
    // The points of a line or trail with their widths and colours; a loop ends where it began.
    template <typename R, typename Position>
    static Stroke StrokeOf(const R& r, const Position& position, bool loop) {
        Stroke s;
        for (int i = 0; i < r.positionCount(); ++i) {
            s.points.push_back(position(i));
            s.widths.push_back(r.WidthAt(i));
            s.colors.push_back(r.ColorAt(i));
        }
        // Repeating the first point closes the ring: 4 points become 5 entries, from which
        // AddStrip makes 4 segments.
        if (loop && !s.points.empty()) {
            s.points.push_back(s.points.front());
            s.widths.push_back(s.widths.front());
            s.colors.push_back(s.colors.front());
        }
        return s;
    }

    // A camera-facing ribbon through the points.
    void AddStrip(const Stroke& stroke, const View& view) {
        const auto& points = stroke.points;
        const auto& widths = stroke.widths;
        const auto& colors = stroke.colors;
        // One point has no direction, and the division by size - 1 below needs at least two.
        if (points.size() < 2) return;
        const auto base = static_cast<uint32_t>(scratch.size());
        for (size_t i = 0; i < points.size(); ++i) {
            // The direction at a point runs from its predecessor to its successor, with the point
            // itself standing in at the ends. Neighbouring segments therefore share a pair of
            // vertices and no gap opens at a bend.
            const Vector3 a = points[i > 0 ? i - 1 : i];
            const Vector3 b = points[i + 1 < points.size() ? i + 1 : i];
            const Vector3 tangent = (b - a).normalized();
            Vector3 side = Vector3::Cross(tangent, (view.position - points[i]).normalized()).normalized();
            // The cross product vanishes where the line points straight at the eye or its
            // neighbours coincide; the camera's right axis then gives the ribbon its width.
            if (side.sqrMagnitude() < 1e-8f) side = view.right;
            const Vector3 half = side * (widths[i] * 0.5f);
            // Runs from 0 to 1 by the number of points and not by length: 5 points give steps of
            // 0.25 however far apart they lie.
            const float u = static_cast<float>(i) / static_cast<float>(points.size() - 1);
            scratch.push_back(MakeVertex(points[i] - half, {u, 0}, colors[i]));
            scratch.push_back(MakeVertex(points[i] + half, {u, 1}, colors[i]));
        }
        for (uint32_t i = 0; i + 1 < points.size(); ++i) {
            const uint32_t k = base + i * 2;
            // Point i owns vertices k and k + 1, the next point k + 2 and k + 3; the two triangles
            // fill the segment between them.
            for (uint32_t n : {k, k + 1, k + 3, k, k + 3, k + 2}) scratchIndices.push_back(n);
        }
    }

    void DrawTextMesh(const TextMesh& tm, const View& view) {
        const auto font = tm.font();
        if (!font || tm.text().empty()) return;
        // Height of the text's em in world units: characterSize 0.1 and fontSize 30 give 3, so a
        // layout made at 48 is scaled by 3 / 48 = 0.0625.
        const float em = tm.characterSize() * static_cast<float>(std::max(tm.fontSize(), 1));
        // Glyphs are rasterised at a fixed pixel size and scaled to the world size.
        constexpr float kRaster = 48.0f;
        const Transform& t = *tm.transform();
        const Mat4 model = ModelOf(t);
        scratch.clear();
        scratchIndices.clear();
        // Lines centred on the object, the first baseline through its origin.
        float baseline = 0;
        size_t start = 0;
        const std::string& s = tm.text();
        // With `<=` a newline at the end still gives an empty last line. After the final line
        // `start` is one past the size, which ends the loop.
        while (start <= s.size()) {
            size_t end = s.find('\n', start);
            if (end == std::string::npos) end = s.size();
            const std::string line = s.substr(start, end - start);
            const float width = font->MeasureWidth(line, kRaster);
            const float scale = em / kRaster;
            auto place = [&](float x, float y) { return model.MultiplyPoint({x * scale, y * scale, 0}); };
            AddGlyphRun(*font, line, kRaster, 1.0f, {-width * 0.5f, baseline}, tm.color(), place, scratch,
                        scratchIndices);
            baseline -= font->LineHeight(kRaster);
            start = end + 1;
        }
        Program& prog = ProgramFor("UI/Default", SceneVariant(nullptr));
        Use(prog);
        SetScene(prog, view, Mat4{});
        prog.U4f("_Color", 1, 1, 1, 1);
        // Marks the atlas as a coverage texture for the shader. It is set back to 0 after the draw
        // because the program, which keeps its uniform values, is shared with ordinary pictures.
        prog.U1i("uAlphaTexture", 1);
        BindTexture(0, atlas);
        prog.U1i("_MainTex", 0);
        Blending(Blend::Alpha);
        DepthTest(true);
        // Tested against the scene's depth but not written, as for the other blended draws.
        DepthWrite(false);
        DrawStream(scratch, scratchIndices, GL_TRIANGLES);
        prog.U1i("uAlphaTexture", 0);
    }

    void DrawDebugLines(const View& view) {
        const auto& lines = Debug::lines();
        if (lines.empty()) return;
        // The default variant has neither fog nor light compiled in; uFogMode is put back to 0
        // below to match, after SetScene wrote the scene's mode.
        Program& prog = ProgramFor("Unlit/Color", {});
        Use(prog);
        SetScene(prog, view, Mat4{});
        prog.U1i("uFogMode", 0);
        prog.U4f("_Color", 1, 1, 1, 1);
        Blending(Blend::Alpha);
        DepthWrite(false);
        // Two passes: lines that respect depth first, then those that show through the scene. A
        // pass without lines ends in DrawStream, which returns on an empty list.
        for (bool depth : {true, false}) {
            scratch.clear();
            for (const DebugLine& l : lines) {
                if (l.depthTest != depth) continue;
                scratch.push_back(MakeVertex(l.start, {}, l.color));
                scratch.push_back(MakeVertex(l.end, {}, l.color));
            }
            DepthTest(depth);
            DrawStream(scratch, {}, GL_LINES);
        }
    }

    void DrawCamera(Camera& cam, int targetWidth, int targetHeight, bool toScreen,
                    const std::vector<Renderer*>& renderers, const std::vector<Light*>& lights,
                    const std::vector<TextMesh*>& texts) {
        // Turns the camera's rectangle, given in shares of the target, into pixels: x 0.5 and
        // width 0.5 of 1280 give a box from 640 that is 640 wide. Width and height are at least 1,
        // so the aspect ratio can be formed.
        const Rect vr = cam.rect();
        const int x = static_cast<int>(std::lround(vr.x * static_cast<float>(targetWidth)));
        const int y = static_cast<int>(std::lround(vr.y * static_cast<float>(targetHeight)));
        const int w = std::max(1, static_cast<int>(std::lround(vr.width * static_cast<float>(targetWidth))));
        const int h = std::max(1, static_cast<int>(std::lround(vr.height * static_cast<float>(targetHeight))));
        glViewport(x, y, w, h);
        // glClear ignores the viewport but obeys the scissor box; without it a camera with a
        // partial rectangle would clear the whole target.
        glEnable(GL_SCISSOR_TEST);
        glScissor(x, y, w, h);
        const View view = CameraView(cam, static_cast<float>(w) / static_cast<float>(h));
        ClearTarget(cam, view);

        std::vector<DrawEntry> entries;
        for (Renderer* r : renderers) {
            if (!cam.Draws(*r->gameObject())) continue;
            const auto& materials = r->sharedMaterials();
            int slots = static_cast<int>(materials.size());
            const Vector3 at = r->transform()->position();
            // Depth along the view direction, not the straight distance to the eye, so objects
            // side by side on a plane facing the camera rank equal.
            const float distance = Vector3::Dot(at - view.position, view.forward);
            // A sprite without a material list draws with the shared default. A null entry in a
            // list that is not empty is skipped further down instead.
            if (slots == 0 && dynamic_cast<SpriteRenderer*>(r)) {
                Material* m = spriteMaterial.get();
                entries.push_back({r, 0, m, m->renderQueue(), distance, r->sortingOrder(), entries.size()});
                continue;
            }
            if (auto* mr = dynamic_cast<MeshRenderer*>(r)) {
                const Mesh* mesh = mr->drawnMesh();
                // Culling happens before the slots are listed, so an unseen mesh costs one box
                // test and no sorting or state changes.
                if (!mesh || OutsideView(view.viewProjection, ModelOf(*r->transform()), mesh->bounds())) continue;
                // Materials beyond the last sub-mesh have nothing to draw.
                slots = std::min(slots, mesh->subMeshCount());
            } else if (auto* skinned = dynamic_cast<SkinnedMeshRenderer*>(r)) {
                const Mesh* mesh = skinned->sharedMesh().get();
                if (!mesh) continue;
                slots = std::min(slots, mesh->subMeshCount());
            }
            for (int s = 0; s < slots; ++s) {
                Material* m = materials[s].get();
                if (!m) continue;
                entries.push_back({r, s, m, m->renderQueue(), distance, r->sortingOrder(), entries.size()});
            }
        }
        // Opaque entries come before blended ones, then lower queues first. Within a queue opaque
        // entries go near to far, so depth rejects hidden pixels early, and blended ones far to
        // near, so they mix correctly: at distances 5 and 9 the one at 9 is drawn first. Ties go
        // by sortingOrder and then by the order found, which std::sort would not keep by itself.
        std::sort(entries.begin(), entries.end(), [](const DrawEntry& a, const DrawEntry& b) {
            const bool ao = IsOpaque(a.queue), bo = IsOpaque(b.queue);
            if (ao != bo) return ao;
            if (a.queue != b.queue) return a.queue < b.queue;
            if (a.distance != b.distance) return ao ? a.distance < b.distance : a.distance > b.distance;
            if (a.order != b.order) return a.order < b.order;
            return a.found < b.found;
        });
        bool textsDrawn = false;
        // Runs of consecutive entries that differ only in their object and their colour, float and vector
        // values draw as instances of one draw: instances draw in order, so the picture is the same.
        InstanceDraw first, next;
        bool nextReady = false;
        for (size_t i = 0; i < entries.size();) {
            const DrawEntry& e = entries[i];
            // The first blended entry lets the text meshes in, so they lie over the opaque
            // surfaces and under what is blended later. The check after the loop draws them when
            // there was no blended entry.
            if (!textsDrawn && !IsOpaque(e.queue)) {
                for (TextMesh* t : texts)
                    if (cam.Draws(*t->gameObject())) DrawTextMesh(*t, view);
                textsDrawn = true;
            }
            size_t end = i + 1;
            // `next` may already describe this entry, as the one that ended the last run; swapping
            // it into `first` saves examining it again. The comma expression gives true because
            // the entry passed the test then.
            const bool instanced = instancing && (nextReady ? (std::swap(first, next), true)
                                                            : Instanceable(e, lights, first));
            nextReady = false;
            if (instanced) {
                // For entries A A A B the loop stops at B: the three A become one draw and B, kept
                // in `next`, opens the next run. An entry that cannot be an instance stops the
                // loop with nextReady false and is examined again on its own turn.
                while (end < entries.size() && Instanceable(entries[end], lights, next)) {
                    if (!next.SameDrawAs(first)) {
                        nextReady = true;
                        break;
                    }
                    ++end;
                }
            }
            // A run of one is drawn the ordinary way. The test of the length comes first, so
            // DrawInstances is not called with a `first` that Instanceable did not finish.
            if (end - i < 2 || !DrawInstances(first, &entries[i], end - i, view))
                for (size_t k = i; k < end; ++k)
                    DrawRenderer(*entries[k].renderer, entries[k].slot, *entries[k].material, view, lights, true);
            i = end;
        }
        if (!textsDrawn)
            for (TextMesh* t : texts)
                if (cam.Draws(*t->gameObject())) DrawTextMesh(*t, view);
        // Debug lines appear in the cameras that draw to the screen and not in render textures.
        if (toScreen) DrawDebugLines(view);
        glDisable(GL_SCISSOR_TEST);
    }

    // ---- the interface ----
    void DrawInterface(int width, int height, const std::vector<Light*>& lights, const std::vector<UIDrawItem>& items,
                       size_t from) {
        if (from >= items.size()) return;
        glViewport(0, 0, width, height);
        glClear(GL_DEPTH_BUFFER_BIT);
        // One unit is one pixel, with the origin at the bottom left as in GL's scissor boxes.
        // Items are drawn in list order, later ones over earlier ones.
        View pixels;
        pixels.viewProjection = Mat4::Orthographic(0, static_cast<float>(width), 0, static_cast<float>(height),
                                                   -100000.0f, 100000.0f);
        // The eye stands far in front of the middle, so ribbons that turn towards it lie almost
        // flat in the interface's plane.
        pixels.position = {static_cast<float>(width) * 0.5f, static_cast<float>(height) * 0.5f, -100000.0f};
        for (size_t i = from; i < items.size(); ++i) {
            const UIDrawItem& item = items[i];
            if (item.clipped) {
                const Rect c = item.clipRect;
                // An empty clip rectangle hides the item altogether.
                if (c.width <= 0 || c.height <= 0) continue;
                glEnable(GL_SCISSOR_TEST);
                glScissor(static_cast<int>(std::floor(c.x)), static_cast<int>(std::floor(c.y)),
                          static_cast<int>(std::ceil(c.width)), static_cast<int>(std::ceil(c.height)));
            } else {
                glDisable(GL_SCISSOR_TEST);
            }
            if (item.renderer) {
                auto* r = const_cast<Renderer*>(item.renderer);
                View view = pixels;
                // A renderer that comes with a camera is seen through that camera, with the aspect
                // of its pixel rectangle; without one it is drawn in pixel units.
                if (item.camera) {
                    const Rect pr = item.camera->pixelRect();
                    view = CameraView(*item.camera, pr.height > 0 ? pr.width / pr.height : 1.0f);
                }
                const auto& materials = r->sharedMaterials();
                for (int s = 0; s < static_cast<int>(materials.size()); ++s)
                    if (materials[s]) DrawRenderer(*r, s, *materials[s], view, lights, true);
            } else if (item.graphic) {
                DrawGraphic(item, pixels);
            }
        }
        glDisable(GL_SCISSOR_TEST);
    }

    void DrawGraphic(const UIDrawItem& item, const View& pixels) {
        const RectTransform* rt = item.graphic->rectTransform();
        if (!rt) return;
        const Rect local = rt->rect();
        // A point of the local rect on the screen: bilinear over the item's quad.
        auto place = [&](float x, float y) {
            // The point's share of the rect is carried onto the quad, so turned or scaled items
            // keep their glyphs and slices in place. In a rect 200 wide that begins at -100, x =
            // -50 gives u 0.25. A rect without extent uses its first edge.
            const float u = local.width != 0 ? (x - local.x) / local.width : 0;
            const float v = local.height != 0 ? (y - local.y) / local.height : 0;
            const Vector2 bottom = item.quad[0] + (item.quad[3] - item.quad[0]) * u;
            const Vector2 top = item.quad[1] + (item.quad[2] - item.quad[1]) * u;
            const Vector2 p = bottom + (top - bottom) * v;
            return Vector3{p.x, p.y, 0};
        };
        scratch.clear();
        scratchIndices.clear();
        bool glyphsDrawn = false;
        if (item.text) {
            const auto* text = dynamic_cast<const Text*>(item.graphic);
            const auto font = text ? text->font() : Font::Default();
            if (!font) return;
            // Screen pixels for one local unit, measured on the quad's left edge: 90 pixels for a
            // rect 60 high give 1.5, so glyphs are rasterised at the size they are shown.
            const float pixelScale =
                local.height != 0 ? Vector2::Distance(item.quad[0], item.quad[1]) / local.height : 1.0f;
            for (const TextLine& line : item.text->lines)
                for (const GlyphRun& run : line.runs)
                    AddGlyphRun(*font, run.text, run.size, pixelScale, run.origin,
                                Color{run.color.r, run.color.g, run.color.b, run.color.a * item.color.a}, place,
                                scratch, scratchIndices);
            glyphsDrawn = true;
        } else {
            ImageGeometry(item, local, place);
        }
        const Material& m = item.material ? *item.material : *uiMaterial;
        // The default variant: interface items take neither fog nor light, and uFogMode is set to
        // 0 below to match.
        Program& prog = ProgramFor(m.shaderName());
        Use(prog);
        Blending(Blend::Alpha);
        // The list order alone decides what lies on top, so depth is neither tested nor written.
        DepthTest(false);
        DepthWrite(false);
        SetScene(prog, pixels, Mat4{});
        prog.U1i("uFogMode", 0);
        SetProperties(prog, m, nullptr, 0);
        // Comes after SetProperties, which bound the material's own texture. Scale and offset are
        // reset as well, because the glyph slots and uvRect already give final uv.
        BindTexture(0, glyphsDrawn ? atlas : TextureFor(item.texture));
        prog.U1i("_MainTex", 0);
        prog.U4f("_MainTex_ST", 1, 1, 0, 0);
        prog.U1i("uAlphaTexture", glyphsDrawn ? 1 : 0);
        DrawStream(scratch, scratchIndices, GL_TRIANGLES);
        // Put back because the program remembers it and DrawRenderer, which may use the same
        // shader, does not set it.
        prog.U1i("uAlphaTexture", 0);
    }

    // The quads of an image or raw image: simple, nine-sliced, or filled horizontally or vertically.
    template <typename Place>
    void ImageGeometry(const UIDrawItem& item, const Rect& local, const Place& place) {
        const Rect uvr = item.uvRect;
        // Takes corners in the rect's own units. The colours are looked up at the same corners, so
        // the cells of a sliced image continue one gradient across the rect.
        auto quad = [&](float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1) {
            const Vector3 p[4] = {place(x0, y0), place(x0, y1), place(x1, y1), place(x1, y0)};
            const Vector2 uv[4] = {{u0, v0}, {u0, v1}, {u1, v1}, {u1, v0}};
            const Color c[4] = {ItemColorAt(item, local, x0, y0), ItemColorAt(item, local, x0, y1),
                                ItemColorAt(item, local, x1, y1), ItemColorAt(item, local, x1, y0)};
            AddQuad(scratch, scratchIndices, p, uv, c);
        };
        const auto* image = dynamic_cast<const Image*>(item.graphic);
        const float x0 = local.x, y0 = local.y, x1 = local.x + local.width, y1 = local.y + local.height;
        const float u0 = uvr.x, v0 = uvr.y, u1 = uvr.x + uvr.width, v1 = uvr.y + uvr.height;
        if (image && image->type() == Image::Type::Sliced && item.sprite && item.texture) {
            const Vector4 b = item.sprite->border();  // left, bottom, right, top in sprite pixels
            // Converts sprite pixels to local units; a ratio of 0 or less counts as 1, which
            // avoids dividing by it.
            const float ppu = image->pixelsPerUnit() > 0 ? image->pixelsPerUnit() : 1.0f;
            const float tw = static_cast<float>(item.texture->width());
            const float th = static_cast<float>(item.texture->height());
            // Borders shrink evenly when the rect is smaller than the two of them.
            float l = b.x / ppu, r = b.z / ppu, bo = b.y / ppu, t = b.w / ppu;
            // Borders of 30 and 10 in a rect 20 wide are halved to 15 and 5, which leaves the
            // middle column without width. Height is treated the same way on its own.
            if (l + r > local.width && l + r > 0) {
                const float k = local.width / (l + r);
                l *= k;
                r *= k;
            }
            if (bo + t > local.height && bo + t > 0) {
                const float k = local.height / (bo + t);
                bo *= k;
                t *= k;
            }
            const float xs[4] = {x0, x0 + l, x1 - r, x1};
            const float ys[4] = {y0, y0 + bo, y1 - t, y1};
            // The uv lines keep the full borders even when the drawn ones shrink, so a corner is
            // scaled down and not cut off. A border of 16 pixels in a texture 64 wide takes 0.25
            // of u.
            const float us[4] = {u0, u0 + b.x / tw, u1 - b.z / tw, u1};
            const float vs[4] = {v0, v0 + b.y / th, v1 - b.w / th, v1};
            // Three by three cells from the bottom left; those without width or height are left
            // out.
            for (int j = 0; j < 3; ++j)
                for (int i = 0; i < 3; ++i)
                    if (xs[i + 1] > xs[i] && ys[j + 1] > ys[j])
                        quad(xs[i], ys[j], xs[i + 1], ys[j + 1], us[i], vs[j], us[i + 1], vs[j + 1]);
            return;
        }
        if (image && image->type() == Image::Type::Filled) {
            const float f = image->fillAmount();
            if (f <= 0) return;
            // Position and uv are cut by the same share, so the picture is uncovered and not
            // squeezed: 0.3 of a rect 100 wide shows its left 30 units with the left 30 % of the
            // uv. An origin other than 0 fills from the right.
            if (image->fillMethod() == Image::FillMethod::Horizontal) {
                if (image->fillOrigin() == 0)
                    quad(x0, y0, x0 + (x1 - x0) * f, y1, u0, v0, u0 + (u1 - u0) * f, v1);
                else
                    quad(x1 - (x1 - x0) * f, y0, x1, y1, u1 - (u1 - u0) * f, v0, u1, v1);
                return;
            }
            // The same cut along y: origin 0 fills from the bottom, another value from the top.
            if (image->fillMethod() == Image::FillMethod::Vertical) {
                if (image->fillOrigin() == 0)
                    quad(x0, y0, x1, y0 + (y1 - y0) * f, u0, v0, u1, v0 + (v1 - v0) * f);
                else
                    quad(x0, y1 - (y1 - y0) * f, x1, y1, u0, v1 - (v1 - v0) * f, u1, v1);
                return;
            }
            // The remaining fill methods share one sweep around the centre that starts at the top.
            RadialFill(item, local, place, f, image->fillClockwise());
            return;
        }
        quad(x0, y0, x1, y1, u0, v0, u1, v1);
    }

    // A radial fill from the top centre: a fan from the rect's centre over the filled angle.
    template <typename Place>
    void RadialFill(const UIDrawItem& item, const Rect& local, const Place& place, float amount, bool clockwise) {
        const Rect uvr = item.uvRect;
        const float cx = local.x + local.width * 0.5f, cy = local.y + local.height * 0.5f;
        auto edge = [&](float angle) {  // the rect's edge point in a direction (0 = up)
            // Sine for x and cosine for y, so the angle grows clockwise from the top.
            const float dx = std::sin(angle), dy = std::cos(angle);
            // How far the ray runs to a vertical and to a horizontal side; the nearer one is the
            // edge. In a square of side 100 at 45 degrees both are about 70.7, which is the
            // corner. The large number stands for a side parallel to the ray.
            const float sx = dx != 0 ? (local.width * 0.5f) / std::fabs(dx) : 1e9f;
            const float sy = dy != 0 ? (local.height * 0.5f) / std::fabs(dy) : 1e9f;
            const float s = std::min(sx, sy);
            return Vector2{cx + dx * s, cy + dy * s};
        };
        auto uvOf = [&](Vector2 p) {
            return Vector2{uvr.x + (p.x - local.x) / local.width * uvr.width,
                           uvr.y + (p.y - local.y) / local.height * uvr.height};
        };
        // A full turn takes 64 steps. An amount of 0.25 gives 16 steps, so 17 edge points and,
        // with the centre, 18 vertices; at least one step keeps the division below defined.
        const int steps = std::max(1, static_cast<int>(std::ceil(amount * 64)));
        const float sweep = amount * 2.0f * Mathf::PI * (clockwise ? 1.0f : -1.0f);
        const auto base = static_cast<uint32_t>(scratch.size());
        scratch.push_back(MakeVertex(place(cx, cy), uvOf({cx, cy}), ItemColorAt(item, local, cx, cy)));
        for (int i = 0; i <= steps; ++i) {
            const Vector2 p = edge(sweep * static_cast<float>(i) / static_cast<float>(steps));
            scratch.push_back(MakeVertex(place(p.x, p.y), uvOf(p), ItemColorAt(item, local, p.x, p.y)));
        }
        // Triangle i joins the centre at `base` with edge points i and i + 1, which lie at base +
        // 1 + i and base + 2 + i.
        for (uint32_t i = 0; i < static_cast<uint32_t>(steps); ++i)
            for (uint32_t k : {base, base + 1 + i, base + 2 + i}) scratchIndices.push_back(k);
    }

    // ---- an interface item that hides everything drawn before it ----
    struct OpaqueEntry {
        // Remembers the result of OpaqueTexture's scan until the texture changes its version or
        // another one takes its address.
        std::weak_ptr<Texture2D> owner;
        std::uint64_t version = ~0ull;
        bool opaque = false;
    };
    std::unordered_map<const Texture2D*, OpaqueEntry> opaqueTextures;

    // Whether every pixel of the texture is fully opaque (no texture draws as white).
    bool OpaqueTexture(const std::shared_ptr<Texture2D>& t) {
        if (!t || t->width() <= 0 || t->height() <= 0) return true;
        // The picture is drawn on the GPU, so the CPU pixels say nothing about its alpha.
        if (targetTextures.count(t.get())) return false;
        OpaqueEntry& e = opaqueTextures[t.get()];
        if (e.owner.lock() != t || e.version != t->version()) {
            e.owner = t;
            e.version = t->version();
            const uint8_t* p = t->pixelData();
            const size_t n = static_cast<size_t>(t->width()) * static_cast<size_t>(t->height());
            e.opaque = true;
            // Looks at the fourth byte of each pixel and stops at the first below 255. An opaque
            // texture is read through once for a version.
            for (size_t i = 0; i < n && e.opaque; ++i) e.opaque = p[i * 4 + 3] == 255;
        }
        return e.opaque;
    }

    // Whether an item draws fully opaque over the whole frame: a plain or sliced image (or a raw image) with
    // the default material, opaque in its colours and texture, whose unclipped upright quad holds the frame.
    bool CoversFrame(const UIDrawItem& item, int width, int height) {
        // The cheap tests come first and the scan of the texture last. Doubtful cases must give
        // false: a wrong true would hide what lies beneath, while a wrong false just costs some
        // drawing.
        if (!item.graphic || item.text || item.renderer || item.material) return false;
        if (item.color.a < 1.0f) return false;
        if (item.vertexColored)
            for (const Color& c : item.vertexColors)
                if (c.a < 1.0f) return false;
        // A filled image may leave part of its rect empty. A raw image is no Image and passes this
        // test.
        if (const auto* image = dynamic_cast<const Image*>(item.graphic))
            if (image->type() != Image::Type::Simple && image->type() != Image::Type::Sliced) return false;
        const Vector2* q = item.quad;  // bottom left, top left, top right, bottom right
        // The quad must be an upright rectangle. It may be mirrored, which is why the next test
        // uses min and max.
        if (q[0].x != q[1].x || q[2].x != q[3].x || q[0].y != q[3].y || q[1].y != q[2].y) return false;
        const auto w = static_cast<float>(width), h = static_cast<float>(height);
        if (std::min(q[0].x, q[2].x) > 0 || std::max(q[0].x, q[2].x) < w || std::min(q[0].y, q[1].y) > 0 ||
            std::max(q[0].y, q[1].y) < h)
            return false;
        // A clip rectangle is allowed as long as it cuts nothing off the frame.
        if (item.clipped && (item.clipRect.x > 0 || item.clipRect.y > 0 || item.clipRect.x + item.clipRect.width < w ||
                             item.clipRect.y + item.clipRect.height < h))
            return false;
        // The item draws with the default material here, so that material's own alpha counts too.
        const Color white = uiMaterial->GetColor("_Color");
        if (white.a < 1.0f) return false;
        return OpaqueTexture(item.texture);
    }

    // The index of the last interface item that hides everything drawn before it, or -1.
    int CoveringItem(const std::vector<UIDrawItem>& items, int width, int height) {
        // Searched from the end, so the topmost covering item is found and the fewest items are
        // left to draw.
        for (int i = static_cast<int>(items.size()) - 1; i >= 0; --i)
            if (CoversFrame(items[static_cast<size_t>(i)], width, height)) return i;
        return -1;
    }

    // ---- what a frame draws, to tell an unchanged one ----
    // The values a material slot draws with: the renderer's resolved ones (blocks over the material), or the
    // material's own without a renderer.
    static void HashProperties(FrameHash& h, const Material& m, const Renderer* r, int slot) {
        // Addresses alone would miss a value edited in place, so the values follow. What is read
        // here must match what SetProperties sends; a value left out could change without the
        // frame being drawn again.
        h.Add(&m);
        h.Add(m.shader());
        h.Add(m.renderQueue());
        for (const ShaderProperty& prop : m.shader()->properties()) {
            switch (prop.type) {
                case ShaderPropertyType::Color:
                    h.Add(r ? r->ResolvedColor(slot, prop.name) : m.GetColor(prop.id));
                    break;
                case ShaderPropertyType::Float:
                    h.Add(r ? r->ResolvedFloat(slot, prop.name) : m.GetFloat(prop.id));
                    break;
                case ShaderPropertyType::Vector:
                    h.Add(r ? r->ResolvedVector(slot, prop.name) : m.GetVector(prop.id));
                    break;
                case ShaderPropertyType::Texture:
                    h.Texture(r ? r->ResolvedTexture(slot, prop.name) : m.GetTexture(prop.id));
                    h.Add(m.GetTextureScale(prop.name));
                    h.Add(m.GetTextureOffset(prop.name));
                    break;
            }
        }
    }

    static void HashTransform(FrameHash& h, const Transform& t) {
        // The three values from which ModelOf builds its matrix.
        h.Add(t.position());
        h.Add(t.rotation());
        h.Add(t.lossyScale());
    }

    template <typename Stroked, typename Position>
    static void HashStroke(FrameHash& h, const Stroked& r, const Position& position) {
        // Reads the same position, width and colour for each point as StrokeOf does.
        h.Add(r.positionCount());
        for (int i = 0; i < r.positionCount(); ++i) {
            h.Add(position(i));
            h.Add(r.WidthAt(i));
            h.Add(r.ColorAt(i));
        }
    }

    void HashRenderer(FrameHash& h, Renderer& r) {
        // Follows what DrawRenderer reads for each kind of renderer. A new input there has to be
        // added here too, or a change to it would leave the old picture standing.
        h.Add(&r);
        h.Add(r.gameObject()->layer());
        h.Add(r.sortingOrder());
        HashTransform(h, *r.transform());
        const auto& materials = r.sharedMaterials();
        h.Add(materials.size());
        for (int slot = 0; slot < static_cast<int>(materials.size()); ++slot)
            if (materials[slot]) HashProperties(h, *materials[slot], &r, slot);
        if (auto* mr = dynamic_cast<MeshRenderer*>(&r)) {
            const auto* filter = r.gameObject()->GetComponent<MeshFilter>();
            const MeshPtr mesh = filter ? filter->sharedMesh() : nullptr;
            h.Add(mesh.get());
            if (mesh) h.Add(mesh->version());
            // DrawCamera culls by drawnMesh(), so it counts beside the filter's mesh.
            h.Add(mr->drawnMesh());
        } else if (auto* skinned = dynamic_cast<SkinnedMeshRenderer*>(&r)) {
            h.Add(skinned->sharedMesh().get());
            if (skinned->sharedMesh()) {
                h.Add(skinned->sharedMesh()->version());
                // The mesh's version does not tell its pose, so the skinned result itself is
                // hashed. This costs a skinning even for a frame that then rests.
                skinned->SkinnedVertices(skinPositions, &skinNormals);
                h.Bytes(skinPositions.data(), skinPositions.size() * sizeof(Vector3));
                h.Bytes(skinNormals.data(), skinNormals.size() * sizeof(Vector3));
            }
        } else if (auto* pr = dynamic_cast<ParticleSystemRenderer*>(&r)) {
            h.Add(pr->minParticleSize());
            if (auto* system = r.gameObject()->GetComponent<ParticleSystem>()) {
                h.Add(system->particles().size());
                for (const Particle& part : system->particles()) {
                    h.Add(system->WorldPosition(part));
                    h.Add(part.size);
                    h.Add(part.color);
                }
            }
        } else if (auto* line = dynamic_cast<LineRenderer*>(&r)) {
            h.Add(line->loop());
            HashStroke(h, *line, [line](int i) { return line->WorldPosition(i); });
        } else if (auto* trail = dynamic_cast<TrailRenderer*>(&r)) {
            HashStroke(h, *trail, [trail](int i) { return trail->GetPosition(i); });
        } else if (auto* sprite = dynamic_cast<SpriteRenderer*>(&r)) {
            h.Add(sprite->sprite().get());
            if (sprite->sprite()) {
                h.Texture(sprite->sprite()->texture());
                h.Add(sprite->sprite()->rect());
            }
            h.Add(sprite->localBounds());
            h.Add(sprite->color());
            h.Add(sprite->flipX());
            h.Add(sprite->flipY());
        }
    }

    void HashInterfaceItem(FrameHash& h, const UIDrawItem& item) {
        h.Add(item.graphic);
        h.Add(item.canvas);
        h.Bytes(item.quad, sizeof(item.quad));
        h.Add(item.color);
        h.Add(item.sprite.get());
        if (item.sprite) h.Add(item.sprite->border());
        h.Texture(item.texture);
        h.Add(item.uvRect);
        h.Add(item.material.get());
        if (item.material) HashProperties(h, *item.material, nullptr, 0);
        h.Add(item.clipped);
        // Added just while the flag is set: drawing ignores the rectangle otherwise, so a leftover
        // value must not cause a redraw. The vertex colours below follow the same rule.
        if (item.clipped) h.Add(item.clipRect);
        h.Add(item.vertexColored);
        if (item.vertexColored) h.Bytes(item.vertexColors, sizeof(item.vertexColors));
        if (item.renderer) {
            // A renderer shown in the interface is missing from the scene's list, so its state and
            // its camera's are hashed here.
            HashRenderer(h, *const_cast<Renderer*>(item.renderer));
            h.Add(item.camera);
            if (item.camera) HashCamera(h, *item.camera);
        }
        if (item.graphic) {
            if (const RectTransform* rt = item.graphic->rectTransform()) h.Add(rt->rect());
            if (const auto* image = dynamic_cast<const Image*>(item.graphic)) {
                h.Add(image->type());
                h.Add(image->fillMethod());
                h.Add(image->fillAmount());
                h.Add(image->fillClockwise());
                h.Add(image->fillOrigin());
                h.Add(image->pixelsPerUnit());
            }
            if (const auto* text = dynamic_cast<const Text*>(item.graphic)) h.Add(text->font().get());
        }
        if (item.text) {
            for (const TextLine& line : item.text->lines)
                for (const GlyphRun& run : line.runs) {
                    // The four fields of a run that DrawGraphic hands to AddGlyphRun.
                    h.Add(run.text);
                    h.Add(run.size);
                    h.Add(run.color);
                    h.Add(run.origin);
                }
        }
    }

    static void HashCamera(FrameHash& h, const Camera& cam) {
        h.Add(&cam);
        HashTransform(h, *cam.transform());
        h.Add(cam.fieldOfView());
        h.Add(cam.orthographic());
        h.Add(cam.orthographicSize());
        h.Add(cam.nearClipPlane());
        h.Add(cam.farClipPlane());
        h.Add(cam.cullingMask());
        h.Add(cam.clearFlags());
        h.Add(cam.backgroundColor());
        h.Add(cam.depth());
        h.Add(cam.rect());
        h.Add(cam.pixelRect());
        h.Add(cam.targetTexture().get());
        // A resized target gets new, empty storage in TargetFor, so its size must force a redraw
        // even when nothing else changed.
        if (cam.targetTexture()) {
            h.Add(cam.targetTexture()->width());
            h.Add(cam.targetTexture()->height());
        }
    }

    // A hash of everything the frame would draw with: a frame of the same hash draws the same picture.
    // With a covering item (`cover` >= 0) only what is drawn from it on is seen: the scene of the cameras
    // that draw to the screen is left out, unless a camera draws into a texture (the interface may show it).
    std::uint64_t Signature(int width, int height, const std::vector<Renderer*>& renderers,
                            const std::vector<Light*>& lights, const std::vector<TextMesh*>& texts,
                            const std::vector<Camera*>& cameras, const std::vector<UIDrawItem>& items, int cover) {
        FrameHash h;
        h.Add(width);
        h.Add(height);
        // Counts although both ways give the same picture, so that a switch leads to a new frame
        // and drawCalls() reflects it.
        h.Add(instancing);
        h.Add(cover);
        // Must follow the same rule as `sceneSeen` in Frame; otherwise the hash would leave out
        // something that is drawn.
        const bool sceneSeen =
            cover < 0 || std::any_of(cameras.begin(), cameras.end(), [](const Camera* c) { return c->targetTexture() != nullptr; });
        const RenderSettingsValues& rs = RenderSettings::current();
        h.Add(rs.ambientMode);
        h.Add(rs.ambientIntensity);
        h.Add(rs.ambientSkyColor);
        h.Add(rs.ambientLight);
        h.Add(rs.fog);
        h.Add(rs.fogColor);
        h.Add(rs.fogMode);
        h.Add(rs.fogDensity);
        h.Add(rs.fogStartDistance);
        h.Add(rs.fogEndDistance);
        h.Add(rs.skybox.get());
        if (rs.skybox) HashProperties(h, *rs.skybox, nullptr, 0);
        if (sceneSeen) {
            h.Add(cameras.size());
            for (const Camera* cam : cameras) HashCamera(h, *cam);
        }
        h.Add(lights.size());
        for (const Light* l : lights) {
            h.Add(l);
            h.Add(l->type());
            h.Add(l->color());
            h.Add(l->intensity());
            h.Add(l->range());
            h.Add(l->cullingMask());
            HashTransform(h, *l->transform());
        }
        if (sceneSeen) HashScene(h, renderers, texts);
        // The number of items counts, but those before `cover` are not looked at: with 10 items
        // and cover 7 just 7 to 9 take part, so movement behind a full-screen panel does not cause
        // a redraw.
        h.Add(items.size());
        for (size_t i = static_cast<size_t>(std::max(cover, 0)); i < items.size(); ++i) HashInterfaceItem(h, items[i]);
        return h.value();
    }

    void HashScene(FrameHash& h, const std::vector<Renderer*>& renderers, const std::vector<TextMesh*>& texts) {
        // The counts go in before the elements, so that entries moving from one list to the next
        // cannot read as the same sequence.
        h.Add(renderers.size());
        for (Renderer* r : renderers) HashRenderer(h, *r);
        h.Add(texts.size());
        for (const TextMesh* t : texts) {
            h.Add(t);
            h.Add(t->gameObject()->layer());
            h.Add(t->text());
            h.Add(t->font().get());
            h.Add(t->fontSize());
            h.Add(t->characterSize());
            h.Add(t->color());
            HashTransform(h, *t->transform());
        }
        const auto& lines = Debug::lines();
        h.Add(lines.size());
        for (const DebugLine& l : lines) {
            h.Add(l.start);
            h.Add(l.end);
            h.Add(l.color);
            h.Add(l.depthTest);
        }
    }

    // ---- the frame ----
    // Draws the frame unless it would draw the same picture as the last one drawn (and `force` is false);
    // true when it drew.
    bool Frame(int width, int height, bool force) {
        const std::vector<Camera*> cameras = Camera::allCameras();
        // Built once and used for the covering test, the hash and the drawing, so the three agree
        // on the indices that `cover` refers to.
        const std::vector<UIDrawItem> items = UIDrawList::Build();
        const int cover = CoveringItem(items, width, height);
        // Behind a covering item the scene is neither drawn nor watched, unless a camera draws it into a
        // texture the interface may show.
        const bool sceneSeen = cover < 0 || std::any_of(cameras.begin(), cameras.end(), [](const Camera* c) {
                                   return c->targetTexture() != nullptr;
                               });
        std::vector<Renderer*> renderers;
        std::vector<TextMesh*> texts;
        if (sceneSeen) {
            for (Renderer* r : Object::FindObjectsOfType<Renderer>())
                if (r->isActiveAndEnabled() && !DrawnByInterface(*r)) renderers.push_back(r);
            texts = Object::FindObjectsOfType<TextMesh>();
        }
        std::vector<Light*> lights;
        for (Light* l : Object::FindObjectsOfType<Light>())
            if (l->isActiveAndEnabled()) lights.push_back(l);
        // The hash walks over the whole visible scene, so it is skipped when resting is off,
        // except for a forced frame and the first one.
        if (restUnchanged || force || !drewOnce) {
            const std::uint64_t signature = Signature(width, height, renderers, lights, texts, cameras, items, cover);
            // A pending redrawNext makes the frame count as changed; it is cleared below, on the
            // way to drawing.
            const bool same = drewOnce && signature == lastSignature && !redrawNext;
            lastSignature = signature;
            // A forced frame is drawn even when nothing changed. Its signature has been stored by
            // then, so the next frame can rest on it.
            if (same && !force && restUnchanged) {
                ++framesRested;
                return false;
            }
        }
        redrawNext = false;
        drewOnce = true;
        ++framesDrawn;
        DrawScene(width, height, renderers, lights, texts, cameras, items, cover);
        return true;
    }

    // The frame; with a covering item (`cover` >= 0) the screen's cameras and the items before it are not
    // drawn, as nothing of them would be seen.
    void DrawScene(int width, int height, const std::vector<Renderer*>& renderers, const std::vector<Light*>& lights,
                   const std::vector<TextMesh*>& texts, const std::vector<Camera*>& cameras,
                   const std::vector<UIDrawItem>& items, int cover) {
        ForgetState();
        drawCalls = 0;
        // Done before a glyph is placed in this frame, so the quads built below refer to the new
        // contents.
        ClearAtlasIfFull();
        if (width != frameWidth || height != frameHeight) {
            MakeTarget(frameFbo, frameColor, frameDepth, width, height);
            boundTextures[0] = ~0u;
            frameWidth = width;
            frameHeight = height;
        }
        // Cameras with a target texture go first, in a covered frame too, so that materials and
        // interface pictures showing it read this frame's image.
        for (Camera* cam : cameras) {
            if (!cam->targetTexture()) continue;
            RenderTarget& t = TargetFor(cam->targetTexture());
            // Bound after TargetFor, which may have left the frame buffer of a new or resized
            // target bound.
            glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
            DrawCamera(*cam, t.width, t.height, false, renderers, lights, texts);
        }
        glBindFramebuffer(GL_FRAMEBUFFER, frameFbo);
        glViewport(0, 0, width, height);
        // A camera drawn before may have left depth writing off, and glClear would then keep the
        // old depth.
        DepthWrite(true);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        if (cover < 0)
            for (Camera* cam : cameras)
                if (!cam->targetTexture()) DrawCamera(*cam, width, height, true, renderers, lights, texts);
        // `cover` is -1 without a covering item, and the list is drawn from its start.
        DrawInterface(width, height, lights, items, static_cast<size_t>(std::max(cover, 0)));
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        Sweep();
        frameDrawCalls = drawCalls;
    }
};

// Needs the GL context current, since it creates GL objects from the first step on. The binds here
// go past the mirrors; DrawScene begins with ForgetState and so does not depend on them.
GlRenderer::GlRenderer(bool es) : mImpl(std::make_unique<Impl>()) {
    Impl& s = *mImpl;
    s.es = es;
    // Built first, and after `es` is set, because the stage sources depend on it. ProgramFor hands
    // this program out for shaders that fail.
    s.Build(s.errorProgram, gl::ErrorSource(), "Hidden/Error");
    glGenTextures(1, &s.white);
    glBindTexture(GL_TEXTURE_2D, s.white);
    const uint8_t white[4] = {255, 255, 255, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glGenTextures(1, &s.atlas);
    glBindTexture(GL_TEXTURE_2D, s.atlas);
    // Zeroed, so that the free texels between glyphs read as no coverage under linear filtering.
    std::vector<uint8_t> empty(static_cast<size_t>(kAtlasSize) * kAtlasSize, 0);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kAtlasSize, kAtlasSize, 0, GL_RED, GL_UNSIGNED_BYTE, empty.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenVertexArrays(1, &s.streamVao);
    glGenBuffers(1, &s.streamVbo);
    glGenBuffers(1, &s.streamEbo);
    glGenBuffers(1, &s.instanceVbo);
    // The stream vertex array is tied to streamVbo once; DrawStream refills that buffer and need
    // not describe the layout again.
    glBindVertexArray(s.streamVao);
    glBindBuffer(GL_ARRAY_BUFFER, s.streamVbo);
    SetUpVertexLayout();
    glBindVertexArray(0);
    s.uiMaterial = std::make_shared<Material>("UI/Default");
    s.spriteMaterial = std::make_shared<Material>("Sprites/Default");
    // Comes after the context is in use, as the renderer's name is read with glGetString.
    KeepHeapForSoftwareRasteriser(info().renderer);
}

// The GL objects are deleted by hand, so the context must still be current. GL ignores the name 0,
// which a texture entry may hold.
GlRenderer::~GlRenderer() {
    Impl& s = *mImpl;
    for (auto& [name, set] : s.programs)
        for (Program& p : set)
            if (p.id) glDeleteProgram(p.id);
    if (s.errorProgram.id) glDeleteProgram(s.errorProgram.id);
    // Taken from the table that owns each upload once; in `meshes` several entries may share one,
    // and it would be deleted twice.
    for (auto& [key, g] : s.gpuMeshes) Impl::DeleteGpuMesh(*g);
    for (auto& [name, set] : s.instancedPrograms)
        for (Program& p : set)
            if (p.id) glDeleteProgram(p.id);
    glDeleteBuffers(1, &s.instanceVbo);
    for (auto& [t, e] : s.textures) glDeleteTextures(1, &e.id);
    for (auto& [t, e] : s.targets) Impl::DeleteTarget(e);
    glDeleteTextures(1, &s.white);
    glDeleteTextures(1, &s.atlas);
    glDeleteVertexArrays(1, &s.streamVao);
    glDeleteBuffers(1, &s.streamVbo);
    glDeleteBuffers(1, &s.streamEbo);
    if (s.frameFbo) {
        glDeleteFramebuffers(1, &s.frameFbo);
        glDeleteTextures(1, &s.frameColor);
        glDeleteRenderbuffers(1, &s.frameDepth);
    }
}

GlInfo GlRenderer::info() const {
    auto str = [](GLenum what) {
        // glGetString gives null on an error, such as a missing context; the text is empty then.
        const auto* s = reinterpret_cast<const char*>(glGetString(what));
        return std::string(s ? s : "");
    };
    return {mImpl->es, str(GL_VERSION), str(GL_RENDERER)};
}

bool GlRenderer::Render(int width, int height, bool force) {
    // Sizes below 1 are raised to 1, so the frame buffer and the aspect ratio stay valid. After a
    // false result the frame buffer still holds the last picture.
    return mImpl->Frame(std::max(1, width), std::max(1, height), force);
}

void GlRenderer::Present(int width, int height) {
    // Copies the stored frame to the default frame buffer, scaled when the sizes differ, and works
    // after a rested frame too. Swapping the window's buffers is left to the caller.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, mImpl->frameFbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, mImpl->frameWidth, mImpl->frameHeight, 0, 0, width, height, GL_COLOR_BUFFER_BIT,
                      GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

std::shared_ptr<Texture2D> GlRenderer::ReadFrame() const {
    const int w = mImpl->frameWidth, h = mImpl->frameHeight;
    auto out = Texture2D::Create(w, h);
    // Before the first Render the size is 0 by 0 and the new texture is returned as it is.
    if (w <= 0 || h <= 0) return out;
    std::vector<uint8_t> bytes(static_cast<size_t>(w) * h * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, mImpl->frameFbo);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // Reading into client memory waits until the frame has been drawn, so this is slow next to
    // Present.
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // GL rows come bottom first, as the texture keeps them. The frame is shown opaque.
    std::vector<Color32> pixels(static_cast<size_t>(w) * h);
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = Color32(bytes[i * 4], bytes[i * 4 + 1], bytes[i * 4 + 2], 255);
    out->SetPixels32(pixels);
    return out;
}

void GlRenderer::Finish() { glFinish(); }

void GlRenderer::SetShaderSource(const std::string& shader, std::string vertex, std::string fragment) {
    // Takes effect at the next draw, which finds no program for the shader and builds it from the
    // new source. redrawNext is needed because the signature holds no shader text, and an
    // unchanged scene would rest otherwise.
    mImpl->overrides[shader] = {std::move(vertex), std::move(fragment)};
    mImpl->redrawNext = true;
    for (auto* programs : {&mImpl->programs, &mImpl->instancedPrograms}) {
        auto it = programs->find(shader);
        if (it == programs->end()) continue;
        for (Program& p : it->second)
            if (p.id) glDeleteProgram(p.id);
        // Drops the failed marks, uniform locations and remembered values together with the
        // programs they belong to, so a corrected source gets a fresh attempt.
        programs->erase(it);
    }
}

// Part of the signature, so a change leads to a new frame even in a scene at rest.
void GlRenderer::SetInstancing(bool on) { mImpl->instancing = on; }
bool GlRenderer::instancing() const { return mImpl->instancing; }
// Counts the last drawn frame; a rested one leaves it as it was.
std::uint64_t GlRenderer::drawCalls() const { return mImpl->frameDrawCalls; }
// When off, each call of Render draws.
void GlRenderer::SetRestWhenUnchanged(bool on) { mImpl->restUnchanged = on; }
bool GlRenderer::restsWhenUnchanged() const { return mImpl->restUnchanged; }
std::uint64_t GlRenderer::framesDrawn() const { return mImpl->framesDrawn; }
std::uint64_t GlRenderer::framesRested() const { return mImpl->framesRested; }
std::uint64_t GlRenderer::meshUploads() const { return mImpl->meshUploads; }
std::uint64_t GlRenderer::textureUploads() const { return mImpl->textureUploads; }

}  // namespace engine
