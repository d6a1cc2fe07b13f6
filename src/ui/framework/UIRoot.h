#pragma once
// UIRoot: the single scene component at the root of the interface. It owns one canvas per ECanvasLayer
// (each with a child "SafeArea" under which windows and the shared parts go), adapts their scalers to the
// screen's aspect and finds the interface camera. A second root destroys itself on creation.
//
// The root comes from the template "UIRoot" (canvases, their sorting layers and orders, the "SafeArea"
// children and the "UICamera"; values in assets/README.md) and is kept across scene loads.
#include <map>
#include <memory>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "game/GameWindows.h"
#include "ui/framework/ECanvasLayer.h"

namespace engine {
class Camera;
class Canvas;
}  // namespace engine

class UIRoot : public engine::Behaviour, public IUIRoot {
public:
    // The game's view of the root (game/GameWindows.h), registered while this root is the instance.
    bool Exist() const override { return msInstance.get() == this; }
    bool HasCommonComponents() const override { return mCommonComponentExists; }
    // The shared parts come with their own windows; until those exist there is nothing to make, and the
    // root says so once.
    bool CreateCommonComponentStep() override;
    void AddMessageListener() override {}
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

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Canvas* CanvasOf(ECanvasLayer layer) const;
};
