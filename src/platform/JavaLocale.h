#pragma once
// Desktop stand-in of the platform's locale class "java.util.Locale": getDefault(), then getLanguage() and
// getCountry(). On a phone these go through the engine's native bridge and may fail; a failed call answers
// nullopt here.
//
// The desktop default comes from the first non-empty of LC_ALL, LC_MESSAGES and LANG: "pt_BR.UTF-8" gives
// language "pt" and country "BR"; "C", "POSIX" or no variable gives "en" with no country. Tests replace the
// answer with SetDefault, or make the call fail with SetFailing; Engine::Reset puts the desktop answer back.
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class JavaLocale {
public:
    JavaLocale(std::string language, std::string country);

    // The default locale of the process; nullopt when the call fails.
    static std::optional<JavaLocale> getDefault();
    // Lower-case language code ("en", "hi"), as the locale holds it.
    const std::string& getLanguage() const { return mLanguage; }
    // Upper-case country code ("US"), or "" when the locale names none.
    const std::string& getCountry() const { return mCountry; }

    // The locale a POSIX locale name stands for ("de_DE.UTF-8@euro" -> de, DE).
    static JavaLocale FromPosixName(std::string_view name);

    static void SetDefault(std::optional<JavaLocale> locale);
    static void SetFailing(bool failing);

private:
    std::string mLanguage;
    std::string mCountry;
};

}  // namespace platform
