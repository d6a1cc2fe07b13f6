// Song previews, tapped through headless at a paced 1/60 s: three song clips shipped as 4-minute stereo MP3s
// in "Sounds/Songs/", each loaded afresh (decoded on the worker), the old preview fading out and the new one
// fading in.
//  - "worst_frame_ms": the longest frame from the first tap until the last preview has faded in. Target: no
//    frame over 20 ms (the decode must stay off the main thread).
//  - "tap_to_sound_ms" (mean) and "worst_tap_to_sound_ms": from the tap to the first frame in which the
//    device has mixed samples of the new song; "frames_to_sound" is the mean count of frames for it.
#include <benchmark/benchmark.h>

#include <sndfile.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "data/tables/SongData.h"
#include "engine/audio/AudioSettings.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "game/GlobalFunc.h"
#include "resources/SoundAssetManager.h"
#include "resources/SoundManager.h"
#include "support/AudioFixtures.h"

namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

double Ms(Clock::time_point since) { return std::chrono::duration<double, std::milli>(Clock::now() - since).count(); }

const char* const kSongs[] = {"2001_bench_first", "2002_bench_second", "2003_bench_third"};

// A folder whose Resources hold the three songs (one 4-minute MP3, encoded once, under three names).
std::string AssetsFolder() {
    const fs::path dir = fs::temp_directory_path() / "ringbeat-previewbench";
    const fs::path songs = dir / "Resources" / "Sounds" / "Songs";
    const fs::path first = songs / (std::string(kSongs[0]) + ".mp3");
    if (!fs::exists(first)) {
        fs::create_directories(songs);
        constexpr int kRate = 44100;
        const std::vector<float> song = testsupport::MakeTone(kRate * 240, 2, kRate, 196.0, 0.4f);
        const std::string wav = (dir / "song.wav").string();
        bool ok = testsupport::WriteSoundFile(wav, song, 2, kRate, SF_FORMAT_WAV | SF_FORMAT_PCM_16) &&
                  testsupport::LameEncode(wav, first.string(), 192);
        fs::remove(wav);
        if (!ok) ok = testsupport::WriteSoundFile(first.string(), song, 2, kRate, SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III);
        if (!ok) return {};
    }
    for (const char* name : kSongs) {
        const fs::path copy = songs / (std::string(name) + ".mp3");
        if (!fs::exists(copy)) fs::copy_file(first, copy);
    }
    return dir.string();
}

// One frame, then the rest of its 1/60 s slept away; answers the frame's own time.
double PacedStep() {
    const auto start = Clock::now();
    engine::Loop::Step();
    const double ms = Ms(start);
    std::this_thread::sleep_until(start + std::chrono::microseconds(16667));
    return ms;
}

void BM_TappingThroughPreviews(benchmark::State& state) {
    const std::string assets = AssetsFolder();
    if (assets.empty()) {
        state.SkipWithError("no MP3 could be encoded");
        return;
    }
    engine::Log::SetEchoLevel(std::getenv("BENCH_LOG") ? engine::LogLevel::Info : engine::LogLevel::Error);
    double worstFrame = 0, worstToSound = 0, sumToSound = 0, sumFrames = 0;
    int taps = 0;
    for (auto _ : state) {
        engine::Engine::Shutdown();
        engine::Engine::Reset();
        engine::Application::SetDataPath(assets);
        engine::Loop::UseFixedStep(1.0 / 60.0);
        engine::AudioSettings::UseHeadless(48000);
        SoundManager* sound = SoundManager::Instance();
        std::vector<SongData> rows(std::size(kSongs));
        for (size_t i = 0; i < rows.size(); ++i) {
            rows[i].SongId = 2001 + static_cast<int>(i);
            rows[i].File = kSongs[i];
        }
        PacedStep();
        for (SongData& row : rows) {
            const auto tap = Clock::now();
            GlobalFunc::TryMusicStart(&row, true, 0, 0, nullptr, 1);
            bool heard = false;
            int frames = 0;
            const auto deadline = tap + std::chrono::seconds(60);
            while (Clock::now() < deadline) {
                worstFrame = std::max(worstFrame, PacedStep());
                ++frames;
                engine::AudioSource* music = sound->audioSource;
                const bool mine = music->clip() && music->clip()->name() == row.File && music->isPlaying();
                if (!heard && mine && music->timeAsDouble() > 0) {
                    heard = true;
                    const double ms = Ms(tap);
                    worstToSound = std::max(worstToSound, ms);
                    sumToSound += ms;
                    sumFrames += frames;
                    ++taps;
                }
                if (heard && !sound->fadePlaySong) break;  // faded in
            }
            if (!heard) {
                state.SkipWithError("a preview never played");
                break;
            }
        }
        GlobalFunc::TryMusicEnd();
    }
    state.counters["worst_frame_ms"] = worstFrame;
    state.counters["worst_tap_to_sound_ms"] = worstToSound;
    state.counters["tap_to_sound_ms"] = taps ? sumToSound / taps : 0;
    state.counters["frames_to_sound"] = taps ? sumFrames / taps : 0;
    engine::Engine::Shutdown();
    engine::Engine::Reset();
    engine::Application::SetDataPath("");
}
BENCHMARK(BM_TappingThroughPreviews)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace
