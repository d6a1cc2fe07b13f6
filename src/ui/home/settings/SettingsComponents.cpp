// The settings windows' components for templates (the library's registration calls this file's part).
#include "engine/assets/ComponentRegistry.h"
#include "ui/home/settings/Library.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/framework/WindowOpener.h"
#include "ui/home/settings/AboutUsWnd.h"
#include "ui/home/settings/AdjustDelayWnd.h"
#include "ui/home/settings/IDFAWnd.h"
#include "ui/home/settings/LanguageWnd.h"
#include "ui/home/settings/MusicAdjustmentBlock.h"
#include "ui/home/settings/NewMusicAdjustmentPanel.h"
#include "ui/home/settings/RateUsWnd.h"
#include "ui/home/settings/SensitivityWnd.h"
#include "ui/home/settings/SettingWnd.h"
#include "ui/home/settings/VorlenMusicAdjustmentPanel.h"

namespace e = engine;



namespace {

// The fields both calibration panels take from their template.
template <typename Panel>
e::ComponentTypeBuilder<Panel>& PanelFields(e::ComponentTypeBuilder<Panel>& r) {
    // Members are named through `Panel`, so any panel type that has or inherits these six fits.
    // The builder is returned so that the caller can chain its own fields.
    return r.Field("clip", &Panel::clip)
        .Field("defaultTime", &Panel::defaultTime)
        .Field("delayText", &Panel::delayText)
        .Field("line", &Panel::line)
        .Field("viewport", &Panel::viewport)
        .Field("content", &Panel::content);
}

// Each string is the name a template uses for the member beside it. If a member is renamed its
// string has to stay, or existing templates no longer match.
void Register() {
    e::ComponentRegistry::Add<MusicAdjustmentBlock>("MusicAdjustmentBlock")
        .Field("m_img", &MusicAdjustmentBlock::m_img)
        .Field("m_effect", &MusicAdjustmentBlock::m_effect);
    // The builder is kept in a local because PanelFields takes it by non-const reference.
    auto slider = e::ComponentRegistry::Add<VorlenMusicAdjustmentPanel>("VorlenMusicAdjustmentPanel");
    // The shared fields come first, then those of the slider panel alone. `step` is a plain
    // number, so a template can replace its default of 0.01.
    PanelFields(slider)
        .Field("delaySlider", &VorlenMusicAdjustmentPanel::delaySlider)
        .Field("m_MusicAdjustmentBlock", &VorlenMusicAdjustmentPanel::m_MusicAdjustmentBlock)
        .Field("saveBtn", &VorlenMusicAdjustmentPanel::saveBtn)
        .Field("cancelBtn", &VorlenMusicAdjustmentPanel::cancelBtn)
        .Field("defaultBtn", &VorlenMusicAdjustmentPanel::defaultBtn)
        .Field("closeBtn", &VorlenMusicAdjustmentPanel::closeBtn)
        .Field("minusBtn", &VorlenMusicAdjustmentPanel::minusBtn)
        .Field("plusBtn", &VorlenMusicAdjustmentPanel::plusBtn)
        .Field("step", &VorlenMusicAdjustmentPanel::step);
    auto taps = e::ComponentRegistry::Add<NewMusicAdjustmentPanel>("NewMusicAdjustmentPanel");
    // This panel takes no slider, block or step from its template, just one more line and two
    // buttons beside the shared fields.
    PanelFields(taps)
        .Field("preLine", &NewMusicAdjustmentPanel::preLine)
        .Field("closeBtn", &NewMusicAdjustmentPanel::closeBtn)
        .Field("confirmBtn", &NewMusicAdjustmentPanel::confirmBtn);
}
}  // namespace

// The leading `::` picks the function above, even if a namespace around this one declares a
// Register of its own.
void library::ui_home_settings::RegisterSettingsComponents() { ::Register(); }
