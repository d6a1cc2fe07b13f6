#pragma once
// SettingWnd: the settings page, opened by the resource bar's settings button and by the game scene when it
// comes back from the steering practice with no main-menu tab selected.
//
// Switch rows ("SoundOn", "HitSoundOn", "Vibrate") hold a child "Switcher" that shows the stored value; a click
// flips the value, stores it at once and shows it. The sound switch also goes to the sound manager, which plays
// no effect while it is off (music, previews and the ring hits, which follow the hit-sound switch, play on).
// Entry rows open the language list and the about page (both hide this window's title, list and close button
// until they close), the latency calibration, the rating prompt and the steering practice; "Tutorial" goes
// back through "Home". "CurrentVersion" shows the localized "Version" text and the application's version.
// The rows "MusicOn", "CameraShake", "Privacy", "TermOfService", "Share" and "Version" react to nothing.
#include <string>

#include "engine/core/Handle.h"
#include "ui/framework/Window.h"

class Switcher;

class SettingWnd : public Window<SettingWnd> {
public:
    RINGBEAT_WINDOW(SettingWnd, "SettingWnd");

    ECanvasLayer CanvasLayer() const override { return ECanvasLayer::Popup; }

    // Shows (true) or hides the title, the row list and the close button together.
    void OnChangeLang(bool state);
    // "CurrentVersion" = "{0} {1}" of the "Version" text and the application's version string.
    void DisplayVersion();

    void OnClickSound();
    void OnClickHitSound();
    void OnClickVibrate();
    void OnClickLanguages();
    void OnClickAboutUs();
    void OnClickAdjustment();
    void OnClickRating();
    void OnClickSensitive();
    void OnClickTutorial();

protected:
    bool OnOpen() override;
    void OnActive() override;

private:
    // Binds a click on the row `name` (missing rows are logged and skipped); the row, or null.
    engine::GameObject* BindRow(const std::string& name, void (SettingWnd::*onClick)());
    // The row's "Switcher" child's switcher, or null.
    Switcher* RowSwitcher(engine::GameObject* row) const;

    engine::Ref<engine::GameObject> mTitle;
    engine::Ref<engine::GameObject> mList;
    engine::Ref<engine::GameObject> mCloseBtn;
    engine::Ref<engine::GameObject> mSoundOn;
    engine::Ref<engine::GameObject> mHitSoundOn;
    engine::Ref<engine::GameObject> mVibrate;
};
