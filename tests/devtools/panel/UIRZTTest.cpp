/*
 * Steps the language switcher through a small three-language table and checks the stored language,
 * the label and the loaded texts. The switcher is one of the shared parts, so the table and the
 * starting language must be ready before those are made.
 */
#include "devtools/panel/UIRZT.h"

#include <gtest/gtest.h>

#include <string>

#include "DevPanelFixture.h"
#include "data/LanguagesManager.h"
#include "engine/ui/Text.h"

namespace {

class UIRZTTest : public devpaneltest::DevPanelTest {
protected:
    void SetUp() override {
        DevPanelTest::SetUp();
        Write("Tables/Languages.txt",
              "key\tenglish\tfrench\tthai\nKey\tEnglish\tFrench\tThai\nhello\tHello\tBonjour\tSawasdee\n");
        engine::Resources::Refresh();
        // Tells the language manager where to read the stored choice, which must be settled before
        // InitLanguage picks the texts to load.
        LanguagesManager::SetStoredLanguageSource([] { return DataManager::Language(); });
        DataManager::SetLanguage("English");
        LanguagesManager::Instance()->InitLanguage();
        CreateSharedParts();
        // The shared root holds the switcher under a more general type; the cast gives null for
        // any other kind, and the next line stops the set-up there.
        rzt = dynamic_cast<UIRZT*>(Root().RZT());
        ASSERT_NE(rzt, nullptr);
    }
    void TearDown() override {
        LanguagesManager::SetStoredLanguageSource([] { return DataManager::Language(); });
        DevPanelTest::TearDown();
    }
    void Tap(engine::GameObject* button) { Click(button); }
    UIRZT* rzt = nullptr;
};

TEST_F(UIRZTTest, TheButtonsStepThroughTheSupportedLanguagesWrappingRound) {
    ASSERT_EQ(LanguagesManager::Instance()->SupportedList().size(), 3u);
    struct Case {
        const char* from;
        bool down;
        int taps;
        const char* to;
    };
    const Case cases[] = {
        {"French", true, 2, "English"},  // the second of three: down twice gives the first
        {"English", false, 1, "Thai"},   // up from the first gives the last
        {"Klingon", true, 1, "English"}, // not supported: down gives the first
        {"Klingon", false, 1, "Thai"},   // and up the last
    };
    for (const Case& c : cases) {
        // Each case sets its own start, so none depends on where the last one ended.
        DataManager::SetLanguage(c.from);
        for (int i = 0; i < c.taps; ++i) Tap(c.down ? rzt->buttonDown.get() : rzt->buttonUp.get());
        EXPECT_EQ(DataManager::Language(), c.to) << c.from;
        EXPECT_EQ(rzt->text->text(), c.to) << c.from;
    }
}

TEST_F(UIRZTTest, AStepReloadsTheTextsAndTellsTheInterface) {
    DataManager::SetLanguage("English");
    // Loads the English texts again, so the French ones found later can only come from the tap.
    LanguagesManager::Instance()->InitLanguage();
    int changes = 0;
    const int token = LanguagesManager::Instance()->AddLanguageChange([&changes] { ++changes; });
    Tap(rzt->buttonDown.get());
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(LanguagesManager::Instance()->LoadedLanguage(), "French");
    EXPECT_EQ(LanguagesManager::Instance()->Name("hello"), "Bonjour");
    // The callback refers to a local counter, so it has to be removed before the test returns.
    LanguagesManager::Instance()->RemoveLanguageChange(token);
}

}  // namespace
