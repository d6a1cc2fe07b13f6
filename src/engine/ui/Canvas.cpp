/*
 * Answers, from one shared list of enabled canvases and the parent links of transforms, which
 * canvas is a root, which one another sorts with, and in what order they draw. Nesting is not
 * stored: each question walks up the tree again, so moving or disabling a canvas shows at the next
 * call. A root gets its scale factor from its scaler before it is laid out, because the layout
 * divides by that factor.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/TypeTest.h"

namespace engine {
namespace {

// The enabled canvases, in the order they were enabled.
std::vector<Canvas*>& Enabled() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

// Sibling indices from the root down: the hierarchy order of two objects compares as these lists do. A root's
// index is its place among the scene's roots (`roots`, filled on first need).
std::vector<int> HierarchyKey(const Transform* t, std::vector<const Transform*>& roots) {
    std::vector<int> key;
    for (; t; t = t->parent()) {
        if (t->parent()) {
            const auto& s = t->parent()->children();
            key.push_back(static_cast<int>(std::find(s.begin(), s.end(), t) - s.begin()));
        } else {
            // The caller passes the same list for a whole sort, so the scene is scanned once and
            // the root places of all keys can be compared.
            if (roots.empty())
                for (GameObject* go : World::All())
                    if (!go->transform()->parent()) roots.push_back(go->transform());
            key.push_back(static_cast<int>(std::find(roots.begin(), roots.end(), t) - roots.begin()));
        }
    }
    // Collected from the object up, hence reversed. The second child of the first root gives {0,
    // 1}, which sorts after its parent's {0} and before {0, 2}.
    std::reverse(key.begin(), key.end());
    return key;
}

// The object's first enabled canvas. The sorting questions walk up the tree from every canvas each frame, so
// this asks the kept type answers rather than casting every component of every ancestor.
Canvas* EnabledCanvasOn(const GameObject* go) {
    // Only the component's own switch is asked; whether the object is active plays no part here.
    for (const auto& c : go->components())
        if (!c->IsDestroying())
            if (Canvas* canvas = As<Canvas>(c.get()); canvas && canvas->enabled()) return canvas;
    return nullptr;
}

}  // namespace

const std::vector<std::string>& SortingLayer::layers() {
    // The place in this table is the stored layer index and the drawing rank, so moving an entry
    // changes both.
    static const std::vector<std::string> table{"Default", "SubWindow", "Popup", "MessageBox", "Common", "Guide"};
    return table;
}

int SortingLayer::NameToIndex(std::string_view name) {
    const auto& t = layers();
    auto it = std::find(t.begin(), t.end(), name);
    return it == t.end() ? -1 : static_cast<int>(it - t.begin());
}

std::string SortingLayer::IndexToName(int index) {
    const auto& t = layers();
    return index >= 0 && index < static_cast<int>(t.size()) ? t[static_cast<size_t>(index)] : std::string{};
}

void Canvas::Awake() {
    if (!gameObject()->rectTransform()) gameObject()->AddComponent<RectTransform>();
}

void Canvas::OnEnable() {
    auto& all = Enabled();
    // Guards against a second entry, which would make the canvas appear twice in the sorted list.
    if (std::find(all.begin(), all.end(), this) == all.end()) all.push_back(this);
    if (isRootCanvas()) {
        if (auto* scaler = GetComponent<CanvasScaler>(); scaler && scaler->enabled()) scaler->Handle();
        LayOut();
    }
}

void Canvas::OnDisable() { std::erase(Enabled(), this); }

// The list holds raw pointers, so none may outlive its canvas. Erasing one that is already gone
// does nothing.
void Canvas::OnDestroy() { std::erase(Enabled(), this); }

void Canvas::LateUpdate() {
    // The scaler is not asked here; the layout uses the factor last set.
    if (isRootCanvas()) LayOut();
}

Camera* Canvas::worldCamera() const { return mWorldCamera.get(); }

void Canvas::SetWorldCamera(Camera* camera) { mWorldCamera = camera; }

std::string Canvas::sortingLayerName() const { return SortingLayer::IndexToName(sortingLayerID()); }

void Canvas::SetSortingLayerName(std::string_view name) {
    const int index = SortingLayer::NameToIndex(name);
    if (index < 0) {
        Log::Warning("Canvas " + gameObject()->name() + ": no sorting layer named \"" + std::string(name) + "\"");
        return;
    }
    mSortingLayer = index;
}

int Canvas::sortingLayerID() const {
    const Canvas* s = sortingCanvas();
    // The sorting canvas is its own sorting canvas, so the call on it returns its field and the
    // recursion ends there.
    return s == this ? mSortingLayer : s->sortingLayerID();
}

int Canvas::sortingOrder() const {
    const Canvas* s = sortingCanvas();
    return s == this ? mSortingOrder : s->sortingOrder();
}

float Canvas::scaleFactor() const {
    const Canvas* root = rootCanvas();
    return root == this || !root ? mScaleFactor : root->scaleFactor();
}

Canvas* Canvas::NearestOf(const GameObject* go) {
    for (const Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
        if (Canvas* c = EnabledCanvasOn(t->gameObject())) return c;
    return nullptr;
}

bool Canvas::isRootCanvas() const {
    const Transform* p = transform()->parent();
    return !p || !NearestOf(p->gameObject());
}

Canvas* Canvas::rootCanvas() const {
    Canvas* root = const_cast<Canvas*>(this);
    // Goes on to the top instead of stopping at the first canvas, so the last one found, the
    // highest, remains.
    for (const Transform* p = transform()->parent(); p; p = p->parent())
        if (Canvas* c = EnabledCanvasOn(p->gameObject())) root = c;
    return root;
}

const Canvas* Canvas::sortingCanvas() const {
    // Past this test there is a parent with an enabled canvas on or above it, so neither pointer
    // below can be null.
    if (mOverrideSorting || isRootCanvas()) return this;
    return NearestOf(transform()->parent()->gameObject())->sortingCanvas();
}

Camera* Canvas::drawingCamera() const {
    const Canvas* root = rootCanvas();
    // Mode and camera come from the root; those set on a nested canvas have no effect on it.
    if (root->mRenderMode == RenderMode::ScreenSpaceOverlay) return nullptr;
    Camera* cam = root->mWorldCamera.get();
    return cam && cam->isActiveAndEnabled() ? cam : nullptr;
}

void Canvas::LayOut() {
    if (mRenderMode == RenderMode::WorldSpace) return;
    RectTransform* rt = gameObject()->rectTransform();
    if (!rt) return;
    Camera* cam = mRenderMode == RenderMode::ScreenSpaceCamera ? drawingCamera() : nullptr;
    Rect pixels = cam ? cam->pixelRect() : Rect(0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    const float sf = mScaleFactor;
    // With both anchors in one corner, the size delta is the size itself. A 1920 x 1080 screen at
    // factor 2 gives a 960 x 540 rect, which the scale of 2 brings back to full size.
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({0, 0});
    rt->SetPivot({0.5f, 0.5f});
    rt->SetSizeDelta({pixels.width / sf, pixels.height / sf});

    Vector3 position{pixels.x + pixels.width * 0.5f, pixels.y + pixels.height * 0.5f, 0.0f};
    Quaternion rotation = Quaternion::identity();
    float scale = sf;
    if (cam) {
        Transform* ct = cam->transform();
        const float d = mPlaneDistance;
        const Vector3 bottom = cam->ViewportToWorldPoint({0.5f, 0.0f, d});
        const Vector3 top = cam->ViewportToWorldPoint({0.5f, 1.0f, d});
        position = ct->position() + ct->forward() * d;
        rotation = ct->rotation();
        // World height of the view at that distance per pixel, times the factor. A view 10 units
        // high over 1000 pixels at factor 2 gives 0.02; the rect is 500 high, and 500 * 0.02 fills
        // the 10 units.
        scale = pixels.height > 0.0f ? (top - bottom).magnitude() * sf / pixels.height : 1.0f;
    }
    rt->SetPosition(position);
    rt->SetRotation(rotation);
    Vector3 ps = rt->parent() ? rt->parent()->lossyScale() : Vector3::one();
    // Cancels the parent's scale: a wanted 2 under a parent of 4 becomes 0.5. On an axis where the
    // parent's scale is 0 the value is kept undivided.
    auto div = [](float a, float b) { return b != 0.0f ? a / b : a; };
    rt->SetLocalScale({div(scale, ps.x), div(scale, ps.y), div(scale, ps.z)});
}

void Canvas::ForceUpdateCanvases() {
    // A copy, so that a canvas enabled or disabled during the loop does not invalidate its
    // iterators.
    const std::vector<Canvas*> all = Enabled();
    for (Canvas* c : all) {
        if (!c->isRootCanvas()) continue;
        if (auto* scaler = c->GetComponent<CanvasScaler>(); scaler && scaler->enabled()) scaler->Handle();
        c->LayOut();
    }
}

std::vector<Canvas*> Canvas::SortedCanvases() {
    struct Entry {
        Canvas* canvas;
        int layer;
        int order;
        std::vector<int> key;
    };
    std::vector<Entry> entries;
    std::vector<const Transform*> roots;
    for (Canvas* c : Enabled()) {
        if (!c->isActiveAndEnabled() || c->sortingCanvas() != c) continue;
        // Each of these takes a walk up the tree, so they are worked out once per canvas and not
        // in every comparison.
        entries.push_back({c, c->sortingLayerID(), c->sortingOrder(), HierarchyKey(c->transform(), roots)});
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        return a.key < b.key;
    });
    std::vector<Canvas*> out;
    out.reserve(entries.size());
    for (auto& e : entries) out.push_back(e.canvas);
    return out;
}

}  // namespace engine
