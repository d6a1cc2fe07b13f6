#pragma once
// UIResourceBar: the shared top bar of the menu screens, one per run, made by the interface root and shown or
// hidden by each window's style as it becomes active. It shows the diamonds and revive coins (each a
// UIResourceItem, visible when its bit is in the last "UpdateResource" mask), the player level with its star
// progress and rank name, and the player's head; it offers the settings button, the "+" buttons and the
// free-diamond ad button, the planet-tab tap target, and the places flying reward icons land on.
//
// Messages heard (after AddMessageListener, until OnClose): "UpdateResource" (data: the int mask) refreshes
// the counters, "UpdateStar" the level and progress, "EquipNewActor" the head.
//
// In developer builds the interface root binds a hidden gesture on the control "GM" (BindDevGesture): quick
// taps, each within `gmTapGap` seconds of real time after the previous one, `gmTapCount` of them in a row,
// run the given action; a slower tap starts the count again, and taps while the free-resources window is
// visible do not count.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Handle.h"
#include "ui/widgets/UIItem.h"
#include "ui/widgets/UIResourceItem.h"

namespace engine {
class Slider;
class Text;
class Transform;
}  // namespace engine
class ButtonItem;
class HeadItem;
class LocalizationText;
class ToggleCompoent;

// The resource keys; a style is a mask of them.
enum class ResourceOption : int { Star = 2, Gem = 4, ResCoin = 8, Crown = 16 };

class UIResourceBar : public UIItem {
public:
    ~UIResourceBar() override;
    std::string PrefabName() const override { return "UIResourceBar"; }

    // Hears "UpdateResource", "UpdateStar" and "EquipNewActor" (a second call replaces the first handlers).
    void AddMessageListener();
    // "Lv.", the star progress "{stars}/{needed}", the slider and the rank name of the current level.
    void UpdateStarLevel();
    // The rank name and the head with the frame of the current level.
    void UpdateHead();
    // Activates or deactivates "HideNode" (looked up on each call).
    void SetAllState(bool state);
    // Writes the state of the player node's two-state component (on "PlayerComGroup").
    void SetPlayerNodeState(bool state);
    // The window framework calls it; the bar has nothing to switch for it.
    void ShowProfile(bool show) {}

    // Where flying diamonds, revive coins and in-song diamonds land (looked up on each call; null when the
    // template lacks them).
    engine::Transform* GetDiamondTF() const;
    engine::Transform* GetReviveTF() const;
    engine::Transform* GetInGameTF() const;

    // What the free-diamond button does once its video paid out: 20 diamonds, then the counters refresh
    // ("UpdateResource" with 14).
    void OnFreeDiamondRewarded();
    // Binds the hidden gesture on "GM" to `open` (an empty action unbinds it).
    void BindDevGesture(std::function<void()> open);

    int Style = 0;
    std::map<int, std::unique_ptr<UIResourceItem>> resources;
    // The free-diamond ad button ("CommonBtnItem"): "+20", paid by a rewarded video.
    engine::Ref<ButtonItem> getDiamondBtn;
    engine::Ref<engine::GameObject> ClickLevelBtn;
    engine::Ref<engine::Text> levelName;
    engine::Ref<HeadItem> headItem;
    engine::Ref<ToggleCompoent> ComMulItems;
    engine::Ref<engine::GameObject> SettingBtn;
    engine::Ref<LocalizationText> PlanetLevelNameTxt;
    engine::Ref<engine::Text> playerExpTxt;
    engine::Ref<engine::Text> playerLevelTxt;
    engine::Ref<engine::Slider> playerExpSlider;
    // Share of the progress bar that is always filled.
    static constexpr float sliderValue = 0.125f;

    // The hidden gesture's settings: taps in a row, and the longest gap between two of them (real seconds).
    int gmTapCount = 5;
    float gmTapGap = 0.4f;

protected:
    bool Initialize() override;
    void Setup() override;
    bool OnUpdate() override;
    bool OnShow() override;
    bool OnClose() override;

private:
    void RemoveMessageListeners();
    void OnGmTap();
    static bool FreeResourcesVisible();
    static void OpenFreeResources();

    std::map<std::string, int> mListenerTokens;
    std::function<void()> mDevGesture;
    int mGmTaps = 0;
    float mLastGmTap = 0.0f;
};
