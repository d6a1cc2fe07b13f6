/*
 * Answers whether the player's IP country is in a stored comma-separated list, splitting that text
 * once and reusing the pieces. The split happens on the first query that needs it, or at once when
 * new text is stored. A changed list must therefore come through SetNativeCode to be noticed
 * before the next engine reset.
 */
#include "game/NativeCodeManager.h"

#include <vector>

#include "data/DataManager.h"
#include "engine/core/Application.h"
#include "engine/core/Loop.h"
#include "engine/core/Prefs.h"
#include "game/GlobalFunc.h"

namespace {

constexpr std::string_view kDefaultCodes = "BR,MX";

struct CodeCache {
    bool split = false;
    std::vector<std::string> codes;
};

CodeCache& Cache() {
    static CodeCache cache;
    static const int hook = engine::Engine::AddResetHook([] { Cache() = CodeCache{}; });
    (void)hook;
    return cache;
}

std::string Key() { return engine::Application::version() + "_Code"; }

void Split(std::string_view text) {
    CodeCache& cache = Cache();
    cache.codes.clear();
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(',', start);
        // Pieces are kept untrimmed and empty ones count: "BR,,MX" gives "BR", "" and "MX".
        cache.codes.emplace_back(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    cache.split = true;
}

}  // namespace

std::string NativeCodeManager::NativeCode() { return engine::PlayerPrefs::GetString(Key(), kDefaultCodes); }

void NativeCodeManager::SetNativeCode(std::string_view code) {
    engine::PlayerPrefs::SetString(Key(), code);
    Split(code);
}

bool NativeCodeManager::IsNativeAdvChannel() {
    const std::string code = NativeCode();
    if (code.empty() || DataManager::CountryCodeByIp.empty()) return false;
    if (!Cache().split) Split(code);
    for (const std::string& country : Cache().codes)
        if (GlobalFunc::IsIpCode(country)) return true;
    return false;
}
