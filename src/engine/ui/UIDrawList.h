#pragma once
// The interface draw list: everything the canvases draw this frame, in drawing order. Canvases come by
// sorting-layer index, then sorting order (Canvas::SortedCanvases); inside a canvas, graphics come in
// hierarchy order (a nested canvas that does not override sorting draws inline with its parent; one that
// does draws as a canvas of its own). Only active, enabled graphics are listed, and for a canvas drawn by a
// camera only those on the layers of its culling mask; fully transparent graphics stay in the list (they
// still take pointer hits).
//
// 3D inside the interface: renderers on the layer "UI" below a canvas draw in the list too. One without a
// sorting of its own (a mesh renderer outside any sorting group) draws right after the graphics of its
// nearest canvas; particle renderers and renderers in a sorting group draw at their own sorting layer and
// order (the group's, for a group) among the canvases, after a canvas of the same layer and order. Only 3D
// items test depth, and only against each other.
//
// Headless runs compute it like the drawn backend does; tests read it.
//
//   for (const UIDrawItem& item : UIDrawList::Build()) { ... item.quad, item.color, item.text ... }
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/TextLayout.h"

namespace engine {

class Camera;
class Canvas;
class Graphic;
class Material;
class Sprite;
class Texture2D;

class Renderer;

struct UIDrawItem {
    const Graphic* graphic = nullptr;
    const Renderer* renderer = nullptr;  // a 3D item (graphic is null); it tests depth against other 3D items
    const Canvas* canvas = nullptr;  // the canvas whose order it draws in
    const Camera* camera = nullptr;  // the camera that draws it; null for an overlay canvas
    // The graphic's rect on the screen in pixels (origin bottom left): bottom-left, top-left, top-right,
    // bottom-right. Points of the graphic's local rect map onto it bilinearly (text runs included).
    Vector2 quad[4];
    // The graphic's colour with its alpha times the alpha of the canvas groups above it.
    Color color;
    std::shared_ptr<Sprite> sprite;     // images
    std::shared_ptr<Texture2D> texture; // the sprite's texture, or a raw image's
    Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};
    std::shared_ptr<Material> material; // empty: the default interface material
    // Screen rect outside which nothing of the graphic shows and no pointer hits it: the intersection of the
    // masks above it (engine/ui/Mask.h); `clipped` false means no mask clips it.
    bool clipped = false;
    Rect clipRect;
    // A mesh effect's colours at the quad's corners (same order), blended across it; they replace `color` when
    // `vertexColored` (engine/ui/UIGradient.h).
    bool vertexColored = false;
    Color vertexColors[4];
    // Texts: the placed lines and glyph runs (local rect space).
    std::shared_ptr<const TextLayoutResult> text;
};

class UIDrawList {
public:
    // Lays the root canvases out over the screen, rebuilds dirty layouts, then lists what every canvas draws.
    static std::vector<UIDrawItem> Build();
    // The first two steps of Build (what a raycast needs before it walks the canvases).
    static void Prepare();
    // The graphics of one canvas from the topmost down (the reverse of AppendCanvas, without 3D items or
    // what the graphics show: sprite, texture and text are left empty) whose clip holds `screenPoint`, until
    // `visit` answers true; true when it did. Graphics `want` answers false for (when given) are skipped
    // before their place on the screen is worked out. Call Prepare first.
    static bool VisitTopmostFirst(const Canvas& canvas, Vector2 screenPoint,
                                  const std::function<bool(const UIDrawItem&)>& visit,
                                  const std::function<bool(const Graphic&)>& want = {});
    // What one canvas draws in its own order (graphics of nested overriding canvases left out), with its
    // 3D renderers that have no sorting of their own; those that have are added to `sorted` when given.
    static void AppendCanvas(const Canvas& canvas, std::vector<UIDrawItem>& out,
                             std::vector<const Renderer*>* sorted = nullptr);
};

}  // namespace engine
