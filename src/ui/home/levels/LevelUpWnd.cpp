/*
 * Runs the planet tab's life cycle: opening builds the list, wires the galaxy entry and registers
 * the back handler and the view, and closing takes both registrations back. Work that must repeat
 * on each tab switch sits in OnActive and OnHide instead. Music, badge and clock steps are static,
 * so they can run without an instance of this window.
 */
#include "ui/home/levels/LevelUpWnd.h"

#include "core/AnalyticDataHelper.h"
#include "core/Const.h"
#include "data/DataManager.h"
#include "data/tables/SongData.h"
#include "engine/core/Time.h"
#include "game/GlobalFunc.h"
#include "resources/SoundManager.h"
#include "ui/framework/BackWnd.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/WindowOpener.h"
#include "ui/widgets/EventTriggerListener.h"
#include "ui/widgets/UIMainMenu.h"

namespace e = engine;


// Repeats the removal done in OnClose, so the view is also unregistered when the window is
// destroyed without being closed.
LevelUpWnd::~LevelUpWnd() { GameWindows::LevelUp.Unregister(&mView); }

void LevelUpWnd::MarkPlanetSeen() {
    DataManager::SetMainPlanetRed(1);
    if (UIMainMenu* menu = UIRoot::Instance() ? UIRoot::Instance()->MainMenu() : nullptr) menu->RefreshRed();
}

void LevelUpWnd::NoteOpening() {
    DataManager::FixedOpenLevelTime = e::Time::fixedTime();
}

// The music code receives this record's address, so it is a static that outlives the window, built
// at the first call.
SongData& LevelUpWnd::MenuMusic() {
    static SongData record = [] {
        SongData song;
        song.SongId = Const::PlotMusicId;
        song.File = Const::PlotMusicName;
        return song;
    }();
    return record;
}

void LevelUpWnd::EnsureMenuMusic() {
    SoundManager* sound = SoundManager::Instance();
    const SongData* preview = sound->trySongData;
    // The right song alone is not enough: if it was stopped, it has to be started again.
    if (preview && preview->SongId == Const::PlotMusicId && sound->GetIsPlaying()) return;
    GlobalFunc::TryMusicStart(&MenuMusic(), true, 0, 0, {}, kMenuMusicVolume);
}

bool LevelUpWnd::OnOpen() {
    mWindowStyle = mWindowStyle + WindowStyle::KeepOriginal + WindowStyle::ShowResources + WindowStyle::MainMenu;
    NoteOpening();
    mBackKey.Reset();
    mList.InitVab(*this);
    // Read after InitVab, which sets up the list's references.
    if (e::GameObject* entry = mList.planetEntry.get()) {
        entry->SetActive(true);
        EventTriggerListener::Get(entry)->onPointerClick = [this](e::GameObject*, e::PointerEventData&) { OnClickEntry(); };
    }
    BackWnd::Instance()->AddBackListen(BackCallback(this, &LevelUpWnd::BackBtn));
    AnalyticDataHelper::Track("page_show", {{"page", std::string("planettab")}});
    GameWindows::LevelUp.Register(&mView);
    return Window::OnOpen();
}

bool LevelUpWnd::OnClose() {
    // Removal passes the same object and method pair as the registration in OnOpen. BackWnd is
    // asked for first because it may already be gone.
    if (BackWnd::Exist()) BackWnd::Instance()->RemoveBackListen(BackCallback(this, &LevelUpWnd::BackBtn));
    GameWindows::LevelUp.Unregister(&mView);
    return Window::OnClose();
}

bool LevelUpWnd::OnHide() {
    GlobalFunc::ShowMainCamera();
    return Window::OnHide();
}

void LevelUpWnd::OnActive() {
    EnsureMenuMusic();
    GlobalFunc::HideMainCamera();
    IMainMenu::WindowToggle = 1;
    MarkPlanetSeen();
    mList.ScrollToCurrentLevel();
    Window::OnActive();
}

void LevelUpWnd::OnClickEntry() {
    DataManager::CurPlanetId = 0;
    DataManager::CurShowLevel = 0;
    // A weak reference, since the jump may call back after this window is gone; the menu is hidden
    // either way.
    std::weak_ptr<LevelUpWnd> self = std::static_pointer_cast<LevelUpWnd>(shared_from_this());
    GlobalFunc::GotoPlanet(
        [self] {
            if (auto wnd = self.lock(); wnd && wnd->WndObject()) wnd->Hide();
            if (UIMainMenu* menu = UIRoot::Instance() ? UIRoot::Instance()->MainMenu() : nullptr) menu->Hide();
        },
        [] { SoundManager::Instance()->PlaySound("enter_global", 0.0f, 1.0f); });
}
