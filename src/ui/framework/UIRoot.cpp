/*
 * Sets up the interface root and serves the canvases to the rest of the interface. Awake claims
 * the single instance, files the template's canvases by layer and installs the hooks through which
 * widgets and windows reach the root; OnDestroy undoes this, but only for the root that is the
 * instance. Layer lookups build on each other, from CanvasOf through RootLayer to SafeLayer, and
 * pass null up after logging, so callers have to check the result.
 */
#include "ui/framework/UIRoot.h"

#include <algorithm>

#include "ui/framework/WindowManager.h"

#include "core/HintBoxWnd.h"
#include "core/log/GameLog.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/Prefs.h"
#include "engine/core/Routine.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransformUtility.h"
#include "ui/framework/BackWnd.h"
#include "ui/framework/Backgrounds.h"
#include "ui/framework/HintBoxWnd.h"
#include "ui/framework/SharedParts.h"
#include "ui/framework/Window.h"
#include "ui/widgets/UIItem.h"
#include "ui/widgets/WidgetComponents.h"
#include "ui/widgets/UIMainMenu.h"
#include "ui/widgets/UIResourceBar.h"
#include "ui/widgets/WidgetHooks.h"

using namespace engine;

namespace {
// Takes the text by value, so the coroutine owns its copy across the wait; a reference to Awake's
// local string would dangle by the next frame.
engine::Routine ToastSoon(std::string text) {
    co_await engine::NextFrame{};
    ::HintBoxWnd::Show(text);
}
}  // namespace

// Exposes the six canvas fields by name for the template to fill; Awake then copies them into
// mAllUICanvas, so they have to be set before it runs.
void UIRoot::Register() {
    ComponentRegistry::Add<UIRoot>("UIRoot")
        .Field("mSubWindowCanvas", &UIRoot::mSubWindowCanvas)
        .Field("mMainCanvas", &UIRoot::mMainCanvas)
        .Field("mPopupCanvas", &UIRoot::mPopupCanvas)
        .Field("mMsgBoxCanvas", &UIRoot::mMsgBoxCanvas)
        .Field("mGuideCanvas", &UIRoot::mGuideCanvas)
        .Field("mCommonCanvas", &UIRoot::mCommonCanvas);
}

namespace {
[[maybe_unused]] const bool kRegistered = [] {
    // An engine reset also clears the instance and the window hooks, so neither outlasts the reset
    // when OnDestroy has not run.
    Engine::AddResetHook([] {
        UIRoot::msInstance.Reset();
        WindowHooks::ApplyStyle = nullptr;
        WindowHooks::LocateDimmedBackground = nullptr;
        WindowHooks::LocateBlurBackground = nullptr;
    });
    return true;
}();
}  // namespace

UIRoot::UIRoot() = default;
UIRoot::~UIRoot() = default;

void UIRoot::Awake() {
    // The first root stays the instance. A later one leaves before it registers or installs
    // anything, so the hooks keep serving the first.
    if (msInstance && msInstance.get() != this) {
        GameLog::Warn("WindowsRoot has exist! Destorying self");
        Object::Destroy(gameObject());
        ModifyCanvasMatch();
        return;
    }
    msInstance = this;
    GameWindows::Root.Register(this);
    WidgetComponents::Register();  // the shared parts' templates use them (a second call is harmless)
    const std::pair<ECanvasLayer, const Ref<Canvas>*> order[] = {
        {ECanvasLayer::SubWindow, &mSubWindowCanvas}, {ECanvasLayer::Main, &mMainCanvas},
        {ECanvasLayer::Common, &mCommonCanvas},       {ECanvasLayer::Popup, &mPopupCanvas},
        {ECanvasLayer::MessageBox, &mMsgBoxCanvas},   {ECanvasLayer::Guide, &mGuideCanvas},
    };
    // A canvas the template left unset is stored as an empty handle; CanvasOf then treats that
    // layer like one that is not in the map.
    for (const auto& [layer, canvas] : order) mAllUICanvas[layer] = *canvas;
    // Looks the root up at each call instead of capturing this, so it gives null when there is no
    // root or no main canvas.
    UIItem::DefaultParent = [] {
        UIRoot* root = Instance();
        Canvas* main = root ? root->MainCanvas() : nullptr;
        return main ? main->transform() : nullptr;
    };
    InstallHooks(true);
    GameLog::Info("WindowsRoot Awake");
    ModifyCanvasMatch();
    // A store that had to be restored from its backup is told once, by a toast once the layers are up.
    if (std::string notice = PlayerPrefs::TakeNotice(); !notice.empty()) StartRoutine(ToastSoon(std::move(notice)));
}

void UIRoot::OnDestroy() {
    // A duplicate root destroyed by Awake also ends up here; without this check it would take down
    // the hooks of the root still in use.
    if (msInstance.get() != this) return;
    GameWindows::Root.Unregister(this);
    msInstance.Reset();
    UIItem::DefaultParent = nullptr;
    InstallHooks(false);
}

