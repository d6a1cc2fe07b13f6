/*
 * Carries a window through its life: Open builds its object from a template, Show and Hide switch
 * that object on and off, and Close gives it up. A null mWndObject means closed, and lookups such
 * as Control and CanvasGroup then give null. Open, Show, Hide and Close read
 * WindowManager::ActiveWindow before and after their change, and SwitchActive turns a difference
 * into Deactive and Active calls. Active leads to OnActive, which runs the style step for the
 * shared parts, the first-show report and the idle timer check.
 */
#include <algorithm>

#include "core/AnalyticHelper.h"
#include "core/Const.h"
#include "core/log/GameLog.h"
#include "data/DataManager.h"
#include "data/tables/PopupConfigManager.h"
#include "data/tables/SongData.h"
#include "engine/animation/Animation.h"
#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/render/LayerMask.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "game/PostEvent.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/Window.h"
#include "ui/framework/WindowManager.h"
#include "ui/widgets/UIItem.h"

using namespace engine;

namespace {

// Holds a closed window until the engine destroys its object at the end of the frame, so a handler of the
// window that closed it may still run to its end.
class ClosingWindowHold : public Component {
public:
    // Owning reference; it goes when the component is destroyed together with the window's object.
    std::shared_ptr<IWindow> window;
};

// Null while there is no UIRoot, so callers test the result.
Camera* InterfaceCamera() {
    UIRoot* root = UIRoot::Instance();
    return root ? root->MainUICamera() : nullptr;
}

}  // namespace

const std::vector<std::string> WindowBase::CDMatchWnds = {"ShopWnd",     "SongListWnd", "SettlementWndNew2",
                                                          "PlanetWnd",   "PrepareWnd",  "PauseWnd",
                                                          "BlindBoxWnd", "LevelUpWnd"};

// Defined here because Window.h only forward-declares UIItem, while destroying the unique_ptr
// entries of itemList needs the complete type.
WindowBase::WindowBase() = default;
WindowBase::~WindowBase() = default;

bool WindowBase::Visible() const {
    GameObject* go = mWndObject.get();
    // Reads the object's own flag only; an inactive parent does not count as hidden.
    return go && go->activeSelf();
}

Canvas* WindowBase::OwnCanvas() const {
    UIRoot* root = UIRoot::Instance();
    if (!root) return nullptr;
    // The canvas belongs to the layer, so windows on one layer share it and have the same sorting
    // order.
    auto it = root->AllUICanvas().find(CanvasLayer());
    return it == root->AllUICanvas().end() ? nullptr : it->second.get();
}

int WindowBase::PopWndPriority() const { return PopupConfigManager::Instance()->GetPriority(PopUpConfigID()); }
bool WindowBase::IsCutOff() const { return PopupConfigManager::Instance()->IsCutOff(PopUpConfigID()); }

int WindowBase::IsFirstShow() const { return PlayerPrefs::GetInt("show_" + ClassName() + "_first", 1); }
void WindowBase::SetIsFirstShow(int value) { PlayerPrefs::SetInt("show_" + ClassName() + "_first", value); }

Transform* WindowBase::ParentTransform() const {
    UIRoot* root = UIRoot::Instance();
    if (!root) return nullptr;
    return mWindowStyle.Contains(WindowStyle::InRootLayer) ? root->RootLayer(CanvasLayer())
                                                           : root->SafeLayer(CanvasLayer());
}

// Takes raw pointers, so both windows must outlive the call; Close holds itself for that reason.
// The old window is told before the new one.
void WindowBase::SwitchActive(IWindow* before, IWindow* after) {
    if (before == after) return;
    if (before) before->Deactive();
    if (after) after->Active();
}

// Blur has three cases: BackgroundBlur shows it, IgnoreBlur leaves it as it is, and neither one
// hides it.
void WindowBase::LocateBackgroundsShown() {
    if (mWindowStyle.Contains(WindowStyle::Background) && WindowHooks::LocateDimmedBackground)
        WindowHooks::LocateDimmedBackground();
    if (!WindowHooks::LocateBlurBackground) return;
    if (mWindowStyle.Contains(WindowStyle::BackgroundBlur))
        WindowHooks::LocateBlurBackground(true);
    else if (!mWindowStyle.Contains(WindowStyle::IgnoreBlur))
        WindowHooks::LocateBlurBackground(false);
}

