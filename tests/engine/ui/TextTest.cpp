/*
 * Checks how a text component measures itself and how the font breaks lines. Expected sizes come
 * from asking the font directly for the same string and size, so the tests hold the component to
 * the font's own measurement instead of to fixed pixel counts. Other tests cover change tracking,
 * the text mesh, and a label loaded from a template file and then copied.
 */
#include "engine/ui/Text.h"

#include <filesystem>
#include <fstream>

#include "engine/core/Application.h"
#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/Resources.h"

#include "engine/text/TextMesh.h"
#include "engine/text/Utf8.h"
#include "support/TestSupport.h"

namespace e = engine;

namespace {
// The fixture shares its name with the engine class, so the component is spelled e::Text
// throughout. The assets folder base supplies Write, which the template test needs.
class Text : public testsupport::AssetsFolderTest {
protected:
    e::Text* Make(const std::string& s, int size = 20) {
        auto* t = e::GameObject::CreateUI("t")->AddComponent<e::Text>();
        t->SetText(s);
        t->SetFontSize(size);
        return t;
    }
};
}  // namespace

TEST_F(Text, PreferredWidthIsTheFontsMeasurement) {
    auto* t = Make("Tap to start", 32);
    ASSERT_TRUE(t->font());
    EXPECT_EQ(t->font(), e::Font::Default());
    const float w = t->preferredWidth();
    EXPECT_FLOAT_EQ(w, e::Font::Default()->MeasureWidth("Tap to start", 32.0f));
    EXPECT_GT(w, 100.0f);
    t->SetFontSize(16);
    // Widths scale with the font size, so going from 32 to 16 halves the measurement.
    EXPECT_NEAR(t->preferredWidth(), w / 2.0f, 1e-3f);
    t->SetText("Tap to start, now");
    EXPECT_GT(t->preferredWidth(), w / 2.0f);
    // Another font measures differently.
    t->SetFont(e::Font::Find("DejaVuSansCondensed.ttf"));
    EXPECT_LT(t->preferredWidth(), e::Font::Default()->MeasureWidth("Tap to start, now", 16.0f));
    t->SetText("");
    // An empty text takes no room at all, not even the height of one line.
    EXPECT_EQ(t->preferredWidth(), 0.0f);
    EXPECT_EQ(t->preferredHeight(), 0.0f);
}

TEST_F(Text, MarkupIsNotMeasuredWithRichText) {
    // The size span is empty, so its 40 must leave no trace in the width; what remains is "Gold x"
    // at size 20.
    auto* t = Make("<b>Gold</b> <color=#FFD700>x</color><size=40></size>");
    const float plain = e::Font::Default()->MeasureWidth("Gold x", 20.0f);
    EXPECT_FLOAT_EQ(t->preferredWidth(), plain);
    EXPECT_EQ(t->VisibleText(), "Gold x");
    // Angle brackets that are no markup stay.
    EXPECT_EQ(e::Text::StripMarkup("a < b <c> <bold>"), "a < b <c> <bold>");
    t->SetSupportRichText(false);
    // With rich text off the tags are ordinary characters and add to the width.
    EXPECT_GT(t->preferredWidth(), plain);
}

TEST_F(Text, PreferredHeightFollowsLinesAndWrapping) {
    auto font = e::Font::Default();
    const float line = font->LineHeight(20.0f);
    auto* t = Make("one line");
    // The rectangle is wide enough that only the explicit line breaks count in the first checks.
    t->rectTransform()->SetSizeDelta({1000.0f, 50.0f});
    EXPECT_FLOAT_EQ(t->preferredHeight(), line);
    t->SetText("one\ntwo\nthree");
    EXPECT_FLOAT_EQ(t->preferredHeight(), 3.0f * line);
    t->SetLineSpacing(1.5f);
    // The first line is unspaced and the two after it take 1.5 lines each, so the total is 4 line
    // heights.
    EXPECT_FLOAT_EQ(t->preferredHeight(), line + 2.0f * 1.5f * line);
    t->SetLineSpacing(1.0f);

    // Wrapping at the rectangle's width adds lines; overflow does not.
    t->SetText("the quick brown fox jumps over the lazy dog");
    t->rectTransform()->SetSizeDelta({120.0f, 50.0f});
    const auto lines = t->Lines();
    ASSERT_GT(lines.size(), 2u);
    for (const auto& l : lines) EXPECT_LE(font->MeasureWidth(l, 20.0f), 120.0f) << l;
    EXPECT_FLOAT_EQ(t->preferredHeight(), static_cast<float>(lines.size()) * line);
    t->SetHorizontalOverflow(e::HorizontalWrapMode::Overflow);
    // With overflow the width of 120 no longer matters, and the sentence is one line again.
    EXPECT_FLOAT_EQ(t->preferredHeight(), line);

    // Overflow is still set, so the native size is that of the whole sentence on one line.
    t->SetNativeSize();
    EXPECT_FLOAT_EQ(t->rectTransform()->rect().width, t->preferredWidth());
    EXPECT_FLOAT_EQ(t->rectTransform()->rect().height, line);
}

