// The song list window over a generated table of 2,000 songs (laid over the shipped tables), headless after
// the game's own boot:
//  - BM_SongListOpen: opening the window (rows built and sorted, the "All" tab selected, the first cells
//    filled and slid in, the camera framed) and closing it again. Target: under 20 ms.
//  - BM_SongListScrollFrame: one frame while the list scrolls (the content moved by 37 units a frame, cells
//    recycled and filled as they come into view), the frame's own work included. Target: under 1 ms.
//  - BM_SongPreviewStartFrame: the frame in which a cell's preview tap asks for a 4-minute MP3 (decoded on
//    the audio worker), and the worst frame until it plays. Target: under 5 ms.
// Run by hand: ./build/dev/bench/ringbeat_bench_ui_home [--benchmark_filter=...]
#include <benchmark/benchmark.h>
#include <sndfile.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/ContentBoot.h"
#include "data/DataManager.h"
#include "data/tables/SongDataManager.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/Object.h"
#include "engine/core/WorkerQueue.h"
#include "engine/render/Screen.h"
#include "game/GlobalFunc.h"
#include "resources/SoundManager.h"
#include "support/AudioFixtures.h"
#include "ui/framework/UIRoot.h"
#include "ui/home/songs/SongItem.h"
#include "ui/home/songs/SongListWnd.h"
#include "ui/widgets/RandomGroupCircularScrollView.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kSongs = 2000;
constexpr const char* kPreviewFile = "bench_preview_4min";
// A shipped chart and its song, so the level behind the menus builds.
constexpr const char* kChart = "2_Night_Ferry_BY_Mira_Vale";

double Ms(Clock::time_point since) { return std::chrono::duration<double, std::milli>(Clock::now() - since).count(); }

const fs::path& Folder() {
    static const fs::path folder = fs::temp_directory_path() / "ringbeat-bench-songlist";
    return folder;
}

// The overlay: a song table of kSongs rows in shuffled sort order, and a 4-minute stereo MP3 for the preview.
bool WriteOverlay() {
    const fs::path resources = Folder() / "Resources";
    fs::create_directories(resources / "Tables");
    fs::create_directories(resources / "Sounds" / "Songs");
    std::ofstream table(resources / "Tables" / (SongDataManager::GetTableName() + ".txt"));
    const char* header = "SongId\tSortId\tName\tAuthor\tCover\tLevel\tUnlockType\tUnlockNum\tNote\tFile\tHard\n";
    table << header << header;
    for (int i = 0; i < kSongs; ++i) {
        const int id = 3000 + i;
        table << id << '\t' << (i * 7919) % kSongs + 1 << "\tSong " << id << "\tArtist\timg_cover1\t" << i % 12
              << '\t' << (i % 5 == 4 ? 3 : i % 5) << "\t" << 10 + i % 90 << '\t' << kChart << '\t'
              << (i == 0 ? kPreviewFile : kChart) << '\t' << 1 + i % 3 << '\n';
    }
    table.close();
    const fs::path mp3 = resources / "Sounds" / "Songs" / (std::string(kPreviewFile) + ".mp3");
    if (fs::exists(mp3)) return true;
    constexpr int kRate = 44100;
    const std::vector<float> song = testsupport::MakeTone(kRate * 240, 2, kRate, 220.0, 0.4f);
    const std::string wav = (Folder() / "preview.wav").string();
    bool ok = testsupport::WriteSoundFile(wav, song, 2, kRate, SF_FORMAT_WAV | SF_FORMAT_PCM_16) &&
              testsupport::LameEncode(wav, mp3.string(), 192);
    fs::remove(wav);
    if (!ok) ok = testsupport::WriteSoundFile(mp3.string(), song, 2, kRate, SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III);
    return ok;
}

// The game booted offline over the overlay, with "Game" built behind the menus.
bool BootOnce(benchmark::State& state) {
    engine::Log::SetEchoLevel(std::getenv("BENCH_LOG") ? engine::LogLevel::Info : engine::LogLevel::Error);
    engine::Engine::Shutdown();
    engine::Engine::Reset();
    fs::remove_all(Folder() / "data");
    engine::Application::SetPersistentDataPath((Folder() / "data").string());
    engine::Application::SetOverlayResourcesPath((Folder() / "Resources").string());
    engine::Loop::UseFixedStep(1.0 / 60.0);
    engine::Screen::SetResolution(1080, 1920);
    DataManager::SetIsPlotGame(1);
    if (!WriteOverlay()) {
        state.SkipWithError("the overlay could not be written");
        return false;
    }
    app::BootOptions options;
    options.realTimePacing = false;
    const app::BootReport report = app::RunContentBoot(options);
    for (int i = 0; i < 600 && !UIRoot::Instance(); ++i) engine::Loop::Step();
    for (int i = 0; i < 120; ++i) engine::Loop::Step();
    if (!report.ready || !UIRoot::Instance() || SongDataManager::Instance()->GetAllItem().size() != kSongs) {
        state.SkipWithError("the boot did not get ready over the generated table");
        return false;
    }
    return true;
}

