// A played test chart drawn by the window backend on SDL's offscreen driver (Mesa's software renderer).
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ChartSet.h"
#include "app/SongRun.h"
#include "data/DataManager.h"
#include "engine/assets/Texture2D.h"
#include "engine/audio/AudioSettings.h"
#include "engine/backend/GlRenderer.h"
#include "engine/backend/SdlBackend.h"
#include "engine/core/Application.h"
#include "engine/core/DateTime.h"
#include "engine/core/Prefs.h"
#include "engine/render/Material.h"
#include "engine/core/Loop.h"
#include "engine/core/Scene.h"
#include "engine/core/WorkerQueue.h"
#include "game/BaseScene.h"
#include "game/Gamer.h"
#include "rhythm/RingData.h"
#include "support/TestSupport.h"
#include "ui/rewards/SkinADUnlockWnd.h"

namespace {

// A colour material's colour: its main colour times the middle of its main texture (the colour swatch).
engine::Color RingColour(const engine::Material& material) {
    engine::Color c = material.color();
    if (auto tex = material.GetTexture("_MainTex"); tex && tex->width() > 0 && tex->height() > 0) {
        const engine::Color t = tex->GetPixel(tex->width() / 2, tex->height() / 2);
        c = engine::Color(c.r * t.r, c.g * t.g, c.b * t.b, c.a * t.a);
    }
    return c;
}

struct Drawn {
    std::vector<engine::Color32> pixels;
    std::vector<engine::Color> ringColours;  // the colours of the rings in view at that frame
    bool built = false;
};

// Opens an offscreen window (180x320 unless asked otherwise) on the fixed step and answers the options of a quiet, seeded run of
// `chart`; false when no window opens. The music follows the frame clock, so a frame drawn is the same however
// fast the machine draws.
bool OpenDrawnRun(engine::SdlBackend& backend, const std::string& chart, app::SongRunOptions& o, int width = 180,
                  int height = 320) {
    engine::WindowSettings window;
    window.width = width;
    window.height = height;
    std::string error;
    EXPECT_TRUE(backend.Open(window, error)) << error;
    if (!backend.isOpen()) return false;
    engine::AudioSettings::UseHeadless();
    engine::Loop::UseFixedStep(1.0 / 60.0);
    o.songId = chartset::SongIdOf(chart);
    o.quiet = true;
    o.seed = 99;
    o.startUtcTicks = engine::DateTime(2026, 3, 1, 12, 0, 0, 0, engine::DateTimeKind::Utc).Ticks();
    return true;
}

// Plays `chart` in the window and keeps frame `frame` of play.
Drawn DrawFrame(const std::string& chart, long long frame) {
    Drawn out;
    engine::SdlBackend backend;
    app::SongRunOptions o;
    if (!OpenDrawnRun(backend, chart, o)) return out;
    o.maxFrames = frame + 1;
    o.afterFrame = [&](long long f) {
        if (f != frame) return;
        if (auto shot = backend.Screenshot()) out.pixels = shot->GetPixels32();
        Gamer* gamer = Gamer::Instance();
        if (!gamer) return;
        for (const RingData& note : *gamer->noteDataList())
            if (note.Type == 1 && gamer->IsShow(note.Time))
                if (auto material = gamer->colors(note.Color)) out.ringColours.push_back(RingColour(*material));
    };
    const auto r = app::RunSong(o, [&] {
        engine::WorkerQueue::WaitIdle(10.0);
        backend.RunFrame();
    });
    out.built = r.built;
    return out;
}

}  // namespace

class SongRunDrawn : public testsupport::EngineTest {
protected:
    static constexpr long long kFrame = 90;  // 1.5 s in: the runner stands at the start, rings ahead of it
    static constexpr long long kRunningFrame = 240;  // 4 s in: running, the next rings ahead of the runner

    void SetUp() override {
        EngineTest::SetUp();
        BaseScene::RegisterScenes();
        DataManager::SetIsPlotGame(1);
    }
    testsupport::ScopedEnv mDriver{"SDL_VIDEODRIVER", "offscreen"};
    testsupport::ScopedEnv mAudio{"SDL_AUDIODRIVER", "dummy"};
    chartset::Overlay mOverlay;
};

TEST_F(SongRunDrawn, AFrameOfPlayIsNotBlankAndTheSameEachTime) {
    ASSERT_TRUE(engine::SceneManager::HasScene("Game")) << "the level scene \"Game\" is not registered";
    const Drawn first = DrawFrame("color_rings", kFrame);
    ASSERT_TRUE(first.built);
    ASSERT_FALSE(first.pixels.empty());

    std::map<uint32_t, int> counts;
    for (const auto& p : first.pixels) ++counts[(uint32_t{p.r} << 16) | (uint32_t{p.g} << 8) | p.b];
    EXPECT_GT(counts.size(), 50u) << "a drawn level has many colours";
    int most = 0;
    for (const auto& [colour, n] : counts) most = std::max(most, n);
    EXPECT_LT(most, static_cast<int>(first.pixels.size() * 9 / 10)) << "the background is not everywhere";

    // Again from a fresh start: a new launch on a new data folder.
    testsupport::TempDir again;
    Relaunch();
    engine::Application::SetPersistentDataPath(again.path());
    engine::PlayerPrefs::Reload();
    DataManager::SetIsPlotGame(1);
    const Drawn second = DrawFrame("color_rings", kFrame);
    ASSERT_EQ(second.pixels.size(), first.pixels.size());
    size_t differing = 0;
    for (size_t i = 0; i < first.pixels.size(); ++i) differing += first.pixels[i] == second.pixels[i] ? 0 : 1;
    EXPECT_EQ(differing, 0u) << "the same frame drawn twice differs in " << differing << " of " << first.pixels.size()
                             << " pixels";
}

