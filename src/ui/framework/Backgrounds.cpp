/*
 * Creates and places the two backgrounds the windows share, each built on first use and held in a
 * static reference. Locate on the dimmed one picks a target window from the window manager's open
 * list, moves the background next to it, sorts the siblings into dimmed and tappable ones, and
 * records the target for later taps. The blurred one is re-parented on each read according to the
 * remembered camera, so showing and placing it are one step. A hook on engine reset drops the
 * references, and the next use spawns new objects.
 */
#include "ui/framework/Backgrounds.h"

#include <algorithm>

#include "core/TransformExtensions.h"
#include "core/Util.h"
#include "core/log/GameLog.h"
#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/core/Loop.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "ui/framework/IWindow.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/WindowManager.h"
#include "ui/widgets/EventTriggerListener.h"

using namespace engine;

namespace {

constexpr int kShownLayer = 5;
constexpr int kDimmedLayer = 10;

// The flag exists only so that its initializer runs at program start and registers the hook.
// Without the hook, the static references would carry over a reset into the next run.
[[maybe_unused]] const bool kResetHooked = [] {
    Engine::AddResetHook([] {
        BackgroundBlurWnd::blurCamera.Reset();
        BackgroundBlurWnd::mBackgroundBlurWnd.Reset();
        BackgroundExtWnd::mExtBackground.Reset();
        BackgroundExtWnd::mCavnasGroup.Reset();
        BackgroundExtWnd::SetLastReferenceWindow(nullptr);
    });
    return true;
}();

GameObject* Spawn(const char* name) {
    auto prefab = Resources::Load<GameObjectTemplate>(name);
    if (!prefab) {
        GameLog::Error("The background template '{0}' is missing", name);
        return nullptr;
    }
    GameObject* go = Object::Instantiate(prefab);
    if (go) go->SetName(name);
    return go;
}

Transform* CanvasRoot(ECanvasLayer layer) {
    UIRoot* root = UIRoot::Instance();
    return root ? root->RootLayer(layer) : nullptr;
}

// The render layer of `child` and everything under it, and whether its graphic raycasters take taps.
void SetTapLayer(Transform* child, int layer, bool taps) {
    // Covers inactive descendants' raycasters too (the `true` argument), so a panel switched on
    // later already has the right tap state.
    Util::ChangeChildrenLayer(child, layer);
    for (GraphicRaycaster* r : child->gameObject()->GetComponentsInChildren<GraphicRaycaster>(true))
        r->SetEnabled(taps);
}

}  // namespace

// ---- BackgroundBlurWnd ----

GameObject* BackgroundBlurWnd::BackgroundBlur() {
    if (!mBackgroundBlurWnd) mBackgroundBlurWnd = Spawn("BackgroundBlurWnd");
    GameObject* go = mBackgroundBlurWnd.get();
    if (!go) return nullptr;
    Transform* t = go->transform();
    Camera* cam = blurCamera.get();
    // No remembered camera counts the same as the main camera: the object goes upright under the
    // Main canvas.
    if (!cam || cam == Camera::main()) {
        if (Transform* parent = CanvasRoot(ECanvasLayer::Main)) t->SetParent(parent, false);
        t->SetEulerAngles({0, 0, 0});
    } else {
        if (Transform* parent = CanvasRoot(ECanvasLayer::MessageBox)) t->SetParent(parent, false);
        TransformExtensions::SetLocalZ(t, -100.0f);
        t->SetEulerAngles({180, 0, 0});
    }
    // Runs on every read because SetParent or newly added siblings can leave the object in front
    // of other content.
    t->SetAsFirstSibling();
    return go;
}

bool BackgroundBlurWnd::Visible() { return mBackgroundBlurWnd && mBackgroundBlurWnd->activeSelf(); }

void BackgroundBlurWnd::SetVisible(bool visible) {
    // Goes through BackgroundBlur, so even hiding creates the object if needed and places it
    // again.
    if (GameObject* go = BackgroundBlur()) go->SetActive(visible);
}

void BackgroundBlurWnd::Locate(bool show, Camera* cam) {
    // The camera must be stored before SetVisible, which reads it to choose the canvas.
    blurCamera = cam;
    SetVisible(show);
}

// ---- BackgroundExtWnd ----

GameObject* BackgroundExtWnd::ExtBackground() {
    if (mExtBackground) return mExtBackground.get();
    GameObject* go = Spawn("BackgroundExtWnd");
    if (!go) return nullptr;
    // Stored before the setup below, so later calls return this same object instead of spawning a
    // second one.
    mExtBackground = go;
    if (Transform* parent = CanvasRoot(ECanvasLayer::Main)) go->transform()->SetParent(parent, false);
    TransformExtensions::SetLocalZ(go->transform(), -3000.0f);
    EventTriggerListener::Get(go)->onPointerClick = [](GameObject*, PointerEventData& data) { OnClick(data); };
    return go;
}

// Uses the template's group or adds one, then caches it; null only when there is no object to
// carry it. The method hides the type of the same name inside this class, hence the `engine::` in
// front of the type.
CanvasGroup* BackgroundExtWnd::CanvasGroup() {
    if (!mCavnasGroup)
        if (GameObject* go = ExtBackground()) {
            engine::CanvasGroup* group = go->GetComponent<engine::CanvasGroup>();
            mCavnasGroup = group ? group : go->AddComponent<engine::CanvasGroup>();
        }
    return mCavnasGroup.get();
}

