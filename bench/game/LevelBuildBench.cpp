// The level build, headless on the shipped content after the offline boot.
//  - BM_LevelBuildNotes: a 5-minute chart of about 2,400 notes of mixed kinds (rings, colour rings, diamonds,
//    hold-lines, black holes), its text already loaded and the track templates already pooled by a first
//    build: reading and checking the chart, colouring and stars, the perfect count and the track build.
//    Audio is not part of it. Target: under 50 ms.
//  - BM_FramesWhileAnMp3Loads: an own song whose 4-minute MP3 is decoded on the worker while "Game" builds;
//    "worst_wait_ms" is the longest frame until the clip is there (the decode must stay off the main thread),
//    "worst_build_ms" the longest frame of the whole build. Target: under 50 ms while the clip loads.
#include <benchmark/benchmark.h>

#include <sndfile.h>

#include <algorithm>
#include <cstdlib>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "data/DataManager.h"
#include "data/tables/SongData.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/Scene.h"
#include "engine/web/Web.h"
#include "game/BaseScene.h"
#include "game/Gamer.h"
#include "game/LevelScene.h"
#include "game/MainScript.h"
#include "resources/NoteAssetManager.h"
#include "resources/SoundAssetManager.h"
#include "support/AudioFixtures.h"
#include "track/ItemManager.h"
#include "track/ItemType.h"

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::time_point since) { return std::chrono::duration<double, std::milli>(Clock::now() - since).count(); }

const std::string& DataFolder() {
    static const std::string data = (std::filesystem::temp_directory_path() / "ringbeat-levelbench").string();
    return data;
}

// A fresh engine booted offline to Ready on the shipped content.
bool Boot() {
    engine::Log::SetEchoLevel(std::getenv("BENCH_LOG") ? engine::LogLevel::Info : engine::LogLevel::Error);
    engine::Engine::Shutdown();
    engine::Engine::Reset();
    std::filesystem::remove_all(DataFolder());
    engine::Application::SetPersistentDataPath(DataFolder());
    engine::Web::SetContentServer("");
    engine::Loop::UseFixedStep(1.0 / 60.0);
    BaseScene::RegisterScenes();
    MainScript::Instance();
    for (int i = 0; i < 600 && !(MainScript::msInstance && MainScript::msInstance->Ready()); ++i) engine::Loop::Step();
    DataManager::SetIsPlotGame(1);
    return MainScript::msInstance && MainScript::msInstance->Ready();
}

// 5 minutes at about 8 notes a second: rings of the three kinds, a colour ring every 16th note, diamonds
// (some with a star to move), a 1.5 s hold-line every 160 notes and a 4 s black hole every 500.
std::string FiveMinuteChart() {
    std::string text = "kind\ttime\tangle\tarea\trotate\tmin\tflex\tsupply\tspace\tstart\tspecial\n"
                       "Type\tTime\tMidAngle\tAngleArea\tRotateSpeed\tMinAngleArea\tFlexSpeed\tSupplyNum\tSupplySpace\tRangeStart\tAction\n";
    // Rotating rings (2) turn, flex rings (3) breathe between 30 and 60 degrees.
    auto row = [&text](int type, int ms, int angle, const char* action = "") {
        const char* motion = type == 2 ? "30\t0\t0" : type == 3 ? "0\t30\t20" : "0\t0\t0";
        text += std::to_string(type) + "\t" + std::to_string(ms) + "\t" + std::to_string(angle) + "\t60\t" + motion +
                "\t2\t60\t0\t" + action + "\n";
    };
    int notes = 0;
    for (int ms = 1000; ms < 299000; ms += 120, ++notes) {
        const int angle = (notes * 37) % 360;
        if (notes % 500 == 250) {
            row(static_cast<int>(ItemType::BlackHoleRing), ms, angle);
            row(static_cast<int>(ItemType::BlackHoleRingEnd), ms + 4000, angle);
        } else if (notes % 160 == 80) {
            row(static_cast<int>(ItemType::LineRing), ms, angle);
            row(static_cast<int>(ItemType::LineRingEnd), ms + 1500, angle);
            ms += 1500;
        } else if (notes % 16 == 15) {
            row(static_cast<int>(ItemType::ColorRing), ms, angle);
        } else if (notes % 5 == 4) {
            row(static_cast<int>(ItemType::Diamond), ms, angle, notes % 40 == 9 ? "s" : "");
        } else {
            row(1 + notes % 3, ms, angle);
        }
    }
    return text;
}

