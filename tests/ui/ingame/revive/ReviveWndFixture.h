#pragma once
// The revive offer's fixture over a stand-in run: the shipped template, a planet level table, a song, the
// game messages recorded, toasts, the ad network scripted or over the desktop ad simulation, and readers of
// the tracked events.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "data/tables/SongData.h"
#include "game/Gamer.h"
#include "game/WindowStandIn.h"
#include "ui/framework/ChromeFixture.h"
#include "ui/framework/WindowOpener.h"
#include "ui/ingame/revive/ReviveWnd.h"

class ScriptedAdNetwork;

// A window that becomes active above the offer (the offer opens it after a failed coin revive).
class ThreeRewardWnd : public windowtest::TestWnd<ThreeRewardWnd> {
public:
    RINGBEAT_WINDOW(ThreeRewardWnd, "PlainWnd");
};

namespace revivetest {

namespace e = engine;

inline std::vector<std::string>& Opened() { return chrometest::OpenedByName(); }

class ReviveWndTest : public chrometest::ChromeTest {
protected:
    void SetUp() override;
    void TearDown() override;
    void CopyShipped(const std::string& relative);
    // The next planet (level 2, 10 stars) is `need` stars away.
    void SetStarsMissing(int need);
    ReviveWnd& Open();
    ReviveWnd& Wnd() { return *ReviveWnd::Instance(); }
    e::GameObject* Child(const std::string& name, const std::string& parent = "");
    static void Click(e::GameObject* go);
    void ClickRevive();
    ScriptedAdNetwork& Scripted();
    // Frames until the offer has closed (at most `seconds`).
    void UntilClosed(float seconds);
    static std::string Tracked(const std::string& event, const std::string& key);
    static std::string Fired(const std::string& event, const std::string& key);
    int CountSounds() const { return mLog.Count("Fail to found sound: <color=orange>[count]</color>"); }

    SongData song;
    gametest::DisplayStandIn display;
    e::Ref<Gamer> gamer;
    std::vector<std::pair<std::string, int>> tokens;
    std::vector<std::string> sent;
    std::vector<std::string> toasts;
    int inGameCountAtRestart = -1;
};

}  // namespace revivetest
