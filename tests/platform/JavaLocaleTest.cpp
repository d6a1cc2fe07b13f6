#include "platform/JavaLocale.h"

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/Loop.h"
#include "support/TestSupport.h"

namespace {

class JavaLocale : public testsupport::EngineTest {
protected:
    // Sets an environment variable for the test, restoring its old value afterwards.
    void SetEnv(const char* name, const char* value) {
        const char* old = std::getenv(name);
        mSaved.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
        if (value) ::setenv(name, value, 1);
        else ::unsetenv(name);
    }
    void TearDown() override {
        for (auto it = mSaved.rbegin(); it != mSaved.rend(); ++it) {
            if (it->second) ::setenv(it->first.c_str(), it->second->c_str(), 1);
            else ::unsetenv(it->first.c_str());
        }
        testsupport::EngineTest::TearDown();
    }
    std::vector<std::pair<std::string, std::optional<std::string>>> mSaved;
};

}  // namespace

TEST_F(JavaLocale, ReadsLanguageAndCountryFromPosixNames) {
    struct Case {
        const char* name;
        const char* language;
        const char* country;
    };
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
    SetEnv("LC_MESSAGES", "");
    SetEnv("LANG", "es_MX.UTF-8");
    auto locale = platform::JavaLocale::getDefault();
    ASSERT_TRUE(locale);
    EXPECT_EQ(locale->getLanguage(), "es");
    EXPECT_EQ(locale->getCountry(), "MX");

    SetEnv("LC_ALL", "ru_RU.UTF-8");
    EXPECT_EQ(platform::JavaLocale::getDefault()->getLanguage(), "ru");
}

TEST_F(JavaLocale, TestsReplaceTheAnswerOrMakeTheCallFailUntilReset) {
    platform::JavaLocale::SetDefault(platform::JavaLocale("hin", "IN"));
    EXPECT_EQ(platform::JavaLocale::getDefault()->getLanguage(), "hin");
    platform::JavaLocale::SetFailing(true);
    EXPECT_FALSE(platform::JavaLocale::getDefault().has_value());

    engine::Engine::Reset();
    SetEnv("LC_ALL", "it_IT.UTF-8");
    auto locale = platform::JavaLocale::getDefault();
    ASSERT_TRUE(locale);
    EXPECT_EQ(locale->getLanguage(), "it");
}
