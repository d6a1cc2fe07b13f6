// The skin shop, headless with the shipped tables, templates and atlases:
//  - BM_ShopNewWndOpen: opening the shop (one cell made and bound per table row, the headers counted, the
//    equipped character selected and the shop made active) and closing it again. Target: under 16 ms, one
//    frame at 60 fps.
//  - BM_ShopNewWndScrollFrame: one frame while the list scrolls (the content moved by 37 units a frame, its
//    scroll listener lighting the section toggles), the frame's own work included. Target: under 0.5 ms.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "../ShippedInterface.h"
#include "data/Account.h"
#include "data/DataManager.h"
#include "data/LanguagesManager.h"
#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/Prefs.h"
#include "ui/framework/BackWnd.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/WindowOpener.h"
#include "ui/rewards/shop/ShopComponents.h"
#include "ui/rewards/shop/ShopNewWnd.h"

namespace {

namespace fs = std::filesystem;
using UI::InGame::ShopNewWnd;

fs::path SetUp() {
    const fs::path folder = fs::temp_directory_path() / "ringbeat-bench-shop";
    fs::create_directories(folder);
    benchsupport::BootShippedInterface(folder);
    return folder;
}

void TearDown(const fs::path& folder) { benchsupport::TearDownShippedInterface(folder); }

// Opens the shop; when it does not open, the benchmark is skipped and the set-up undone.
bool OpenShop(benchmark::State& state, const fs::path& folder) {
    GlobalFunc::OpenWnd<ShopNewWnd>();
    if (ShopNewWnd::Exist()) return true;
    state.SkipWithError("the shop did not open");
    TearDown(folder);
    return false;
}

void BM_ShopNewWndOpen(benchmark::State& state) {
    const fs::path folder = SetUp();
    // The first opening loads the template, the tables and the atlases; it is not timed.
    if (!OpenShop(state, folder)) return;
    ShopNewWnd::Instance()->Close();
    engine::Loop::Step();
    for (auto _ : state) {
        GlobalFunc::OpenWnd<ShopNewWnd>();
        state.PauseTiming();
        state.counters["cells"] = static_cast<double>(ShopNewWnd::Instance()->ActorList.size());
        ShopNewWnd::Instance()->Close();
        engine::Loop::Step();  // the closed window's objects go at the end of the frame
        state.ResumeTiming();
    }
    TearDown(folder);
}
BENCHMARK(BM_ShopNewWndOpen)->Unit(benchmark::kMillisecond);

void BM_ShopNewWndScrollFrame(benchmark::State& state) {
    const fs::path folder = SetUp();
    if (!OpenShop(state, folder)) return;
    ShopNewWnd& shop = *ShopNewWnd::Instance();
    engine::Loop::Step();
    const float start = ShopNewWnd::StartOffest;
    const float end = shop.SectionStart(2) + 1000.0f;
    float y = start;
    for (auto _ : state) {
        y = y + 37.0f > end ? start : y + 37.0f;
        const engine::Vector2 at = shop.content()->anchoredPosition();
        shop.content()->SetAnchoredPosition({at.x, y});
        engine::Loop::Step();
    }
    shop.Close();
    TearDown(folder);
}
BENCHMARK(BM_ShopNewWndScrollFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
