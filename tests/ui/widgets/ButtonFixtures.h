/*
 * Each test starts from tables given as text, a new account and English, builds a button with
 * MakeButton, attaches a model with Bind and clicks it with Tap. What the button did is read back
 * from `calls` and `toasts`, or from recorded events through LastEvent and Param. The toast
 * presenter and the language source capture the fixture, so TearDown unsets both before the base
 * class tears down.
 */
#pragma once
// Fixture of the action-button tests: shipped tables and texts, a wallet, a planet level, toasts and analytics
// recorded, and buttons built as their templates would be (label, icon, second icon and frame children).
#include <memory>
#include <string>
#include <vector>

#include "core/AnalyticHelper.h"
#include "core/HintBoxWnd.h"
#include "data/Account.h"
#include "data/DataManager.h"
#include "data/DataTestSupport.h"
#include "data/LanguagesManager.h"
#include "data/tables/LevelManager.h"
#include "engine/core/Object.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/AdsManager.h"
#include "ui/widgets/ButtonItem.h"
#include "ui/widgets/EventTriggerListener.h"

namespace buttontest {

// Two languages; "play" and "tips_lv" are formatted texts.
inline const char* kLanguages =
    "display\tkey\tenglish\tfrench\n"
    "Key\tEnglish\tFrench\n"
    "language_name\tEnglish\tFrancais\n"
    "shop_use\tUse\tUtiliser\n"
    "get\tGet\tPrendre\n"
    "play\tPlay\tJouer\n"
    "continue\tContinue\tContinuer\n"
    "price\tFor {0}\tPour {0}\n"
    "watch\tWatch {0}\tRegarder {0}\n"
    "planet_two\tMars\tMars\n"
    "planet_six\tSaturn\tSaturne\n"
    "tips_lv\tReach {0}\tAtteindre {0}\n"
    "not_enough_diamond\tNot enough\tPas assez\n"
    "ad_not_ready\tNo ad\tPas de pub\n";

class ButtonTest : public datatest::ShippedTest {
protected:
    void SetUp() override {
        ShippedTest::SetUp();
        Ship("Tables/Languages.txt", kLanguages);
        // Levels 1, 2 and 6 are the only rows.
        Ship("Tables/LevelData.txt", datatest::TableText("Level\tStarCount\tAdvNum\tPlanetNameKey",
                                                         {"1\t0\t0\tplanet_one", "2\t10\t3\tplanet_two",
                                                          "6\t60\t3\tplanet_six"}));
        // The lambda reads `mLanguage` when it is called, not now, so a later change of the member
        // is picked up by the next InitLanguage.
        LanguagesManager::SetStoredLanguageSource([this] { return mLanguage; });
        LanguagesManager::Instance()->InitLanguage();
        // Replacing the shared account keeps gems set by one test out of the next.
        DataManager::mAccount = std::make_shared<Account>();
        HintBoxWnd::SetPresenter([this](const std::string& text, int) { toasts.push_back(text); });
        AdsManager::Instance();
        Network()->playFrames = 1;
    }
    void TearDown() override {
        HintBoxWnd::SetPresenter(nullptr);
        LanguagesManager::SetStoredLanguageSource(nullptr);
        ShippedTest::TearDown();
    }

    // Gives a non-owning pointer, null if the installed network is of another type. SetUp and the
    // tests dereference it unchecked, so they depend on the scripted one being installed.
    static ScriptedAdNetwork* Network() {
        return dynamic_cast<ScriptedAdNetwork*>(AdsManager::Instance()->mAdNetwork.get());
    }
    static void SetLevel(int level) { LevelManager::Instance()->level = level; }
    static Account& Wallet() { return *DataManager::mAccount; }
    void SwitchLanguage(const std::string& language) {
        // The member must change first, because InitLanguage asks the source for it.
        mLanguage = language;
        LanguagesManager::Instance()->InitLanguage();
    }

    // A button of class T with its template controls; `withIcon2` adds the second icon.
    template <typename T>
    T* MakeButton(bool withIcon2 = true) {
        engine::GameObject* root = engine::GameObject::CreateUI("Btn");
        auto* button = root->AddComponent<T>();
        // The frame image sits on the root itself, while label and icons are children, so a tap on
        // the frame reaches the root object.
        button->frame = root->AddComponent<engine::Image>();
        button->txt = engine::GameObject::CreateUI("txt", root->transform())->AddComponent<engine::Text>();
        button->icon = engine::GameObject::CreateUI("icon", root->transform())->AddComponent<engine::Image>();
        if (withIcon2)
            button->icon2 = engine::GameObject::CreateUI("icon2", root->transform())->AddComponent<engine::Image>();
        return button;
    }

    // Binds the model with callbacks that record into `calls`.
    template <typename T>
    std::shared_ptr<BtnData> Bind(T* button, BtnData model) {
        // The model is taken by value and moved into shared storage, so the caller's copy can be
        // changed or bound again. A success entry carries the model's key: "get" is recorded as
        // "success:get", and an empty key as "success:".
        auto data = std::make_shared<BtnData>(std::move(model));
        button->SetData(
            data, [this](BtnData& m) { calls.push_back("success:" + m.localizationKey); },
            [this] { calls.push_back("failed"); }, [this] { calls.push_back("click"); });
        return data;
    }

    // A tap on the button's frame, as the pointer listener delivers it.
    static void Tap(ButtonItem* button) {
        engine::PointerEventData data;
        // Calls the listener's handler directly, with no raycast, so hit testing plays no part in
        // a tap.
        EventTriggerListener::Get(button->frame->gameObject())->onPointerClick(button->frame->gameObject(), data);
    }

    static platform::RecordingAnalyticsClient* Analytics() { return AnalyticHelper::RecordingClient(); }
    // The last recorded event of that name.
    static const platform::RecordingAnalyticsClient::Event* LastEvent(const std::string& name) {
        const auto& events = Analytics()->events();
        // Walks from the newest event back, so repeated taps are judged by their latest report.
        for (auto it = events.rbegin(); it != events.rend(); ++it)
            if (it->name == name) return &*it;
        return nullptr;
    }
    // Turns every outcome into text, so a null event or an absent key shows up as a readable
    // mismatch instead of a crash. An int32 value 1 is compared as "1".
    static std::string Param(const platform::RecordingAnalyticsClient::Event* e, const std::string& key) {
        if (!e) return "<no event>";
        for (const auto& [name, value] : e->params) {
            if (name != key) continue;
            if (auto* s = std::get_if<std::string>(&value)) return *s;
            if (auto* i = std::get_if<int32_t>(&value)) return std::to_string(*i);
            return "<other>";
        }
        return "<missing>";
    }

    std::vector<std::string> calls;
    std::vector<std::string> toasts;
    std::string mLanguage = "English";
};

}  // namespace buttontest
