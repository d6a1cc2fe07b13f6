// One in-song frame of the controller, headless at a 1/60 s step: a 5-minute chart of about 8 notes a second
// (diamonds, every fourth a fan of 5, the kinds the track builds so far), the selected shipped runner, the
// own-song music clock and the correction, and the whole engine frame around them (Loop::Step).
//  - BM_GamerFrame: 600 frames from 150 s into the song, so the items are built as they come into view; the
//    benchmark's time is the mean frame, the counter "worst_ms" the slowest frame of the run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "data/DataManager.h"
#include "data/tables/SongData.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/render/Camera.h"
#include "game/GameComponents.h"
#include "game/Gamer.h"
#include "player/PlayerComponents.h"
#include "resources/SoundAssetManager.h"
#include "resources/SoundManager.h"
#include "track/ItemType.h"

namespace {

constexpr float kSongSeconds = 300.0f;

Gamer* MakeLevel(SongData& song) {
    engine::Log::SetEchoLevel(engine::LogLevel::Error);
    engine::Engine::Reset();
    engine::Loop::UseFixedStep(1.0 / 60.0);
    PlayerComponents::Register();
    GameComponents::Register();
    engine::GameObject* cam = engine::GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<engine::Camera>();
    DataManager::SetIsPlotGame(1);

    Gamer* gamer = engine::GameObject::Create("GameManager")->AddComponent<Gamer>();
    auto& notes = gamer->m_SceneData.noteDataList;
    for (int i = 0; 1.0f + 0.125f * static_cast<float>(i) < kSongSeconds - 2; ++i) {
        RingData& n = notes.emplace_back();
        n.Type = static_cast<int>(ItemType::Diamond);
        n.Time = 1.0f + 0.125f * static_cast<float>(i);
        n.MidAngle = static_cast<float>((i * 37) % 360);
        n.AngleArea = 20.0f;
        n.Index = i + 1;
        if (i % 4 == 0) {
            n.SupplyNum = 4.0f;
            n.SupplySpace = 30.0f;
        }
    }
    song.SongId = 0;
    song.RunSpeed = 20;
    gamer->m_SceneData.playSong = &song;
    SoundAssetManager::Instance()->AudioDIY =
        engine::AudioClip::Create("own_song", static_cast<int>(kSongSeconds * 8000), 1, 8000);
    gamer->StartRoutine(gamer->InitializeScene());
    for (int i = 0; i < 12; ++i) engine::Loop::Step();
    return gamer;
}

void BM_GamerFrame(benchmark::State& state) {
    SongData song;
    Gamer* gamer = MakeLevel(song);
    double worst = 0, total = 0;
    long long frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        gamer->GamePause();
        gamer->SetPassedTime(150);
        gamer->StartRoutine(gamer->ProgressLogicAndMusicDelay(150));
        for (int i = 0; i < 12; ++i) engine::Loop::Step();  // past the latency wait
        state.ResumeTiming();
        for (int i = 0; i < 600; ++i) {
            auto t0 = std::chrono::steady_clock::now();
            engine::Loop::Step();
            const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
            worst = std::max(worst, ms);
            total += ms;
        }
        frames += 600;
    }
    state.counters["worst_ms"] = worst;
    state.counters["mean_ms"] = frames > 0 ? total / static_cast<double>(frames) : 0.0;
    state.counters["items"] = static_cast<double>(gamer->m_SceneData.noteDataList.size());
    engine::Engine::Reset();
}
BENCHMARK(BM_GamerFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
