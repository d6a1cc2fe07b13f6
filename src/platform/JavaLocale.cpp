/*
 * Works out the default locale anew at each call, so a changed environment variable shows at the
 * next one. The failure switch wins over a set locale, which wins over the environment; both sit
 * in one state that a reset hook clears.
 */
#include "platform/JavaLocale.h"

#include <cstdlib>

#include "engine/core/AsciiText.h"
#include "engine/core/Loop.h"
#include "engine/text/SystemLanguage.h"

namespace platform {
namespace {

struct State {
    std::optional<JavaLocale> override;
    bool failing = false;
    bool hooked = false;
};
State& S() {
    static State s;
    if (!s.hooked) {
        s.hooked = true;
        engine::Engine::AddResetHook([] {
            S().override.reset();
            S().failing = false;
        });
    }
    return s;
}

}  // namespace

JavaLocale::JavaLocale(std::string language, std::string country)
    : mLanguage(std::move(language)), mCountry(std::move(country)) {}

JavaLocale JavaLocale::FromPosixName(std::string_view name) {
    const auto parts = engine::SystemLanguages::SplitLocale(name);
    // Only a name without a territory can take this branch: "C" gives "en", while a bare "pt"
    // stays "pt" with an empty country.
    if (parts.territory.empty() && (parts.language.empty() || parts.language == "C" || parts.language == "POSIX"))
        return JavaLocale("en", "");
    return JavaLocale(engine::AsciiLower(parts.language), engine::AsciiUpper(parts.territory));
}

std::optional<JavaLocale> JavaLocale::getDefault() {
    if (S().failing) return std::nullopt;
    if (S().override) return S().override;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // A variable that is set but empty is passed over, so an empty LC_ALL still lets LANG
        // decide.
        if (value && *value) return FromPosixName(value);
    }
    return JavaLocale("en", "");
}

// Passing nullopt drops the override.
void JavaLocale::SetDefault(std::optional<JavaLocale> locale) { S().override = std::move(locale); }
void JavaLocale::SetFailing(bool failing) { S().failing = failing; }

}  // namespace platform
