// rhythm_bench FILE...        analyse each audio file and print its figures
//   --dump DIR                also write <name>.onsets.txt and <name>.beats.txt (seconds, one per line)
//   --threaded                run the analysis as the game does (background thread, beat steps on a worker)
//   --repeat N                analyse each file N times and report the median CPU time (default 1)
//   --window S                matching window of the scores below, seconds (default 0.05)
// rhythm_bench [benchmark flags]   with no file: Google Benchmark of our FFT against KissFFT (2048 points), and
//                                  the analysis of one song made at 22.05, 44.1, 48 and 96 kHz
//
// Figures per file: audio seconds, analysis CPU seconds (decoding excluded), real-time factor, peak memory
// (the process's peak resident set so far), onsets, BPM (the tracker's tempo at the last beat).
// Where a file has ground truth beside it (<stem>.onsets.ref, <stem>.beats.ref: seconds, one per line, as
// tools/songsynth writes them), also the onset F-measure with precision and recall (each reference matched
// to at most one onset within the window), the mean signed offset of the matched onsets in ms, the F-measure
// once that offset is taken out (our onsets are structurally up to one frame late), and the beat F-measure
// at +-70 ms.
#include <benchmark/benchmark.h>
#include <kiss_fftr.h>
#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "TestClips.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDecoder.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/Object.h"
#include "rhythm/DIYUtil.h"
#include "rhythm/RealFFT.h"
#include "rhythm/Resample.h"
#include "rhythm/RhythmTool.h"

