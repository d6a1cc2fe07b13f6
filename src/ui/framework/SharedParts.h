#pragma once
// The small shared interface parts the interface root holds beside the resource bar and the main menu:
// the return button, the frame-rate label, and the developer hooks the developer tools fill in.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Handle.h"
#include "ui/widgets/UIItem.h"

namespace engine {
class Text;
}

// A window that wants the shared return button: a click on it reaches the active window through this.
class IReturnable {
public:
    virtual ~IReturnable() = default;
    virtual void OnReturnClick() = 0;
};

// The shared return button: a click calls OnReturnClick of the active window when it is IReturnable.
class UICommonReturn : public UIItem {
public:
    std::string PrefabName() const override { return "UICommonReturn"; }
    void OnClick();

protected:
    void Setup() override;
};

// The frame-rate label; the developer frame counter writes into fpsText.
class UIFps : public UIItem {
public:
    std::string PrefabName() const override { return "UIFps"; }
    bool EnableMask() const;
    void SetEnableMask(bool on) { SetActive(on); }

    engine::Ref<engine::Text> fpsText;

protected:
    bool Initialize() override;
};

// What the developer tools add to the interface, registered by them at start-up in developer builds.
// Unset, the interface goes without (no language switcher, no panel).
struct DevHooks {
    // Builds the developer language switcher ("UIRZT") under `parent`.
    static inline std::function<std::unique_ptr<UIItem>(engine::Transform* parent)> MakeRZT;
    // Opens the developer panel.
    static inline std::function<void()> OpenDevPanel;
};
