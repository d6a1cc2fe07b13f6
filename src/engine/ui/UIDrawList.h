#pragma once
// The interface draw list: everything the canvases draw this frame, in drawing order. Canvases come by
// sorting-layer index, then sorting order (Canvas::SortedCanvases); inside a canvas, graphics come in
// hierarchy order (a nested canvas that does not override sorting draws inline with its parent; one that
// does draws as a canvas of its own). Only active, enabled graphics are listed, and for a canvas drawn by a
// camera only those on the layers of its culling mask; fully transparent graphics stay in the list (they
// still take pointer hits).
//
// Headless runs compute it like the drawn backend does; tests read it.
//
//   for (const UIDrawItem& item : UIDrawList::Build()) { ... item.quad, item.color, item.text ... }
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

struct UIDrawItem {
    const Graphic* graphic = nullptr;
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
    // Screen rect outside which nothing of the graphic shows (set by clipping masks).
    bool clipped = false;
    Rect clipRect;
    // Texts: the placed lines and glyph runs (local rect space).
    std::shared_ptr<const TextLayoutResult> text;
};

class UIDrawList {
public:
    // Lays the root canvases out over the screen, then lists what every canvas draws.
    static std::vector<UIDrawItem> Build();
    // What one canvas draws in its own order (graphics of nested overriding canvases left out).
    static void AppendCanvas(const Canvas& canvas, std::vector<UIDrawItem>& out);
};

}  // namespace engine