namespace {

std::vector<float> TestSignal(int n) {
    std::vector<float> x(n);
    uint32_t s = 1;
    for (float& v : x) {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        v = static_cast<float>(s) / 4294967296.0f - 0.5f;
    }
    return x;
}

void BM_OurRealFFT2048(benchmark::State& state) {
    RealFFT fft(2048);
    const std::vector<float> input = TestSignal(2048);
    std::vector<float> work(2048);
    const float scale = 1.0f / std::sqrt(2048.0f);
    for (auto _ : state) {
        std::copy(input.begin(), input.end(), work.begin());
        fft.Forward(work.data(), scale);
        benchmark::DoNotOptimize(work.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_OurRealFFT2048);

void BM_KissFFTR2048(benchmark::State& state) {
    kiss_fftr_cfg cfg = kiss_fftr_alloc(2048, 0, nullptr, nullptr);
    const std::vector<float> input = TestSignal(2048);
    std::vector<kiss_fft_cpx> out(1025);
    for (auto _ : state) {
        kiss_fftr(cfg, input.data(), out.data());
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    kiss_fftr_free(cfg);
}
BENCHMARK(BM_KissFFTR2048);

// The whole per-frame spectrum step (mix, transform, magnitudes) as the analysis runs it.
void BM_FrameSpectrum(benchmark::State& state) {
    DIYUtil::SpectrumWork work;
    const std::vector<float> input = TestSignal(2048);
    for (auto _ : state) {
        const auto& m = DIYUtil::GetSpectrumOfMix(input.data(), work);
        benchmark::DoNotOptimize(m.data());
    }
}
BENCHMARK(BM_FrameSpectrum);

double ProcessCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// The same music-like 121 s stereo song made at each rate (tests/rhythm/TestClips.h), analysed on the calling
// thread as an import does. Compare the CPU time of each rate with 44100's: a rate the analysis converts first
// should cost at most 1.3x (the conversion at most 0.3x of the analysis). BM_ConvertTo44100 times the input
// the analysis reads alone (the channel mix, and the conversion at the other rates).
constexpr double kSongSeconds = 121.0;

const engine::AudioClipPtr& SongAt(int rate) {
    static std::map<int, engine::AudioClipPtr> songs;
    auto& clip = songs[rate];
    if (!clip) clip = testclips::Clip("music" + std::to_string(rate), testclips::MusicLike(kSongSeconds, rate), 2, rate);
    return clip;
}

void BM_AnalyseAtRate(benchmark::State& state) {
    const int rate = static_cast<int>(state.range(0));
    const engine::AudioClipPtr& clip = SongAt(rate);
    engine::GameObject* go = engine::GameObject::Create("basicControl");
    auto* tool = go->AddComponent<RhythmTool>();
    tool->SetBeatWorkMode(BeatTracker::WorkMode::Synchronous);
    const double before = ProcessCpuSeconds();
    for (auto _ : state) {
        tool->AnalyzeNow(clip);
        benchmark::DoNotOptimize(tool->beatIndices().data());
    }
    state.counters["process_cpu_s"] =
        benchmark::Counter(ProcessCpuSeconds() - before, benchmark::Counter::kAvgIterations);
    state.counters["beats"] = static_cast<double>(tool->beatIndices().size());
    engine::Object::DestroyImmediate(go);
}
BENCHMARK(BM_AnalyseAtRate)->Arg(44100)->Arg(22050)->Arg(48000)->Arg(96000)->Unit(benchmark::kMillisecond);

void BM_ConvertTo44100(benchmark::State& state) {
    const int rate = static_cast<int>(state.range(0));
    const engine::AudioClipPtr& clip = SongAt(rate);
    const int frames = ConvertedLength(*clip, RhythmTool::analysisRate) / RhythmTool::frameSpacing;
    std::vector<float> window(DIYUtil::kWindowFrames);
    for (auto _ : state) {
        // The windows the analysis reads, in its order.
        MonoSignal signal(*clip, RhythmTool::analysisRate, static_cast<long long>(frames) * RhythmTool::frameSpacing);
        for (int k = 0; k < frames; ++k) {
            signal.Read(std::max(k * RhythmTool::frameSpacing - DIYUtil::kWindowFrames, 0), DIYUtil::kWindowFrames,
                        window.data());
            benchmark::DoNotOptimize(window.data());
        }
    }
}
// 44100: the channel mix alone, which every rate pays.
BENCHMARK(BM_ConvertTo44100)->Arg(44100)->Arg(22050)->Arg(48000)->Arg(96000)->Unit(benchmark::kMillisecond);

long PeakRssKb() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

struct Result {
    double cpu = 0;
    int onsets = 0;
    float bpm = 0;
    std::vector<double> onsetTimes, beatTimes;
};

std::vector<double> ReadTimes(const std::string& path) {
    std::vector<double> t;
    std::ifstream in(path);
    double v;
    while (in >> v) t.push_back(v);
    std::sort(t.begin(), t.end());
    return t;
}

struct Score {
    double f = 0, precision = 0, recall = 0, offsetMs = 0;
    int matched = 0;
};

// Matches sorted references to sorted estimates within +-window, each used once (greedy in time order,
// which is a largest matching for points on a line).
Score Match(const std::vector<double>& ref, const std::vector<double>& est, double window, double shift = 0) {
    Score s;
    size_t j = 0;
    double offset = 0;
    for (double r : ref) {
        while (j < est.size() && est[j] - shift < r - window) ++j;
        if (j < est.size() && std::fabs(est[j] - shift - r) <= window) {
            offset += est[j] - shift - r;
            ++s.matched;
            ++j;
        }
    }
    s.precision = est.empty() ? 0 : static_cast<double>(s.matched) / static_cast<double>(est.size());
    s.recall = ref.empty() ? 0 : static_cast<double>(s.matched) / static_cast<double>(ref.size());
    s.f = s.precision + s.recall > 0 ? 2 * s.precision * s.recall / (s.precision + s.recall) : 0;
    s.offsetMs = s.matched ? 1000.0 * offset / s.matched : 0;
    return s;
}

Result AnalyseOnce(const engine::AudioClipPtr& clip, bool threaded, const std::string& dumpDir) {
    engine::GameObject* go = engine::GameObject::Create("basicControl");
    auto* tool = go->AddComponent<RhythmTool>();
    tool->SetBeatWorkMode(threaded ? BeatTracker::WorkMode::Threaded : BeatTracker::WorkMode::Synchronous);
    double before = ProcessCpuSeconds();
    if (threaded) {
        tool->NewSong(clip);
        while (!tool->songLoaded()) engine::Loop::Step();
    } else {
        tool->AnalyzeNow(clip);
    }
    Result r;
    r.cpu = ProcessCpuSeconds() - before;
    r.onsets = static_cast<int>(tool->all().onsets().Count());
    const auto& beats = tool->beatIndices();
    r.bpm = beats.empty() ? 0.0f : tool->NextBeat(beats.back()).bpm;
    for (const auto& [frame, onset] : tool->all().onsets()) r.onsetTimes.push_back(tool->TimeSeconds(frame));
    for (int frame : beats) r.beatTimes.push_back(tool->TimeSeconds(frame));
    if (!dumpDir.empty()) {
        std::filesystem::create_directories(dumpDir);
        std::ofstream on(dumpDir + "/" + clip->name() + ".onsets.txt");
        for (const auto& [frame, onset] : tool->all().onsets()) on << tool->TimeSeconds(frame) << "\n";
        std::ofstream be(dumpDir + "/" + clip->name() + ".beats.txt");
        for (int frame : beats) be << tool->TimeSeconds(frame) << "\n";
    }
    engine::Object::DestroyImmediate(go);
    return r;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> files;
    std::string dumpDir;
    bool threaded = false;
    int repeat = 1;
    double window = 0.05;
    std::vector<char*> benchArgs{argv[0]};
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--dump" && i + 1 < argc) {
            dumpDir = argv[++i];
        } else if (a == "--threaded") {
            threaded = true;
        } else if (a == "--repeat" && i + 1 < argc) {
            repeat = std::max(1, std::atoi(argv[++i]));
        } else if (a == "--window" && i + 1 < argc) {
            window = std::atof(argv[++i]);
        } else if (a.rfind("--benchmark", 0) == 0) {
            benchArgs.push_back(argv[i]);
        } else {
            files.push_back(a);
        }
    }
    if (files.empty()) {
        int n = static_cast<int>(benchArgs.size());
        benchmark::Initialize(&n, benchArgs.data());
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        return 0;
    }

    engine::Log::SetEchoLevel(engine::LogLevel::Warning);
    int sink = engine::Log::AddSink([](engine::LogLevel level, const std::string& text) {
        if (level != engine::LogLevel::Error || text.rfind("Analyze time", 0) != 0)
            std::fprintf(stderr, "%s\n", text.c_str());
    });
    std::printf("%-28s %9s %9s %9s %10s %7s %6s %7s %6s %6s %9s %7s %7s\n", "file", "audio_s", "cpu_s", "x_rt",
                "peak_MiB", "onsets", "bpm", "onsetF", "P", "R", "offset_ms", "F_corr", "beatF");
    int failures = 0;
    for (const std::string& path : files) {
        std::string error;
        engine::AudioClipPtr clip = engine::AudioDecoder::DecodeFile(path, &error);
        if (!clip) {
            std::fprintf(stderr, "%s: cannot decode (%s)\n", path.c_str(), error.c_str());
            ++failures;
            continue;
        }
        std::vector<double> cpu;
        Result last;
        for (int k = 0; k < repeat; ++k) {
            last = AnalyseOnce(clip, threaded, k == 0 ? dumpDir : std::string());
            cpu.push_back(last.cpu);
        }
        std::sort(cpu.begin(), cpu.end());
        double median = cpu[cpu.size() / 2];
        double seconds = clip->length();
        std::printf("%-28s %9.2f %9.4f %9.0f %10.1f %7d %6.0f", clip->name().c_str(), seconds, median,
                    median > 0 ? seconds / median : 0.0, static_cast<double>(PeakRssKb()) / 1024.0, last.onsets, last.bpm);
        const std::string stem = (std::filesystem::path(path).parent_path() / clip->name()).string();
        const auto refOnsets = ReadTimes(stem + ".onsets.ref");
        const auto refBeats = ReadTimes(stem + ".beats.ref");
        if (!refOnsets.empty()) {
            const Score raw = Match(refOnsets, last.onsetTimes, window);
            const Score corrected = Match(refOnsets, last.onsetTimes, window, raw.offsetMs / 1000.0);
            std::printf(" %7.3f %6.3f %6.3f %9.1f %7.3f", raw.f, raw.precision, raw.recall, raw.offsetMs, corrected.f);
        } else {
            std::printf(" %7s %6s %6s %9s %7s", "-", "-", "-", "-", "-");
        }
        if (!refBeats.empty()) {
            std::printf(" %7.3f", Match(refBeats, last.beatTimes, 0.07).f);
        } else {
            std::printf(" %7s", "-");
        }
        std::printf("\n");
    }
    engine::Log::RemoveSink(sink);
    engine::Engine::Reset();
    return failures ? 1 : 0;
}
