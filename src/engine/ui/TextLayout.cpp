/*
 * Turns a text's markup into positioned, single-style glyph runs. Parse strips the tags and leaves
 * two parallel arrays, characters and style indices, which every later step addresses by the same
 * index. Lay wraps those characters through a measuring callback, sizes each line by its largest
 * style, and with a rect also cuts runs and places them. Build and Measure differ only in whether
 * they pass that rect, so preferred sizes come from the same wrapping and height rules as the
 * drawn text.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "engine/assets/JsonValue.h"
#include "engine/text/ArabicShaper.h"
#include "engine/text/Font.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

struct Style {
    float size = 0.0f;
    Color color;
    bool bold = false;
    bool italic = false;
    bool operator==(const Style&) const = default;
};

// The visible characters with the index of each one's style.
struct StyledText {
    std::u32string chars;
    // Holds one entry per character of chars, each an index into styles.
    std::vector<int> style;
    std::vector<Style> styles;
};

// Equal styles share one index, so comparing indices is enough to compare styles later. In
// "a<b>b</b>c" the characters get 0, 1, 0.
int StyleIndex(StyledText& out, const Style& s) {
    for (size_t i = 0; i < out.styles.size(); ++i)
        if (out.styles[i] == s) return static_cast<int>(i);
    out.styles.push_back(s);
    return static_cast<int>(out.styles.size() - 1);
}

// Applies one markup tag (the text between '<' and '>') to the style stacks; false when it is not markup.
bool ApplyTag(std::string_view tag, std::vector<Style>& stack) {
    const bool closing = !tag.empty() && tag.front() == '/';
    if (closing) tag.remove_prefix(1);
    const size_t eq = tag.find('=');
    const std::string_view name = tag.substr(0, eq);
    const std::string_view value = eq == std::string_view::npos ? std::string_view{} : tag.substr(eq + 1);
    // b and i take no value, so "<b=1>" stays visible text. A closing tag has lost its slash by
    // now and passes the same test.
    const bool known = ((name == "b" || name == "i") && eq == std::string_view::npos) || name == "color" ||
                       name == "size" || name == "material";
    if (!known) return false;
    if (closing) {
        // A closing tag pops the innermost style whatever its name. The base entry is never
        // popped, so stack.back() stays valid with surplus closing tags.
        if (stack.size() > 1) stack.pop_back();
        return true;
    }
    Style next = stack.back();
    if (name == "b") next.bold = true;
    if (name == "i") next.italic = true;
    if (name == "size") {
        float v = 0.0f;
        std::string_view digits = value;
        // "24px" parses as 24; a bare "px" is left whole and then fails to parse.
        if (digits.size() > 2 && digits.substr(digits.size() - 2) == "px") digits.remove_suffix(2);
        auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), v);
        // The whole value must parse as a positive number, otherwise the enclosing size stays in
        // force.
        if (ec == std::errc() && end == digits.data() + digits.size() && v > 0.0f) next.size = v;
    }
    if (name == "color") {
        std::string text(value);
        if (text.size() >= 2 && (text.front() == '"' || text.front() == '\'')) text = text.substr(1, text.size() - 2);
        Color c;
        if (ParseHexColor(text, c)) next.color = c;
    }
    // Pushed even when nothing changed (material, or a bad value), so the matching closing tag
    // removes this entry and not an outer one.
    stack.push_back(next);
    return true;
}

StyledText Parse(const Text& t) {
    StyledText out;
    const Style base{static_cast<float>(t.fontSize()), Color::white(), false, false};
    std::vector<Style> stack{base};
    const std::u32string all = Utf8::Decode(t.text());
    int current = StyleIndex(out, base);
    for (size_t i = 0; i < all.size(); ++i) {
        if (t.supportRichText() && all[i] == U'<') {
            const size_t close = all.find(U'>', i + 1);
            // Without a closing '>', or with an unknown tag, only the '<' is kept as text and
            // scanning resumes right after it. In "1 < 2 <b>x</b>" the first '<' is therefore
            // shown and <b> still applies.
            if (close != std::u32string::npos) {
                const std::string tag = Utf8::Encode(std::u32string_view(all).substr(i + 1, close - i - 1));
                if (ApplyTag(tag, stack)) {
                    current = StyleIndex(out, stack.back());
                    // The loop's increment then steps past the '>'.
                    i = close;
                    continue;
                }
            }
        }
        out.chars.push_back(all[i]);
        out.style.push_back(current);
    }
    return out;
}

// Calls visit(begin, end, style) for each stretch of one style inside [b, e).
template <typename F>
void ForEachSpan(const StyledText& st, size_t b, size_t e, F visit) {
    while (b < e) {
        size_t k = b + 1;
        while (k < e && st.style[k] == st.style[b]) ++k;
        visit(b, k, st.style[b]);
        b = k;
    }
}

TextLayoutResult Lay(const Text& t, float wrapWidth, const Rect* rect) {
    TextLayoutResult out;
    std::shared_ptr<Font> font = t.font();
    if (!font || t.text().empty()) return out;
    const StyledText st = Parse(t);
    const std::u32string_view chars(st.chars);
    // Shaping is the costly part: the last range measured is kept, since wrapping ends by measuring the range
    // the line then takes.
    size_t lastBegin = 0, lastEnd = 0;
    // Negative means nothing is measured yet, since zero is a valid width.
    float lastWidth = -1.0f;
    auto measure = [&](size_t b, size_t e) {
        if (lastWidth >= 0.0f && b == lastBegin && e == lastEnd) return lastWidth;
        float w = 0.0f;
        // A range's width is the sum of its spans, each measured separately at its own size.
        ForEachSpan(st, b, e, [&](size_t sb, size_t se, int s) {
            w += font->MeasureLine(chars.substr(sb, se - sb), st.styles[static_cast<size_t>(s)].size);
        });
        lastBegin = b;
        lastEnd = e;
        lastWidth = w;
        return w;
    };
    const float baseSize = static_cast<float>(t.fontSize());
    float offset = 0.0f;  // distance of the current line's top below the block's top
    for (const Font::LineRange& r : Font::WrapRanges(chars, wrapWidth, measure)) {
        TextLine line;
        line.text = Utf8::Encode(chars.substr(r.begin, r.end - r.begin));
        line.width = measure(r.begin, r.end);
        // An empty line takes the base size so it keeps a height. Others start from zero, so with
        // a base of 20 a line wholly in size 10 is only as high as size 10.
        float largest = r.begin < r.end ? 0.0f : baseSize;
        ForEachSpan(st, r.begin, r.end, [&](size_t, size_t, int s) {
            largest = std::max(largest, st.styles[static_cast<size_t>(s)].size);
        });
        line.height = font->LineHeight(largest);
        line.ascent = font->Ascent(largest);
        if (rect) {
            // Runs in display order: reorder the line, then cut it where the style changes.
            const std::vector<size_t> order = ArabicShaper::VisualOrder(chars.substr(r.begin, r.end - r.begin));
            size_t v = 0;
            while (v < order.size()) {
                // order holds positions within the line, so r.begin is added to reach the arrays
                // of the whole text.
                const int s = st.style[r.begin + order[v]];
                std::u32string run;
                while (v < order.size() && st.style[r.begin + order[v]] == s) run.push_back(chars[r.begin + order[v++]]);
                const Style& style = st.styles[static_cast<size_t>(s)];
                GlyphRun g;
                g.size = style.size;
                // The base style is white, so text without a colour tag takes the Text's own
                // colour.
                g.color = style.color * t.color();
                g.bold = style.bold;
                g.italic = style.italic;
                // A line of one run is as wide as the line (measured already).
                g.width = run.size() == order.size() ? line.width : font->MeasureLine(run, style.size);
                g.text = Utf8::Encode(run);
                line.runs.push_back(std::move(g));
            }
        }
        // Each further line's top sits its own spaced height below the one before; the block reaches down
        // to the lowest line bottom.
        if (!out.lines.empty()) offset += line.height * t.lineSpacing();
        out.width = std::max(out.width, line.width);
        // The maximum matters when a short line follows a tall one: heights 40 then 10 at spacing
        // 1 give an offset of 10 and a bottom at 20, yet the block stays 40 high.
        out.height = std::max(out.height, offset + line.height);
        out.lines.push_back(std::move(line));
    }
    // When only measuring, lines have no runs and their baselines stay 0.
    if (!rect) return out;

    const TextAnchor a = t.alignment();
    // Anchors count row by row: 5 gives column 2 and row 1, the middle right.
    const int column = static_cast<int>(a) % 3;  // 0 left, 1 centre, 2 right
    const int row = static_cast<int>(a) / 3;     // 0 upper, 1 middle, 2 lower
    float top = rect->yMax();
    if (row == 1) top = rect->center().y + out.height * 0.5f;
    // The block's height above the bottom edge, so the lowest line bottom rests on yMin.
    if (row == 2) top = rect->yMin() + out.height;
    for (size_t i = 0; i < out.lines.size(); ++i) {
        TextLine& line = out.lines[i];
        // Must step exactly as offset did above, or the block's height would no longer match where
        // the lines land.
        if (i > 0) top -= line.height * t.lineSpacing();
        line.baseline = top - line.ascent;
        float x = rect->xMin();
        if (column == 1) x = rect->center().x - line.width * 0.5f;
        if (column == 2) x = rect->xMax() - line.width;
        for (GlyphRun& g : line.runs) {
            // Runs are already in display order, so each starts where the previous one's width
            // ends.
            g.origin = {x, line.baseline};
            x += g.width;
        }
    }
    return out;
}

}  // namespace

TextLayoutResult TextLayout::Build(const Text& text, float wrapWidth, const Rect& rect) {
    return Lay(text, wrapWidth, &rect);
}

TextLayoutResult TextLayout::Measure(const Text& text, float wrapWidth) { return Lay(text, wrapWidth, nullptr); }

}  // namespace engine