TEST_F(SongRunDrawn, TheRingsInViewShowInTheirColours) {
    ASSERT_TRUE(engine::SceneManager::HasScene("Game")) << "the level scene \"Game\" is not registered";
    const Drawn drawn = DrawFrame("color_rings", kRunningFrame);
    ASSERT_TRUE(drawn.built);
    ASSERT_FALSE(drawn.ringColours.empty());
    for (const auto& ring : drawn.ringColours) {
        const engine::Color32 want(ring);
        bool found = false;
        for (const auto& p : drawn.pixels)
            found |= std::abs(p.r - want.r) < 40 && std::abs(p.g - want.g) < 40 && std::abs(p.b - want.b) < 40;
        EXPECT_TRUE(found) << "no pixel near the ring colour " << int{want.r} << "," << int{want.g} << "," << int{want.b};
    }
}

// A run played to its results in the window: once the results' sequence is over the window shows its next
// button (green) in the bottom bar, and the stars earned lit in gold.
TEST_F(SongRunDrawn, TheResultsWindowShowsTheNextButtonAndTheEarnedStars) {
    ASSERT_TRUE(engine::SceneManager::HasScene("Game")) << "the level scene \"Game\" is not registered";
    // RINGBEAT_RESULTS_SHOT=file.png keeps the last frame, drawn at the game's own window size.
    const char* keep = std::getenv("RINGBEAT_RESULTS_SHOT");
    engine::SdlBackend backend;
    app::SongRunOptions o;
    ASSERT_TRUE(keep ? OpenDrawnRun(backend, "plain_rings", o, 540, 960) : OpenDrawnRun(backend, "plain_rings", o));
    auto step = [&] {
        engine::WorkerQueue::WaitIdle(10.0);
        backend.RunFrame();
    };
    const auto r = app::RunSong(o, step);
    ASSERT_TRUE(r.settlementReached) << app::FormatResults(r);
    for (int frame = 0; frame < 8 * 60; ++frame) step();  // the whole star sequence
    // The skin offer the sequence opens over the window is declined, as with the back key.
    if (SkinADUnlockWnd::Exist()) SkinADUnlockWnd::Instance()->OnReturnClick();
    for (int frame = 0; frame < 60; ++frame) step();
    auto shot = backend.Screenshot();
    ASSERT_TRUE(shot);
    if (keep) {
        std::string error;
        EXPECT_TRUE(backend.WriteScreenshot(keep, error)) << error;
    }
    auto near = [&](engine::Color32 want) {
        int n = 0;
        for (const auto& p : shot->GetPixels32())
            n += std::abs(p.r - want.r) < 30 && std::abs(p.g - want.g) < 30 && std::abs(p.b - want.b) < 30 ? 1 : 0;
        return n;
    };
    EXPECT_GT(near(engine::Color32(0x3C, 0xC8, 0x78, 0xFF)), 200) << "the next button";
    if (r.stars > 0) {
        EXPECT_GT(near(engine::Color32(0xFF, 0xD2, 0x3C, 0xFF)), 50) << "the lit stars";
    }
}

// Once its sequence is over the results window shows nothing that moves: over a second of the real clock the
// loop runs at the start-up frame rate and draws at most a few of its frames, and what it shows is unchanged.
TEST_F(SongRunDrawn, AnUnchangedResultsWindowStopsDrawing) {
    ASSERT_TRUE(engine::SceneManager::HasScene("Game")) << "the level scene \"Game\" is not registered";
    engine::SdlBackend backend;
    app::SongRunOptions o;
    ASSERT_TRUE(OpenDrawnRun(backend, "plain_rings", o));
    auto step = [&] {
        engine::WorkerQueue::WaitIdle(10.0);
        backend.RunFrame();
    };
    const auto r = app::RunSong(o, step);
    ASSERT_TRUE(r.settlementReached) << app::FormatResults(r);
    for (int frame = 0; frame < 8 * 60; ++frame) step();
    if (SkinADUnlockWnd::Exist()) SkinADUnlockWnd::Instance()->OnReturnClick();
    for (int frame = 0; frame < 60; ++frame) step();
    const auto before = backend.renderer().ReadFrame()->GetPixels32();

    ASSERT_GT(engine::Application::targetFrameRate(), 0) << "the start-up set no frame rate";
    engine::Loop::UseRealClock();
    const auto drawnBefore = backend.renderer().framesDrawn();
    long long frames = 0;
    const auto start = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() - start < std::chrono::seconds(1)) {
        backend.RunFrame();
        ++frames;
    }
    const auto drawn = backend.renderer().framesDrawn() - drawnBefore;
    EXPECT_LE(drawn, 5u) << "of " << frames << " frames";
    EXPECT_GE(frames, 10) << "the loop stopped running";
    EXPECT_LE(frames, engine::Application::targetFrameRate() + 5) << "the offscreen window was not paced";
    auto shot = backend.Screenshot();
    ASSERT_TRUE(shot);
    EXPECT_TRUE(shot->GetPixels32() == before) << "the results window changed while it rested";
}
