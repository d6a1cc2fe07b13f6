#pragma once
// The song windows over the shipped interface root and chrome: the shipped song templates, a small song
// table with clips for the previews, planet levels, the toast and scene loads recorded, the wall clock and
// the analytics client under the test's control. Headless on the fixed 1/60 s step.
#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/AnalyticHelper.h"
#include "core/HintBoxWnd.h"
#include "data/Account.h"
#include "data/DataManager.h"
#include "data/LanguagesManager.h"
#include "data/tables/LevelManager.h"
#include "data/tables/SongData.h"
#include "data/tables/SongDataManager.h"
#include "engine/assets/Texture2D.h"
#include "engine/audio/AudioSettings.h"
#include "engine/backend/SdlBackend.h"
#include "engine/core/DateTime.h"
#include "engine/core/Messages.h"
#include "engine/core/Scene.h"
#include "player/planets/PlanetManager.h"
#include "resources/SoundManager.h"
#include "resources/SoundTestSupport.h"
#include "support/DrawnScreen.h"
#include "ui/home/HomeTabsFixture.h"
#include "ui/home/songs/SongItem.h"
#include "ui/widgets/ButtonItem.h"
#include "ui/widgets/EventTriggerListener.h"

namespace songstest {

namespace e = engine;

struct Row {
    int id, sort, hard, unlockType;
    const char* unlockNum;
    int level;
};


using testsupport::DrawnScreen;

class SongsTest : public hometest::HomeTabsTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The song table (with a clip of 2 s per song) and every song row reloaded from it.
    void WriteSongs(const std::vector<Row>& rows);
    // Writes a table file again and drops the loaded copy, so the next reload reads the new text.
    void Rewrite(const std::string& relative, const std::string& text);
    static SongData* Song(int id) { return SongDataManager::Instance()->GetItem(id); }
    static std::vector<int> Ids(const std::vector<SongData*>& songs);
    // A tap on an object's pointer-click handler.
    static void Tap(e::GameObject* go);
    static void SetPlanetLevel(int level);
    // A song cell from the shipped template under the sub-window canvas, filled with `song`.
    SongItem* Cell(SongData& song);
    // Frames until every preview load has been answered.
    void Settle(int frames = 30);
    int Sent(const std::string& line) const { return static_cast<int>(std::count(sent.begin(), sent.end(), line)); }
    // The value of a parameter of the last analytics event of that name; "" when there is none.
    static std::string LastParam(const std::string& event, const char* param);
    void AdvanceClockMs(int64_t ms) { now = now.AddTicks(ms * e::DateTime::TicksPerMillisecond); }

    soundtest::ScriptedResources scripted;
    e::DateTime now{2026, 5, 4, 10, 0, 0, 0, e::DateTimeKind::Local};
    std::vector<std::string> toasts;
    std::vector<int> gameLoads;
    std::vector<std::pair<std::string, int>> tokens;
    std::vector<std::string> sent;
};

}  // namespace songstest