// One boot serves every benchmark of the run (a second full boot in one process is not what is measured).
bool Boot(benchmark::State& state) {
    static int booted = -1;
    if (booted < 0) booted = BootOnce(state) ? 1 : 0;
    else if (booted == 0) state.SkipWithError("the boot did not get ready over the generated table");
    if (SongListWnd::Exist()) SongListWnd::Instance()->Close();
    engine::Loop::Step();
    return booted == 1;
}

SongListWnd* Open() {
    GlobalFunc::OpenWnd<SongListWnd>();
    return SongListWnd::Exist() ? SongListWnd::Instance().get() : nullptr;
}

void Done() {}

void BM_SongListOpen(benchmark::State& state) {
    if (!Boot(state)) return Done();
    // The first opening loads the templates; it is not timed.
    if (!Open()) {
        state.SkipWithError("the song list did not open");
        return Done();
    }
    SongListWnd::Instance()->Close();
    engine::Loop::Step();
    for (auto _ : state) {
        SongListWnd* wnd = Open();
        state.PauseTiming();
        state.counters["rows"] = wnd ? static_cast<double>(wnd->dataList.size()) : 0;
        if (wnd) wnd->Close();
        engine::Loop::Step();
        state.ResumeTiming();
    }
    Done();
}
BENCHMARK(BM_SongListOpen)->Unit(benchmark::kMillisecond);

void BM_SongListScrollFrame(benchmark::State& state) {
    if (!Boot(state)) return Done();
    SongListWnd* wnd = Open();
    if (!wnd || !wnd->scroll) {
        state.SkipWithError("the song list did not open");
        return Done();
    }
    RandomGroupCircularScrollViewPlus* list = wnd->scroll.get();
    const float end = list->m_ContentHeight - list->rectTrans->rect().height;
    float y = 0, step = 37;
    for (auto _ : state) {
        y += step;
        if (y > end || y < 0) {
            step = -step;
            y += 2 * step;
        }
        list->GetContentRectTransform()->SetAnchoredPosition({0, y});
        engine::Loop::Step();
    }
    state.counters["rows"] = static_cast<double>(wnd->curList.size());
    Done();
}
BENCHMARK(BM_SongListScrollFrame)->Unit(benchmark::kMicrosecond);

void BM_SongPreviewStartFrame(benchmark::State& state) {
    if (!Boot(state)) return Done();
    SongListWnd* wnd = Open();
    engine::GameObject* cell = wnd && wnd->scroll ? wnd->scroll->GetCellObj(1) : nullptr;
    SongItem* item = cell ? cell->GetComponent<SongItem>() : nullptr;
    SongData* song = SongDataManager::Instance()->GetItem(3000);
    if (!item || !song) {
        state.SkipWithError("no cell to preview from");
        return Done();
    }
    double worst = 0;
    for (auto _ : state) {
        state.PauseTiming();
        GlobalFunc::TryMusicEnd();
        engine::Loop::Step();
        item->SetData(std::make_shared<ListItemData>(*song));
        state.ResumeTiming();
        item->ClickPlayState();
        engine::Loop::Step();
        state.PauseTiming();
        // The frames until the preview plays, each timed; the decode runs on the worker meanwhile.
        for (int i = 0; i < 600 && !SoundManager::Instance()->GetIsPlaying(); ++i) {
            const auto start = Clock::now();
            engine::Loop::Step();
            worst = std::max(worst, Ms(start));
        }
        state.counters["played"] = SoundManager::Instance()->GetIsPlaying() ? 1 : 0;
        state.ResumeTiming();
    }
    state.counters["worst_frame_ms"] = worst;
    Done();
}
BENCHMARK(BM_SongPreviewStartFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

// The run ends with the engine torn down in its own order, before the process's static state goes.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    engine::Engine::Shutdown();
    engine::Engine::Reset();
    engine::Application::SetOverlayResourcesPath("");
    return 0;
}
