// Opening and closing one window again and again, headless: a 20-object template, a message listener, a
// fade and a routine on the interface root per opening. Nothing may grow: objects, routines, tweens, cached
// resources, message listeners and manager entries after the loop equal those after the first pair.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/Messages.h"
#include "engine/core/Prefs.h"
#include "engine/core/World.h"
#include "engine/tween/Tween.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/Window.h"
#include "ui/framework/WindowManager.h"
#include "ui/framework/WindowOpener.h"

namespace {

// Each opening takes a message listener, a fade and a routine hosted on the interface root rather
// than on the window. OnClose gives back the listener and the routine itself before the base class
// closes, because neither belongs to the window's own object.
class BenchWnd : public Window<BenchWnd> {
public:
    RINGBEAT_WINDOW(BenchWnd, "BenchWnd");

protected:
    bool OnOpen() override {
        // The handler does nothing; the returned id is kept because RemoveListener needs it to
        // find this registration.
        mListener = engine::Messenger::AddListener("UpdateResource", [](const std::any&) {});
        FadeShow();
        mRoutine = UIRoot::Instance()->StartRoutine(Blink());
        return Window::OnOpen();
    }
    bool OnClose() override {
        engine::Messenger::RemoveListener("UpdateResource", mListener);
        // Without an interface root there is no host to ask, so the stop is skipped.
        if (UIRoot* root = UIRoot::Instance()) root->StopRoutine(mRoutine);
        return Window::OnClose();
    }

private:
    // The loop has no end of its own: a close that did not stop it would leave one more running
    // routine per pair.
    static engine::Routine Blink() {
        while (true) co_await engine::NextFrame{};
    }
    int mListener = 0;
    engine::RoutineHandle mRoutine;
};

// The root and 19 children make 20 objects. The comma goes before each child except the first (i =
// 0), which keeps the JSON array valid.
std::string Template() {
    std::string children;
    for (int i = 0; i < 19; ++i)
        children += std::string(i ? "," : "") + R"({"name": "Item)" + std::to_string(i) +
                    R"(", "rectTransform": {"sizeDelta": [100, 40]}, "components": [{"component": "Image"}]})";
    return R"({"name": "BenchWnd", "layer": 5, "rectTransform": {"sizeDelta": [600, 600]}, "children": [)" + children +
           "]}";
}

// The defaulted comparison covers each field, so a new one joins the check by itself. Now() fills
// the fields by position, so both orders must change together.
struct Counts {
    size_t objects, resources, listeners, windows;
    int routines, tweens;
    bool operator==(const Counts&) const = default;
};

Counts Now() {
    return {engine::World::ObjectCount(), engine::Resources::cachedCount(), engine::Messenger::ListenerCount(),
            WindowManager::AllWindows().size(), engine::Routines::RunningCount(), engine::Tween::ActiveCount()};
}

// The step after the close gives it a frame to finish before the counts are read or the next
// opening starts.
void OpenClosePair() {
    GlobalFunc::OpenWnd<BenchWnd>();
    engine::Loop::Step();
    BenchWnd::Instance()->Close();
    engine::Loop::Step();
}

void BM_WindowOpenClose(benchmark::State& state) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / "ringbeat-bench-ui";
    fs::create_directories(folder / "Resources");
    fs::create_directories(folder / "data");
    {
        std::ifstream root(std::string(RINGBEAT_BENCH_ASSETS) + "/Resources/UIRoot.prefab");
        // The temporary output streams close at the end of their statements, so both prefabs are
        // complete on disk before Resources is refreshed.
        std::ofstream(folder / "Resources" / "UIRoot.prefab") << std::string(std::istreambuf_iterator<char>(root), {});
        std::ofstream(folder / "Resources" / "BenchWnd.prefab") << Template();
    }
    engine::Engine::Reset();
    engine::Log::SetEchoLevel(engine::LogLevel::Warning);  // the opener's timing lines stay off the console
    engine::Loop::UseFixedStep(1.0 / 60.0);
    engine::Application::SetDataPath(folder.string());
    engine::Application::SetPersistentDataPath((folder / "data").string());
    engine::Resources::Refresh();
    // The root must exist before the first pair, as OnOpen uses UIRoot::Instance() unchecked.
    engine::Object::Instantiate(engine::Resources::Load<engine::GameObjectTemplate>("UIRoot"));

    // One-off growth, such as the template entering the resource cache, falls in this untimed pair
    // and so in the baseline.
    OpenClosePair();
    const Counts first = Now();
    for (auto _ : state) OpenClosePair();
    const Counts last = Now();
    state.counters["objects"] = static_cast<double>(last.objects);
    state.counters["routines"] = last.routines;
    state.counters["tweens"] = last.tweens;
    state.counters["listeners"] = static_cast<double>(last.listeners);
    state.counters["cached"] = static_cast<double>(last.resources);
    state.counters["windows"] = static_cast<double>(last.windows);
    // A fall in a count fails the run as well as a rise.
    if (!(first == last)) state.SkipWithError("something grew over the loop");
    engine::PlayerPrefs::Save();  // the store's writer is done before its folder goes
    engine::Engine::Reset();
    fs::remove_all(folder);
}
// With the count fixed at 1000, one listener left per pair would end 1000 above the baseline.
BENCHMARK(BM_WindowOpenClose)->Iterations(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
