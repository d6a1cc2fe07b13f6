#pragma once
// UIRoot: the single scene component at the root of the interface. It owns one canvas per ECanvasLayer
// (each with a child "SafeArea" under which windows and the shared parts go), adapts their scalers to the
// screen's aspect and finds the interface camera. A second root destroys itself on creation.
//
// The root comes from the template "UIRoot" (canvases with their graphic raycasters, sorting layers and
// orders, the "SafeArea" children and the "UICamera"; values in assets/README.md) and is kept across scene
// loads.
//
// While it lives it also provides what the window base and the toasts reach through hooks: the shared
// backgrounds' placement, the style step over the shared parts (the resource bar, the main menu and the
// return button, made by CreateCommonComponent) and the toast window as the presenter of HintBoxWnd.
#include <map>
#include <memory>
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/GameWindows.h"
#include "ui/framework/ECanvasLayer.h"

namespace engine {
class Camera;
class Canvas;
}  // namespace engine
class IWindow;
class UICommonReturn;
class UIFps;
class UIItem;
class UIMainMenu;
class UIResourceBar;

class UIRoot : public engine::Behaviour, public IUIRoot {
public:
    UIRoot();
    ~UIRoot() override;
    // The game's view of the root (game/GameWindows.h), registered while this root is the instance.
    bool Exist() const override { return msInstance.get() == this; }
    bool HasCommonComponents() const override { return mCommonComponentExists; }
    // Starts making the shared parts at its first call (one part a frame); true once they are all there.
    bool CreateCommonComponentStep() override;
    void FadeOutBars() override {}
    // Closes every window but those of the named classes, which keep their places in the window list.
    void CloseAll(const std::vector<std::string>& keepClassNames) override;

    static UIRoot* Instance() { return msInstance.get(); }

    // The camera of the scene object "UICamera", cached once found; until then every call looks again and
    // logs "UIRoot.MainUICamera is null." when there is none.
    engine::Camera* MainUICamera();
    engine::Canvas* MainCanvas() const;
    const std::map<ECanvasLayer, engine::Ref<engine::Canvas>>& AllUICanvas() const { return mAllUICanvas; }
    // The child "SafeArea" of the layer's canvas; null (logged) for a layer without a canvas.
    engine::Transform* SafeLayer(ECanvasLayer layer) const;
    // The layer's canvas's own transform; null (logged) for a layer without a canvas.
    engine::Transform* RootLayer(ECanvasLayer layer) const;
    // Moves `target` under SafeLayer(dest), keeping where it shows on the screen; nothing for a null target.
    void PutOnCanvas(ECanvasLayer dest, engine::GameObject* target);
    void UpdateResource(int option) {}
    void ShowLoading(bool show) {}
    // Screens taller than 16:9 scale by width (match 0), others by height (match 1).
    void ModifyCanvasMatch();

    // ---- The shared parts (made once at start-up) ----
    bool CommonComponentExists() const { return mCommonComponentExists; }
    UIResourceBar* ResourceBar() const { return mResourceBar.get(); }
    UIMainMenu* MainMenu() const { return mMainMenu.get(); }
    UICommonReturn* CommonReturn() const { return mCommonReturn.get(); }
    UIFps* Fps() const { return mFps.get(); }
    // The developer language switcher; null unless the developer tools provide one.
    UIItem* RZT() const { return mRZT.get(); }
    // One part per frame: the bar and the menu under the Common canvas's "SafeArea", the return button
    // directly under the Common canvas, then the developer switcher and the frame-rate label under the
    // Guide canvas; the bar, menu and button start inactive, the label only active with `showFps`.
    engine::Routine CreateCommonComponent();
    // Closes the bar, the menu and the return button; the switcher and the frame-rate label stay.
    void DestroyCommonComponent();
    // Makes the resource bar hear its messages.
    void AddMessageListener() override;
    // Opens "DIYSearchWnd" by name; `temp` is not used.
    void OpenDIYSearchWndDirect(const std::string& temp);
    // The style step of a window becoming active: which shared parts show, on which canvas, above which
    // window. Nothing before the shared parts exist.
    void ApplyWindowStyle(IWindow& window);

    static void Register();

    static inline engine::Ref<UIRoot> msInstance;
    engine::Ref<engine::Camera> mCamera;
    std::map<ECanvasLayer, engine::Ref<engine::Canvas>> mAllUICanvas;
    // Set by the template.
    engine::Ref<engine::Canvas> mSubWindowCanvas;
    engine::Ref<engine::Canvas> mMainCanvas;
    engine::Ref<engine::Canvas> mPopupCanvas;
    engine::Ref<engine::Canvas> mMsgBoxCanvas;
    engine::Ref<engine::Canvas> mGuideCanvas;
    engine::Ref<engine::Canvas> mCommonCanvas;
    // Whether the shared interface parts were created.
    bool mCommonComponentExists = false;
    bool mCommonComponentStarted = false;
    std::unique_ptr<UIResourceBar> mResourceBar;
    std::unique_ptr<UIMainMenu> mMainMenu;
    std::unique_ptr<UICommonReturn> mCommonReturn;
    std::unique_ptr<UIFps> mFps;
    std::unique_ptr<UIItem> mRZT;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Canvas* CanvasOf(ECanvasLayer layer) const;
    // Installs (or removes) the window hooks and the toast presenter.
    static void InstallHooks(bool on);
};
