// Opening the results window headless over a generated 2,000-song table: the settlement (wallet, stars,
// scores, the skin queue), the unlock list of every song and the list's first fill, with the shipped
// templates and a plain cell. Each opening is timed alone; the close and the frame after it are not.
// Target: under 20 ms an opening.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "data/Account.h"
#include "data/DataManager.h"
#include "data/tables/LevelManager.h"
#include "data/tables/SongDataManager.h"
#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/Prefs.h"
#include "game/ScoreManager.h"
#include "ui/framework/BackWnd.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/WindowOpener.h"
#include "ui/ingame/results/SettlementWndNew2.h"

namespace {

namespace fs = std::filesystem;

// Sets the number of generated rows. The ids run from 1001 to 3000, and a quarter of the rows,
// 500, are locked.
constexpr int kSongs = 2000;

// Binary mode on both sides keeps the bytes of the PNG files unchanged. The output stream is a
// temporary, so the file is closed by the time this returns and can be read at once.
void Copy(const fs::path& folder, const std::string& relative) {
    fs::create_directories((folder / "Resources" / relative).parent_path());
    std::ifstream in(std::string(RINGBEAT_BENCH_ASSETS) + "/Resources/" + relative, std::ios::binary);
    std::ofstream(folder / "Resources" / relative, std::ios::binary) << std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// Every fourth song is locked by diamonds, the rest open.
std::string SongTable() {
    std::string text = "id\tsort\tname\tauthor\tlock\nSongId\tSortId\tName\tAuthor\tUnlockType\n";
    // Row 4, for example, becomes id 1004, sort 4, "Song 4" with unlock type 1, while rows 1 to 3
    // get 0.
    for (int i = 1; i <= kSongs; ++i)
        text += std::to_string(1000 + i) + "\t" + std::to_string(i) + "\tSong " + std::to_string(i) + "\tBand\t" +
                (i % 4 == 0 ? "1" : "0") + "\n";
    return text;
}

fs::path SetUp() {
    const fs::path folder = fs::temp_directory_path() / "ringbeat-bench-results";
    // A run that was cut short never reaches TearDown, so its saved data could still be here and
    // change what this run measures.
    fs::remove_all(folder);
    fs::create_directories(folder / "data");
    for (const char* name : {"UIRoot.prefab", "BackWnd.prefab", "SettlementWndNew2.prefab", "NewSettle.prefab",
                             "OldSettle.prefab", "UI/Settlement/SettleStar.controller",
                             "UI/Settlement/SettlePlanet.controller", "UI/Settlement/settle_idle.anim",
                             "UI/Settlement/settle_star.anim", "UI/Settlement/settle_planet.anim",
                             "UI/Settlement/settle_star.png", "IconImg/Sprites/icon_diamond_big.png",
                             "IconImg/Sprites/icon_bx.png", "Tables/LevelData.txt"})
        Copy(folder, name);
    WriteFile(folder / "Resources/Tables/SongData_Orvel2.txt", SongTable());
    // Both anchors are the top left corner, so the cell keeps its 1000 by 150 size whatever the
    // size of its parent.
    WriteFile(folder / "Resources/SongItem.prefab", R"({"name": "SongItem", "layer": 5,
  "rectTransform": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "sizeDelta": [1000, 150]},
  "components": [{"component": "Image"}],
  "children": [{"name": "Name", "layer": 5, "components": [{"component": "Text", "text": "song"}]}]})");
    engine::Engine::Reset();
    engine::Log::SetEchoLevel(engine::LogLevel::Error);
    engine::Loop::UseFixedStep(1.0 / 60.0);
    engine::Application::SetDataPath(folder.string());
    engine::Application::SetPersistentDataPath((folder / "data").string());
    // Comes after the files are written and the data path points at them.
    engine::Resources::Refresh();
    DataManager::mAccount = std::make_shared<Account>();
    LevelManager::Instance()->Init();
    engine::Object::Instantiate(engine::Resources::Load<engine::GameObjectTemplate>("UIRoot"));
    BackWnd::Instance()->Open();
    // Id 1002 is the second generated row, an open song. Another id must lie within 1001 to 3000
    // to be in the table.
    DataManager::PlaySong = SongDataManager::Instance()->GetItem(1002);
    ScoreManager::Instance()->SetScore(1000);
    // The root and the back window get their first frame here, outside the timed loop.
    engine::Loop::Step();
    return folder;
}

void TearDown(const fs::path& folder) {
    DataManager::PlaySong = nullptr;
    DataManager::mAccount.reset();
    // Saving comes before the folder is removed, so what it writes there is deleted too.
    engine::PlayerPrefs::Save();
    engine::Engine::Reset();
    fs::remove_all(folder);
}

void BM_OpenResults(benchmark::State& state) {
    const fs::path folder = SetUp();
    size_t cells = 0;
    // SetUp runs once, so all 50 openings share one account and engine. No untimed opening comes
    // first: 100 ms of extra loading in the first would add 2 ms to the average.
    for (auto _ : state) {
        GlobalFunc::OpenWnd<SettlementWndNew2>();
        state.PauseTiming();
        // Read while the window is still open; the counter reports the last opening's count.
        cells = SettlementWndNew2::Instance()->dataList.size();
        SettlementWndNew2::Instance()->Close();
        // Closed objects go at the end of a frame, so without this step the next opening would
        // start with the old window's objects still there.
        engine::Loop::Step();
        state.ResumeTiming();
    }
    state.counters["songs in the list"] = static_cast<double>(cells);
    TearDown(folder);
}
BENCHMARK(BM_OpenResults)->Unit(benchmark::kMillisecond)->Iterations(50);

}  // namespace
