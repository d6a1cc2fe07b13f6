#include "engine/ui/UIDrawList.h"

#include "engine/assets/Sprite.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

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
};

bool OwnCanvasOrder(const GameObject* go) {
    for (Canvas* c : go->GetComponents<Canvas>())
        if (c->enabled()) return c->overrideSorting();
    return false;
}

void Emit(const Walk& w, const Graphic& g, const Affine& m, const Rect& r, float groupAlpha) {
    UIDrawItem item;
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
    if (auto* image = dynamic_cast<const Image*>(&g)) {
        item.sprite = image->sprite();
        if (item.sprite && item.sprite->texture()) {
            item.texture = item.sprite->texture();
            const Rect sr = item.sprite->rect();
            const float tw = static_cast<float>(item.texture->width());
            const float th = static_cast<float>(item.texture->height());
            if (tw > 0 && th > 0) item.uvRect = {sr.x / tw, sr.y / th, sr.width / tw, sr.height / th};
        }
    } else if (auto* raw = dynamic_cast<const RawImage*>(&g)) {
        item.texture = raw->texture();
        item.uvRect = raw->uvRect();
    } else if (auto* text = dynamic_cast<const Text*>(&g)) {
        item.text = text->LayoutIn(r);
    }
    w.out.push_back(std::move(item));
}

void Visit(const Walk& w, const GameObject* go, const Affine& parentMatrix, const Rect& parentRect, bool parentIsRect,
           float parentAlpha, bool isCanvasRoot) {
    if (!go->activeInHierarchy() || go->IsDestroying()) return;
    if (!isCanvasRoot && OwnCanvasOrder(go)) return;  // drawn as a canvas of its own
    const Transform* t = go->transform();
    const auto* rt = dynamic_cast<const RectTransform*>(t);
    Rect rect;
    Vector3 local = t->localPosition();
    if (rt) {
        rect = parentIsRect ? rt->RectIn(parentRect) : rt->rect();
        if (parentIsRect) local = rt->LocalPositionIn(parentRect);
    }
    const Affine m = isCanvasRoot ? Affine::Of(t->position(), t->rotation(), t->lossyScale())
                                  : parentMatrix.Then(Affine::Of(local, t->localRotation(), t->localScale()));
    float alpha = parentAlpha;
    for (CanvasGroup* group : go->GetComponents<CanvasGroup>()) {
        if (!group->enabled()) continue;
        alpha = (group->ignoreParentGroups() ? 1.0f : alpha) * group->alpha();
    }
    if (rt) {
        for (Graphic* g : go->GetComponents<Graphic>()) {
            if (!g->enabled()) continue;
            if (w.camera && !w.camera->Draws(*go)) continue;
            Emit(w, *g, m, rect, alpha);
        }
    }
    for (const Transform* child : t->children())
        Visit(w, child->gameObject(), m, rect, rt != nullptr, alpha, false);
}

}  // namespace

void UIDrawList::AppendCanvas(const Canvas& canvas, std::vector<UIDrawItem>& out) {
    const GameObject* go = canvas.gameObject();
    if (!canvas.isActiveAndEnabled()) return;
    const Walk walk{canvas, canvas.drawingCamera(), out};
    Visit(walk, go, Affine{}, Rect{}, false, CanvasGroup::GroupAlpha(go->transform()->parent() ? go->transform()->parent()->gameObject() : nullptr), true);
}

std::vector<UIDrawItem> UIDrawList::Build() {
    Canvas::ForceUpdateCanvases();
    std::vector<UIDrawItem> out;
    for (const Canvas* c : Canvas::SortedCanvases()) AppendCanvas(*c, out);
    return out;
}

}  // namespace engine
