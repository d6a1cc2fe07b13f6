/*
 * Turns logical-order text into joined Arabic letter forms and works out the display order of a
 * line, both through FriBidi. Shape splits the decoded text at line breaks and hands each piece to
 * ShapeParagraph, while VisualOrder takes a single line. Both build a Paragraph, and its levels
 * may be used only after Resolve succeeds; when it fails, the text or the order comes out
 * unchanged.
 */
#include "engine/text/ArabicShaper.h"

#include <fribidi.h>

#include <vector>

#include "engine/text/Utf8.h"

namespace engine {
namespace {

// One paragraph's characters with their bidirectional types and embedding levels (direction from the first
// strong character).
struct Paragraph {
    explicit Paragraph(std::u32string_view text)
        : n(static_cast<FriBidiStrIndex>(text.size())), str(text.begin(), text.end()), types(text.size()),
          brackets(text.size()), levels(text.size()) {}
    // False when FriBidi cannot resolve the levels.
    bool Resolve() {
        fribidi_get_bidi_types(str.data(), n, types.data());
        fribidi_get_bracket_types(str.data(), n, types.data(), brackets.data());
        return fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), n, &base, levels.data()) != 0;
    }
    FriBidiStrIndex n;
    std::vector<FriBidiChar> str;
    std::vector<FriBidiCharType> types;
    std::vector<FriBidiBracketType> brackets;
    std::vector<FriBidiLevel> levels;
    // Goes in as "no strong direction yet"; Resolve overwrites it with the direction found, which
    // VisualOrder passes on to the reordering.
    FriBidiParType base = FRIBIDI_PAR_ON;
};

void ShapeParagraph(std::u32string_view in, std::string& out) {
    if (in.empty()) return;
    Paragraph p(in);
    if (!p.Resolve()) {
        for (char32_t cp : in) Utf8::Append(out, cp);
        return;
    }
    std::vector<FriBidiArabicProp> props(p.str.size());
    fribidi_get_joining_types(p.str.data(), p.n, props.data());
    fribidi_join_arabic(p.types.data(), p.n, p.levels.data(), props.data());
    // Forms and ligatures only: no mirroring, since the text keeps its logical order.
    fribidi_shape(FRIBIDI_FLAGS_ARABIC, p.levels.data(), p.n, props.data(), p.str.data());
    // Shaping rewrote str in place without changing its length, so a ligature leaves a filler in
    // its second slot.
    for (FriBidiChar c : p.str) {
        if (c == FRIBIDI_CHAR_FILL) continue;  // the second half of a ligature
        Utf8::Append(out, static_cast<char32_t>(c));
    }
}

}  // namespace

std::vector<size_t> ArabicShaper::VisualOrder(std::u32string_view line) {
    std::vector<size_t> order(line.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    bool anyRtl = false;
    for (char32_t c : line) anyRtl |= FRIBIDI_IS_RTL(fribidi_get_bidi_type(c));
    if (!anyRtl) return order;  // left-to-right text keeps its order (the common case, fast)
    Paragraph p(line);
    if (!p.Resolve()) return order;
    std::vector<FriBidiStrIndex> map(line.size());
    for (FriBidiStrIndex i = 0; i < p.n; ++i) map[i] = i;
    // Permutes map by the levels: two Latin letters followed by two Hebrew ones turn 0 1 2 3 into
    // 0 1 3 2.
    if (fribidi_reorder_line(FRIBIDI_FLAGS_DEFAULT, p.types.data(), p.n, 0, p.base, p.levels.data(), nullptr,
                             map.data()) == 0)
        return order;
    for (FriBidiStrIndex i = 0; i < p.n; ++i) order[i] = static_cast<size_t>(map[i]);
    return order;
}

std::string ArabicShaper::Shape(std::string_view utf8) {
    const std::u32string text = Utf8::Decode(utf8);
    std::string out;
    out.reserve(utf8.size());
    size_t start = 0;
    // Runs one step past the end to flush the last paragraph. In "\r\n" the piece between the two
    // is empty and adds nothing, and both break characters are copied.
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == U'\n' || text[i] == U'\r') {
            ShapeParagraph(std::u32string_view(text).substr(start, i - start), out);
            if (i < text.size()) Utf8::Append(out, text[i]);
            start = i + 1;
        }
    }
    return out;
}

}  // namespace engine
