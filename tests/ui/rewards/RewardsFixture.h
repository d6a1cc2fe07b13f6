#pragma once
// The reward windows over the interface root with its shared parts: the shipped window templates, cells,
// animations and reward icons in the test's own folder, tables written per test, a wall clock the test sets,
// the scripted ad network, a seeded generator and toasts recorded.
#include <filesystem>
#include <string>
#include <vector>

#include "core/HintBoxWnd.h"
#include "data/Account.h"
#include "data/DataManager.h"
#include "data/LanguagesManager.h"
#include "data/tables/SongData.h"
#include "engine/assets/Resources.h"
#include "engine/core/DateTime.h"
#include "engine/core/Messages.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/ui/EventSystem.h"
#include "game/AdsManager.h"
#include "support/TestSupport.h"
#include "ui/framework/BackWnd.h"
#include "ui/framework/ChromeFixture.h"
#include "ui/widgets/ButtonItem.h"
#include "ui/framework/WindowOpener.h"
#include "ui/widgets/EventTriggerListener.h"

namespace rewardtest {

inline const char* kLanguages =
    "display\tkey\tenglish\n"
    "Key\tEnglish\n"
    "language_name\tEnglish\n"
    "continue\tContinue\n"
    "free\tFree\n"
    "skin\tNew skin\n"
    "circles\tNew board\n"
    "diamonds\tDiamonds\n"
    "scene\tScene\n"
    "refresh_after\tRefresh in {0}\n"
    "pick_a_reward\tPick a reward\n"
    "get_all\tGet all\n"
    "get\tGet\n"
    "next\tNext\n"
    "extra_key_needed\tNeed a key\n"
    "ad_not_ready\tNo ad\n"
    "actor_5001\tRobo\n";

// A table text whose field names serve as the display line too.
inline std::string TableText(const std::string& fields, const std::vector<std::string>& rows) {
    std::string text = fields + "\n" + fields + "\n";
    for (const std::string& row : rows) text += row + "\n";
    return text;
}

class RewardsTest : public chrometest::ChromeTest {
protected:
    void SetUp() override {
        ChromeTest::SetUp();
        const std::string shipped = std::string(RINGBEAT_TEST_ASSETS) + "/Resources/";
        for (const char* name : {"ThreeRewardWnd", "GetRewardWnd", "DailyRewardWndNew", "ChestWnd"})
            Write(std::string(name) + ".prefab", testsupport::ReadText(shipped + name + ".prefab"));
        for (const char* folder : {"UIWidgets/Rewards", "IconImg", "IconImg/Sprites"})
            for (const auto& entry : std::filesystem::directory_iterator(shipped + folder))
                if (entry.is_regular_file())
                    Write(std::string(folder) + "/" + entry.path().filename().string(),
                          testsupport::ReadText(entry.path().string()));
        for (const char* file : {"Atlas/Cover.atlas", "Atlas/Cover.png"})
            Write(file, testsupport::ReadText(shipped + file));
        Write("Tables/Languages.txt", kLanguages);
        LanguagesManager::Instance()->InitLanguage();
        DataManager::mAccount = std::make_shared<Account>();
        engine::Random::InitState(7);
        AdsManager::Instance();
        Network()->playFrames = 1;
        engine::Object::DontDestroyOnLoad(Root().gameObject());  // as in the game: kept across scene loads
        BackWnd::Instance()->Open();
        CreateSharedParts();
        HintBoxWnd::SetPresenter([this](const std::string& text, int) { toasts.push_back(text); });
        engine::SceneManager::RegisterScene("Game", [this] { ++gameLoads; });
        mRefreshToken = engine::Messenger::AddListener("UpdateResource", [this](const std::any& mask) {
            if (const int* bits = std::any_cast<int>(&mask); bits && *bits == 14) ++barRefreshes;
        });
    }
    void TearDown() override {
        engine::Messenger::RemoveListener("UpdateResource", mRefreshToken);
        HintBoxWnd::SetPresenter(nullptr);
        ChromeTest::TearDown();
    }

    // Writes a table file again; the next reload reads it.
    void Rewrite(const std::string& relative, const std::string& text) {
        Write(relative, text);
        engine::Resources::UnloadUnusedAssets();
    }

    // The wall clock shows this local time from now on.
    void SetLocalNow(engine::DateTime local) {
        mTicks = engine::DateTime(local.Ticks(), engine::DateTimeKind::Local).ToUniversalTime().Ticks();
        engine::DateTime::SetClock([this] { return mTicks; });
    }
    void AdvanceClock(int64_t seconds) { mTicks += seconds * engine::DateTime::TicksPerSecond; }
    int64_t UnixNow() const {
        return (mTicks - engine::DateTime::UnixEpochTicks) / engine::DateTime::TicksPerSecond;
    }

    static ScriptedAdNetwork* Network() {
        return dynamic_cast<ScriptedAdNetwork*>(AdsManager::Instance()->mAdNetwork.get());
    }
    static Account& Wallet() { return *DataManager::mAccount; }

    // A tap on an object, as the pointer listener delivers it.
    static void Tap(engine::GameObject* go) {
        ASSERT_TRUE(go);
        engine::PointerEventData data;
        auto* listener = EventTriggerListener::Get(go);
        ASSERT_TRUE(listener->onPointerClick) << go->name() << " takes no taps";
        listener->onPointerClick(go, data);
    }
    static void Tap(ButtonItem* button) {
        ASSERT_TRUE(button && button->frame);
        Tap(button->frame->gameObject());
    }
    // A tapped ad button's video plays and pays (or fails) within this many frames.
    void RunAd() { Seconds(4.0f); }

    // The name of the sprite an image shows ("" for none).
    static std::string SpriteOf(const engine::Image* img) {
        return img && img->sprite() ? img->sprite()->name() : std::string();
    }
    static bool Shown(const engine::Component* c) { return c && c->gameObject()->activeSelf(); }
    static bool Shown(const engine::GameObject* go) { return go && go->activeSelf(); }

    // Frames until `done` holds, at most `seconds` of the fixed step; whether it held.
    bool StepUntil(const std::function<bool()>& done, float seconds = 5.0f) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f) && !done(); ++i) Frames(1);
        return done();
    }

    std::vector<std::string> toasts;
    int gameLoads = 0;
    int barRefreshes = 0;  // "UpdateResource" with the mask 14
    int mRefreshToken = 0;
    int64_t mTicks = 0;
};

}  // namespace rewardtest
