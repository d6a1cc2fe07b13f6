// Download of a 64 MiB file from a loopback HTTP server: the resource kit's download path (request queue,
// runner, streaming handler writing the partial file, size + SHA-1 check, move into place) against the curl
// program on the same file in the same run. Also reports the process's peak memory growth during our download
// (the body is streamed to disk, never held whole) and the throughput when frames are paced at 60 per second.
//
//   ./build/dev/bench/ringbeat_bench_resources
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>

#include "core/log/GameLog.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/web/Sha1.h"
#include "engine/web/Web.h"
#include "engine/web/WebRequest.h"
#include "resources/ResmgrNative.h"
#include "support/LoopbackServer.h"

namespace {

// Times the same file arriving through an external curl process and through ResmgrNative, whose
// work advances only as the engine loop is stepped. Both sides draw on one lazily built fixture
// holding the file, its hash and the server. The curl benchmark leaves its mean in a global that
// the kit benchmarks divide by their own mean. Each benchmark hands in seconds it measured itself,
// so preparation and cleanup stay out of the figures.
constexpr size_t kSize = 64u << 20;

struct Fixture {
    std::string dir;
    std::string file;
    std::string hash;
    testsupport::LoopbackServer server;
    Fixture() {
        // The process id keeps runs going on at the same time out of each other's folder.
        dir = (std::filesystem::temp_directory_path() / ("ringbeat-bench-" + std::to_string(::getpid()))).string();
        std::filesystem::create_directories(dir);
        file = dir + "/big.bin";
        std::vector<char> block(1 << 20);
        std::mt19937 rng(1234);
        engine::Sha1 sha;
        std::ofstream out(file, std::ios::binary);
        // Whole 1 MiB blocks are written, 64 passes here; a kSize that is no multiple of the block
        // would give a longer file and fail the size checks.
        for (size_t done = 0; done < kSize; done += block.size()) {
            for (auto& c : block) c = static_cast<char>(rng());
            out.write(block.data(), static_cast<std::streamsize>(block.size()));
            // Hashed block by block as it is written, so the file is never read back.
            sha.Update(block.data(), block.size());
        }
        hash = sha.FinalBase64();
        server.PutFile("/Public/big.bin", file);
    }
    ~Fixture() {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

// The first call writes and hashes the whole file, so callers make it before they start a clock.
Fixture& F() {
    static Fixture f;
    return f;
}

// Finds the line starting with key and reads the number after it: "VmRSS:   5120 kB" gives 5120. A
// missing key gives 0.
long StatusKb(const char* key) {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(key, 0) == 0) return std::atol(line.c_str() + std::strlen(key));
    return 0;
}

// On Linux, writing 5 here sets VmHWM back to the current resident size, so earlier peaks don't
// count.
void ResetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

// Stays 0 until the curl benchmark has run, and RunKit then leaves out the ratio.
double gCurlSeconds = 0;

void BM_CurlProgram(benchmark::State& state) {
    auto& f = F();
    std::string out = f.dir + "/curl.out";
    std::string cmd = "curl -s -o '" + out + "' '" + f.server.url("/Public/big.bin") + "'";
    double total = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        int rc = std::system(cmd.c_str());
        double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        // Includes starting the shell and curl, but not the size check and removal below.
        state.SetIterationTime(s);
        total += s;
        if (rc != 0 || std::filesystem::file_size(out) != kSize) state.SkipWithError("curl failed");
        std::filesystem::remove(out);
    }
    gCurlSeconds = total / static_cast<double>(state.iterations());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(kSize));
}

// One download through the resource kit, frames stepped on the real clock, `frameSeconds` apart (0: as fast as
// the loop turns).
double KitDownload(double frameSeconds, long& peakGrowthKb, bool& ok) {
    auto& f = F();
    engine::Engine::Reset();
    engine::Loop::UseRealClock();
    engine::Application::SetPersistentDataPath(f.dir + "/data");
    // Removes the previous call's result, which could otherwise satisfy the size check at the end.
    std::filesystem::remove_all(f.dir + "/data/vercache");
    engine::Web::SetContentServer(f.server.url());
    // Runs Update once per Step; it is removed after the download so that hooks don't pile up over
    // iterations.
    int hook = engine::Loop::AddHook(engine::FramePhase::PostUpdate, 0, "ResmgrNative update", [] { Pelkan::ResmgrNative::Instance()->Update(); });
    auto* mgr = Pelkan::ResmgrNative::Instance();
    bool done = false;
    ok = false;
    long baseline = StatusKb("VmRSS:");
    ResetPeak();
    auto t0 = std::chrono::steady_clock::now();
    // The callback writes to locals by reference, which holds because the loop below doesn't leave
    // before done is set.
    mgr->LoadFromRemote(
        "big.bin", "",
        [&](const std::shared_ptr<engine::WebRequest>& www, const std::string&) {
            done = true;
            ok = www && www->result() == engine::WebResult::Success;
        },
        nullptr, true, static_cast<int64_t>(kSize), f.hash);
    while (!done) {
        auto frameStart = std::chrono::steady_clock::now();
        engine::Loop::Step();
        // Counted from the frame's start: at 1/60 s a 5 ms step sleeps about 11.7 ms, and a step
        // over 16.7 ms not at all.
        if (frameSeconds > 0) std::this_thread::sleep_until(frameStart + std::chrono::duration<double>(frameSeconds));
    }
    double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    peakGrowthKb = StatusKb("VmHWM:") - baseline;
    engine::Loop::RemoveHook(hook);
    // The size is read only after a success, as file_size throws when the file is missing.
    ok = ok && std::filesystem::file_size(f.dir + "/data/vercache/big.bin") == kSize;
    return s;
}

void RunKit(benchmark::State& state, double frameSeconds) {
    GameLog::SetDebugLevel(EDebugLevel::Warn);
    engine::Log::SetEchoLevel(engine::LogLevel::Warning);
    F();
    long peak = 0;
    double total = 0;
    for (auto _ : state) {
        bool ok = false;
        // peak is overwritten each time, so the counter shows the last iteration's growth.
        double s = KitDownload(frameSeconds, peak, ok);
        state.SetIterationTime(s);
        total += s;
        if (!ok) state.SkipWithError("download failed");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(kSize));
    state.counters["peak_rss_growth_MiB"] = static_cast<double>(peak) / 1024.0;
    // Above 1 the kit is faster: curl at 0.1 s against a kit mean of 0.2 s gives 0.5.
    if (gCurlSeconds > 0) state.counters["vs_curl"] = gCurlSeconds / (total / static_cast<double>(state.iterations()));
}

void BM_ResourceKitDownload(benchmark::State& state) { RunKit(state, 0); }
void BM_ResourceKitDownloadAt60fps(benchmark::State& state) { RunKit(state, 1.0 / 60.0); }

}  // namespace

// Registered first so that it runs first and the kit benchmarks find gCurlSeconds set.
BENCHMARK(BM_CurlProgram)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ResourceKitDownload)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ResourceKitDownloadAt60fps)->Iterations(2)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
