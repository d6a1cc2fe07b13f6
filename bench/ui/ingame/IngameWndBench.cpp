// The in-song display's cost per frame, headless: for 10 s of play at 60 frames a second, every frame starts
// a judgement pop, a floating health loss (with its red flash) and an edge flash, then runs the frame. The
// same frames with the display open and idle are measured beside it, so the display's share is the
// difference. The most loss texts in flight at once is reported: each waits 0.03 s per text already in
// flight before its one-second rise, so a loss in every frame keeps more and more of them alive. As on a phone
// there is no mouse; the busy frames are measured once more with a mouse over the screen, which makes every
// frame test what the pointer hovers (a desktop).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "data/Account.h"
#include "data/DataManager.h"
#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/Messages.h"
#include "engine/core/Prefs.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "ui/framework/BackWnd.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/WindowOpener.h"
#include "ui/ingame/hud/IngameWnd.h"

namespace {

namespace fs = std::filesystem;

constexpr int kFrames = 600;  // 10 s at 60 frames a second

void Copy(const fs::path& folder, const std::string& relative) {
    fs::create_directories((folder / "Resources" / relative).parent_path());
    std::ifstream in(std::string(RINGBEAT_BENCH_ASSETS) + "/Resources/" + relative);
    std::ofstream(folder / "Resources" / relative) << std::string(std::istreambuf_iterator<char>(in), {});
}

fs::path SetUpDisplay() {
    const fs::path folder = fs::temp_directory_path() / "ringbeat-bench-ingame";
    fs::create_directories(folder / "data");
    for (const char* name : {"UIRoot.prefab", "BackWnd.prefab", "IngameWnd.prefab"}) Copy(folder, name);
    engine::Engine::Reset();
    engine::Log::SetEchoLevel(engine::LogLevel::Warning);
    engine::Loop::UseFixedStep(1.0 / 60.0);
    engine::Application::SetDataPath(folder.string());
    engine::Application::SetPersistentDataPath((folder / "data").string());
    engine::Resources::Refresh();
    DataManager::mAccount = std::make_shared<Account>();
    engine::Object::Instantiate(engine::Resources::Load<engine::GameObjectTemplate>("UIRoot"));
    BackWnd::Instance()->Open();
    GlobalFunc::OpenWnd<IngameWnd>();
    engine::Loop::Step();
    return folder;
}

void TearDownDisplay(const fs::path& folder) {
    DataManager::mAccount.reset();
    engine::PlayerPrefs::Save();
    engine::Engine::Reset();
    fs::remove_all(folder);
}

void RunFrames(benchmark::State& state, bool busy, bool mouse = false) {
    const fs::path folder = SetUpDisplay();
    if (mouse) engine::Input::FeedMousePosition({540, 960});
    IngameWnd& wnd = *IngameWnd::Instance();
    engine::Text* hp = wnd.Control("hpText")->GetComponent<engine::Text>();
    size_t mostInFlight = 0;
    for (auto _ : state) {
        for (int frame = 0; frame < kFrames; ++frame) {
            if (busy) {
                engine::Messenger::Send("PlayerPerfect");
                hp->SetText("100/100");
                engine::Messenger::Send("RefreshHP", std::string("80/100"));
                engine::Messenger::Send("FlashEffect");
            }
            engine::Loop::Step();
            mostInFlight = std::max(mostInFlight, wnd.addScoreLists.size());
        }
    }
    state.counters["us_per_frame"] = benchmark::Counter(
        static_cast<double>(state.iterations() * kFrames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["losses_in_flight"] = static_cast<double>(mostInFlight);
    TearDownDisplay(folder);
}

void BM_IngameWndBusyFrames(benchmark::State& state) { RunFrames(state, true); }
void BM_IngameWndIdleFrames(benchmark::State& state) { RunFrames(state, false); }
void BM_IngameWndBusyFramesWithAMouse(benchmark::State& state) { RunFrames(state, true, true); }

BENCHMARK(BM_IngameWndBusyFrames)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IngameWndIdleFrames)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IngameWndBusyFramesWithAMouse)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
