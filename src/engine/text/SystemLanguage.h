#pragma once
// The platform's system-language list, with the numbers under which a language is stored or passed, and
// the language of the machine's locale.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class SystemLanguage {
    Afrikaans = 0, Arabic = 1, Basque = 2, Belarusian = 3, Bulgarian = 4, Catalan = 5, Chinese = 6, Czech = 7,
    Danish = 8, Dutch = 9, English = 10, Estonian = 11, Faroese = 12, Finnish = 13, French = 14, German = 15,
    Greek = 16, Hebrew = 17, Hungarian = 18, Icelandic = 19, Indonesian = 20, Italian = 21, Japanese = 22,
    Korean = 23, Latvian = 24, Lithuanian = 25, Norwegian = 26, Polish = 27, Portuguese = 28, Romanian = 29,
    Russian = 30, SerboCroatian = 31, Slovak = 32, Slovenian = 33, Spanish = 34, Swedish = 35, Thai = 36,
    Turkish = 37, Ukrainian = 38, Vietnamese = 39, ChineseSimplified = 40, ChineseTraditional = 41, Unknown = 42,
};

class SystemLanguages {
public:
    // "English", "ChineseSimplified", ...; "Unknown" for a number outside the list.
    static std::string_view Name(SystemLanguage language);
    // The language with exactly this name, or nullopt.
    static std::optional<SystemLanguage> Parse(std::string_view name);
    // The language with this number, or nullopt.
    static std::optional<SystemLanguage> FromNumber(int number);

    // The machine's language, from the locale variables (LANGUAGE, LC_ALL, LC_MESSAGES, LANG):
    // "de_DE.UTF-8" gives German, "zh_CN" ChineseSimplified, "zh_TW" ChineseTraditional, "C" English;
    // every entry of LANGUAGE's colon-separated list is tried in turn, and a variable naming a language
    // outside the list gives way to the next one. Unknown when no variable names a language of the list.
    // A value set with SetCurrent wins.
    static SystemLanguage Current();
    static void SetCurrent(std::optional<SystemLanguage> language);
    // The language a locale name such as "pt_BR.UTF-8" stands for.
    static SystemLanguage FromLocale(std::string_view locale);

    // The parts of a POSIX locale name "language[_territory][.codeset][@modifier]" ("-" also ends the
    // language): "pt_BR.UTF-8" gives {"pt", "BR"}, "fr" {"fr", ""}. Both point into `locale`; case is kept.
    struct LocaleParts {
        std::string_view language;
        std::string_view territory;
    };
    static LocaleParts SplitLocale(std::string_view locale);
};

}  // namespace engine