void UIRoot::InstallHooks(bool on) {
    if (!on) {
        WidgetHooks::AddMenuBackListen = nullptr;
        WidgetHooks::RemoveMenuBackListen = nullptr;
        WidgetHooks::UICamera = nullptr;
        WidgetHooks::ResourceBar = nullptr;
        WindowHooks::ApplyStyle = nullptr;
        WindowHooks::LocateDimmedBackground = nullptr;
        WindowHooks::LocateBlurBackground = nullptr;
        ui::HintBoxWnd::Uninstall();
        return;
    }
    WidgetHooks::AddMenuBackListen = [](UIMainMenu& menu) {
        BackWnd::Instance()->AddBackListen(BackCallback(&menu, &UIMainMenu::BackBtn));
    };
    // Removal has to name the same menu and method as the adding hook above. Exist is asked first,
    // so that Instance is only called when there is a back window to remove from.
    WidgetHooks::RemoveMenuBackListen = [](UIMainMenu& menu) {
        if (BackWnd::Exist()) BackWnd::Instance()->RemoveBackListen(BackCallback(&menu, &UIMainMenu::BackBtn));
    };
    WidgetHooks::UICamera = [] {
        UIRoot* root = Instance();
        return root ? root->MainUICamera() : nullptr;
    };
    WidgetHooks::ResourceBar = []() -> UIResourceBar* {
        UIRoot* root = Instance();
        return root ? root->ResourceBar() : nullptr;
    };
    WindowHooks::ApplyStyle = [](IWindow& window) {
        if (UIRoot* root = Instance()) root->ApplyWindowStyle(window);
    };
    WindowHooks::LocateDimmedBackground = [] { BackgroundExtWnd::Locate(); };
    WindowHooks::LocateBlurBackground = [](bool show) { BackgroundBlurWnd::Locate(show, nullptr); };
    ui::HintBoxWnd::Install();
}

void UIRoot::ModifyCanvasMatch() {
    // Both sides are cast before dividing, since an integer division would turn 1920 / 1080 into
    // 1.
    const float ratio = static_cast<float>(Screen::height()) / static_cast<float>(Screen::width());
    // A 1080 x 2400 screen has ratio 2.22 and gets match 0; 1200 x 1600 has 1.33 and gets 1.
    // Exactly 16:9 is not above the limit and also gets 1.
    const float match = ratio > 1.7777778f ? 0.0f : 1.0f;
    for (const auto& [layer, canvas] : mAllUICanvas) {
        if (!canvas) continue;
        if (auto* scaler = canvas->GetComponent<CanvasScaler>()) scaler->SetMatchWidthOrHeight(match);
    }
}

Camera* UIRoot::MainUICamera() {
    if (!mCamera)
        if (GameObject* go = GameObject::Find("UICamera")) mCamera = go->GetComponent<Camera>();
    if (!mCamera) Log::Error("UIRoot.MainUICamera is null.");
    return mCamera.get();
}

Canvas* UIRoot::MainCanvas() const { return mMainCanvas.get(); }

bool UIRoot::CreateCommonComponentStep() {
    // The parts take several frames to make, so the started flag keeps the calls made meanwhile
    // from starting a second routine. The other flag covers parts that already exist without this
    // method having started them.
    if (!mCommonComponentStarted && !mCommonComponentExists) {
        mCommonComponentStarted = true;
        StartRoutine(CreateCommonComponent());
    }
    return mCommonComponentExists;
}

void UIRoot::CloseAll(const std::vector<std::string>& keepClassNames) {
    // Turns class names into window pointers, as the window manager keeps windows by identity.
    // Each open window of a named class is kept, and a name that matches none has no effect.
    std::vector<const IWindow*> keep;
    for (const WindowManager::WindowPtr& window : WindowManager::AllWindows())
        if (std::find(keepClassNames.begin(), keepClassNames.end(), window->ClassName()) != keepClassNames.end())
            keep.push_back(window.get());
    WindowManager::CloseAll(keep);
}

Canvas* UIRoot::CanvasOf(ECanvasLayer layer) const {
    auto it = mAllUICanvas.find(layer);
    Canvas* canvas = it == mAllUICanvas.end() ? nullptr : it->second.get();
    if (!canvas) Log::Error("UIRoot: no canvas for layer " + std::to_string(static_cast<int>(layer)));
    return canvas;
}

Transform* UIRoot::RootLayer(ECanvasLayer layer) const {
    Canvas* canvas = CanvasOf(layer);
    return canvas ? canvas->transform() : nullptr;
}

Transform* UIRoot::SafeLayer(ECanvasLayer layer) const {
    Transform* root = RootLayer(layer);
    // RootLayer has already logged a missing canvas, so only a missing child is reported below.
    if (!root) return nullptr;
    Transform* safe = root->Find("SafeArea");
    if (!safe) Log::Error("UIRoot: the canvas " + root->gameObject()->name() + " has no \"SafeArea\" child");
    return safe;
}

void UIRoot::PutOnCanvas(ECanvasLayer dest, GameObject* target) {
    if (!target) return;
    Transform* parent = SafeLayer(dest);
    // Without a destination the target stays where it was, under its old parent.
    if (!parent) return;
    Transform* t = target->transform();
    // The old canvas, its camera and the screen point have to be read before SetParent, because
    // afterwards the nearest canvas is the new one.
    const Canvas* from = Canvas::NearestOf(target);
    const Camera* fromCamera = from ? from->drawingCamera() : nullptr;
    const Vector2 screen = RectTransformUtility::WorldToScreenPoint(fromCamera, t->position());
    t->SetParent(parent, true);
    // Through another camera (or none), the same world point shows elsewhere: put it back under the same
    // screen point, on the new canvas's plane.
    const Canvas* to = Canvas::NearestOf(parent->gameObject());
    const Camera* toCamera = to ? to->drawingCamera() : nullptr;
    // With the same camera on both sides, the world position that SetParent kept already shows at
    // the same screen point.
    if (toCamera == fromCamera) return;
    // Filled only when the screen point can be projected onto the new parent's plane; otherwise
    // the target keeps the world position it had.
    Vector3 world;
    if (RectTransformUtility::ScreenPointToWorldPointInRectangle(parent->gameObject()->rectTransform(), screen, toCamera,
                                                                 world))
        t->SetPosition(world);
}
