/*
 * Checks where a laid-out text puts its lines and runs, and that the preferred sizes agree with
 * that layout. The tests make a text in a rectangle of known size, ask for its layout, and compare
 * baselines, run origins, widths and colours with values worked out from the rectangle and the
 * font's line height. Coordinates are relative to the rectangle's centre, with y growing upwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "engine/text/Font.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "support/TestSupport.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;
namespace e = engine;

// Placement of a Text's lines and runs (alignment, spacing, size and colour spans, right-to-left lines) and the
// notifications of its changes.
class TextLayout : public testsupport::EngineTest {
protected:
    e::Text* MakeText(const std::string& s, e::TextAnchor alignment, Vector2 size = {400, 100}) {
        GameObject* go = GameObject::CreateUI("text");
        go->rectTransform()->SetSizeDelta(size);
        auto* t = go->AddComponent<e::Text>();
        t->SetFontSize(20);
        t->SetAlignment(alignment);
        t->SetText(s);
        return t;
    }
};

// A 100 px wide line would start at -200 when left aligned, at -200 + 0.5 * 300 = -50 when centred
// and at 100 when right aligned. The row picks the expected top in the same way, in a rectangle
// from -50 to 50.
TEST_F(TextLayout, LinesArePlacedByAlignment) {
    // x of the line's start = base + factor * (400 - width) inside a rect from -200 to 200.
    for (auto [alignment, factor, row] : {std::tuple{e::TextAnchor::UpperLeft, 0.0f, 0}, {e::TextAnchor::MiddleCenter, 0.5f, 1},
                                          {e::TextAnchor::LowerRight, 1.0f, 2}}) {
        e::Text* t = MakeText("Tap to start", alignment);
        const auto layout = t->Layout();
        ASSERT_EQ(layout->lines.size(), 1u);
        const e::TextLine& line = layout->lines[0];
        ASSERT_EQ(line.runs.size(), 1u);
        EXPECT_NEAR(line.runs[0].origin.x, -200 + factor * (400 - line.width), 1e-3f);
        EXPECT_NEAR(line.width, t->preferredWidth(), 1e-3f);
        // The baseline plus the ascent is the top edge of the line, which is what the vertical
        // alignment places.
        const float top = line.baseline + line.ascent;
        const float expectedTop = row == 0 ? 50.0f : row == 1 ? line.height / 2 : -50.0f + line.height;
        EXPECT_NEAR(top, expectedTop, 1e-3f) << row;
        GameObject::DestroyImmediate(t->gameObject());
    }
}

TEST_F(TextLayout, WrappedLinesAdvanceByTheSpacedLineHeight) {
    e::Text* t = MakeText("one two three four five six seven", e::TextAnchor::UpperLeft, {120, 400});
    t->SetLineSpacing(1.5f);
    const auto layout = t->Layout();
    ASSERT_GE(layout->lines.size(), 3u);
    const float h = t->font()->LineHeight(20);
    for (size_t i = 1; i < layout->lines.size(); ++i) {
        // Baselines fall from line to line, so the earlier one minus the later one is positive.
        EXPECT_NEAR(layout->lines[i - 1].baseline - layout->lines[i].baseline, 1.5f * h, 1e-3f);
        EXPECT_LE(layout->lines[i].width, 120.0f);
    }
    EXPECT_EQ(t->Lines().size(), layout->lines.size());
    // The spacing applies only to the steps between lines: the first counts as one plain height,
    // so three lines at 1.5 need h + 2 * 1.5h = 4h.
    EXPECT_NEAR(t->preferredHeight(), h + 1.5f * h * static_cast<float>(layout->lines.size() - 1), 1e-3f);
}

TEST_F(TextLayout, SizeSpansAreMeasuredAndPlacedAtTheirOwnSize) {
    e::Text* plain = MakeText("ab cd", e::TextAnchor::UpperLeft);
    e::Text* sized = MakeText("ab <size=40>cd</size>", e::TextAnchor::UpperLeft);
    const auto layout = sized->Layout();
    ASSERT_EQ(layout->lines.size(), 1u);
    const e::TextLine& line = layout->lines[0];
    ASSERT_EQ(line.runs.size(), 2u);
    // The blank before the tag stays in the first run, so the second run starts after the blank's
    // width.
    EXPECT_EQ(line.runs[0].text, "ab ");
    EXPECT_EQ(line.runs[1].text, "cd");
    EXPECT_EQ(line.runs[1].size, 40.0f);
    EXPECT_NEAR(line.runs[1].origin.x, line.runs[0].origin.x + line.runs[0].width, 1e-3f);
    EXPECT_GT(sized->preferredWidth(), plain->preferredWidth() + 5);
    EXPECT_NEAR(sized->preferredWidth(), line.width, 1e-3f);
    // The larger run sets the height of the whole line, although the text's own size is 20.
    EXPECT_NEAR(sized->preferredHeight(), sized->font()->LineHeight(40), 1e-3f);
    EXPECT_GT(sized->preferredHeight(), plain->preferredHeight() * 1.9f);
    // A colour span tints its run; the text's own colour multiplies in.
    sized->SetColor(Color(1, 1, 1, 0.5f));
    sized->SetText("a<color=#FF0000>b</color>");
    const auto tinted = sized->Layout();
    ASSERT_EQ(tinted->lines[0].runs.size(), 2u);
    // The span's opaque red times the text's white at half alpha gives red at half alpha.
    EXPECT_EQ(tinted->lines[0].runs[1].color, Color(1, 0, 0, 0.5f));
}

TEST_F(TextLayout, ArabicLinesComeOutInDisplayOrder) {
    const std::string logical = "\u0627\u0628\u062A";  // alef, beh, teh
    e::Text* t = MakeText(logical + " 12", e::TextAnchor::UpperLeft);
    const auto layout = t->Layout();
    ASSERT_EQ(layout->lines.size(), 1u);
    std::string shown;
    // The runs are joined in the order they are stored, which is their order from left to right on
    // the screen.
    for (const auto& run : layout->lines[0].runs) shown += run.text;
    // Right to left: the number (left-to-right inside) comes first, then the letters reversed.
    EXPECT_EQ(shown, "12 \u062A\u0628\u0627");
    // The line's own text stays in logical order; only the runs are reordered.
    EXPECT_EQ(layout->lines[0].text, logical + " 12");
}
