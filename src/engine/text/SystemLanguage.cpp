/*
 * Maps between language numbers, names and locale strings, and determines the language in use.
 * Current returns the override stored by SetCurrent if there is one; otherwise it walks the locale
 * variables and passes each entry to FromLocale, which relies on SplitLocale and the code table.
 * The override lives in one function-local State without a lock.
 */
#include "engine/text/SystemLanguage.h"

#include <array>
#include <cstdlib>

#include "engine/core/AsciiText.h"
#include "engine/core/Loop.h"

namespace engine {
namespace {

// The position in this array is the enum's number, which Name, Parse and FromNumber all rely on,
// so both lists must change together. "Unknown" has to stay last, because Name falls back to the
// final entry.
constexpr std::array<std::string_view, 43> kNames = {
    "Afrikaans", "Arabic",     "Basque",     "Belarusian", "Bulgarian", "Catalan",       "Chinese",
    "Czech",     "Danish",     "Dutch",      "English",    "Estonian",  "Faroese",       "Finnish",
    "French",    "German",     "Greek",      "Hebrew",     "Hungarian", "Icelandic",     "Indonesian",
    "Italian",   "Japanese",   "Korean",     "Latvian",    "Lithuanian", "Norwegian",    "Polish",
    "Portuguese", "Romanian",  "Russian",    "SerboCroatian", "Slovak", "Slovenian",     "Spanish",
    "Swedish",   "Thai",       "Turkish",    "Ukrainian",  "Vietnamese", "ChineseSimplified",
    "ChineseTraditional", "Unknown"};

// ISO 639 codes of the list (Chinese is decided by region below).
struct Code {
    std::string_view iso;
    SystemLanguage language;
};
// Several codes may share a language, such as "nb", "nn" and "no" for Norwegian. Codes are lower
// case because FromLocale lowers its input before comparing.
constexpr Code kCodes[] = {
    {"af", SystemLanguage::Afrikaans}, {"ar", SystemLanguage::Arabic},     {"eu", SystemLanguage::Basque},
    {"be", SystemLanguage::Belarusian}, {"bg", SystemLanguage::Bulgarian}, {"ca", SystemLanguage::Catalan},
    {"cs", SystemLanguage::Czech},     {"da", SystemLanguage::Danish},     {"nl", SystemLanguage::Dutch},
    {"en", SystemLanguage::English},   {"et", SystemLanguage::Estonian},   {"fo", SystemLanguage::Faroese},
    {"fi", SystemLanguage::Finnish},   {"fr", SystemLanguage::French},     {"de", SystemLanguage::German},
    {"el", SystemLanguage::Greek},     {"he", SystemLanguage::Hebrew},     {"iw", SystemLanguage::Hebrew},
    {"hu", SystemLanguage::Hungarian}, {"is", SystemLanguage::Icelandic},  {"id", SystemLanguage::Indonesian},
    {"in", SystemLanguage::Indonesian}, {"it", SystemLanguage::Italian},   {"ja", SystemLanguage::Japanese},
    {"ko", SystemLanguage::Korean},    {"lv", SystemLanguage::Latvian},    {"lt", SystemLanguage::Lithuanian},
    {"nb", SystemLanguage::Norwegian}, {"nn", SystemLanguage::Norwegian},  {"no", SystemLanguage::Norwegian},
    {"pl", SystemLanguage::Polish},    {"pt", SystemLanguage::Portuguese}, {"ro", SystemLanguage::Romanian},
    {"ru", SystemLanguage::Russian},   {"sh", SystemLanguage::SerboCroatian}, {"sr", SystemLanguage::SerboCroatian},
    {"hr", SystemLanguage::SerboCroatian}, {"bs", SystemLanguage::SerboCroatian}, {"sk", SystemLanguage::Slovak},
    {"sl", SystemLanguage::Slovenian}, {"es", SystemLanguage::Spanish},    {"sv", SystemLanguage::Swedish},
    {"th", SystemLanguage::Thai},      {"tr", SystemLanguage::Turkish},    {"uk", SystemLanguage::Ukrainian},
    {"vi", SystemLanguage::Vietnamese},
};

struct State {
    // Empty means no override, so Current reads the environment.
    std::optional<SystemLanguage> current;
    bool hooked = false;
};
State& S() {
    static State s;
    return s;
}

}  // namespace

std::string_view SystemLanguages::Name(SystemLanguage language) {
    const int n = static_cast<int>(language);
    return n >= 0 && n < static_cast<int>(kNames.size()) ? kNames[n] : kNames.back();
}

std::optional<SystemLanguage> SystemLanguages::Parse(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<SystemLanguage>(i);
    return std::nullopt;
}

std::optional<SystemLanguage> SystemLanguages::FromNumber(int number) {
    // With 43 names, 42 is still accepted and gives Unknown, while 43 and negative numbers give
    // nullopt.
    if (number < 0 || number >= static_cast<int>(kNames.size())) return std::nullopt;
    return static_cast<SystemLanguage>(number);
}

SystemLanguages::LocaleParts SystemLanguages::SplitLocale(std::string_view locale) {
    // The codeset goes first because it may hold a "-" itself: in "de.UTF-8" the search for a
    // separator would otherwise stop inside "UTF-8" and give "de.UTF" as the language.
    std::string_view base = locale.substr(0, locale.find_first_of(".@"));
    const size_t sep = base.find_first_of("_-");
    if (sep == std::string_view::npos) return {base, {}};
    return {base.substr(0, sep), base.substr(sep + 1)};
}

SystemLanguage SystemLanguages::FromLocale(std::string_view locale) {
    const LocaleParts parts = SplitLocale(locale);
    // Compared before lowering, so only upper-case "C" and "POSIX" count. "C.UTF-8" matches too,
    // since its codeset is already cut off.
    if (parts.territory.empty() && (parts.language == "C" || parts.language == "POSIX")) return SystemLanguage::English;
    const std::string language = AsciiLower(parts.language);
    const std::string region = AsciiLower(parts.territory);
    // Region or script picks the written form: "zh_HK" gives ChineseTraditional, while "zh" alone
    // or with another region stays plain Chinese.
    if (language == "zh") {
        if (region == "cn" || region == "sg" || region == "hans") return SystemLanguage::ChineseSimplified;
        if (region == "tw" || region == "hk" || region == "mo" || region == "hant") return SystemLanguage::ChineseTraditional;
        return SystemLanguage::Chinese;
    }
    for (const Code& c : kCodes)
        if (c.iso == language) return c.language;
    return SystemLanguage::Unknown;
}

SystemLanguage SystemLanguages::Current() {
    // Only the override is stored; without one the environment is read again on every call.
    if (S().current) return *S().current;
    for (const char* var : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(var);
        if (!value) continue;
        // LANGUAGE may list several ("eo:de_DE:en"); the others hold one name.
        std::string_view rest(value);
        // For "eo:de_DE:en", "eo" is not in the table, so the loop moves on and returns German at
        // "de_DE". An empty variable skips the loop and the next variable is tried.
        while (!rest.empty()) {
            const size_t colon = rest.find(':');
            const SystemLanguage language = FromLocale(rest.substr(0, colon));
            if (language != SystemLanguage::Unknown) return language;
            rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
        }
    }
    return SystemLanguage::Unknown;
}

void SystemLanguages::SetCurrent(std::optional<SystemLanguage> language) {
    State& s = S();
    // The reset callback is registered on the first call only. It clears the override but leaves
    // hooked set, so a later SetCurrent does not register it twice.
    if (!s.hooked) {
        s.hooked = true;
        Engine::AddToResetSlot(ResetSlot::Language, [] { S().current.reset(); });
    }
    // Passing nullopt drops the override and lets the locale decide again.
    s.current = language;
}

}  // namespace engine