void BM_LevelBuildNotes(benchmark::State& state) {
    if (!Boot()) {
        state.SkipWithError("the boot did not get ready");
        return;
    }
    NoteAssetManager::Instance()->mDIYAssetsNotes["bench_chart"] = FiveMinuteChart();
    DataManager::PlaySong = nullptr;  // the scene component below builds nothing itself
    LevelScene* scene = engine::GameObject::Create("LevelScene")->AddComponent<LevelScene>();
    Gamer* gamer = engine::GameObject::Create("GameManager")->AddComponent<Gamer>();
    SongData song;
    song.SongId = -1;
    song.RunSpeed = 20;
    gamer->m_SceneData.playSong = &song;
    gamer->SetSpeedOrDis(20);
    engine::Loop::Step();
    auto build = [&] {
        SceneInitData& data = gamer->m_SceneData;
        data.noteDataList = scene->GetNoteDataList("bench_chart", true, true);
        data.perfectMaxCount = LevelScene::CalPerfectCount(data);
        ItemManager::Instance()->BuildItem(data.noteDataList);
    };
    build();  // the templates are pooled by the first build
    double worst = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        build();
        worst = std::max(worst, Ms(start));
    }
    state.counters["notes"] = static_cast<double>(gamer->m_SceneData.noteDataList.size());
    state.counters["items"] = static_cast<double>(ItemManager::Instance()->Items().size());
    state.counters["worst_ms"] = worst;
    engine::Engine::Shutdown();
    engine::Engine::Reset();
}
BENCHMARK(BM_LevelBuildNotes)->Unit(benchmark::kMillisecond)->Iterations(20);

// A 4-minute stereo MP3 (the engine audio benchmark's file when it is there).
std::string FourMinuteMp3() {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "ringbeat-bench-audio";
    const std::string mp3 = (dir / "song4min.mp3").string();
    if (std::filesystem::exists(mp3)) return mp3;
    std::filesystem::create_directories(dir);
    constexpr int kRate = 44100;
    const std::vector<float> song = testsupport::MakeTone(kRate * 240, 2, kRate, 220.0, 0.4f);
    const std::string wav = (dir / "song4min-level.wav").string();
    bool ok = testsupport::WriteSoundFile(wav, song, 2, kRate, SF_FORMAT_WAV | SF_FORMAT_PCM_16) &&
              testsupport::LameEncode(wav, mp3, 192);
    std::filesystem::remove(wav);
    if (!ok) ok = testsupport::WriteSoundFile(mp3, song, 2, kRate, SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III);
    return ok ? mp3 : std::string();
}

void BM_FramesWhileAnMp3Loads(benchmark::State& state) {
    const std::string mp3 = FourMinuteMp3();
    if (mp3.empty()) {
        state.SkipWithError("no MP3 could be encoded");
        return;
    }
    double worstWait = 0, worstBuild = 0;
    int waitFrames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (!Boot()) {
            state.SkipWithError("the boot did not get ready");
            break;
        }
        std::filesystem::create_directories(NoteAssetManager::Instance()->DIYNotePath);
        {
            std::FILE* f = std::fopen((NoteAssetManager::Instance()->DIYNotePath + "/bench_mp3.txt").c_str(), "wb");
            const std::string chart = FiveMinuteChart();
            std::fwrite(chart.data(), 1, chart.size(), f);
            std::fclose(f);
        }
        SongData song;
        song.SongId = -7;
        song.Name = song.Note = "bench_mp3";
        song.File = mp3;
        song.RunSpeed = 20;
        DataManager::PlaySong = &song;
        state.ResumeTiming();
        engine::SceneManager::LoadScene("Game");
        waitFrames = 0;
        // The decode runs in real time on the worker: frames go on until the build ends or a minute passes.
        const auto deadline = Clock::now() + std::chrono::seconds(60);
        while (Clock::now() < deadline) {
            const bool waiting = !SoundAssetManager::Instance()->AudioDIY;
            const auto start = Clock::now();
            engine::Loop::Step();
            const double ms = Ms(start);
            worstBuild = std::max(worstBuild, ms);
            if (waiting) {
                worstWait = std::max(worstWait, ms);
                ++waitFrames;
            }
            if (LevelScene::Instance && LevelScene::Instance->built()) break;
        }
        if (!(LevelScene::Instance && LevelScene::Instance->built())) {
            state.SkipWithError("the level was not built");
            break;
        }
    }
    state.counters["worst_wait_ms"] = worstWait;
    state.counters["worst_build_ms"] = worstBuild;
    state.counters["wait_frames"] = waitFrames;
    engine::Engine::Shutdown();
    engine::Engine::Reset();
}
BENCHMARK(BM_FramesWhileAnMp3Loads)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace
