#include "platform/JavaLocale.h"

#include <cstdlib>

#include "engine/AsciiText.h"
#include "engine/Loop.h"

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
    // language[_territory][.codeset][@modifier]
    const size_t cut = name.find_first_of(".@");
    if (cut != std::string_view::npos) name = name.substr(0, cut);
    if (name.empty() || name == "C" || name == "POSIX") return JavaLocale("en", "");
    const size_t bar = name.find_first_of("_-");
    if (bar == std::string_view::npos) return JavaLocale(engine::AsciiLower(name), "");
    return JavaLocale(engine::AsciiLower(name.substr(0, bar)), engine::AsciiUpper(name.substr(bar + 1)));
}

std::optional<JavaLocale> JavaLocale::getDefault() {
    if (S().failing) return std::nullopt;
    if (S().override) return S().override;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value) return FromPosixName(value);
    }
    return JavaLocale("en", "");
}

void JavaLocale::SetDefault(std::optional<JavaLocale> locale) { S().override = std::move(locale); }
void JavaLocale::SetFailing(bool failing) { S().failing = failing; }

}  // namespace platform
