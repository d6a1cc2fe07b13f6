#include "engine/ui/UIDrawList.h"

#include <algorithm>
#include <optional>
#include <tuple>

#include "engine/render/Camera.h"
#include "engine/render/LayerMask.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingGroup.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Mask.h"
#include "engine/ui/TypeTest.h"
#include "engine/ui/UIGradient.h"

namespace engine {
namespace {

// An affine local-to-world map (3 columns and a translation), composed down the tree so each object's
// corners cost one multiply instead of a walk to the root.
struct Affine {
    Vector3 x{1, 0, 0}, y{0, 1, 0}, z{0, 0, 1}, t{0, 0, 0};
    Vector3 Apply(Vector3 p) const { return x * p.x + y * p.y + z * p.z + t; }
    Vector3 ApplyDir(Vector3 d) const { return x * d.x + y * d.y + z * d.z; }
    Affine Then(const Affine& local) const {
        return {ApplyDir(local.x), ApplyDir(local.y), ApplyDir(local.z), Apply(local.t)};
    }
    static Affine Of(Vector3 position, Quaternion rotation, Vector3 scale) {
        if (rotation.x == 0 && rotation.y == 0 && rotation.z == 0)  // most interface objects
            return {{scale.x, 0, 0}, {0, scale.y, 0}, {0, 0, scale.z}, position};
        return {rotation * Vector3{scale.x, 0, 0}, rotation * Vector3{0, scale.y, 0}, rotation * Vector3{0, 0, scale.z},
                position};
    }
};

// What a component is to the walk.
constexpr unsigned kGraphic = 1, kGroup = 2, kCanvas = 4, kRectMask = 8, kMask = 16, kRenderer = 32;

struct KindTag;

unsigned KindOf(const Component* c) {
    return PerType<KindTag>(c, [](const Component* x) {
        return (dynamic_cast<const Graphic*>(x) ? kGraphic : 0u) | (dynamic_cast<const CanvasGroup*>(x) ? kGroup : 0u) |
               (dynamic_cast<const Canvas*>(x) ? kCanvas : 0u) | (dynamic_cast<const RectMask2D*>(x) ? kRectMask : 0u) |
               (dynamic_cast<const Mask*>(x) ? kMask : 0u) | (dynamic_cast<const Renderer*>(x) ? kRenderer : 0u);
    });
}

struct Walk {
    const Canvas& canvas;
    const Camera* camera;
    const CameraProjection* projection;  // the camera's, taken once for the walk; null without a camera
    std::vector<UIDrawItem>& out;
    std::vector<const Renderer*>& inline3d;  // drawn after the canvas's graphics
    std::vector<const Renderer*>* sorted;    // drawn at their own layer and order
    const std::function<bool(const Graphic&)>* want = nullptr;  // graphics left out before they are placed
};

// A renderer sorts on its own when it is a particle renderer or inside a sorting group.
bool SortsOnItsOwn(const Renderer& r) {
    return dynamic_cast<const ParticleSystemRenderer*>(&r) || SortingGroup::NearestOf(r.gameObject());
}

void Collect3D(const Walk& w, const GameObject& go) {
    if (go.layer() != LayerMask::kUI) return;
    for (const auto& c : go.components()) {
        if (!(KindOf(c.get()) & kRenderer)) continue;
        auto* r = static_cast<const Renderer*>(c.get());
        if (!r->enabled() || r->IsDestroying()) continue;
        if (!SortsOnItsOwn(*r)) {
            w.inline3d.push_back(r);
        } else if (w.sorted) {
            w.sorted->push_back(r);
        }
    }
}

UIDrawItem Item3D(const Renderer& r, const Canvas* canvas, const Camera* camera) {
    UIDrawItem item;
    item.renderer = &r;
    item.canvas = canvas;
    item.camera = camera;
    item.material = r.sharedMaterial();
    return item;
}

// Where the walk stands at an object: the pose and rect its children are laid out in, the group alpha and
// the clip that masks above it set.
struct Frame {
    Affine m;
    Rect rect;
    bool isRect = false;
    float alpha = 1.0f;
    bool clipped = false;
    Rect clip;
};

Vector2 ToScreen(const CameraProjection* projection, const Affine& m, Vector3 local) {
    const Vector3 world = m.Apply(local);
    if (!projection) return {world.x, world.y};
    const Vector3 s = projection->WorldToScreenPoint(world);
    return {s.x, s.y};
}

// The screen bounding box of a local rect.
Rect ScreenBox(const CameraProjection* projection, const Affine& m, const Rect& r) {
    const Vector3 corners[4] = {{r.xMin(), r.yMin(), 0}, {r.xMin(), r.yMax(), 0}, {r.xMax(), r.yMax(), 0},
                                {r.xMax(), r.yMin(), 0}};
    Vector2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (const Vector3& c : corners) {
        const Vector2 s = ToScreen(projection, m, c);
        lo = {std::min(lo.x, s.x), std::min(lo.y, s.y)};
        hi = {std::max(hi.x, s.x), std::max(hi.y, s.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

void Intersect(Frame& f, const Rect& r) {
    if (!f.clipped) {
        f.clipped = true;
        f.clip = r;
        return;
    }
    const float x0 = std::max(f.clip.xMin(), r.xMin()), y0 = std::max(f.clip.yMin(), r.yMin());
    const float x1 = std::min(f.clip.xMax(), r.xMax()), y1 = std::min(f.clip.yMax(), r.yMax());
    f.clip = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// What an object draws with. `own` is the clip of the object's graphics, `self` the frame its children get;
// false when the object and its subtree are not drawn here (inactive, or a canvas that sorts on its own).
struct Node {
    Frame self;
    Frame own;
    const RectTransform* rt = nullptr;
    const Mask* mask = nullptr;  // an enabled mask on the object
    bool drawn = false;          // the canvas's camera draws the object's layer
};

// What an object's components say before any pose is worked out: whether it is walked at all, the group
// alpha, and its masks.
struct Scan {
    float alpha = 1.0f;
    bool rectMask = false;       // an enabled RectMask2D
    const Mask* mask = nullptr;  // an enabled mask with a graphic
    const RectTransform* rt = nullptr;
};

bool ScanObject(const GameObject* go, float parentAlpha, bool isCanvasRoot, Scan& s) {
    if (!go->activeInHierarchy() || go->IsDestroying()) return false;
    const Transform* t = go->transform();
    // The first enabled canvas, the enabled groups and the masks of the object.
    const Canvas* canvas = nullptr;
    s.alpha = parentAlpha;
    for (const auto& c : go->components()) {
        const Component* component = c.get();
        if (component == t || component->IsDestroying()) continue;
        const unsigned kind = KindOf(component);
        if (kind & kGroup) {
            auto* group = static_cast<const CanvasGroup*>(component);
            if (group->enabled()) s.alpha = (group->ignoreParentGroups() ? 1.0f : s.alpha) * group->alpha();
        } else if (kind & kCanvas) {
            auto* cv = static_cast<const Canvas*>(component);
            if (!canvas && cv->enabled()) canvas = cv;
        } else if (kind & kRectMask) {
            s.rectMask = s.rectMask || static_cast<const RectMask2D*>(component)->enabled();
        } else if (kind & kMask) {
            auto* mk = static_cast<const Mask*>(component);
            if (!s.mask && mk->enabled() && mk->graphic()) s.mask = mk;
        }
    }
    if (!isCanvasRoot && canvas && canvas->overrideSorting()) return false;  // drawn as a canvas of its own
    s.rt = t->isRectTransform() ? static_cast<const RectTransform*>(t) : nullptr;
    return true;
}

// The pose, rect and clips of a scanned object under its parent's frame.
void Resolve(const Walk& w, const GameObject* go, const Frame& parent, bool isCanvasRoot, const Scan& s, Node& n) {
    const Transform* t = go->transform();
    n.self = parent;
    n.self.alpha = s.alpha;
    n.rt = s.rt;
    n.mask = s.mask;
    // Rects and positions from the parent's rect already known, not by a walk up the tree.
    Vector3 local;
    Rect rect;
    if (n.rt) rect = parent.isRect ? n.rt->RectIn(parent.rect) : n.rt->rect();
    if (n.rt && parent.isRect) local = n.rt->LocalPositionIn(parent.rect);
    else if (!isCanvasRoot) local = t->localPosition();
    n.self.m = isCanvasRoot ? Affine::Of(t->position(), t->rotation(), t->lossyScale())
                            : parent.m.Then(Affine::Of(local, t->localRotation(), t->localScale()));
    n.self.rect = rect;
    n.self.isRect = n.rt != nullptr;
    n.drawn = n.rt && (!w.camera || w.camera->Draws(*go));
    if (n.rt && s.rectMask) Intersect(n.self, ScreenBox(w.projection, n.self.m, rect));
    n.own = n.self;
    if (n.rt && n.mask) {
        n.own.clipped = parent.clipped;
        n.own.clip = parent.clip;
        Intersect(n.self, ScreenBox(w.projection, n.self.m, rect));
    }
}

bool Enter(const Walk& w, const GameObject* go, const Frame& parent, bool isCanvasRoot, Node& n) {
    Scan s;
    if (!ScanObject(go, parent.alpha, isCanvasRoot, s)) return false;
    Resolve(w, go, parent, isCanvasRoot, s, n);
    return true;
}

// The entry of one graphic: which canvas and camera, the screen quad, colour and clip (not what it shows).
void Place(const Walk& w, UIDrawItem& item, const Graphic& g, const Node& n) {
    item.graphic = &g;
    item.canvas = &w.canvas;
    item.camera = w.camera;
    const Rect& r = n.self.rect;
    const Vector3 corners[4] = {{r.xMin(), r.yMin(), 0}, {r.xMin(), r.yMax(), 0}, {r.xMax(), r.yMax(), 0},
                                {r.xMax(), r.yMin(), 0}};
    for (int i = 0; i < 4; ++i) item.quad[i] = ToScreen(w.projection, n.self.m, corners[i]);
    item.color = g.color();
    item.color.a *= n.self.alpha;
    if (n.mask && n.mask->graphic() == &g && !n.mask->showMaskGraphic()) item.color.a = 0.0f;
    item.clipped = n.own.clipped;
    item.clipRect = n.own.clip;
}

void Visit(const Walk& w, const GameObject* go, const Frame& parent, bool isCanvasRoot) {
    Node n;
    if (!Enter(w, go, parent, isCanvasRoot, n)) return;
    if (n.drawn) {
        const UIGradient* effect = go->GetComponent<UIGradient>();
        if (effect && !effect->enabled()) effect = nullptr;
        for (const auto& c : go->components()) {
            if (c.get() == go->transform() || c->IsDestroying() || !(KindOf(c.get()) & kGraphic)) continue;
            auto* g = static_cast<const Graphic*>(c.get());
            if (!g->enabled()) continue;
            UIDrawItem& item = w.out.emplace_back();
            Place(w, item, *g, n);
            item.material = g->material();
            g->FillDrawItem(item, n.self.rect);
            if (effect) effect->ModifyDrawItem(item);
        }
    }
    Collect3D(w, *go);
    for (const Transform* child : go->transform()->children()) Visit(w, child->gameObject(), n.self, false);
}

// An object on the way down the topmost-first walk. Its pose and rect are worked out only when something
// needs them (a graphic that may be hit, a clip to test), and then its parents' first: most graphics a pointer
// is tested against cannot be hit at all, and their objects need no pose.
struct LazyNode {
    LazyNode* up = nullptr;          // null at the walk's root
    const Frame* rootParent = nullptr;  // the root's parent frame
    const GameObject* go = nullptr;
    bool isCanvasRoot = false;
    Scan scan;
    bool clipped = false;     // the object's children are clipped (its own masks or a parent's)
    bool ownClipped = false;  // its own graphics are clipped
    bool drawn = false;
    std::optional<Node> n;  // once resolved
};

const Node& ResolveLazy(const Walk& w, LazyNode& ln) {
    if (!ln.n) {
        const Frame& parent = ln.up ? ResolveLazy(w, *ln.up).self : *ln.rootParent;
        Resolve(w, ln.go, parent, ln.isCanvasRoot, ln.scan, ln.n.emplace());
    }
    return *ln.n;
}

// Topmost first: the children from the last, then the object's own graphics from the last; subtrees whose
// clip leaves the point out are skipped.
bool VisitReversed(const Walk& w, LazyNode& ln, Vector2 point, const std::function<bool(const UIDrawItem&)>& visit) {
    const GameObject* go = ln.go;
    const bool parentClipped = ln.up ? ln.up->clipped : ln.rootParent->clipped;
    if (!ScanObject(go, ln.up ? ln.up->scan.alpha : ln.rootParent->alpha, ln.isCanvasRoot, ln.scan)) return false;
    const bool rt = ln.scan.rt != nullptr;
    ln.clipped = parentClipped || (rt && (ln.scan.rectMask || ln.scan.mask));
    ln.ownClipped = rt && ln.scan.mask ? parentClipped : parentClipped || (rt && ln.scan.rectMask);
    ln.drawn = rt && (!w.camera || w.camera->Draws(*go));
    const auto& children = go->transform()->children();
    if (!ln.clipped || ResolveLazy(w, ln).self.clip.Contains(point)) {
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            LazyNode child;
            child.up = &ln;
            child.go = (*it)->gameObject();
            if (VisitReversed(w, child, point, visit)) return true;
        }
    }
    if (!ln.drawn || (ln.ownClipped && !ResolveLazy(w, ln).own.clip.Contains(point))) return false;
    const auto& components = go->components();
    for (auto it = components.rbegin(); it != components.rend(); ++it) {
        if (it->get() == go->transform() || (*it)->IsDestroying() || !(KindOf(it->get()) & kGraphic)) continue;
        auto* g = static_cast<const Graphic*>(it->get());
        if (!g->enabled() || (w.want && *w.want && !(*w.want)(*g))) continue;
        UIDrawItem item;
        Place(w, item, *g, ResolveLazy(w, ln));
        if (visit(item)) return true;
    }
    return false;
}

}  // namespace

void UIDrawList::AppendCanvas(const Canvas& canvas, std::vector<UIDrawItem>& out,
                              std::vector<const Renderer*>* sorted) {
    const GameObject* go = canvas.gameObject();
    if (!canvas.isActiveAndEnabled()) return;
    std::vector<const Renderer*> inline3d;
    const Camera* camera = canvas.drawingCamera();
    const std::optional<CameraProjection> projection = camera ? std::optional(CameraProjection(*camera)) : std::nullopt;
    const Walk walk{canvas, camera, projection ? &*projection : nullptr, out, inline3d, sorted};
    const Transform* parent = go->transform()->parent();
    Frame top;
    top.alpha = parent ? CanvasGroup::GroupAlpha(parent->gameObject()) : 1.0f;
    Visit(walk, go, top, true);
    for (const Renderer* r : inline3d) out.push_back(Item3D(*r, &canvas, walk.camera));
}

bool UIDrawList::VisitTopmostFirst(const Canvas& canvas, Vector2 screenPoint,
                                   const std::function<bool(const UIDrawItem&)>& visit,
                                   const std::function<bool(const Graphic&)>& want) {
    if (!canvas.isActiveAndEnabled()) return false;
    std::vector<UIDrawItem> unusedOut;
    std::vector<const Renderer*> unused3d;
    const Camera* camera = canvas.drawingCamera();
    const std::optional<CameraProjection> projection = camera ? std::optional(CameraProjection(*camera)) : std::nullopt;
    const Walk walk{canvas, camera, projection ? &*projection : nullptr, unusedOut, unused3d, nullptr, &want};
    const Transform* parent = canvas.transform()->parent();
    Frame top;
    top.alpha = parent ? CanvasGroup::GroupAlpha(parent->gameObject()) : 1.0f;
    LazyNode root;
    root.rootParent = &top;
    root.go = canvas.gameObject();
    root.isCanvasRoot = true;
    return VisitReversed(walk, root, screenPoint, visit);
}

void UIDrawList::Prepare() {
    Canvas::ForceUpdateCanvases();
    LayoutRebuilder::RebuildDirty();
}

std::vector<UIDrawItem> UIDrawList::Build() {
    Prepare();
    // Frames look alike: start with room for as many entries as the last list had.
    static thread_local size_t lastCount = 0;
    std::vector<UIDrawItem> out;
    out.reserve(lastCount);
    // Self-sorting 3D renderers go between the canvases by (layer index, order); at a tie the canvas
    // comes first, and renderers keep the order they were found in.
    struct Sorted {
        const Renderer* renderer;
        const Canvas* canvas;
        int layer, order;
    };
    std::vector<Sorted> pending;
    std::vector<const Renderer*> found;
    const auto canvases = Canvas::SortedCanvases();
    size_t next = 0;
    auto flushUpTo = [&](int layer, int order) {
        while (next < pending.size() && std::tie(pending[next].layer, pending[next].order) < std::tie(layer, order)) {
            const Sorted& p = pending[next++];
            out.push_back(Item3D(*p.renderer, p.canvas, p.canvas->drawingCamera()));
        }
    };
    for (const Canvas* c : canvases) {
        flushUpTo(c->sortingLayerID(), c->sortingOrder());
        found.clear();
        AppendCanvas(*c, out, &found);
        for (const Renderer* r : found) {
            const SortingGroup* group = SortingGroup::NearestOf(r->gameObject());
            const std::string& layerName = group ? group->sortingLayerName() : r->sortingLayerName();
            const int layer = std::max(0, SortingLayer::NameToIndex(layerName));
            pending.push_back({r, c, layer, group ? group->sortingOrder() : r->sortingOrder()});
        }
        // The canvas drawn comes before what ties with it; what is still pending keeps its place.
        std::stable_sort(pending.begin() + static_cast<long>(next), pending.end(), [](const Sorted& a, const Sorted& b) {
            return std::tie(a.layer, a.order) < std::tie(b.layer, b.order);
        });
    }
    for (; next < pending.size(); ++next)
        out.push_back(Item3D(*pending[next].renderer, pending[next].canvas, pending[next].canvas->drawingCamera()));
    lastCount = out.size();
    return out;
}

}  // namespace engine
