/*
 * Gives the fuzz targets a scratch folder of their own and small helpers for writing input files
 * and hashing text. The folder is made on the first call of ScratchDir, shared by the whole
 * process and removed at its end; the other file helpers go through that call.
 */
#include "fuzz/FuzzTarget.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <openssl/evp.h>

#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace fuzz {

namespace {
// Removed with everything in it when the program ends.
struct ScratchFolder {
    std::string path;
    ~ScratchFolder() {
        std::error_code ec;
        // An empty path is skipped, so nothing is removed unless a folder was named.
        if (!path.empty()) std::filesystem::remove_all(path, ec);
    }
};
}  // namespace

const std::string& ScratchDir() {
    static const ScratchFolder folder{[] {
        // A writable array, since mkdtemp puts the final name in place of the X characters.
        char pattern[] = "/tmp/ringbeat-fuzz-XXXXXX";
        if (const char* made = ::mkdtemp(pattern)) return std::string(made);
        std::string fallback = "/tmp/ringbeat-fuzz-" + std::to_string(::getpid());
        std::error_code ec;
        std::filesystem::create_directories(fallback, ec);
        return fallback;
    }()};
    static const std::string dir = [] {
        const std::string path = folder.path;
#ifdef RINGBEAT_FUZZ_ENGINE
        // Millions of runs: the parsers' error lines would only slow the engine down.
        engine::Log::AddSink([](engine::LogLevel, const std::string&) {});
        engine::Application::SetPersistentDataPath(path);
#endif
        return path;
    }();
    return dir;
}

#ifdef RINGBEAT_FUZZ_ENGINE
// Set up before the first input, whichever target runs.
[[maybe_unused]] const bool kReady = !ScratchDir().empty();
#endif

// A second write under the same name replaces the first. The stream closes on return, so the file
// can be read at once.
std::string WriteScratch(const std::string& name, const uint8_t* data, size_t size) {
    const std::string path = ScratchDir() + "/" + name;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return path;
}

void UseScratchData() {
    if (engine::Application::persistentDataPath() != ScratchDir())
        engine::Application::SetPersistentDataPath(ScratchDir());
}

std::string Md5Hex(std::string_view text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    EVP_Digest(text.data(), text.size(), digest, &size, EVP_md5(), nullptr);
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < size; ++i) {
        // High half first: the byte 0xA3 gives 10, 'a', and then 3, '3'.
        out.push_back(hex[digest[i] >> 4]);
        out.push_back(hex[digest[i] & 15]);
    }
    return out;
}

}  // namespace fuzz
