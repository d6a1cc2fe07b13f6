// One FireEvent with five parameters on the main thread, through the services' sender to the desktop
// JSON-lines writer (each line written and flushed), with the analytics platform ready and no attribution
// copy; the same with the attribution copy (two lines per event); and without the event's debug line.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/AnalyticHelper.h"
#include "core/log/GameLog.h"
#include "engine/core/Application.h"
#include "engine/core/Loop.h"
#include "engine/core/Object.h"
#include "engine/core/WorkerQueue.h"
#include "platform/DesktopAnalytics.h"
#include "platform/JsonLinesAnalyticsClient.h"
#include "services/AnalyticsServices.h"
#include "services/FirebaseSDK.h"

namespace {

// A fresh data folder, the desktop writer behind the services, and the platform brought to READY.
std::shared_ptr<platform::JsonLinesAnalyticsClient> Prepare() {
    engine::Engine::Reset();
    engine::Loop::UseFixedStep(1.0 / 60.0);
    const auto dir = std::filesystem::temp_directory_path() / "ringbeat-bench-analytics";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    engine::Application::SetPersistentDataPath(dir.string());
    auto writer = std::make_shared<platform::JsonLinesAnalyticsClient>();
    const nlohmann::json settings = {{"dependencies", "available"}};
    AnalyticsServices::Install({writer, std::make_shared<platform::DesktopAttributionClient>(writer, settings),
                                std::make_shared<platform::DesktopEventTrackingClient>(writer, settings),
                                std::make_shared<platform::DesktopAnalyticsPlatform>(settings),
                                std::make_shared<platform::DesktopRemoteConfigSource>(), nullptr, settings});
    AnalyticsServices::AddPersistentComponents(*engine::GameObject::Create("MainScript"));
    for (int i = 0; i < 20 && FirebaseSDK::Status() != FirebaseStatus::READY; ++i) {
        engine::WorkerQueue::WaitIdle(10.0);
        engine::Loop::Step();
    }
    return writer;
}

void FireFive(benchmark::State& state, bool attribution, bool debugLog = true) {
    auto writer = Prepare();
    // The game's own log level decides whether each event also writes its debug line.
    if (!debugLog) GameLog::SetDebugLevel(EDebugLevel::Info);
    if (FirebaseSDK::Status() != FirebaseStatus::READY) {
        state.SkipWithError("the analytics platform did not become ready");
        return;
    }
    int level = 0;
    for (auto _ : state) {
        platform::AnalyticsParams params{{"song_id", ++level},
                                         {"song_name", std::string("Demo Song")},
                                         {"score", int64_t{123456}},
                                         {"accuracy", 0.875},
                                         {"won", true}};
        AnalyticHelper::FireEvent("gt_song_end", &params, true, attribution);
    }
    state.SetItemsProcessed(state.iterations());
    engine::Engine::Reset();
}

void BM_FireEventFiveParams(benchmark::State& state) { FireFive(state, false); }
BENCHMARK(BM_FireEventFiveParams);

void BM_FireEventFiveParamsWithAttribution(benchmark::State& state) { FireFive(state, true); }
BENCHMARK(BM_FireEventFiveParamsWithAttribution);

void BM_FireEventFiveParamsNoDebugLog(benchmark::State& state) { FireFive(state, false, false); }
BENCHMARK(BM_FireEventFiveParamsNoDebugLog);

}  // namespace
