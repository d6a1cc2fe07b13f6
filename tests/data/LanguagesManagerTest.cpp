/*
 * Checks how LanguagesManager picks a language, loads its texts from a table and answers key
 * lookups. An explicit language given to Initialize comes first, then the stored one, then the
 * system language, and English serves where the table lacks the choice. The tests of the manager
 * start with the fixture table shipped and share its singleton, so each loads through InitLanguage
 * or Initialize before it reads texts. The final test covers language names, numbers and locale
 * strings without a table.
 */
#include "data/LanguagesManager.h"

#include <any>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "DataTestSupport.h"
#include "data/UILocalization.h"
#include "engine/text/ArabicShaper.h"
#include "engine/core/Messages.h"

namespace {

using datatest::Fixture;

class LanguagesManagerTest : public datatest::LanguageTest {
protected:
    // The base class ships the table and installs the source that reads mStored. Pinning the
    // system language to English keeps tests that store nothing independent of the machine's
    // locale.
    void SetUp() override {
        datatest::LanguageTest::SetUp();
        engine::SystemLanguages::SetCurrent(engine::SystemLanguage::English);
    }
    LanguagesManager* Manager() { return LanguagesManager::Instance(); }
};

}  // namespace

TEST_F(LanguagesManagerTest, BeforeAnyLoadKeysShowUnchanged) {
    EXPECT_EQ(Manager()->Name("extra_key_needed"), "extra_key_needed");
    // Null marks the state before any load, in which a key comes back with its underscores. After
    // a load, even a failed one, the list exists and missing keys show blanks instead.
    EXPECT_EQ(Manager()->GetAllItem(), nullptr);
    EXPECT_TRUE(mLog.Contains("Language Manager Construct"));
}

TEST_F(LanguagesManagerTest, LoadsTheStoredLanguageAndItsLists) {
    mStored = "French";
    Manager()->InitLanguage();
    EXPECT_EQ(Manager()->LoadedLanguage(), "French");
    EXPECT_EQ(UILocalization::Name("tap_to_start"), "Touchez pour commencer");
    // The two lists run in parallel: SupportedList holds the names used for choosing,
    // supportedListShow the names to display, so index 1 is "French" in one and "Français" in the
    // other.
    EXPECT_EQ(Manager()->SupportedList(), (std::vector<std::string>{"English", "French", "Arabic"}));
    EXPECT_EQ(Manager()->supportedListShow, (std::vector<std::string>{"English", "Français", "العربية"}));
    // Doubled quotes in the grid become single ones.
    EXPECT_EQ(Manager()->Name("quoted"), "Dis \"salut\"");
}

TEST_F(LanguagesManagerTest, MissingKeysShowWithBlanksForUnderscores) {
    Manager()->InitLanguage();
    EXPECT_EQ(Manager()->Name("extra_key_needed"), "extra key needed");
    EXPECT_EQ(Manager()->GetItem("tap_to_start"), "Tap to start");
}

TEST_F(LanguagesManagerTest, UnsupportedLanguagesFallBackToEnglish) {
    // German is a language the engine knows, while Hindi is not (hi_IN gives Unknown in the locale
    // test); both end in English.
    for (const char* stored : {"German", "Hindi"}) {
        SCOPED_TRACE(stored);
        mStored = stored;
        Manager()->InitLanguage();
        EXPECT_EQ(Manager()->LoadedLanguage(), "English");
        EXPECT_EQ(Manager()->Name("tap_to_start"), "Tap to start");
        // The lists still show only the table's languages.
        EXPECT_EQ(Manager()->SupportedList().size(), 3u);
    }
    // An explicit language wins over the stored one.
    Manager()->Initialize("Languages", "French");
    // Hindi is still stored here, so only the argument can account for the French text.
    EXPECT_EQ(Manager()->Name("tap_to_start"), "Touchez pour commencer");
}

TEST_F(LanguagesManagerTest, NoStoredLanguageUsesTheSystemLanguage) {
    // mStored is left unset, which lets the system language decide.
    engine::SystemLanguages::SetCurrent(engine::SystemLanguage::French);
    Manager()->InitLanguage();
    EXPECT_EQ(Manager()->LoadedLanguage(), "French");
    // Generic Chinese means simplified Chinese, which this table lacks: English.
    engine::SystemLanguages::SetCurrent(engine::SystemLanguage::Chinese);
    Manager()->InitLanguage();
    EXPECT_EQ(Manager()->LoadedLanguage(), "English");
}

TEST_F(LanguagesManagerTest, BackslashNBecomesALineBreak) {
    Manager()->InitLanguage();
    EXPECT_EQ(Manager()->Name("level_continue"), "Level\ncomplete");
}

TEST_F(LanguagesManagerTest, RepeatedKeysKeepTheFirstText) {
    Manager()->InitLanguage();
    EXPECT_EQ(Manager()->Name("tap_to_start"), "Tap to start");
    EXPECT_TRUE(mLog.Contains(engine::LogLevel::Warning, "tap_to_start"));
}

TEST_F(LanguagesManagerTest, FormatsArguments) {
    Manager()->InitLanguage();
    EXPECT_EQ(UILocalization::Name("score_bonus", 5), "Score +5%");
    // One argument list may mix numbers and strings; each value fills the placeholder with its
    // index.
    EXPECT_EQ(Manager()->Name("two_values", {3, "ten"}), "3 of ten");
}