bool BackgroundExtWnd::Visible() { return mExtBackground && mExtBackground->activeSelf(); }

void BackgroundExtWnd::SetVisible(bool visible) {
    GameObject* go = ExtBackground();
    if (!go) return;
    go->SetActive(visible);
    // Resets the alpha because a finished fade-out leaves it at 0, and the background would
    // otherwise be active but invisible.
    if (visible)
        if (engine::CanvasGroup* group = CanvasGroup()) group->SetAlpha(1.0f);
}

void BackgroundExtWnd::Locate(int depth) {
    std::shared_ptr<IWindow> target;
    const auto& windows = WindowManager::AllWindows();
    for (size_t i = 0; i < windows.size(); ++i) {
        const auto& w = windows[i];
        // Later matches overwrite earlier ones, so the last one wins: with matches at positions 0
        // and 2, the target is the window at 2.
        if (w->WinStyle().Contains(WindowStyle::Background) && w->Visible() && static_cast<int>(i) >= depth) target = w;
    }
    GameObject* bg = ExtBackground();
    if (!bg) return;
    // An unchanged target skips the whole placement and goes straight to SetVisible. The last
    // reference is kept even when no target is found, so the same window coming back needs no new
    // placement.
    if (target && target != LastReferenceWindow() && target->WndObject()) {
        Transform* t = bg->transform();
        Transform* targetT = target->WndObject()->transform();
        const Canvas* now = Canvas::NearestOf(bg);
        const Canvas* own = target->OwnCanvas();
        // When the background is about to leave a canvas that sorts above the target's, everything
        // under its old parent returns to layer 5 first. The loops further down only reach
        // children of the new parent.
        if (now && own && now->sortingLayerID() > own->sortingLayerID() && t->parent())
            Util::ChangeChildrenLayer(t->parent(), kShownLayer);

        Transform* parent = targetT->parent();
        t->SetParent(parent, true);
        // Going first makes the index arithmetic exact. From [bg, A, B, T] the target T is at 3,
        // so `wanted` is 2, and moving the background there gives [A, B, bg, T], directly before
        // T.
        t->SetAsFirstSibling();
        const int wanted = targetT->GetSiblingIndex() - 1;
        t->SetSiblingIndex(std::max(0, wanted));

        const Vector3 p = t->position();
        t->SetPosition({p.x, p.y, targetT->position().z - 2.0f});
        // For rect transforms this write follows the world position set above and decides the
        // final place, derived from the target's own anchored position.
        if (RectTransform* rt = bg->rectTransform(); rt && target->WndObject()->rectTransform()) {
            const Vector3 a = target->WndObject()->rectTransform()->anchoredPosition3D();
            rt->SetAnchoredPosition3D({a.x, a.y, a.z + 2000.0f});
        }

        if (parent) {
            // Read after the move, so it splits the siblings correctly: in [A, B, bg, T, C] the
            // index is 2, A and B are dimmed without taps, and T and C are shown with taps.
            // Inactive siblings are left as they are.
            const int index = t->GetSiblingIndex();
            if (wanted >= 1)
                for (int i = 0; i < index; ++i) {
                    Transform* child = parent->GetChild(i);
                    if (child->gameObject()->activeSelf()) SetTapLayer(child, kDimmedLayer, false);
                }
            for (int i = index + 1; i < parent->childCount(); ++i) {
                Transform* child = parent->GetChild(i);
                if (child->gameObject()->activeSelf()) SetTapLayer(child, kShownLayer, true);
            }
        }
        mLastReferenceWindow = target;
    }
    // Also runs when the target did not change, which brings a hidden background back without
    // moving it.
    SetVisible(static_cast<bool>(target));
}

std::shared_ptr<IWindow> BackgroundExtWnd::GetPrevRefWindow() {
    const std::shared_ptr<IWindow> last = LastReferenceWindow();
    if (!last) return nullptr;
    for (const auto& w : WindowManager::AllWindows())
        if (w->WinStyle().Contains(WindowStyle::Background) && w->Visible() && w != last) return w;
    return nullptr;
}

void BackgroundExtWnd::OnClick(PointerEventData&) {
    // The local shared pointer keeps the window alive until Close returns. The stored reference is
    // weak, so a window that is already gone makes the tap do nothing.
    if (const std::shared_ptr<IWindow> last = LastReferenceWindow(); last && last->CloseByClickBackground())
        last->Close();
}

void BackgroundExtWnd::PlayVisiable(bool visiable, float duration, float delay) {
    GameObject* go = ExtBackground();
    engine::CanvasGroup* group = CanvasGroup();
    if (!go || !group) return;
    // Handled before any tween is made, so `delay` is ignored here and the switch is immediate.
    if (duration <= 0.0f) {
        SetVisible(visiable);
        return;
    }
    if (visiable) {
        // Must be active before the fade for the change to be seen; during `delay` it is already
        // active but fully transparent.
        go->SetActive(true);
        group->SetAlpha(1.0f);
        group->SetAlpha(0.0f);
        DOFade(group, 1.0f, duration).SetDelay(delay).SetLink(go);
    } else {
        // The object stays active until the fade ends and is switched off only then. The callback
        // reads the static reference again, since the object may have been dropped by that time.
        DOFade(group, 0.0f, duration).SetDelay(delay).SetLink(go).OnComplete([] {
            if (mExtBackground) mExtBackground->SetActive(false);
        });
    }
}
