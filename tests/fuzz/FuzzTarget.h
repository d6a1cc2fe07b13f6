#pragma once
// The fuzz targets of the parsers that read outside bytes.
//
// A target file defines its entry with RINGBEAT_FUZZ_TARGET(name) { ... use data, size ... return 0; }. The
// normal test run replays every file of tests/fuzz/corpus/<name>/ through the entry (FuzzCorpus tests), so a
// crash once found stays fixed; the "fuzz" preset builds each target as a libFuzzer program of its own
// (RINGBEAT_FUZZ_ENGINE defined), see tests/fuzz/README.md.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace fuzz {

using Entry = int (*)(const uint8_t* data, size_t size);

// Every target linked into the program, by name.
inline std::map<std::string, Entry>& Targets() {
    static std::map<std::string, Entry> targets;
    return targets;
}

struct Register {
    Register(const char* name, Entry entry) { Targets()[name] = entry; }
};

inline std::string_view Text(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// A private folder for targets that read from files (made once per process), and the engine state they need:
// the data folder points there, and under the fuzzing engine the log is silenced.
const std::string& ScratchDir();
// Writes the bytes to `name` in the scratch folder and gives its path.
std::string WriteScratch(const std::string& name, const uint8_t* data, size_t size);
// Points the data folder at the scratch folder (the replay test gives each test a data folder of its own).
void UseScratchData();
// The MD5 of `text` in hex: the name an enciphered preference is stored under.
std::string Md5Hex(std::string_view text);

}  // namespace fuzz

#ifdef RINGBEAT_FUZZ_ENGINE
#define RINGBEAT_FUZZ_MAIN(entry) \
    extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) { return entry(data, size); }
#else
#define RINGBEAT_FUZZ_MAIN(entry)
#endif

#define RINGBEAT_FUZZ_TARGET(name)                                                 \
    static int FuzzEntry_##name(const uint8_t* data, size_t size);                 \
    static const fuzz::Register kFuzzRegister_##name(#name, &FuzzEntry_##name);   \
    RINGBEAT_FUZZ_MAIN(FuzzEntry_##name)                                           \
    static int FuzzEntry_##name(const uint8_t* data, size_t size)
