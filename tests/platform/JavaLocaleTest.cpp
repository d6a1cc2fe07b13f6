/*
 * Checks how platform::JavaLocale finds a language and country: by splitting a POSIX name, from
 * the environment, or from a value put in by a test. Environment changes go through the fixture's
 * SetEnv and are undone in TearDown, while SetDefault and SetFailing last until
 * engine::Engine::Reset.
 */
#include "platform/JavaLocale.h"

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Loop.h"
#include "support/TestSupport.h"

namespace {

class JavaLocale : public testsupport::EngineTest {
protected:
    // Sets an environment variable for the test, restoring its old value afterwards.
    void SetEnv(const char* name, const char* value) { mEnv.push_back(std::make_unique<testsupport::ScopedEnv>(name, value)); }
    void TearDown() override {
        while (!mEnv.empty()) mEnv.pop_back();  // the latest change is undone first
        testsupport::EngineTest::TearDown();
    }
    // Emptied from the back because a variable can be set twice, as LC_ALL is below: the value
    // saved first must be restored last.
    std::vector<std::unique_ptr<testsupport::ScopedEnv>> mEnv;
};

}  // namespace

TEST_F(JavaLocale, ReadsLanguageAndCountryFromPosixNames) {
    struct Case {
        const char* name;
        const char* language;
        const char* country;
    };
    // Encoding and modifier are cut off, so "de_DE.UTF-8@euro" gives de and DE, and a lower-case
    // country is raised. "C", "POSIX" and an empty name give English without a country.
    const Case cases[] = {
        {"pt_BR.UTF-8", "pt", "BR"}, {"de_DE.UTF-8@euro", "de", "DE"}, {"hi_IN", "hi", "IN"},
        {"fr", "fr", ""},            {"C", "en", ""},                  {"POSIX", "en", ""},
        {"C.UTF-8", "en", ""},       {"", "en", ""},                   {"zh_tw", "zh", "TW"},
    };
    for (const Case& c : cases) {
        platform::JavaLocale locale = platform::JavaLocale::FromPosixName(c.name);
        EXPECT_EQ(locale.getLanguage(), c.language) << c.name;
        EXPECT_EQ(locale.getCountry(), c.country) << c.name;
    }
}

TEST_F(JavaLocale, DefaultFollowsTheFirstSetLocaleVariable) {
    SetEnv("LC_ALL", nullptr);
    // A variable that is set but empty does not count, so the search goes on to LANG.
    SetEnv("LC_MESSAGES", "");
    SetEnv("LANG", "es_MX.UTF-8");
    auto locale = platform::JavaLocale::getDefault();
    ASSERT_TRUE(locale);
    EXPECT_EQ(locale->getLanguage(), "es");
    EXPECT_EQ(locale->getCountry(), "MX");

    // LANG still says es_MX here; LC_ALL goes before it.
    SetEnv("LC_ALL", "ru_RU.UTF-8");
    EXPECT_EQ(platform::JavaLocale::getDefault()->getLanguage(), "ru");
}

TEST_F(JavaLocale, TestsReplaceTheAnswerOrMakeTheCallFailUntilReset) {
    platform::JavaLocale::SetDefault(platform::JavaLocale("hin", "IN"));
    EXPECT_EQ(platform::JavaLocale::getDefault()->getLanguage(), "hin");
    platform::JavaLocale::SetFailing(true);
    // The failure wins over the replaced locale.
    EXPECT_FALSE(platform::JavaLocale::getDefault().has_value());

    // Drops both the failure and "hin", so the environment answers again.
    engine::Engine::Reset();
    SetEnv("LC_ALL", "it_IT.UTF-8");
    auto locale = platform::JavaLocale::getDefault();
    ASSERT_TRUE(locale);
    EXPECT_EQ(locale->getLanguage(), "it");
}