TEST_F(LanguagesManagerTest, ArabicTextsAreShapedAndTheirPlaceholdersFilled) {
    mStored = "Arabic";
    Manager()->InitLanguage();
    // The stored text is in display forms (no base Arabic letters remain).
    const std::string shown = Manager()->Name("tap_to_start");
    EXPECT_EQ(shown, engine::ArabicShaper::Shape("انقر للبدء"));
    // Guards the check above, which would also pass if the shaper returned its input unchanged.
    EXPECT_NE(shown, "انقر للبدء");
    // Placeholders written with Arabic-Indic digits take the arguments.
    EXPECT_EQ(Manager()->Name("score_bonus", {5}), engine::ArabicShaper::Shape("النقاط +") + "5%");
    // Only the Arabic piece is shaped in the expected text; the arguments appear as plain digits
    // around it.
    EXPECT_EQ(Manager()->Name("two_values", {1, 2}), "1" + engine::ArabicShaper::Shape(" من ") + "2");
}

TEST_F(LanguagesManagerTest, ChangeEventAndMessageFollowEachLoadWhenSomeoneListens) {
    int messages = 0;
    int lastData = -1;
    int token = engine::Messenger::AddListener("LanguagleChangeUI", [&](const std::any& data) {
        ++messages;
        lastData = std::any_cast<int>(data);
    });
    // The message listener is already in place for this load, so the zero below shows that a
    // listener alone does not cause the message.
    Manager()->InitLanguage();
    EXPECT_EQ(messages, 0);  // no handler of the event: neither is raised

    int changes = 0;
    int handler = Manager()->AddLanguageChange([&] {
        ++changes;
        EXPECT_EQ(Manager()->Name("tap_to_start"), "Touchez pour commencer");  // texts are in place first
    });
    // This single load raises both the event and the message. lastData started at -1, so the 0
    // checked below must have come with the message.
    Manager()->Initialize("Languages", "French");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(messages, 1);
    EXPECT_EQ(lastData, 0);

    Manager()->RemoveLanguageChange(handler);
    Manager()->InitLanguage();
    EXPECT_EQ(changes, 1);
    // The listener holds references to local variables, so it must be gone before they go out of
    // scope.
    engine::Messenger::RemoveListener("LanguagleChangeUI", token);
}

TEST_F(LanguagesManagerTest, MissingTableLoadsNothingAndAnnouncesNothing) {
    int changes = 0;
    Manager()->AddLanguageChange([&] { ++changes; });
    Manager()->Initialize("NoSuchTable", "");
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(mLog.Contains(engine::LogLevel::Error, "NoSuchTable"));
    // A failed load leaves an empty list rather than null, which is why the key below shows with
    // blanks.
    ASSERT_NE(Manager()->GetAllItem(), nullptr);
    EXPECT_TRUE(Manager()->GetAllItem()->empty());
    EXPECT_EQ(Manager()->Name("tap_to_start"), "tap to start");
}

TEST_F(LanguagesManagerTest, TableFolderAndNameMatchWhateverTheCase) {
    // "tables/" and "Tables/" are the same folder; the file may be named in another case too.
    std::filesystem::remove_all(std::filesystem::path(mAssets.path()) / "Resources" / "Tables");
    // SetUp has already shipped the table under its usual name. That folder is removed first, so
    // only the copy in other case can satisfy the load.
    Ship("TABLES/languages.txt", Fixture("Languages.txt"));
    Manager()->InitLanguage();
    EXPECT_EQ(Manager()->Name("tap_to_start"), "Tap to start");
}

TEST(SystemLanguages, NamesNumbersAndLocales) {
    EXPECT_EQ(engine::SystemLanguages::Name(engine::SystemLanguage::ChineseSimplified), "ChineseSimplified");
    EXPECT_EQ(engine::SystemLanguages::Parse("Thai"), engine::SystemLanguage::Thai);
    // Language names are matched with their exact case, unlike table files.
    EXPECT_EQ(engine::SystemLanguages::Parse("thai"), std::nullopt);
    EXPECT_EQ(engine::SystemLanguages::FromNumber(36), engine::SystemLanguage::Thai);
    EXPECT_EQ(engine::SystemLanguages::FromNumber(43), std::nullopt);
    struct Case {
        const char* locale;
        engine::SystemLanguage language;
    };
    // The encoding and any @ modifier are ignored. For Chinese the region decides: CN is
    // simplified, TW traditional, and no region gives the generic value. "C" counts as English,
    // but a language the engine lacks is Unknown rather than English.
    const Case cases[] = {
        {"de_DE.UTF-8", engine::SystemLanguage::German}, {"zh_CN.UTF-8", engine::SystemLanguage::ChineseSimplified},
        {"zh_TW", engine::SystemLanguage::ChineseTraditional}, {"zh", engine::SystemLanguage::Chinese},
        {"C", engine::SystemLanguage::English}, {"C.UTF-8", engine::SystemLanguage::English},
        {"pt_BR.UTF-8@x", engine::SystemLanguage::Portuguese}, {"hi_IN", engine::SystemLanguage::Unknown},
        {"ar", engine::SystemLanguage::Arabic},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        EXPECT_EQ(engine::SystemLanguages::FromLocale(c.locale), c.language);
    }
}
