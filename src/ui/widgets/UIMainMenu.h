#pragma once
// UIMainMenu: the shared bottom tab bar of the menu screens, one per run, made by the interface root and
// shown or hidden by each window's style as it becomes active. Its first three children are the songs,
// planet and shop toggles of one exclusive toggle group; each carries a two-state component that draws the
// tab's selected look. The first object named "RedPoint" is the planet tab's badge.
//
// Every change of a tab toggle runs the change handler: the selected tab stops taking taps, each tab's look
// follows its toggle, and the tab turned on is selected (its window shown or opened, the other two tab
// windows hidden, a native ad while `isNeedShowAd`) unless it is the tab already acted on; the tab sound
// plays on every run. While it lives the menu is the game's main menu (GameWindows::MainMenu) and holds the
// back key: on the songs tab the song list decides, on another tab the key goes back to the songs tab.
#include <array>
#include <string>

#include "engine/core/Handle.h"
#include "engine/ui/Selectable.h"
#include "game/GameWindows.h"
#include "ui/widgets/UIItem.h"

enum class TOGGLETYPE : int { LEVEL = 0, PLANET = 1, SHOP = 2, NONE = 3 };

class UIMainMenu : public UIItem, public IMainMenu {
public:
    ~UIMainMenu() override;
    std::string PrefabName() const override { return "UIMainMenu"; }

    // Sets the tab's toggle (which runs the change handler through the group); an index past the toggles,
    // or a missing toggle, does nothing.
    void SetToggle(int index, bool on) override;
    // Whether that tab's toggle exists and is on.
    bool GetToggles(int index) const;
    // Shows the planet badge exactly while DataManager::MainPlanetRed is 0.
    void RefreshRed();
    // The back key (see above).
    void BackBtn();
    // Songs on, the others off, then the songs tab's look.
    void SetInitData();
    // Forgets the tab acted on, so the next selection of any tab acts again.
    void SetShopState() { mToggleType = TOGGLETYPE::NONE; }
    void StayActive(bool active);
    // Tweens the alpha group of `object` to 1 or 0 over 0.3 s.
    static void FadeActive(engine::GameObject* object, bool show);

    TOGGLETYPE ToggleType() const { return mToggleType; }
    engine::Toggle* TabToggle(int index) const;

    // The game's view of the menu.
    bool Exist() const override { return SelfObject() != nullptr; }
    bool Visible() const override;
    void Open(std::function<void()> onOpen = {}) override;
    void Show() override { UIItem::Show(); }
    void Hide() override { UIItem::Hide(); }
    void Close() override { UIItem::Close(); }

    // When true, each tab change shows a native ad.
    bool isNeedShowAd = false;

    static constexpr int kTabs = 3;

protected:
    void Setup() override;
    bool OnClose() override;

private:
    void OnTabChanged();
    void SelectTab(TOGGLETYPE tab);

    engine::Ref<engine::ToggleGroup> mToggleGroup;
    std::array<engine::Ref<engine::Toggle>, kTabs> mToggles;
    TOGGLETYPE mToggleType = TOGGLETYPE::NONE;
    engine::Ref<engine::GameObject> block;
    bool mBackListening = false;
};
