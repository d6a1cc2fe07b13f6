/*
 * Checks how a locale string is split into language and territory, and how the current language is
 * chosen from environment variables. The fixture clears the four locale variables before a test
 * and puts their old values back afterwards, so the language of the machine running the tests
 * can't decide a result.
 */
#include "engine/text/SystemLanguage.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "support/TestSupport.h"

namespace {

using engine::SystemLanguage;

// Shares its name with the engine's class, so the tests below write engine::SystemLanguages in
// full.
class SystemLanguages : public testsupport::EngineTest {
protected:
    void SetUp() override {
        testsupport::EngineTest::SetUp();
        for (const char* v : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) SetEnv(v, nullptr);
    }
    // Sets an environment variable for the test, restoring its old value afterwards.
    void SetEnv(const char* name, const char* value) {
        const char* old = std::getenv(name);
        // Copied before the change, because setenv may invalidate the pointer getenv returned.
        // nullopt records "was unset", which differs from an empty value.
        mSaved.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
        if (value) ::setenv(name, value, 1);
        else ::unsetenv(name);
    }
    void TearDown() override {
        // Newest first: a variable is saved again at each SetEnv, so its oldest record, the value
        // from before the test, must be written last.
        for (auto it = mSaved.rbegin(); it != mSaved.rend(); ++it) {
            if (it->second) ::setenv(it->first.c_str(), it->second->c_str(), 1);
            else ::unsetenv(it->first.c_str());
        }
        testsupport::EngineTest::TearDown();
    }
    std::vector<std::pair<std::string, std::optional<std::string>>> mSaved;
};

}  // namespace

TEST_F(SystemLanguages, SplitLocaleSeparatesLanguageAndTerritory) {
    struct Case {
        const char* locale;
        const char* language;
        const char* territory;
    } cases[] = {
        {"pt_BR.UTF-8", "pt", "BR"}, {"de_DE.UTF-8@euro", "de", "DE"}, {"sr@latin", "sr", ""},
        {"zh-Hant", "zh", "Hant"},   {"fr", "fr", ""},                  {"", "", ""},
    };
    for (const Case& c : cases) {
        auto parts = engine::SystemLanguages::SplitLocale(c.locale);
        EXPECT_EQ(parts.language, c.language) << c.locale;
        EXPECT_EQ(parts.territory, c.territory) << c.locale;
    }
}

TEST_F(SystemLanguages, CurrentSkipsLocalesOutsideTheList) {
    struct Case {
        const char* language;  // LANGUAGE
        const char* lcAll;
        const char* lang;
        SystemLanguage expected;
    } cases[] = {
        {"eo:de_DE:en", nullptr, nullptr, SystemLanguage::German},  // a later LANGUAGE entry
        {"eo", nullptr, "fr_FR.UTF-8", SystemLanguage::French},    // the next variable
        {"", "xx_YY", "zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
        {"::", nullptr, "ja_JP", SystemLanguage::Japanese},
        {"eo:tlh", "xx", "yy", SystemLanguage::Unknown},
        {nullptr, nullptr, nullptr, SystemLanguage::Unknown},
        {"es:de", nullptr, "fr_FR", SystemLanguage::Spanish},
    };
    // Sets all three variables per case, with null unsetting one, so nothing carries over from the
    // case before. LC_MESSAGES stays unset from SetUp.
    for (const Case& c : cases) {
        SetEnv("LANGUAGE", c.language);
        SetEnv("LC_ALL", c.lcAll);
        SetEnv("LANG", c.lang);
        EXPECT_EQ(engine::SystemLanguages::Current(), c.expected)
            << (c.language ? c.language : "-") << " / " << (c.lcAll ? c.lcAll : "-") << " / " << (c.lang ? c.lang : "-");
    }
    // The last case left LANGUAGE at "es:de", which gave Spanish, so Korean here shows that a
    // language set by hand goes before the environment.
    engine::SystemLanguages::SetCurrent(SystemLanguage::Korean);
    EXPECT_EQ(engine::SystemLanguages::Current(), SystemLanguage::Korean);
}