TEST_F(Text, ChangesMarkTheGraphicDirty) {
    auto* t = Make("a");
    const long long v = t->dirtyVersion();
    t->SetText("a");
    // Setting the text it already has must not raise the version, or unchanged texts would be
    // rebuilt.
    EXPECT_EQ(t->dirtyVersion(), v);
    t->SetText("b");
    t->SetFontSize(30);
    // The new text and the new font size each raise the version by exactly one.
    EXPECT_EQ(t->dirtyVersion(), v + 2);
}

TEST(FontWrap, BreakOpportunities) {
    auto font = e::Font::Default();
    const float size = 20.0f;
    // Wrapped lines come back decoded, so they are encoded to UTF-8 again for comparison with
    // plain strings.
    auto wrap = [&](const std::string& s, float width) {
        std::vector<std::string> out;
        for (auto& l : font->WrapLines(s, size, width)) out.push_back(e::Utf8::Encode(l));
        return out;
    };
    // The limits are multiples of a measured word, so the cases don't depend on the font's exact
    // metrics. At 2.2 words, two words and the blank between them fit and a third does not.
    const float word = font->MeasureWidth("word", size);
    // At blanks, trailing blanks dropped.
    EXPECT_EQ(wrap("word word word", word * 2.2f), (std::vector<std::string>{"word word", "word"}));
    // A word too wide on its own breaks inside.
    auto parts = wrap("abcdefghijklmnop", word);
    ASSERT_GT(parts.size(), 2u);
    std::string joined;
    for (auto& p : parts) joined += p;
    // Joining the pieces gives back the word, so a break inside it drops and adds no character.
    EXPECT_EQ(joined, "abcdefghijklmnop");
    // Line breaks always break; no width breaks only there.
    EXPECT_EQ(wrap("a b\nc", 0.0f), (std::vector<std::string>{"a b", "c"}));
    // Ideographs break between any two of them.
    auto cjk = e::Font::Find("NotoSansCJK-Regular.ttc", 2);
    ASSERT_TRUE(cjk);
    const float han = cjk->MeasureWidth("中文", size);
    // The limit is two ideographs plus 1% of slack against rounding, so six of them fill three
    // lines.
    auto lines = cjk->WrapLines("中文中文中文", size, han * 1.01f);
    EXPECT_EQ(lines.size(), 3u);
    // A combining mark stays with its base.
    auto thai = e::Font::Find("NotoSansThai-Regular.ttf");
    ASSERT_TRUE(thai);
    // A limit of 1.5 clusters has room for one base with its mark but not for two, so each line
    // must be exactly one cluster.
    for (auto& l : thai->WrapLines("กีกีกีกี", size, thai->MeasureWidth("กี", size) * 1.5f)) EXPECT_EQ(e::Utf8::Encode(l), "กี");
}

TEST_F(Text, TextMeshKeepsItsText) {
    auto* m = e::GameObject::Create("m")->AddComponent<e::TextMesh>();
    EXPECT_EQ(m->font(), e::Font::Default());
    m->SetText("x");
    EXPECT_EQ(m->text(), "x");
}

TEST_F(Text, TemplatesNameTextWithItsFields) {
    Write("UI/Label.prefab", R"({
      "name": "Label",
      "components": [{"component": "Text", "text": "Hello", "fontSize": 30, "alignment": "MiddleCenter",
                      "font": "DejaVuSans-Bold.ttf", "color": "#FF0000", "horizontalOverflow": "Overflow"}]
    })");
    // The file is written with its extension but loaded by its path without it.
    auto tmpl = e::Resources::Load<e::GameObjectTemplate>("UI/Label");
    ASSERT_TRUE(tmpl);
    auto* go = e::Object::Instantiate(tmpl);
    ASSERT_NE(go, nullptr);
    auto* t = go->GetComponent<e::Text>();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->text(), "Hello");
    EXPECT_EQ(t->fontSize(), 30);
    EXPECT_EQ(t->alignment(), e::TextAnchor::MiddleCenter);
    // The template names the font by its file, while name() gives the font's own name.
    EXPECT_EQ(t->font()->name(), "DejaVu Sans Bold");
    EXPECT_EQ(t->horizontalOverflow(), e::HorizontalWrapMode::Overflow);
    auto bold = e::Font::Find("DejaVuSans-Bold.ttf");
    ASSERT_TRUE(bold);
    // The width shows that the font and size from the template reach the measurement, not just the
    // getters.
    EXPECT_FLOAT_EQ(t->preferredWidth(), bold->MeasureWidth("Hello", 30.0f));
    // A copy of the live object carries the same fields.
    auto* copy = e::Object::Instantiate(go)->GetComponent<e::Text>();
    EXPECT_EQ(copy->font(), t->font());
    EXPECT_EQ(copy->text(), "Hello");
}
