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
    void SetUp() override;
    void TearDown() override;

    // Writes a table file again; the next reload reads it.
    void Rewrite(const std::string& relative, const std::string& text);

    // The wall clock shows this local time from now on.
    void SetLocalNow(engine::DateTime local);
    void AdvanceClock(int64_t seconds) { mTicks += seconds * engine::DateTime::TicksPerSecond; }
    int64_t UnixNow() const;

    static ScriptedAdNetwork* Network();
    static Account& Wallet() { return *DataManager::mAccount; }

    // A tap on an object, as the pointer listener delivers it.
    static void Tap(engine::GameObject* go);
    static void Tap(ButtonItem* button);
    // A tapped ad button's video plays and pays (or fails) within this many frames.
    void RunAd() { Seconds(4.0f); }

    // The name of the sprite an image shows ("" for none).
    static std::string SpriteOf(const engine::Image* img);
    static bool Shown(const engine::Component* c) { return c && c->gameObject()->activeSelf(); }
    static bool Shown(const engine::GameObject* go) { return go && go->activeSelf(); }

    // Frames until `done` holds, at most `seconds` of the fixed step; whether it held.
    bool StepUntil(const std::function<bool()>& done, float seconds = 5.0f);

    std::vector<std::string> toasts;
    int gameLoads = 0;
    int barRefreshes = 0;  // "UpdateResource" with the mask 14
    int mRefreshToken = 0;
    int64_t mTicks = 0;
};

}  // namespace rewardtest
