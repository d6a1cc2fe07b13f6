#pragma once
// The results window's fixture over a stand-in run: the shipped templates, a small song and level table, the
// planet models, a song-cell stand-in, the flights, sounds and reward ads recorded, an injected wall clock and
// the "Game" scene counted.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/AnalyticHelper.h"
#include "engine/core/DateTime.h"
#include "game/Gamer.h"
#include "ui/framework/ChromeFixture.h"
#include "ui/framework/WindowOpener.h"
#include "ui/ingame/results/SettlementWndNew2.h"
#include "ui/widgets/ComListItem.h"

class Account;
class SongData;

// The song list the home button opens, on a plain template.
class SongListWnd : public windowtest::TestWnd<SongListWnd> {
public:
    RINGBEAT_WINDOW(SongListWnd, "PlainWnd");
};

namespace settlement2test {

namespace e = engine;

// A song cell stand-in: keeps the record the list gives it.
class StandInCell : public ComListItem {};

constexpr const char* kCellTemplate = R"({"name": "SongItem", "layer": 5,
  "rectTransform": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "sizeDelta": [1000, 150]},
  "components": [{"component": "Image"}, {"component": "StandInCell"}]})";

struct Flight {
    int kind = 0;
    int count = 0;
    float angle = 0;
};

class SettlementWndNew2Test : public chrometest::ChromeTest {
protected:
    void SetUp() override;
    void TearDown() override;

    void Ship(const std::string& relative);
    static SongData& Song(int id);
    void Play(int songId);
    static Account& Wallet();

    // The in-song controller of a passed run (made again after a test loaded the game scene).
    void MakeGamer();
    SettlementWndNew2& Open(int stars);
    // The whole sequence (under 8 s of game time without an interstitial).
    void RunSequence() { Seconds(8.0f); }
    static void Click(e::GameObject* go);
    static std::string TextOf(SettlementWndNew2& wnd, const std::string& name, e::GameObject* parent = nullptr);
    static bool StarLit(SettlementWndNew2& wnd, int i);
    int Count(const std::vector<std::string>& list, const std::string& item) const;
    std::vector<std::string> FiredEvents() const;
    const platform::AnalyticsParams* FiredParams(const std::string& name) const;

    e::Ref<Gamer> gamer;
    e::DateTime now{2026, 5, 4, 10, 0, 0, 0, e::DateTimeKind::Utc};
    std::vector<Flight> flights;
    // While set, flights land only when the test lands them.
    bool holdLandings = false;
    std::vector<std::function<void()>> landings;
    std::vector<std::string> sounds;
    std::vector<AdType> adsAsked;
    std::function<void(const std::string&)> adFailure;
    std::vector<e::GameObject*> previewed;
    int restartToken = 0;
    int restarts = 0;
    int gameLoads = 0;
};

}  // namespace settlement2test
