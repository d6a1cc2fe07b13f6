#pragma once
// The interface root with the back-key overlay, the shipped settings templates, a small language table and a
// calibration clip of known clicks: what the settings windows' tests open their windows over.
#include <cmath>
#include <string>
#include <vector>

#include "core/AnalyticHelper.h"
#include "data/DataManager.h"
#include "data/LanguagesManager.h"
#include "engine/assets/Resources.h"
#include "engine/ui/EventSystem.h"
#include "platform/AnalyticsClient.h"
#include "support/AudioFixtures.h"
#include "support/TestSupport.h"
#include "ui/framework/BackWnd.h"
#include "ui/framework/ChromeFixture.h"
#include "ui/framework/WindowOpener.h"
#include "ui/widgets/EventTriggerListener.h"

namespace settingstest {

inline const char* kLanguages =
    "key\tenglish\tfrench\tarabic\tthai\tchinesesimplified\n"
    "Key\tEnglish\tFrench\tArabic\tThai\tChineseSimplified\n"
    "language_name\tEnglish\tFrançais\tالعربية\tประเทศไทย\t简体中文\n"
    "Version\tVersion\tVersion FR\tVersion AR\tVersion TH\tVersion ZH\n"
    "rating_2\tRate us\tNotez\tRate AR\tRate TH\tRate ZH\n"
    "rate_feedback\tThanks\tMerci\tThanks AR\tThanks TH\tThanks ZH\n"
    "ok\tOK\tOK\tOK\tOK\tOK\n"
    "later\tLater\tPlus tard\tLater\tLater\tLater\n"
    "allow\tAllow\tAutoriser\tAllow\tAllow\tAllow\n";

// The calibration clip's path and length in the test folder: 4 s of silence with clicks every 0.5 s.
inline const char* kClip = "Sounds/Calibration/calibration_click";
constexpr int kClipRate = 48000;
constexpr float kClipSeconds = 4.0f;

class SettingsTest : public chrometest::ChromeTest {
protected:
    void SetUp() override {
        ChromeTest::SetUp();
        for (const char* name : {"SettingWnd", "SensitivityWnd", "LanguageWnd", "UILanguageItem", "AboutUsWnd",
                                 "AdjustDelayWnd", "RateUsWnd", "IDFAWnd"})
            Write(std::string(name) + ".prefab",
                  testsupport::ReadText(std::string(RINGBEAT_TEST_ASSETS) + "/Resources/" + name + ".prefab"));
        Write("Tables/Languages.txt", kLanguages);
        std::vector<float> clip(static_cast<size_t>(kClipRate * kClipSeconds), 0.0f);
        for (size_t at = 0; at < clip.size(); at += kClipRate / 2) clip[at] = 0.5f;
        ASSERT_TRUE(testsupport::WriteSoundFile(ResourcePath(std::string(kClip) + ".wav"), clip, 1, kClipRate,
                                                SF_FORMAT_WAV | SF_FORMAT_FLOAT));
        engine::Resources::Refresh();
        LanguagesManager::SetStoredLanguageSource([] { return DataManager::Language(); });
        DataManager::SetLanguage("English");
        LanguagesManager::Instance()->InitLanguage();
        // The interface root outlives scene loads, as the game keeps it.
        engine::Object::DontDestroyOnLoad(Root().gameObject());
        BackWnd::Instance()->Open();
    }
    void TearDown() override {
        LanguagesManager::SetStoredLanguageSource([] { return DataManager::Language(); });
        ChromeTest::TearDown();
    }

    // Opens window class T as the window opener does and answers its instance.
    template <typename T>
    static T& OpenWindow() {
        GlobalFunc::OpenWnd<T>();
        EXPECT_TRUE(T::Exist());
        return *T::Instance();
    }
    static void Click(engine::GameObject* go) {
        ASSERT_NE(go, nullptr);
        engine::PointerEventData data;
        EventTriggerListener::Get(go)->onPointerClick(go, data);
    }
    // The newest back-key handler, as a release of the back key runs it.
    static void BackKey() { BackWnd::Instance()->BackCallbacks().back()(); }
    static size_t BackHandlers() { return BackWnd::Instance()->BackCallbacks().size(); }

    static platform::RecordingAnalyticsClient& Events() { return *AnalyticHelper::RecordingClient(); }
    static int Sent(const std::string& name) { return Events().Count(name); }
    // The parameter `key` of the last event `name`, or null.
    static const platform::AnalyticsValue* Param(const std::string& name, const std::string& key) {
        const auto& events = Events().events();
        for (auto it = events.rbegin(); it != events.rend(); ++it)
            if (it->name == name) return platform::AnalyticsParamsFind(it->params, key);
        return nullptr;
    }
};

}  // namespace settingstest