void WindowBase::Open() {
    // An open window is only brought to the front and reported again. OnOpen does not run a second
    // time, and a hidden object is not activated.
    if (mWndObject) {
        IWindow* before = WindowManager::ActiveWindow();
        SetAsLastSibling();
        IWindow* after = WindowManager::ActiveWindow();
        SwitchActive(before, after);
        EventSubmit();
        return;
    }
    const std::string name = PrefabName();
    auto& prefabs = WinPrefabs();
    auto cached = prefabs.find(name);
    if (cached == prefabs.end()) {
        auto loaded = Resources::Load<GameObjectTemplate>(name);
        // A failed load is not stored, so the next Open tries again.
        if (!loaded) {
            GameLog::Error("Window template '{0}' of {1} is missing; the window stays closed", name, ClassName());
            return;
        }
        cached = prefabs.emplace(name, std::move(loaded)).first;
        GameLog::Debug("Create Prefab Name " + name);
    }
    // Looked up before BecomeInstance, so a missing canvas does not cost another instance its
    // place. InRootLayer is read here, ahead of OnOpen, so a window must set that flag before
    // Open.
    Transform* parent = ParentTransform();
    if (!parent) {
        GameLog::Error("{0} has no canvas for layer {1}; the window stays closed", ClassName(),
                       static_cast<int>(CanvasLayer()));
        return;
    }
    // Also fails when no shared_ptr owns this window, which shared_from_this below relies on.
    if (!BecomeInstance()) {
        GameLog::Warn("{0}: another open window of the class would not close; this one stays closed", ClassName());
        return;
    }
    GameObject* go = Object::Instantiate(cached->second, parent);
    if (!go) return;
    // EventSubmit builds its event from this name, so it has to equal the template name.
    go->SetName(name);
    mWndObject = go;
    // A cached group would belong to the previous object.
    mCavnasGroup.Reset();

    // The return value is not used; a window that wants to stop here calls Close. Style flags set
    // in OnOpen count for the steps below.
    OnOpen();
    if (!mWndObject) return;  // OnOpen closed it again

    Camera* camera = InterfaceCamera();
    // Saved before the mask is narrowed to the GUI layer; Close puts this value back for
    // CullingMask windows.
    if (camera) ClassCullingMask() = camera->cullingMask();
    if (mWindowStyle.Contains(WindowStyle::CullingMask)) {
        const int gui = LayerMask::NameToLayer("GUI");
        Log::Info("LayerMask GUI : = " + std::to_string(gui));
        if (camera) camera->SetCullingMask(LayerMask::Bit(gui));
    }
    IWindow* before = WindowManager::ActiveWindow();
    WindowManager::Add(shared_from_this());
    IWindow* after = WindowManager::ActiveWindow();
    // Comes after Add, because the dimmed background is placed under the topmost visible window
    // and that may now be this one.
    LocateBackgroundsShown();
    SwitchActive(before, after);
    EventSubmit();
}

void WindowBase::Close() {
    // Clears a veto left from an earlier Close, which would otherwise block this one too. OnClose
    // refuses through CancelClose, not through its return value.
    CanBeClosed = true;
    OnClose();
    // A veto returns before anything has changed: the window stays registered, with its object and
    // its items.
    if (!CanBeClosed) return;
    std::shared_ptr<IWindow> self = weak_from_this().lock();  // alive to the end of this call

    if (mWindowStyle.Contains(WindowStyle::CullingMask))
        if (Camera* camera = InterfaceCamera()) camera->SetCullingMask(ClassCullingMask());
    IWindow* before = WindowManager::ActiveWindow();
    WindowManager::Remove(this);
    IWindow* after = WindowManager::ActiveWindow();

    if (GameObject* go = mWndObject.get()) {
        // From here the window counts as closed, so code that runs during the teardown finds no
        // object and Instance gives a fresh window.
        mWndObject.Reset();
        mCavnasGroup.Reset();
        // Out of every lookup now; the engine destroys it at the end of the frame.
        go->SetActive(false);
        go->transform()->SetParent(nullptr, false);
        if (self)
            if (auto* hold = go->AddComponent<ClosingWindowHold>()) hold->window = self;
        Object::Destroy(go);
    }
    // Runs after the window has left the manager and lost its object, so the background moves to a
    // window that remains.
    if (mWindowStyle.Contains(WindowStyle::Background) && WindowHooks::LocateDimmedBackground)
        WindowHooks::LocateDimmedBackground();
    if (mWindowStyle.Contains(WindowStyle::BackgroundBlur) && WindowHooks::LocateBlurBackground)
        WindowHooks::LocateBlurBackground(false);
    SwitchActive(before, after);
    while (!itemList.empty()) {
        // Taken out of the list before its Close runs, so the loop holds no reference into
        // itemList if that Close changes the list.
        std::unique_ptr<UIItem> item = std::move(itemList.back());
        itemList.pop_back();
        if (item) item->Close();
    }
}

