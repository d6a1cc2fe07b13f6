#include "engine/ui/UIDrawList.h"

#include <algorithm>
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
        return {rotation * Vector3{scale.x, 0, 0}, rotation * Vector3{0, scale.y, 0}, rotation * Vector3{0, 0, scale.z},
                position};
    }
};

struct Walk {
    const Canvas& canvas;
    const Camera* camera;
    std::vector<UIDrawItem>& out;
    std::vector<const Renderer*>& inline3d;  // drawn after the canvas's graphics
    std::vector<const Renderer*>* sorted;    // drawn at their own layer and order
};

// A renderer sorts on its own when it is a particle renderer or inside a sorting group.
bool SortsOnItsOwn(const Renderer& r) {
    return dynamic_cast<const ParticleSystemRenderer*>(&r) || SortingGroup::NearestOf(r.gameObject());
}

void Collect3D(const Walk& w, const GameObject& go) {
    if (go.layer() != LayerMask::kUI) return;
    for (const auto& c : go.components()) {
        auto* r = dynamic_cast<const Renderer*>(c.get());
        if (!r || !r->enabled() || r->IsDestroying()) continue;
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

void Emit(const Walk& w, const Graphic& g, const Affine& m, const Rect& r, float groupAlpha) {
    UIDrawItem& item = w.out.emplace_back();
    item.graphic = &g;
    item.canvas = &w.canvas;
    item.camera = w.camera;
    const Vector3 corners[4] = {{r.xMin(), r.yMin(), 0}, {r.xMin(), r.yMax(), 0}, {r.xMax(), r.yMax(), 0},
                                {r.xMax(), r.yMin(), 0}};
    for (int i = 0; i < 4; ++i) {
        const Vector3 world = m.Apply(corners[i]);
        if (w.camera) {
            const Vector3 s = w.camera->WorldToScreenPoint(world);
            item.quad[i] = {s.x, s.y};
        } else {
            item.quad[i] = {world.x, world.y};
        }
    }
    item.color = g.color();
    item.color.a *= groupAlpha;
    item.material = g.material();
    g.FillDrawItem(item, r);
}

void Visit(const Walk& w, const GameObject* go, const Affine& parentMatrix, const Rect& parentRect, bool parentIsRect,
           float parentAlpha, bool isCanvasRoot) {
    if (!go->activeInHierarchy() || go->IsDestroying()) return;
    const Transform* t = go->transform();
    // The first enabled canvas and the enabled groups of the object.
    const Canvas* canvas = nullptr;
    float alpha = parentAlpha;
    for (const auto& c : go->components()) {
        const Component* component = c.get();
        if (component == t || component->IsDestroying()) continue;
        if (auto* group = dynamic_cast<const CanvasGroup*>(component)) {
            if (group->enabled()) alpha = (group->ignoreParentGroups() ? 1.0f : alpha) * group->alpha();
        } else if (auto* cv = dynamic_cast<const Canvas*>(component)) {
            if (!canvas && cv->enabled()) canvas = cv;
        }
    }
    if (!isCanvasRoot && canvas && canvas->overrideSorting()) return;  // drawn as a canvas of its own
    const auto* rt = t->isRectTransform() ? static_cast<const RectTransform*>(t) : nullptr;
    Rect rect;
    Vector3 local = t->localPosition();
    if (rt) {
        rect = parentIsRect ? rt->RectIn(parentRect) : rt->rect();
        if (parentIsRect) local = rt->LocalPositionIn(parentRect);
    }
    const Affine m = isCanvasRoot ? Affine::Of(t->position(), t->rotation(), t->lossyScale())
                                  : parentMatrix.Then(Affine::Of(local, t->localRotation(), t->localScale()));
    if (rt && (!w.camera || w.camera->Draws(*go))) {
        for (const auto& c : go->components()) {
            if (c.get() == t || c->IsDestroying()) continue;
            if (auto* g = dynamic_cast<const Graphic*>(c.get()); g && g->enabled()) Emit(w, *g, m, rect, alpha);
        }
    }
    Collect3D(w, *go);
    for (const Transform* child : t->children())
        Visit(w, child->gameObject(), m, rect, rt != nullptr, alpha, false);
}

}  // namespace

void UIDrawList::AppendCanvas(const Canvas& canvas, std::vector<UIDrawItem>& out,
                              std::vector<const Renderer*>* sorted) {
    const GameObject* go = canvas.gameObject();
    if (!canvas.isActiveAndEnabled()) return;
    std::vector<const Renderer*> inline3d;
    const Walk walk{canvas, canvas.drawingCamera(), out, inline3d, sorted};
    const Transform* parent = go->transform()->parent();
    const float above = parent ? CanvasGroup::GroupAlpha(parent->gameObject()) : 1.0f;
    Visit(walk, go, Affine{}, Rect{}, false, above, true);
    for (const Renderer* r : inline3d) out.push_back(Item3D(*r, &canvas, walk.camera));
}

std::vector<UIDrawItem> UIDrawList::Build() {
    Canvas::ForceUpdateCanvases();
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
