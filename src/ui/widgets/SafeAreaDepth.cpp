/*
 * Keeps a panel inside the usable part of the screen and gives canvases and particle effects their
 * place in the drawing order. The panel is checked every frame against a freshly computed
 * rectangle, with the cut-out data read once at start. The sorting parts instead copy layer and
 * order at a single moment, on start or enable, so a later change of the parent canvas does not
 * reach them until they run again.
 */
#include "ui/widgets/SafeAreaDepth.h"

#include "engine/render/ParticleSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingGroup.h"
#include "engine/ui/Canvas.h"
#include "platform/AndroidBridge.h"

const char* SortingLayerName(ESortingLayer layer) {
    switch (layer) {
        case ESortingLayer::Default: return "Default";
        case ESortingLayer::SubWindow: return "SubWindow";
        case ESortingLayer::Popup: return "Popup";
        case ESortingLayer::MessageBox: return "MessageBox";
        case ESortingLayer::Common: return "Common";
        case ESortingLayer::Guide: return "Guide";
    }
    // Reached only by a number outside the enum, such as one cast from data.
    return "Default";
}

// ---- SetCanvasBounds ----

void SetCanvasBounds::Awake() {
    engine::Transform* child = transform()->Find("SafeArea");
    // The type check is what makes the cast valid. Without a fitting child the panel stays null
    // and Update does nothing.
    panel = child && child->isRectTransform() ? static_cast<engine::RectTransform*>(child) : nullptr;
}

void SetCanvasBounds::Start() {
    platform::AndroidActivity* activity = platform::AndroidBridge::currentActivity();
    if (!activity) return;
    // An empty answer keeps the current member value, so a failed height query leaves the default
    // of 80.
    hasNotch = activity->CallBool("HasNotch").value_or(hasNotch);
    notchHeight = activity->CallInt("GetNotchHeight").value_or(notchHeight);
}

// Both branches move the bottom edge to 0. On a 2400 px high screen an 80 px cut-out gives y 0,
// height 2320; without one, a safe area of y 60, height 2260 also becomes y 0, height 2320, its
// top edge unmoved. The horizontal extent stays that of the safe area.
engine::Rect SetCanvasBounds::UsableArea() const {
    engine::Rect r = engine::Screen::safeArea();
    if (hasNotch) {
        r.y = 0.0f;
        r.height = static_cast<float>(engine::Screen::height() - notchHeight);
    }
    if (r.y > 0.0f) {
        r.height += r.y;
        r.y = 0.0f;
    }
    return r;
}

void SetCanvasBounds::Update() {
    if (!panel) return;
    const engine::Rect r = UsableArea();
    if (r != lastSafeArea) Apply(r);
}

void SetCanvasBounds::Apply(const engine::Rect& r) {
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    // With zero offset and zero size delta the anchors alone define the rectangle. For 1080 x 2400
    // and a usable height of 2320 they run from (0, 0) to (1, 0.967).
    panel->SetAnchoredPosition({0.0f, 0.0f});
    panel->SetSizeDelta({0.0f, 0.0f});
    panel->SetAnchorMin({r.x / w, r.y / h});
    panel->SetAnchorMax({(r.x + r.width) / w, (r.y + r.height) / h});
    lastSafeArea = r;
}

// ---- sorting ----

void CanvasAutoSet::Start() {
    // The search begins at the parent because this object carries a canvas itself, which would
    // otherwise be the nearest one.
    engine::Transform* parent = transform()->parent();
    const engine::Canvas* above = parent ? engine::Canvas::NearestOf(parent->gameObject()) : nullptr;
    auto* own = GetComponent<engine::Canvas>();
    if (!above || !own) return;
    own->SetSortingLayerName(above->sortingLayerName());
    own->SetSortingOrder(above->sortingOrder() + (NeedAdd ? 1 : 0));
}

void ParticleSystemDepth::OnEnable() {
    if (auto* renderer = GetComponent<engine::ParticleSystemRenderer>()) {
        renderer->SetSortingLayerName(SortingLayerName(layer));
        renderer->SetSortingOrder(sortingOrder);
    }
}

namespace {
// Whether every object from `go` up to `root` is active itself. While `root` is being activated its
// descendants do not report active in the hierarchy yet, so their own flags decide.
bool ActiveBelow(const engine::GameObject* go, const engine::GameObject* root) {
    for (const engine::Transform* t = go->transform(); t; t = t->parent()) {
        if (!t->gameObject()->activeSelf()) return false;
        if (t->gameObject() == root) return true;
    }
    // The walk passed the top without meeting `root`; every object on the way was active.
    return true;
}
}  // namespace

void SortAboveCanvas(engine::GameObject* root, bool enabledOnly) {
    const engine::Canvas* canvas = engine::Canvas::NearestOf(root);
    if (!canvas) return;
    const std::string layer = canvas->sortingLayerName();
    const int order = canvas->sortingOrder() + 1;
    // Inactive objects are included in the search because of the activation case described at
    // ActiveBelow, which then sorts out the ones switched off themselves.
    for (engine::ParticleSystem* system : root->GetComponentsInChildren<engine::ParticleSystem>(true)) {
        if (!ActiveBelow(system->gameObject(), root)) continue;
        auto* renderer = system->GetComponent<engine::ParticleSystemRenderer>();
        if (!renderer || (enabledOnly && !renderer->enabled())) continue;
        renderer->SetSortingLayerName(layer);
        renderer->SetSortingOrder(order);
    }
    // Sorting groups get the same layer and order as the renderers: under a canvas of order 10
    // both draw at 11.
    for (engine::SortingGroup* group : root->GetComponentsInChildren<engine::SortingGroup>(true)) {
        if (!ActiveBelow(group->gameObject(), root)) continue;
        if (enabledOnly && !group->enabled()) continue;
        group->SetSortingLayerName(layer);
        group->SetSortingOrder(order);
    }
}
