#include "engine/text/Font.h"

#include "engine/text/ArabicShaper.h"
#include "engine/text/Utf8.h"
#include "support/TestSupport.h"

using engine::Font;

TEST(Font, LoadsRealFacesAndTheirNames) {
    auto sans = Font::Find("DejaVuSans.ttf");
    ASSERT_TRUE(sans) << "fonts-dejavu-core is required";
    EXPECT_EQ(sans->familyName(), "DejaVu Sans");
    EXPECT_EQ(sans, Font::Default());
    EXPECT_EQ(Font::Find("truetype/dejavu/DejaVuSans.ttf"), sans);  // relative to a system font folder
    EXPECT_EQ(Font::Load(sans->path()), sans);                      // one face object per file and face
    auto bold = Font::Find("DejaVuSans-Bold.ttf");
    ASSERT_TRUE(bold);
    EXPECT_EQ(bold->name(), "DejaVu Sans Bold");
    // A collection: faces by index.
    auto sc = Font::Find("NotoSansCJK-Regular.ttc", 2);
    auto tc = Font::Find("NotoSansCJK-Regular.ttc", 3);
    ASSERT_TRUE(sc && tc) << "fonts-noto-cjk is required";
    EXPECT_EQ(sc->familyName(), "Noto Sans CJK SC");
    EXPECT_EQ(tc->familyName(), "Noto Sans CJK TC");
}

TEST(Font, MissingOrBrokenFilesAreNull) {
    testsupport::LogCapture log;
    EXPECT_EQ(Font::Find("no-such-font.ttf"), nullptr);
    EXPECT_EQ(Font::Load("/nonexistent/x.ttf"), nullptr);
    testsupport::TempDir dir;
    const std::string junk = dir.path() + "/junk.ttf";
    FILE* f = std::fopen(junk.c_str(), "wb");
    std::fputs("not a font", f);
    std::fclose(f);
    EXPECT_EQ(Font::Load(junk), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "junk.ttf"));
    EXPECT_EQ(Font::Find("DejaVuSans.ttf", 5), nullptr);  // a face index the file does not have
}

TEST(Font, AdvancesKerningAndWidths) {
    auto sans = Font::Default();
    ASSERT_TRUE(sans);
    const float a = sans->GlyphAdvance(U'A', 100.0f);
    const float v = sans->GlyphAdvance(U'V', 100.0f);
    EXPECT_GT(a, 50.0f);
    EXPECT_LT(a, 90.0f);
    // "AV" is a kerned pair: the shaped width is the advances plus the (negative) kerning.
    const float kern = sans->Kerning(U'A', U'V', 100.0f);
    EXPECT_LT(kern, 0.0f);
    EXPECT_NEAR(sans->MeasureWidth("AV", 100.0f), a + v + kern, 0.5f);
    // Widths scale with the size, and the widest line counts.
    EXPECT_NEAR(sans->MeasureWidth("Hello", 40.0f), 2.0f * sans->MeasureWidth("Hello", 20.0f), 1e-3f);
    EXPECT_FLOAT_EQ(sans->MeasureWidth("Hi\nHello\nHey", 20.0f), sans->MeasureWidth("Hello", 20.0f));
    EXPECT_FLOAT_EQ(sans->MeasureWidth("", 20.0f), 0.0f);
    EXPECT_GT(sans->MeasureWidth("iiii", 20.0f), 0.0f);
    EXPECT_LT(sans->MeasureWidth("iiii", 20.0f), sans->MeasureWidth("WWWW", 20.0f));
    EXPECT_GT(sans->LineHeight(20.0f), 20.0f);
    EXPECT_NEAR(sans->Ascent(20.0f) + sans->Descent(20.0f), sans->LineHeight(20.0f), 2.0f);
}

TEST(Font, ShapingJoinsArabicAndStacksThaiMarks) {
    auto thai = Font::Find("NotoSansThai-Regular.ttf");
    ASSERT_TRUE(thai) << "fonts-noto-core is required";
    // A vowel mark above takes no width of its own.
    EXPECT_FLOAT_EQ(thai->MeasureWidth("กี", 50.0f), thai->MeasureWidth("ก", 50.0f));
    auto arabic = Font::Find("NotoSansArabic-Regular.ttf");
    ASSERT_TRUE(arabic);
    // Joined letters are narrower than three isolated ones.
    EXPECT_LT(arabic->MeasureWidth("ببب", 50.0f), 3.0f * arabic->MeasureWidth("ب", 50.0f) - 10.0f);
    // Text already in display forms measures like the logical text.
    EXPECT_NEAR(arabic->MeasureWidth(engine::ArabicShaper::Shape("سلام"), 50.0f), arabic->MeasureWidth("سلام", 50.0f),
                1.0f);
    EXPECT_TRUE(arabic->HasCharacters("سلام"));
    EXPECT_FALSE(Font::Default()->HasCharacters("中文"));
}

TEST(ArabicShaper, DisplayFormsAndLigatures) {
    struct Case {
        const char* logical;
        std::u32string forms;
    };
    const Case cases[] = {
        // seen initial, lam-alef final ligature, meem isolated
        {"سلام", U"\uFEB3\uFEFC\uFEE1"},
        {"لا", U"\uFEFB"},
        {"ب", U"\uFE8F"},
        {"بب", U"\uFE91\uFE90"},
        {"ببب", U"\uFE91\uFE92\uFE90"},
        // other scripts, digits and placeholders pass unchanged
        {"ب {0} x", U"\uFE8F {0} x"},
        {"abc", U"abc"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.logical);
        EXPECT_EQ(engine::Utf8::Decode(engine::ArabicShaper::Shape(c.logical)), c.forms);
    }
    // Paragraphs are shaped separately: the line break does not join.
    EXPECT_EQ(engine::Utf8::Decode(engine::ArabicShaper::Shape("ب\nب")), U"\uFE8F\n\uFE8F");
}

TEST(Utf8, RoundTripAndMalformedBytes) {
    const std::string text = "aé中😀";
    EXPECT_EQ(engine::Utf8::Decode(text), U"aé中😀");
    EXPECT_EQ(engine::Utf8::Encode(engine::Utf8::Decode(text)), text);
    EXPECT_EQ(engine::Utf8::Decode("a\xFF" "b"), U"a\uFFFDb");
    EXPECT_EQ(engine::Utf8::Decode("\xE4\xB8"), U"\uFFFD\uFFFD");   // cut short
    EXPECT_EQ(engine::Utf8::Decode("\xC0\x80"), U"\uFFFD\uFFFD");   // overlong
    EXPECT_EQ(engine::Utf8::Decode("\xED\xA0\x80"), U"\uFFFD\uFFFD\uFFFD");  // surrogate
}
