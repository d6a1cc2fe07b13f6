/*
 * Connects the rows of the settings template to click handlers and keeps three switches in step
 * with their stored flags. OnOpen looks the rows up and keeps handles to the ones needed later,
 * and the handlers reach their switchers through those handles. A switch click reads the stored
 * flag, flips it, writes it back and then paints the switcher, so DataManager and not the widget
 * holds the state. The other handlers open a further window or load a scene.
 */
#include "ui/home/settings/SettingWnd.h"

#include "core/ConstantData.h"
#include "core/log/GameLog.h"
#include "data/DataManager.h"
#include "data/LanguagesManager.h"
#include "data/tables/SongDataManager.h"
#include "engine/core/Application.h"
#include "engine/ui/Text.h"
#include "game/GlobalFunc.h"
#include "resources/SoundManager.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/WindowOpener.h"
#include "ui/home/settings/AboutUsWnd.h"
#include "ui/home/settings/AdjustDelayWnd.h"
#include "ui/home/settings/LanguageWnd.h"
#include "ui/home/settings/RateUsWnd.h"
#include "ui/widgets/EventTriggerListener.h"
#include "ui/widgets/Switcher.h"
#include "ui/widgets/UIResourceBar.h"

namespace e = engine;

namespace {

// The stored flag flipped: 1 when it was below 1, else 0.
int Flipped(int value) { return value < 1 ? 1 : 0; }

}  // namespace

bool SettingWnd::OnOpen() {
    // The mark set for the way back from the steering practice is used up once this page opens.
    DataManager::isInSetting = false;
    mWindowStyle = mWindowStyle + WindowStyle::HideResources;
    mTitle = Control("TitleText");
    mList = Control("SettingList");
    // With a null handler BindRow only looks the row up and logs it when missing; the click that
    // closes the window is attached below.
    mCloseBtn = BindRow("CloseBtn", nullptr);
    if (mCloseBtn)
        EventTriggerListener::Get(mCloseBtn.get())->onPointerClick = [this](e::GameObject*, e::PointerEventData&) {
            Close();
        };
    mSoundOn = BindRow("SoundOn", &SettingWnd::OnClickSound);
    mHitSoundOn = BindRow("HitSoundOn", &SettingWnd::OnClickHitSound);
    mVibrate = BindRow("Vibrate", &SettingWnd::OnClickVibrate);
    BindRow("Languages", &SettingWnd::OnClickLanguages);
    BindRow("AboutUs", &SettingWnd::OnClickAboutUs);
    BindRow("Adjustment", &SettingWnd::OnClickAdjustment);
    // Switched on explicitly, so the row shows whatever active state the template gave it.
    if (e::GameObject* rating = BindRow("Ratingus", &SettingWnd::OnClickRating)) rating->SetActive(true);
    BindRow("Sensitive", &SettingWnd::OnClickSensitive);
    BindRow("Tutorial", &SettingWnd::OnClickTutorial);
    DisplayVersion();
    // The three switchers start from the stored flags. Above 0 is on, the same border Flipped
    // uses, so the first click always shows a change.
    if (Switcher* s = RowSwitcher(mHitSoundOn.get())) s->SetIsOn(DataManager::IsHitSoundOn() > 0);
    if (Switcher* s = RowSwitcher(mSoundOn.get())) s->SetIsOn(DataManager::IsSoundOn() > 0);
    if (Switcher* s = RowSwitcher(mVibrate.get())) s->SetIsOn(DataManager::IsVibrate() > 0);
    return Window::OnOpen();
}

void SettingWnd::OnActive() {
    // Built again at each activation, so the label follows the language that is current then.
    DisplayVersion();
    Window::OnActive();
}

// The click handler holds a plain `this` and a member pointer, so the row must not be clicked
// after the window is gone.
e::GameObject* SettingWnd::BindRow(const std::string& name, void (SettingWnd::*onClick)()) {
    e::GameObject* row = Control(name);
    if (!row) {
        GameLog::Warn("SettingWnd: the template has no row '{0}'", name);
        return nullptr;
    }
    if (onClick)
        EventTriggerListener::Get(row)->onPointerClick = [this, onClick](e::GameObject*, e::PointerEventData&) {
            (this->*onClick)();
        };
    return row;
}

// A null row is accepted and gives null, so callers pass a handle unchecked and test just the
// result.
Switcher* SettingWnd::RowSwitcher(e::GameObject* row) const {
    if (!row) return nullptr;
    e::GameObject* child = Control("Switcher", row);
    return child ? child->GetComponent<Switcher>() : nullptr;
}

void SettingWnd::OnChangeLang(bool state) {
    // Parts that were not found or are already destroyed are skipped; the others still switch.
    for (const auto* part : {&mTitle, &mList, &mCloseBtn})
        if (e::GameObject* go = part->get()) go->SetActive(state);
}

void SettingWnd::DisplayVersion() {
    e::GameObject* version = Control("CurrentVersion");
    e::Text* text = version ? version->GetComponent<e::Text>() : nullptr;
    if (!text) return;
    text->SetText(LanguagesManager::Instance()->GetItem("Version") + " " + e::Application::version());
}

void SettingWnd::OnClickSound() {
    // A stored 1 gives 0, while 0 or a negative value gives 1, so after one click the flag is
    // exactly 0 or 1.
    const int value = Flipped(DataManager::IsSoundOn());
    DataManager::SetIsSoundOn(value);
    if (Switcher* s = RowSwitcher(mSoundOn.get())) s->SetIsOn(value > 0);
    SoundManager::Instance()->SetSound(value);
}

void SettingWnd::OnClickHitSound() {
    const int value = Flipped(DataManager::IsHitSoundOn());
    DataManager::SetIsHitSoundOn(value);
    if (Switcher* s = RowSwitcher(mHitSoundOn.get())) s->SetIsOn(value > 0);
    // Set on each click, whether the switch went on or off; painting the switcher in OnOpen does
    // not set it.
    DataManager::SetHitSoundTouched(1);
}

void SettingWnd::OnClickVibrate() {
    const int value = Flipped(DataManager::IsVibrate());
    DataManager::SetIsVibrate(value);
    if (Switcher* s = RowSwitcher(mVibrate.get())) s->SetIsOn(value > 0);
}

void SettingWnd::OnClickLanguages() {
    // This class hides its parts here but never shows them again itself; the opened window has to
    // call OnChangeLang(true) when it closes.
    OnChangeLang(false);
    GlobalFunc::OpenWnd<LanguageWnd>();
}

void SettingWnd::OnClickAboutUs() {
    OnChangeLang(false);
    GlobalFunc::OpenWnd<AboutUsWnd>();
}

void SettingWnd::OnClickAdjustment() { GlobalFunc::OpenWnd<AdjustDelayWnd>(); }

void SettingWnd::OnClickRating() { GlobalFunc::OpenWnd<RateUsWnd>(); }

void SettingWnd::OnClickSensitive() {
    // The song and the flag are set before the load, so that "Game" finds both when it starts.
    DataManager::PlaySong = SongDataManager::Instance()->GetSongBySortId(1);
    ConstantData::isSettingScene = true;
    GlobalFunc::LoadScene("Game");
}

void SettingWnd::OnClickTutorial() {
    GlobalFunc::LoadScene("Home");
    if (UIRoot* root = UIRoot::Instance())
        if (UIResourceBar* bar = root->ResourceBar()) bar->Hide();
}
