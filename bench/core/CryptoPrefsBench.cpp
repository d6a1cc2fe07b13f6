// CryptoPrefs reads: the cost of one GetInt of a key that exists (MD5 of the name, store lookup, Base64
// decoding, a fresh AES context, number parsing).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "core/CryptoPrefs.h"
#include "engine/core/Application.h"
#include "engine/core/Prefs.h"

namespace {

void UseTemporaryStore() {
    std::string dir = (std::filesystem::temp_directory_path() / "ringbeat-bench-prefs").string();
    std::filesystem::create_directories(dir);
    engine::Application::SetPersistentDataPath(dir);
    engine::PlayerPrefs::Reload();
    engine::PlayerPrefs::DeleteAll();
}

void BM_CryptoPrefsGetIntExisting(benchmark::State& state) {
    UseTemporaryStore();
    // A store of realistic size: a few hundred entries.
    for (int i = 0; i < 300; ++i) CryptoPrefs::SetInt("Key_" + std::to_string(i), i * 7);
    CryptoPrefs::SetInt("DebugLevel", 2);
    for (auto _ : state) {
        benchmark::DoNotOptimize(CryptoPrefs::GetInt("DebugLevel", 0));
    }
}
BENCHMARK(BM_CryptoPrefsGetIntExisting);

void BM_CryptoPrefsSetInt(benchmark::State& state) {
    UseTemporaryStore();
    int i = 0;
    for (auto _ : state) {
        CryptoPrefs::SetInt("Counter", ++i);
    }
}
BENCHMARK(BM_CryptoPrefsSetInt);

}  // namespace
