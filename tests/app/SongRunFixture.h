#pragma once
// Songs played headless from start-up: a fresh data folder per run with the story intro seen, the frame step
// with background loads answered before each frame, and seeded imperfect steering.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "ChartSet.h"
#include "app/PlayRecord.h"
#include "data/DIYData.h"
#include "rhythm/TestClips.h"
#include "support/AudioFixtures.h"
#include "app/SongRun.h"
#include "data/DataManager.h"
#include "data/TableParser.h"
#include "data/tables/SongData.h"
#include "engine/audio/AudioSettings.h"
#include "engine/core/DateTime.h"
#include "engine/core/Loop.h"
#include "engine/core/Messages.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/WorkerQueue.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "game/BaseScene.h"
#include "game/GameWindows.h"
#include "game/Gamer.h"
#include "game/WindowRegistry.h"
#include "support/TestSupport.h"
#include "ui/ingame/revive/ReviveWnd.h"
#include "ui/widgets/ButtonItem.h"

namespace songruntest {

namespace fs = std::filesystem;

// One frame as the headless game runs it: background loads answer before the frame, so a run does not
// depend on thread timing.
inline void Step() {
    engine::WorkerQueue::WaitIdle(10.0);
    engine::Loop::Step();
}

inline bool LevelSceneExists() {
    BaseScene::RegisterScenes();
    return engine::SceneManager::HasScene("Game");
}

// Every song run needs the level scene; a build without it fails rather than skipping.
#define REQUIRE_LEVEL_SCENE() ASSERT_TRUE(LevelSceneExists()) << "the level scene \"Game\" is not registered"

// A fresh data folder per run, with the story intro already seen.
class SongRun : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Screen::SetResolution(1080, 1920);
        // Music follows the frame clock, as in a headless run of the game.
        engine::AudioSettings::UseHeadless();
        DataManager::SetIsPlotGame(1);
    }

    app::SongRunReport Play(app::SongRunOptions o) {
        o.quiet = true;
        if (!o.seed) o.seed = 1234;
        if (!o.startUtcTicks) o.startUtcTicks = engine::DateTime(2026, 3, 1, 12, 0, 0, 0, engine::DateTimeKind::Utc).Ticks();
        return app::RunSong(o, Step);
    }

    // Judgements on the items the chart made (the end-of-level diamonds come after them), by kind.
    static std::map<std::string, int> ChartJudgements(const app::SongRunReport& r) {
        std::map<std::string, int> out;
        for (const auto& j : r.judgementList)
            if (j.item >= 0 && j.item < r.chartItems) ++out[j.result];
        return out;
    }
    static int ChartDiamonds(const app::SongRunReport& r) {
        int n = 0;
        for (const auto& [item, count] : r.diamondsByItem)
            if (item >= 0 && item < r.chartItems) n += count;
        return n;
    }
};

// Seeded, imperfect steering: the pointer wanders left and right in bursts, so some rings are missed.
struct WanderingFinger {
    explicit WanderingFinger(int seed) : random(static_cast<uint32_t>(seed)) {}
    void operator()(long long frame) {
        if (frame % 30 == 0) velocity = random.Range(-25.0f, 25.0f);
        const bool lifted = frame % 97 < 7;  // lifted now and then
        if (!lifted) x = std::clamp(x + velocity, 100.0f, 980.0f);
        engine::Input::FeedMousePosition({x, 600});
        if (lifted == down) engine::Input::FeedMouseButton(0, !lifted);
        down = !lifted;
    }
    engine::RandomStream random;
    float x = 540, velocity = 0;
    bool down = false;
};

}  // namespace songruntest
