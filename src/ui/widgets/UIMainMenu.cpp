/*
 * Keeps the three tab toggles, the windows behind them and the back key in step. Setup wires each
 * toggle to OnTabChanged, which works out the tab from the toggles' current state and hands it to
 * SelectTab, so code that wants another tab flips a toggle and relies on that same path.
 * mToggleType remembers the tab last acted on, and mBackListening pairs adding and removing the
 * back-key hook across Setup, OnClose and the destructor.
 */
#include "ui/widgets/UIMainMenu.h"

#include "core/ConstantData.h"
#include "core/log/GameLog.h"
#include "data/DataManager.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/CanvasGroup.h"
#include "game/GlobalFunc.h"
#include "resources/SoundManager.h"
#include "ui/widgets/EventTriggerListener.h"
#include "ui/widgets/WidgetHooks.h"

namespace {

constexpr float kFadeTime = 0.3f;

// Hides the window when it exists.
template <typename Wnd>
void HideIfOpen(GameWindowSlot<Wnd>& slot) {
    if (Wnd* wnd = slot.Existing()) wnd->Hide();
}

// Shows the window when it exists, opens it by class name otherwise.
template <typename Wnd>
void ShowOrOpen(GameWindowSlot<Wnd>& slot, const char* className) {
    if (Wnd* wnd = slot.Existing())
        wnd->Show();
    else
        GlobalFunc::OpenWnd(className);
}

}  // namespace

UIMainMenu::~UIMainMenu() {
    GameWindows::MainMenu.Unregister(this);
    // The flag is still set only if OnClose has not run since Setup, so the hook is not removed a
    // second time.
    if (mBackListening && WidgetHooks::RemoveMenuBackListen) WidgetHooks::RemoveMenuBackListen(*this);
}

void UIMainMenu::Setup() {
    GlobalFunc::InitInSonglistShopItemRedPoint();
    engine::GameObject* go = SelfObject();
    if (go) {
        mToggleGroup = go->GetComponent<engine::ToggleGroup>();
        engine::Transform* t = go->transform();
        // Tabs are taken by child position, which must match TOGGLETYPE: child 0 is LEVEL, 1 is
        // PLANET, 2 is SHOP. A child without a Toggle leaves its slot empty and the later ones
        // keep their index.
        for (int i = 0; i < kTabs && i < t->childCount(); ++i) {
            auto* toggle = t->GetChild(i)->gameObject()->GetComponent<engine::Toggle>();
            mToggles[static_cast<size_t>(i)] = toggle;
            if (!toggle) continue;
            toggle->onValueChanged().Add([this](bool) { OnTabChanged(); });
            toggle->SetGroup(mToggleGroup.get());
        }
    }
    RefreshRed();
    if (WidgetHooks::AddMenuBackListen) {
        WidgetHooks::AddMenuBackListen(*this);
        mBackListening = true;
    }
    block = Control("block");
    if (block) block->SetActive(false);
    GameWindows::MainMenu.Register(this);
}

bool UIMainMenu::OnClose() {
    if (mBackListening && WidgetHooks::RemoveMenuBackListen) WidgetHooks::RemoveMenuBackListen(*this);
    mBackListening = false;
    return UIItem::OnClose();
}

engine::Toggle* UIMainMenu::TabToggle(int index) const {
    return index >= 0 && index < kTabs ? mToggles[static_cast<size_t>(index)].get() : nullptr;
}

void UIMainMenu::SetToggle(int index, bool on) {
    if (engine::Toggle* toggle = TabToggle(index)) toggle->SetIsOn(on);
}

bool UIMainMenu::GetToggles(int index) const {
    engine::Toggle* toggle = TabToggle(index);
    return toggle && toggle->isOn();
}

void UIMainMenu::OnTabChanged() {
    // Stays 0 when no toggle is on, which selects the songs tab. With only the planet toggle on
    // the loop leaves 1; if several were on, the highest index would win.
    int tab = 0;
    for (int i = 0; i < kTabs; ++i) {
        engine::Toggle* toggle = TabToggle(i);
        if (!toggle) continue;
        toggle->SetInteractable(!toggle->isOn());
        if (auto* look = toggle->gameObject()->GetComponent<ToggleCompoent>()) look->SetIsAtive(toggle->isOn());
        if (toggle->isOn()) tab = i;
    }
    SelectTab(static_cast<TOGGLETYPE>(tab));
    SoundManager::Instance()->PlaySound(ConstantData::Tap_MainMenu_Sound, 0.0f, 1.0f);
}

void UIMainMenu::SelectTab(TOGGLETYPE tab) {
    // Each toggle reports its own change, so one switch can arrive here more than once; a repeat
    // stops before it touches a window or shows an ad.
    if (tab == mToggleType) return;
    mToggleType = tab;
    switch (tab) {
        case TOGGLETYPE::LEVEL:
            GameLog::Debug("Song Model");
            HideIfOpen(GameWindows::ShopNew);
            HideIfOpen(GameWindows::LevelUp);
            ShowOrOpen(GameWindows::SongList, "SongListWnd");
            break;
        case TOGGLETYPE::PLANET:
            HideIfOpen(GameWindows::SongList);
            HideIfOpen(GameWindows::ShopNew);
            ShowOrOpen(GameWindows::LevelUp, "LevelUpWnd");
            break;
        case TOGGLETYPE::SHOP:
            HideIfOpen(GameWindows::SongList);
            HideIfOpen(GameWindows::LevelUp);
            ShowOrOpen(GameWindows::ShopNew, "ShopNewWnd");
            break;
        case TOGGLETYPE::NONE:
            // Returns rather than breaks, so that clearing the tab shows no ad.
            return;
    }
    if (isNeedShowAd) GlobalFunc::ShowNativeAd(NativeAdShowType::maintab);
}

void UIMainMenu::RefreshRed() {
    if (engine::GameObject* badge = Control("RedPoint")) badge->SetActive(DataManager::MainPlanetRed() == 0);
}

void UIMainMenu::BackBtn() {
    engine::Toggle* songs = TabToggle(0);
    if (!songs) return;
    if (songs->isOn()) {
        if (ISongListWnd* list = GameWindows::SongList.Existing()) list->BackBtn();
    } else {
        // The listener added in Setup does the rest: it selects tab 0 and brings up the song list.
        songs->SetIsOn(true);
    }
}

void UIMainMenu::SetInitData() {
    for (int i = 0; i < kTabs; ++i) SetToggle(i, i == 0);
    // Written directly as well, so the look is right even when setting the toggle raised no
    // change.
    if (engine::Toggle* songs = TabToggle(0))
        if (auto* look = songs->gameObject()->GetComponent<ToggleCompoent>()) look->SetIsAtive(songs->isOn());
}

void UIMainMenu::StayActive(bool active) { SetActive(active); }

void UIMainMenu::FadeActive(engine::GameObject* object, bool show) {
    if (!object) return;
    // Only the alpha is tweened; the object's active flag stays as it was, also after a fade to 0.
    if (auto* group = object->GetComponent<engine::CanvasGroup>()) engine::DOFade(group, show ? 1.0f : 0.0f, kFadeTime);
}

bool UIMainMenu::Visible() const {
    engine::GameObject* go = SelfObject();
    // Tests the whole parent chain, so a menu that is active itself under an inactive parent
    // counts as not visible.
    return go && go->activeInHierarchy();
}

void UIMainMenu::Open(std::function<void()> onOpen) {
    Show();
    if (onOpen) onOpen();
}
