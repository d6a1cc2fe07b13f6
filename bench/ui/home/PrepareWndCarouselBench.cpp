// The preparation window's character carousel, headless with the shipped templates and tables and a
// generated character table of 200 rows laid over the shipped one:
//  - BM_PrepareWndCarouselDragFrame: one frame while the player drags the character carousel (its content
//    moved by 37 units a frame, back and forth over the row), with a centring in every frame: the cell under
//    the middle becomes the preview and every cell of the carousel is filled again. Target: under 1 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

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
#include "engine/ui/ScrollRect.h"
#include "game/GlobalFunc.h"
#include "ui/framework/BackWnd.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/WindowOpener.h"
#include "ui/home/prepare/PrepareWnd.h"
#include "ui/rewards/shop/ShopComponents.h"
#include "ui/widgets/SnapScrollList.h"

namespace {

namespace fs = std::filesystem;
constexpr int kRows = 200;

// The shipped character table's two header lines and its first row once per generated id.
void WriteCharacters(const fs::path& overlay) {
    std::ifstream shipped(std::string(RINGBEAT_BENCH_ASSETS) + "/Resources/Tables/ActorData_backup.txt");
    std::string names, fields, row;
    std::getline(shipped, names);
    std::getline(shipped, fields);
    std::getline(shipped, row);
    const std::string rest = row.substr(row.find('\t'));
    fs::create_directories(overlay / "Tables");
    std::ofstream out(overlay / "Tables" / "ActorData_backup.txt");
    out << names << '\n' << fields << '\n';
    for (int i = 0; i < kRows; ++i) out << (5000 + i) << rest << '\n';
}

fs::path SetUp() {
    const fs::path folder = fs::temp_directory_path() / "ringbeat-bench-prepare";
    fs::create_directories(folder);
    WriteCharacters(folder / "overlay");
    benchsupport::BootShippedInterface(folder / "data", folder / "overlay");
    return folder;
}

void TearDown(const fs::path& folder) { benchsupport::TearDownShippedInterface(folder); }

void BM_PrepareWndCarouselDragFrame(benchmark::State& state) {
    const fs::path folder = SetUp();
    GlobalFunc::OpenWnd("PrepareWnd");
    PrepareWnd* wnd = PrepareWnd::Exist() ? PrepareWnd::Instance().get() : nullptr;
    for (int i = 0; wnd && wnd->windowLoading && i < 600; ++i) engine::Loop::Step();
    if (!wnd || wnd->windowLoading) {
        state.SkipWithError("the preparation window did not open or its steps did not end");
        TearDown(folder);
        return;
    }
    wnd->ClickSkinChangeBtn();
    wnd->SwitchList(PrepareWinType::Player, 0);
    for (int i = 0; i < 120; ++i) engine::Loop::Step();
    SnapScrollList* carousel = wnd->CarouselOf(PrepareWinType::Player);
    engine::RectTransform* content = carousel ? carousel->scrollRect()->content() : nullptr;
    if (!content || carousel->panelCount() != kRows) {
        state.SkipWithError("the character carousel does not hold the generated rows");
        TearDown(folder);
        return;
    }
    const float start = content->anchoredPosition().x;
    const float end = start - content->sizeDelta().x + 1080.0f;
    float x = start;
    float step = -37.0f;
    for (auto _ : state) {
        if (x + step < end || x + step > start) step = -step;
        x += step;
        content->SetAnchoredPosition({x, content->anchoredPosition().y});
        engine::Loop::Step();
        const int page = carousel->CurrentPage();
        wnd->AutoCentered(PrepareWinType::Player, carousel->_cacheObject[static_cast<size_t>(page)].get(), page + 1);
    }
    state.counters["cells"] = static_cast<double>(carousel->panelCount());
    wnd->Close();
    TearDown(folder);
}
BENCHMARK(BM_PrepareWndCarouselDragFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