// OnShow and the event also run when the object is already active; only the activation and the
// switch depend on it. CompareTo ignores visibility, so the sorted order stays valid and needs no
// dirty mark.
void WindowBase::Show() {
    OnShow();
    IWindow* before = WindowManager::ActiveWindow();
    GameObject* go = mWndObject.get();
    if (go && !go->activeSelf()) {
        go->SetActive(true);
        IWindow* after = WindowManager::ActiveWindow();
        LocateBackgroundsShown();
        SwitchActive(before, after);
    }
    EventSubmit();
}

// The window stays registered and ActiveWindow merely skips it. OnHide runs even when the object
// was already hidden or absent.
void WindowBase::Hide() {
    GameObject* go = mWndObject.get();
    if (go && go->activeSelf()) {
        IWindow* before = WindowManager::ActiveWindow();
        go->SetActive(false);
        IWindow* after = WindowManager::ActiveWindow();
        if (mWindowStyle.Contains(WindowStyle::Background) && WindowHooks::LocateDimmedBackground)
            WindowHooks::LocateDimmedBackground();
        if (mWindowStyle.Contains(WindowStyle::BackgroundBlur) && WindowHooks::LocateBlurBackground)
            WindowHooks::LocateBlurBackground(false);
        SwitchActive(before, after);
    }
    OnHide();
}

void WindowBase::OnActive() {
    if (WindowHooks::ApplyStyle)
        if (UIRoot* root = UIRoot::Instance(); root && root->mCommonComponentExists) WindowHooks::ApplyStyle(*this);
    // For SongListWnd the key "show_SongListWnd_first" reads 1 the first time, the report goes
    // out, and the 0 written next keeps later activations silent.
    if (IsFirstShow() == 1) {
        AnalyticHelper::FirstShowWndEvnet(ClassName());
        SetIsFirstShow(0);
    }
    const std::string prefab = PrefabName();
    if (std::find(CDMatchWnds.begin(), CDMatchWnds.end(), prefab) != CDMatchWnds.end())
        PostEvent::Instance()->StartCheck();
    else
        PostEvent::Instance()->DisableCheck();
}

// Negative means this window lies below the other. On one layer and canvas the child index
// decides: 4 against 6 gives -2, so this one sorts earlier and is drawn underneath.
int WindowBase::CompareTo(const IWindow* other) const {
    if (!other || !other->WndObject() || !other->OwnCanvas()) return 1;
    GameObject* self = mWndObject.get();
    Canvas* canvas = OwnCanvas();
    if (!self || !canvas) return -1;
    const int layer = static_cast<int>(CanvasLayer()) - static_cast<int>(other->CanvasLayer());
    if (layer != 0) return layer;
    const int order = canvas->sortingOrder() - other->OwnCanvas()->sortingOrder();
    if (order != 0) return order;
    return self->transform()->GetSiblingIndex() - other->WndObject()->transform()->GetSiblingIndex();
}

engine::CanvasGroup* WindowBase::CanvasGroup() {
    // Looked up once and then cached; Open and Close reset the cache because the group belongs to
    // one window object.
    if (!mCavnasGroup)
        if (GameObject* go = mWndObject.get()) {
            engine::CanvasGroup* g = go->GetComponent<engine::CanvasGroup>();
            mCavnasGroup = g ? g : go->AddComponent<engine::CanvasGroup>();
        }
    return mCavnasGroup.get();
}

GameObject* WindowBase::Control(const std::string& name, bool includeInactive) const {
    return Control(name, mWndObject.get(), includeInactive);
}

