/*
 * Checks which font FontManager::GetFont picks for a language and style, driven by the groups in
 * the JSON asset Font/FontManager.json. The fixture tests write their own asset into a per-test
 * folder and rely on GetFont without calling Initialize; the last test points the application at
 * the game's assets and initializes by hand. The family names are compared with fonts really
 * installed, so the results depend on the machine.
 */
#include "data/FontManager.h"

#include "DataTestSupport.h"
#include "engine/core/Loop.h"
#include "engine/assets/Resources.h"

namespace {

class FontManagerTest : public datatest::ShippedTest {};

// A group names its language by text or by number, and 36 is Thai again, which makes the second
// group a duplicate. The position in "Fonts" is the style; an entry is a file name, an object with
// an optional face index, or null for an unset style.
const char* kAsset = R"({
  "defaultFont": "DejaVuSans.ttf",
  "FontGroups": [
    { "Language": "Thai", "Fonts": ["NotoSansThai-Regular.ttf", "NotoSansThai-Bold.ttf", null,
                                    {"file": "NotoSansThai-Bold.ttf"}] },
    { "Language": 36, "Fonts": ["DejaVuSans-Bold.ttf"] },
    { "Language": "ChineseSimplified", "Fonts": [{"file": "NotoSansCJK-Regular.ttc", "face": 2}] },
    { "Language": "Arabic", "Fonts": ["NotoSansArabic-Regular.ttf", "no-such-font.ttf"] }
  ]
})";

}  // namespace

TEST_F(FontManagerTest, FontsByLanguageAndStyle) {
    Ship("Font/FontManager.json", kAsset);
    auto regular = FontManager::GetFont(engine::SystemLanguage::Thai, 0);
    ASSERT_TRUE(regular);
    EXPECT_EQ(regular->familyName(), "Noto Sans Thai");
    EXPECT_TRUE(regular->HasCharacter(U'ก'));
    // The first group of a language wins over a later one.
    EXPECT_EQ(FontManager::GetFont(36, 1)->name(), "Noto Sans Thai Bold");
    // Styles outside 0..3 use style 3.
    EXPECT_EQ(FontManager::GetFont(engine::SystemLanguage::Thai, 7), FontManager::GetFont(36, 3));
    EXPECT_EQ(FontManager::GetFont(engine::SystemLanguage::Thai, -1), FontManager::GetFont(36, 3));
    // An unset style, a language without a group, and a font missing on this machine: the default font.
    auto fallback = FontManager::GetFont(engine::SystemLanguage::English, 0);
    ASSERT_TRUE(fallback);
    EXPECT_EQ(fallback->familyName(), "DejaVu Sans");
    // Thai style 2 is the null entry, and Arabic style 1 names the font file that does not exist.
    EXPECT_EQ(FontManager::GetFont(engine::SystemLanguage::Thai, 2), fallback);
    EXPECT_EQ(FontManager::GetFont(engine::SystemLanguage::Arabic, 1), fallback);
    EXPECT_TRUE(mLog.Contains(engine::LogLevel::Warning, "no-such-font.ttf"));
    // A face of a font collection.
    auto cjk = FontManager::GetFont(engine::SystemLanguage::ChineseSimplified, 0);
    EXPECT_EQ(cjk->familyName(), "Noto Sans CJK SC");
    // The duplicate Thai group stays in the loaded data: four groups for three languages.
    EXPECT_EQ(FontManager::Loaded()->FontGroups.size(), 4u);
}

TEST_F(FontManagerTest, MissingOrMalformedAssetGivesTheDefaultFont) {
    struct Case {
        const char* text;  // nullptr: no asset at all
        const char* reason;
    };
    // The case without an asset has to come first. Ship overwrites the same file and the loop
    // never deletes it, so further down the previous case's text would still be found.
    const Case cases[] = {
        {nullptr, "missing"},
        {"{ not json", "not a JSON object"},
        {R"({"FontGroups": [{"Fonts": []}]})", "FontGroups[0] has no \"Language\""},
        {R"({"FontGroups": [{"Language": "Klingon"}]})", "no language name or number"},
        {R"({"FontGroups": [{"Language": 1, "Fonts": [1, 2]}]})", "file name or"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        // The reset makes the asset load and be judged again, and the cleared log ensures the
        // reason found below comes from this case.
        engine::Engine::Reset();
        mLog.Clear();
        if (c.text) Ship("Font/FontManager.json", c.text);
        auto font = FontManager::GetFont(engine::SystemLanguage::Arabic, 0);
        ASSERT_TRUE(font);
        EXPECT_EQ(font, engine::Font::Default());
        // A broken asset is logged as an error, whereas a missing font file in the test above is
        // only a warning.
        EXPECT_TRUE(mLog.Contains(engine::LogLevel::Error, c.reason));
    }
}

TEST(FontManagerAsset, TheShippedAssetFindsEveryFont) {
    // The game's own asset, against the fonts the Debian packages install.
    engine::Engine::Reset();
    engine::Application::SetDataPath(RINGBEAT_TEST_ASSETS);
    engine::Resources::Refresh();
    // The capture has to exist before Initialize runs, or its messages would be missed.
    testsupport::LogCapture log;
    FontManager::Initialize();
    ASSERT_NE(FontManager::Loaded(), nullptr);
    EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "not found"));
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "FontManager"));
    struct Case {
        engine::SystemLanguage language;
        const char* family;
        const char* sample;
    };
    // Japanese and Traditional Chinese share the sample 開始 on purpose or not, the family name is
    // what tells their fonts apart.
    const Case cases[] = {
        {engine::SystemLanguage::English, "DejaVu Sans", "Tap"},
        {engine::SystemLanguage::Russian, "DejaVu Sans", "Старт"},
        {engine::SystemLanguage::Arabic, "Noto Sans Arabic", "ابدأ"},
        {engine::SystemLanguage::Thai, "Noto Sans Thai", "เริ่ม"},
        {engine::SystemLanguage::Japanese, "Noto Sans CJK JP", "開始"},
        {engine::SystemLanguage::Korean, "Noto Sans CJK KR", "시작"},
        {engine::SystemLanguage::ChineseSimplified, "Noto Sans CJK SC", "开始"},
        {engine::SystemLanguage::ChineseTraditional, "Noto Sans CJK TC", "開始"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.family);
        for (int style = 0; style < 4; ++style) {
            auto font = FontManager::GetFont(c.language, style);
            ASSERT_TRUE(font);
            EXPECT_EQ(font->familyName(), c.family);
            EXPECT_TRUE(font->HasCharacters(c.sample));
        }
    }
    // The data path and the engine state are global and this test has no fixture, so it puts both
    // back itself.
    engine::Application::SetDataPath("");
    engine::Engine::Reset();
}
