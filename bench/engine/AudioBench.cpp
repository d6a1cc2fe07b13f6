// Audio benchmarks:
//  - decoding a 4-minute MP3 and OGG (made here) against `sox <file> -n` on the same files;
//  - song-clock drift against the consumed samples over a simulated 10-minute song on the headless device;
//  - mixer cost per second of output with 16 concurrent sources;
//  - the longest frame while eight songs' clips load asynchronously (Resources::LoadAsync), against one
//    synchronous load (what every such request cost the main thread when answers were loaded in the frame).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <thread>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDecoder.h"
#include "engine/core/Application.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSettings.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Loop.h"
#include "support/AudioFixtures.h"

namespace {

constexpr int kRate = 44100;
constexpr int kSongSeconds = 240;

struct Files {
    std::string dir, mp3, ogg;
    bool mp3Ok = false, oggOk = false;
};

// A 4-minute stereo "song": the test tone with a slow pitch walk, so the encoders have real work to do.
const Files& SongFiles() {
    static Files files = [] {
        Files f;
        f.dir = (std::filesystem::temp_directory_path() / "ringbeat-bench-audio").string();
        std::filesystem::create_directories(f.dir);
        f.mp3 = f.dir + "/song4min.mp3";
        f.ogg = f.dir + "/song4min.ogg";
        if (std::filesystem::exists(f.mp3) && std::filesystem::exists(f.ogg)) {
            f.mp3Ok = f.oggOk = true;
            return f;
        }
        const int frames = kRate * kSongSeconds;
        std::vector<float> song(static_cast<size_t>(frames) * 2);
        std::mt19937 rng(7);
        std::uniform_real_distribution<float> noise(-0.05f, 0.05f);
        double phase = 0;
        for (int i = 0; i < frames; ++i) {
            double hz = 220.0 * std::pow(2.0, std::sin(i / (kRate * 7.0)));
            phase += 2 * 3.141592653589793 * hz / kRate;
            float v = 0.4f * static_cast<float>(std::sin(phase));
            song[2 * static_cast<size_t>(i)] = v + noise(rng);
            song[2 * static_cast<size_t>(i) + 1] = 0.8f * v + noise(rng);
        }
        f.oggOk = testsupport::WriteSoundFile(f.ogg, song, 2, kRate, SF_FORMAT_OGG | SF_FORMAT_VORBIS, 0.5);
        std::string wav = f.dir + "/song4min.wav";
        if (testsupport::WriteSoundFile(wav, song, 2, kRate, SF_FORMAT_WAV | SF_FORMAT_PCM_16)) {
            f.mp3Ok = testsupport::LameEncode(wav, f.mp3, 192) ||
                      testsupport::WriteSoundFile(f.mp3, song, 2, kRate, SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III);
            std::filesystem::remove(wav);
        }
        return f;
    }();
    return files;
}

void Decode(benchmark::State& state, const std::string& path, bool ok) {
    if (!ok) {
        state.SkipWithError("fixture could not be encoded");
        return;
    }
    for (auto _ : state) {
        std::string error;
        auto clip = engine::AudioDecoder::DecodeFile(path, &error);
        if (!clip) {
            state.SkipWithError(error.c_str());
            return;
        }
        benchmark::DoNotOptimize(clip->data().data());
    }
    state.counters["audio_s_per_s"] =
        benchmark::Counter(kSongSeconds, benchmark::Counter::kIsIterationInvariantRate);
}

void Sox(benchmark::State& state, const std::string& path, bool ok) {
    if (!ok || !testsupport::HaveProgram("sox")) {
        state.SkipWithError("sox not found (or no fixture)");
        return;
    }
    std::string cmd = "sox -q '" + path + "' -t f32 /dev/null";  // decode everything to raw floats
    for (auto _ : state) {
        if (std::system(cmd.c_str()) != 0) {
            state.SkipWithError("sox failed");
            return;
        }
    }
}

void BM_DecodeMp3_4min(benchmark::State& s) { Decode(s, SongFiles().mp3, SongFiles().mp3Ok); }
void BM_DecodeOgg_4min(benchmark::State& s) { Decode(s, SongFiles().ogg, SongFiles().oggOk); }
void BM_SoxMp3_4min(benchmark::State& s) { Sox(s, SongFiles().mp3, SongFiles().mp3Ok); }
void BM_SoxOgg_4min(benchmark::State& s) { Sox(s, SongFiles().ogg, SongFiles().oggOk); }
BENCHMARK(BM_DecodeMp3_4min)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(BM_SoxMp3_4min)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(BM_DecodeOgg_4min)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(BM_SoxOgg_4min)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

// A 10-minute song played through the frame loop with jittery frame times (a 60 fps loop that sometimes
// hitches). Drift = |source time - consumed frames since Play / rate|, checked every frame.
void BM_SongClockDrift10min(benchmark::State& state) {
    const float pitch = static_cast<float>(state.range(0)) / 100.0f;
    const int rate = 48000;
    auto clip = engine::AudioClip::Create("song", rate * 600, 2, rate);
    double maxDrift = 0, endDrift = 0, naiveDrift = 0;
    for (auto _ : state) {
        engine::Engine::Reset();
        engine::AudioSettings::UseHeadless(rate);
        auto* source = engine::GameObject::Create("music")->AddComponent<engine::AudioSource>();
        source->SetClip(clip);
        source->SetPitch(pitch);
        source->Play();
        std::mt19937 rng(11);
        std::uniform_real_distribution<double> jitter(0.7, 1.3);
        float naive = 0.0f;  // what adding up frame deltas in float would give
        double startDsp = engine::AudioSettings::dspTime();
        maxDrift = 0;
        while (true) {
            double dt = (1.0 / 60.0) * jitter(rng);
            if (rng() % 600 == 0) dt = 0.25;  // a hitch
            engine::Loop::StepWithDelta(dt);
            naive += static_cast<float>(dt) * pitch;
            double consumed = (engine::AudioSettings::dspTime() - startDsp) * pitch;
            if (!source->isPlaying()) break;
            double drift = std::abs(source->timeAsDouble() - consumed);
            maxDrift = std::max(maxDrift, drift);
            endDrift = std::abs(static_cast<double>(source->time()) - consumed);
            naiveDrift = std::abs(static_cast<double>(naive) - consumed);
        }
        engine::Engine::Reset();
    }
    state.counters["max_drift_ms"] = maxDrift * 1000;
    state.counters["float_time_drift_ms"] = endDrift * 1000;
    state.counters["naive_delta_sum_drift_ms"] = naiveDrift * 1000;
}
BENCHMARK(BM_SongClockDrift10min)->Arg(100)->Arg(110)->Unit(benchmark::kMillisecond)->Iterations(1);

// 16 sources (mono and stereo, half of them pitched so they interpolate) mixed for one second of output.
void BM_Mixer16Sources(benchmark::State& state) {
    engine::Engine::Reset();
    const int rate = 48000;
    engine::AudioSettings::UseHeadless(rate);
    std::vector<engine::AudioSource*> sources;
    for (int i = 0; i < 16; ++i) {
        int channels = i % 2 ? 2 : 1;
        auto tone = testsupport::MakeTone(44100 * 10, channels, 44100, 200.0 + 30 * i, 0.05f);
        auto* s = engine::GameObject::Create("s")->AddComponent<engine::AudioSource>();
        s->SetClip(engine::AudioClip::FromSamples("t", std::move(tone), channels, i % 4 == 0 ? 48000 : 44100));
        s->SetLoop(true);
        s->SetPitch(i % 3 == 0 ? 1.0f : 1.0f + 0.01f * static_cast<float>(i));
        s->SetVolume(0.5f);
        s->Play();
        sources.push_back(s);
    }
    std::vector<float> out(512 * 2);
    auto& mixer = engine::AudioMixer::Instance();
    for (auto _ : state) {
        for (int done = 0; done < rate; done += 512) mixer.Render(out.data(), 512);
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["realtime_x"] = benchmark::Counter(1.0, benchmark::Counter::kIsIterationInvariantRate);
    engine::Engine::Reset();
}
BENCHMARK(BM_Mixer16Sources)->Unit(benchmark::kMicrosecond);

// ---- eight song clips loaded asynchronously: the main thread's longest frame ----

constexpr int kAsyncSongs = 8;

// A Resources folder holding the 4-minute MP3 eight times, as Sounds/Songs/song<i>.mp3.
std::string SongsFolder() {
    static std::string root = [] {
        auto dir = std::filesystem::temp_directory_path() / "ringbeat-bench-async";
        std::filesystem::create_directories(dir / "Resources/Sounds/Songs");
        for (int i = 0; i < kAsyncSongs; ++i) {
            auto to = dir / ("Resources/Sounds/Songs/song" + std::to_string(i) + ".mp3");
            std::error_code ec;
            if (!std::filesystem::exists(to)) std::filesystem::copy_file(SongFiles().mp3, to, ec);
        }
        return dir.string();
    }();
    return root;
}

void BM_EightSongClipsLoadAsync(benchmark::State& state) {
    if (!SongFiles().mp3Ok) {
        state.SkipWithError("no MP3 encoder");
        return;
    }
    double longest = 0, frames = 0, total = 0;
    for (auto _ : state) {
        engine::Engine::Reset();
        engine::Application::SetDataPath(SongsFolder());
        int answered = 0;
        for (int i = 0; i < kAsyncSongs; ++i)
            engine::Resources::LoadAsync<engine::AudioClip>("Sounds/Songs/song" + std::to_string(i),
                                                            [&answered](engine::AudioClipPtr c) { answered += c ? 1 : 0; });
        const auto started = std::chrono::steady_clock::now();
        while (answered < kAsyncSongs && std::chrono::steady_clock::now() - started < std::chrono::seconds(60)) {
            // A 60 fps frame: the loop's own work, then the rest of the 16.7 ms for everything else.
            const auto t0 = std::chrono::steady_clock::now();
            engine::Loop::Step();
            const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
            longest = std::max(longest, ms);
            total += ms;
            frames += 1;
            std::this_thread::sleep_until(t0 + std::chrono::microseconds(16667));
        }
        if (answered < kAsyncSongs) state.SkipWithError("not every clip loaded");
    }
    state.counters["longest_frame_ms"] = longest;
    state.counters["mean_frame_ms"] = frames > 0 ? total / frames : 0;
    state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
    engine::Engine::Reset();
}
BENCHMARK(BM_EightSongClipsLoadAsync)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// What one of those requests cost the main thread when it was loaded inside the frame.
void BM_OneSongClipLoadedInTheFrame(benchmark::State& state) {
    if (!SongFiles().mp3Ok) {
        state.SkipWithError("no MP3 encoder");
        return;
    }
    for (auto _ : state) {
        engine::Engine::Reset();
        engine::Application::SetDataPath(SongsFolder());
        benchmark::DoNotOptimize(engine::Resources::Load<engine::AudioClip>("Sounds/Songs/song0"));
    }
    engine::Engine::Reset();
}
BENCHMARK(BM_OneSongClipLoadedInTheFrame)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace

