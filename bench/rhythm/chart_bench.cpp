// chart_bench: chart generation for a 3-minute song (Google Benchmark; run by hand).
//   BM_ChartStages       the generator's stages on a finished analysis (onset selection to the flash section)
//   BM_AnalysisAndChart  the whole import as the game runs it, decoding excluded: analysis, the staged
//                        generation routine frame by frame, and the chart file written
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/core/Application.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/Object.h"
#include "rhythm/BasicController.h"
#include "rhythm/RhythmTool.h"
#include "rhythm/TestClips.h"

namespace {

// Three minutes of drums at 126 BPM: loud hits on the beats, softer 8ths and 16ths, accents every bar.
engine::AudioClipPtr ThreeMinuteSong() {
    const double seconds = 180.0;
    const int rate = 44100;
    auto mono = testclips::Bursts(testclips::Grid(126, seconds), seconds, rate, 0.9f, 0.03, 3);
    auto eighths = testclips::Bursts(testclips::Grid(252, seconds, 0.738), seconds, rate, 0.35f, 0.02, 4);
    auto sixteenths = testclips::Bursts(testclips::Grid(504, seconds, 0.619), seconds, rate, 0.12f, 0.01, 5);
    auto accents = testclips::Bursts(testclips::Grid(31.5, seconds, 2.4), seconds, rate, 1.8f, 0.06, 6);
    for (size_t i = 0; i < mono.size(); ++i) mono[i] += eighths[i] + sixteenths[i] + accents[i];
    return testclips::Clip("three_minutes", testclips::Spread(mono, 2), 2, rate);
}

struct Fixture {
    Fixture() {
        engine::Log::SetEchoLevel(engine::LogLevel::Error);
        sink = engine::Log::AddSink([](engine::LogLevel, const std::string&) {});
        engine::Loop::UseFixedStep(1.0 / 60.0);
        engine::Application::SetPersistentDataPath((std::filesystem::temp_directory_path() / "chart_bench").string());
        clip = ThreeMinuteSong();
        go = engine::GameObject::Create("basicControl");
        tool = go->AddComponent<RhythmTool>();
        gen = go->AddComponent<BasicController>();
    }
    ~Fixture() {
        engine::Object::DestroyImmediate(go);
        engine::Log::RemoveSink(sink);
        engine::Engine::Reset();
    }
    int sink = 0;
    engine::AudioClipPtr clip;
    engine::GameObject* go = nullptr;
    RhythmTool* tool = nullptr;
    BasicController* gen = nullptr;
};

void BM_ChartStages(benchmark::State& state) {
    Fixture f;
    f.tool->AnalyzeNow(f.clip);
    int notes = 0;
    for (auto _ : state) {
        f.gen->Setup(f.clip->length());
        f.gen->SelectOnsets(f.tool->all(), f.tool->totalFrames(), f.tool->analysisSamples());
        f.gen->MakeSeeds();
        f.gen->InsertTimeTunnels();
        f.gen->BlackHolePass();
        f.gen->ColorRingPass();
        f.gen->RotateRingPass();
        f.gen->SpiralPass();
        f.gen->HoldLinePass();
        f.gen->DiamondPass();
        f.gen->FlexRingPass();
        f.gen->ShapePass();
        f.gen->StarPass();
        f.gen->ScenePulsePass();
        f.gen->FlashPass();
        notes = static_cast<int>(f.gen->timePointConfigList.size());
        benchmark::DoNotOptimize(notes);
    }
    state.counters["notes"] = notes;
}
BENCHMARK(BM_ChartStages)->Unit(benchmark::kMillisecond);

void BM_AnalysisAndChart(benchmark::State& state) {
    Fixture f;
    int frames = 0;
    for (auto _ : state) {
        f.gen->SetAudioClip(f.clip, false, "");
        f.tool->AnalyzeNow(f.clip);
        frames = 0;
        while (f.gen->isGenerating()) {
            engine::Loop::Step();
            ++frames;
        }
        if (f.gen->state() != BasicController::State::Written) state.SkipWithError("no chart written");
    }
    state.counters["frames"] = frames;
}
BENCHMARK(BM_AnalysisAndChart)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
