#pragma once
// GlRenderer: draws the scene graph and the interface with OpenGL (3.3 core, or ES 3.0 with the same shaders
// behind a version preamble). Needs a current context; every frame goes into a framebuffer of its own, so
// screenshots read the same pixels whatever window system (or none) shows them.
//
// One frame:
//  - cameras that draw into render textures, then the screen's cameras, each by rising depth: the target is
//    cleared to the background colour (or the sky of the render settings), then the renderers of the camera's
//    layers are drawn (mesh renderers whose box lies wholly outside the camera's view are skipped): opaque queues (< 2500) front to back, then the rest back to front, ties by sorting
//    order. Each renderer draws with its material's shader program, its properties resolved through the
//    renderer's property blocks, the ambient and fog of the render settings and the first enabled light that
//    lights its layer. Particles are camera-facing quads, trails and lines camera-facing strips, text meshes
//    glyph quads, debug lines lines;
//  - the interface draw list in its order: images (sliced and filled), raw images (render textures too) and
//    text from a glyph atlas of the real font, masks by scissor; 3D renderers inside the interface test depth
//    only against each other.
//
// On a software renderer the C library keeps freed heap memory instead of handing it back each frame (the
// rasteriser's per-frame binning memory would otherwise fault in again on every frame).
//
// Meshes and textures are uploaded once and again only when their version moves; meshes of the same content
// share one upload. Consecutive draws of one mesh with one shader, textures, blending and light are made as
// one instanced draw: each object's model matrix and its shader's colour, float and vector values come from
// an instance buffer (instances draw in order, so the picture is the one drawn one by one).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Texture2D;

struct GlInfo {
    bool es = false;  // OpenGL ES (else desktop core)
    std::string version;
    std::string renderer;
};

class GlRenderer {
public:
    // `es`: the context is OpenGL ES 3.0 (shaders get the ES preamble).
    explicit GlRenderer(bool es);
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    GlInfo info() const;

    // Draws one frame at `width` x `height` pixels into the frame buffer (resized when the size changed).
    // A frame that would draw the same picture as the last one drawn rests: it is not drawn again, the frame
    // buffer keeps the last picture and the call returns false. What the picture depends on (cameras, lights,
    // render settings, renderers with their transforms, meshes' and textures' versions and resolved material
    // values, particles, lines, trails, text and the interface's draw list) is hashed each frame to tell.
    // `force` draws it anyway.
    bool Render(int width, int height, bool force = false);
    // Copies the frame buffer to the window's default framebuffer (the caller swaps).
    void Present(int width, int height);
    // The last frame drawn, as a texture of the drawn size.
    std::shared_ptr<Texture2D> ReadFrame() const;

    // Waits until the GPU has finished every command sent (benchmarks time whole frames with it).
    void Finish();

    // Replaces the GLSL of a registered shader (its vertex and fragment bodies, without the version line);
    // the program is rebuilt at its next use. A source that does not compile logs the shader's name and the
    // driver's log, and its materials draw with the error shader.
    void SetShaderSource(const std::string& shader, std::string vertex, std::string fragment);

    // Whether consecutive mesh renderers that differ only in their object and their colour, float and vector
    // values are drawn as instances of one draw (on by default; the picture is the same either way).
    void SetInstancing(bool on);
    bool instancing() const;
    // The draw calls the last frame drawn made.
    std::uint64_t drawCalls() const;

    // Whether unchanged frames rest (on by default; benchmarks of drawing turn it off).
    void SetRestWhenUnchanged(bool on);
    bool restsWhenUnchanged() const;
    // Frames drawn, and frames that rested, so far.
    std::uint64_t framesDrawn() const;
    std::uint64_t framesRested() const;

    // Uploads done so far (tests check that unchanged meshes are not sent again; meshes of the same content
    // share one upload).
    std::uint64_t meshUploads() const;
    std::uint64_t textureUploads() const;

private:
    struct Impl;
    std::unique_ptr<Impl> mImpl;
};

}  // namespace engine
