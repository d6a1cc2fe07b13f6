// The song searches at scale, headless over the shipped interface:
//  - BM_SearchKeystroke: one edit of the catalogue search's query over a generated table of 20,000 songs (every
//    name and author tested, the popular songs gathered, the list laid out and its visible cells filled).
//    Target: under 5 ms.
//  - BM_MusicWalk: the own-music scan over 10,000 files in 1,000 folders, the file system's cache warm (the
//    folder walked, the audio files sorted by path, one entry per name). Target: under 150 ms.
// Run by hand: ./build/release/bench/ringbeat_bench_ui_home_search
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "../ShippedInterface.h"
#include "data/tables/SongDataManager.h"
#include "game/GlobalFunc.h"
#include "platform/AndroidBridge.h"
#include "ui/home/songs/SearchWnd.h"

namespace {

namespace fs = std::filesystem;

constexpr int kSongs = 20000;
constexpr int kFolders = 1000;
constexpr int kFilesPerFolder = 10;

const fs::path& Folder() {
    static const fs::path folder = fs::temp_directory_path() / "ringbeat-bench-search";
    return folder;
}

void WriteTable() {
    const fs::path tables = Folder() / "overlay" / "Tables";
    fs::create_directories(tables);
    std::ofstream table(tables / (SongDataManager::GetTableName() + ".txt"));
    const char* header = "SongId\tSortId\tName\tAuthor\tLevel\tUnlockType\tUnlockNum\tFile\tHard\n";
    table << header << header;
    static const char* const kWords[] = {"Love", "Night", "Dance", "River", "Light", "Storm", "Echo", "Gold"};
    for (int i = 0; i < kSongs; ++i)
        table << 3000 + i << '\t' << i + 1 << '\t' << kWords[i % 8] << ' ' << kWords[(i / 8) % 8] << ' ' << i
              << "\tArtist " << i % 977 << "\t0\t" << (i % 3 == 0 ? 0 : 1) << "\t10\tsong\t1\n";
}

void WriteMusic() {
    const fs::path music = Folder() / "music";
    if (fs::exists(music / "f999" / "f999_t9.mp3")) return;
    for (int f = 0; f < kFolders; ++f) {
        fs::create_directories(music / ("f" + std::to_string(f)));
        for (int t = 0; t < kFilesPerFolder; ++t)
            std::ofstream(music / ("f" + std::to_string(f)) / ("f" + std::to_string(f) + "_t" + std::to_string(t) + ".mp3")) << 'x';
    }
}

void BM_SearchKeystroke(benchmark::State& state) {
    WriteTable();
    benchsupport::BootShippedInterface(Folder() / "data", Folder() / "overlay");
    GlobalFunc::OpenWnd<SearchWnd>();
    if (!SearchWnd::Exist() || SongDataManager::Instance()->GetAllItem().size() != kSongs) {
        state.SkipWithError("the search did not open over the generated table");
        return;
    }
    SearchWnd& wnd = *SearchWnd::Instance();
    const char* const queries[] = {"l", "lo", "lov", "love", "love n", "love ni"};
    size_t k = 0;
    for (auto _ : state) {
        wnd.Search(queries[k++ % 6]);
        benchmark::DoNotOptimize(wnd.matchList.data());
    }
    state.counters["cells"] = static_cast<double>(wnd.matchList.size());
    benchsupport::TearDownShippedInterface(Folder() / "data");
}
BENCHMARK(BM_SearchKeystroke)->Unit(benchmark::kMillisecond);

void BM_MusicWalk(benchmark::State& state) {
    engine::Engine::Reset();
    WriteMusic();
    platform::AndroidActivity* activity = platform::AndroidBridge::currentActivity();
    if (!activity) {
        state.SkipWithError("no activity to scan with");
        return;
    }
    activity->SetMusicFolder((Folder() / "music").string());
    GlobalFunc::ScanningSongs();  // warms the file system's cache
    for (auto _ : state) GlobalFunc::ScanningSongs();
    state.counters["files"] = static_cast<double>(GlobalFunc::songsDIY.size());
}
BENCHMARK(BM_MusicWalk)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
