#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/core/Object.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "support/TestSupport.h"
#include "ui/framework/UIRoot.h"
#include "ui/home/settings/MusicAdjustmentBlock.h"
#include "ui/home/settings/NewMusicAdjustmentPanel.h"
#include "ui/home/settings/VorlenMusicAdjustmentPanel.h"
#include "ui/widgets/ButtonItem.h"
#include "ui/widgets/ComToggle.h"
#include "ui/widgets/Switcher.h"
#include "ui/widgets/UIItem.h"
#include "ui/widgets/WidgetComponents.h"

namespace e = engine;

namespace {

// The shipped templates, read from the game's own content (the calibration clip is the one the build rendered).
class SettingsTemplatesTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        WidgetComponents::Register();  // as the interface root does before any window opens
    }
};

using KindCheck = std::function<bool(e::GameObject*)>;
template <typename T>
KindCheck Has() {
    return [](e::GameObject* go) { return go->GetComponent<T>() != nullptr; };
}
const KindCheck kObject = [](e::GameObject*) { return true; };

struct Control {
    const char* name;
    KindCheck kind;
    const char* parent = nullptr;  // looked up below this control when set
};

TEST_F(SettingsTemplatesTest, EveryTemplateHoldsEveryControlItsWindowLooksUpWithTheExpectedKind) {
    std::vector<Control> settingRows;
    for (const char* row : {"SoundOn", "HitSoundOn", "Vibrate", "MusicOn", "CameraShake"})
        settingRows.push_back({"Switcher", Has<Switcher>(), row});
    struct Case {
        const char* name;
        std::vector<Control> controls;
    };
    std::vector<Case> cases = {
        {"SettingWnd",
         {{"TitleText", kObject}, {"SettingList", kObject}, {"CloseBtn", kObject}, {"Languages", kObject},
          {"CurrentLanguage", Has<e::Text>()}, {"AboutUs", kObject}, {"Adjustment", kObject}, {"Ratingus", kObject},
          {"Sensitive", kObject}, {"Tutorial", kObject}, {"Version", kObject}, {"CurrentVersion", Has<e::Text>()},
          {"Privacy", kObject}, {"TermOfService", kObject}, {"Share", kObject}}},
        {"SensitivityWnd",
         {{"leftArrow", kObject}, {"rightArrow", kObject}, {"sensitiveValue", Has<e::Text>()},
          {"CommonBtnItem", Has<ButtonItem>()}, {"backBtn", kObject}}},
        {"LanguageWnd", {{"CloseBtn", kObject}, {"Content", kObject}}},
        {"UILanguageItem", {{"NameText", Has<e::Text>()}, {"Toggle", Has<e::Toggle>()}}},
        {"AboutUsWnd",
         {{"CloseBtn", kObject}, {"Privacy", kObject}, {"TermOfService", kObject}, {"UMP", kObject},
          {"Version", kObject}, {"CurrentVersion", Has<e::Text>()}}},
        {"AdjustDelayWnd",
         {{"VorlenMusicAdjustmentPanel", Has<VorlenMusicAdjustmentPanel>()},
          {"MusicAdjustmentBlock", Has<MusicAdjustmentBlock>()},
          {"NewMusicAdjustmentPanel", Has<NewMusicAdjustmentPanel>()}}},
        {"RateUsWnd",
         {{"frame", Has<e::RectTransform>()}, {"CloseRaycast", kObject}, {"Close", kObject},
          {"CommonBtnItem", kObject}, {"InfoTxt", Has<e::Text>()}, {"Star0", Has<ComToggle>()},
          {"Star1", Has<ComToggle>()}, {"Star2", Has<ComToggle>()}, {"Star3", Has<ComToggle>()},
          {"Star4", Has<ComToggle>()}}},
        {"IDFAWnd",
         {{"CloseRaycast", kObject}, {"CommonBtnItem", Has<ButtonItem>()}, {"CommonBtnItem2", Has<ButtonItem>()}}},
    };
    cases[0].controls.insert(cases[0].controls.end(), settingRows.begin(), settingRows.end());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto tpl = e::Resources::Load<e::GameObjectTemplate>(c.name);
        ASSERT_TRUE(tpl) << testing::PrintToString(mLog.Lines(e::LogLevel::Error));
        e::GameObject* root = e::Object::Instantiate(tpl);
        ASSERT_NE(root, nullptr);
        for (const Control& control : c.controls) {
            e::GameObject* parent = control.parent ? UIItem::Control(control.parent, root) : root;
            ASSERT_NE(parent, nullptr) << control.parent;
            e::GameObject* go = UIItem::Control(control.name, parent);
            ASSERT_NE(go, nullptr) << control.name;
            EXPECT_TRUE(control.kind(go)) << control.name;
        }
        e::Object::Destroy(root);
    }
}

TEST_F(SettingsTemplatesTest, TheSliderPanelIsWiredAndItsClipAccentsTheMarkersBeat) {
    auto tpl = e::Resources::Load<e::GameObjectTemplate>("AdjustDelayWnd");
    ASSERT_TRUE(tpl) << testing::PrintToString(mLog.Lines(e::LogLevel::Error));
    e::GameObject* root = e::Object::Instantiate(tpl);
    auto* panel = UIItem::Control("VorlenMusicAdjustmentPanel", root)->GetComponent<VorlenMusicAdjustmentPanel>();
    for (const auto* field : {&panel->saveBtn, &panel->cancelBtn, &panel->defaultBtn, &panel->closeBtn,
                              &panel->minusBtn, &panel->plusBtn})
        EXPECT_TRUE(*field);
    EXPECT_TRUE(panel->delaySlider && panel->delayText && panel->line && panel->viewport && panel->content);
    ASSERT_TRUE(panel->m_MusicAdjustmentBlock);
    EXPECT_TRUE(panel->m_MusicAdjustmentBlock->m_img && panel->m_MusicAdjustmentBlock->m_effect);
    EXPECT_EQ(panel->m_MusicAdjustmentBlock->gameObject()->transform()->parent(), panel->content->transform());

    ASSERT_TRUE(panel->clip);
    const e::AudioClip& clip = *panel->clip;
    const std::vector<float>& data = clip.data();
    const int channels = clip.channels();
    auto peak = [&](float from, float to) {
        float loudest = 0.0f;
        const size_t a = static_cast<size_t>(from * static_cast<float>(clip.frequency())) * channels;
        const size_t b = std::min(data.size(), static_cast<size_t>(to * static_cast<float>(clip.frequency())) * channels);
        for (size_t i = a; i < b; ++i) loudest = std::max(loudest, std::fabs(data[i]));
        return loudest;
    };
    // Eight clicks every 0.5 s from 0.5 s, each dying away before the next, the loudest at the marker point of
    // offset 0.
    const float accent = VorlenMusicAdjustmentPanel::kMarkerTime + panel->defaultTime;
    EXPECT_NEAR(clip.length(), 5.0f, 0.01f);
    EXPECT_LT(peak(0.0f, 0.45f), 0.001f);
    for (int k = 1; k <= 8; ++k) {
        const float click = 0.5f * static_cast<float>(k);
        SCOPED_TRACE(click);
        const float loud = peak(click, click + 0.05f);
        EXPECT_GT(loud, 0.05f);
        EXPECT_LT(peak(click + 0.4f, click + 0.45f), 0.15f * loud);
        if (std::fabs(click - accent) > 0.01f) {
            EXPECT_GT(peak(accent, accent + 0.05f), 3.0f * loud);
        }
    }
    e::Object::Destroy(root);
}

}  // namespace