GameObject* WindowBase::Control(const std::string& name, GameObject* parent, bool includeInactive) const {
    if (!mWndObject || !parent) return nullptr;
    return UIItem::Control(name, parent, includeInactive);
}

GameObject* WindowBase::Need(const std::string& name, GameObject* parent) const {
    GameObject* go = parent ? Control(name, parent) : Control(name);
    // Only warns; the result is still null, so callers must test it.
    if (!go) GameLog::Warn("{0}: the template has no control '{1}'", ClassName(), name);
    return go;
}

void WindowBase::FadeShow() {
    engine::CanvasGroup* group = CanvasGroup();
    if (!group) return;
    // Only a fully opaque group restarts from 0; one caught at 0.4 during a fade goes on from 0.4.
    if (group->alpha() >= 1.0f) group->SetAlpha(0.0f);
    DOFade(group, 1.0f, Const::UI_Fade_Time).SetLink(mWndObject.get());
}

void WindowBase::FadeClose(bool needClose, std::function<void()> fadeOverFunc) {
    engine::CanvasGroup* group = CanvasGroup();
    // Without an open window nothing is faded, and fadeOverFunc does not run either.
    if (!group) return;
    DOFade(group, 0.0f, Const::UI_Fade_Time)
        .SetLink(mWndObject.get())
        .OnComplete([weak = weak_from_this(), needClose, done = std::move(fadeOverFunc)] {
            // The weak pointer keeps the fade from prolonging the window's life. The callback
            // comes after Close and runs even when the window is already gone.
            if (auto self = weak.lock(); self && needClose) self->Close();
            if (done) done();
        });
}

void WindowBase::GotoPrevWindow() {
    GameLog::Debug("GotoPrevWindow: {0} windows", static_cast<int>(mPrevWindow.size()));
    if (!mPrevWindow.empty()) {
        // Works on a copy, since Show runs window hooks that may change mPrevWindow during the
        // loop.
        const auto windows = mPrevWindow;
        for (const auto& w : windows)
            if (w) {
                GameLog::Debug("GotoPrevWindow: " + w->PrefabName());
                w->Show();
            }
        mPrevWindow.clear();
    }
    Close();
}

void WindowBase::SetAsLastSibling() {
    if (GameObject* go = mWndObject.get()) go->transform()->SetAsLastSibling();
    // The child index is the last key of CompareTo, so moving the object makes the sorted list
    // stale.
    WindowManager::SetSortingOrderDirty();
}

void WindowBase::EventSubmit(platform::AnalyticsParams* data) {
    GameObject* go = mWndObject.get();
    if (!go) return;  // never opened: there is no object to name the event after
    // Declared outside the if so that it outlives the block; `data` may point to it until
    // FireEvent returns.
    platform::AnalyticsParams common;
    if (!data) {
        common = PageParams();
        data = &common;
    }
    AnalyticHelper::FireEvent("show_" + go->name(), data, true, false);
}

platform::AnalyticsParams WindowBase::PageParams() {
    const SongData* song = DataManager::PlaySong;
    // No song, or an id below 1, is sent as 0; id 12 is sent as 12.
    return {{"user_new", std::string(DataManager::IsFirstPlayTime ? "1" : "0")},
            {"song_id", static_cast<int32_t>(song && song->SongId >= 1 ? song->SongId : 0)}};
}

void WindowBase::PlayCustomAnim(const std::string& animName) {
    GameObject* go = mWndObject.get();
    if (!go) return;
    auto* animation = go->GetComponent<Animation>();
    if (!animation) return;
    if (animName.empty())
        animation->Play();
    else
        animation->Play(animName);
}

void WindowBase::OnClickedTimeOutQuit(GameObject* go) { Loop::Quit(); }

Routine WindowBase::PreLoad() {
    // Only class-wide state past the first wait: the instance may be gone when the load answers.
    const std::string name = PrefabName();
    // The map is static per class, so this reference stays good after the window itself is gone.
    auto& prefabs = WinPrefabs();
    auto request = Resources::LoadAsync<GameObjectTemplate>(name);
    auto prefab = co_await request;
    if (!prefab) {
        GameLog::Error("Window template '{0}' could not be preloaded", name);
        co_return;
    }
    // Stored under the key Open looks up; it replaces a template that an Open loaded in the
    // meantime.
    prefabs[name] = std::move(prefab);
}
