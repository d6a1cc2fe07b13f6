#include "engine/text/ArabicShaper.h"

#include <fribidi.h>

#include <vector>

#include "engine/text/Utf8.h"

namespace engine {
namespace {

void ShapeParagraph(std::u32string_view in, std::string& out) {
    const auto n = static_cast<FriBidiStrIndex>(in.size());
    if (n == 0) return;
    std::vector<FriBidiChar> str(in.begin(), in.end());
    std::vector<FriBidiCharType> types(n);
    std::vector<FriBidiBracketType> brackets(n);
    std::vector<FriBidiLevel> levels(n);
    std::vector<FriBidiArabicProp> props(n);
    fribidi_get_bidi_types(str.data(), n, types.data());
    fribidi_get_bracket_types(str.data(), n, types.data(), brackets.data());
    FriBidiParType base = FRIBIDI_PAR_ON;
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), n, &base, levels.data()) == 0) {
        for (char32_t cp : in) Utf8::Append(out, cp);
        return;
    }
    fribidi_get_joining_types(str.data(), n, props.data());
    fribidi_join_arabic(types.data(), n, levels.data(), props.data());
    // Forms and ligatures only: no mirroring, since the text keeps its logical order.
    fribidi_shape(FRIBIDI_FLAGS_ARABIC, levels.data(), n, props.data(), str.data());
    for (FriBidiChar c : str) {
        if (c == FRIBIDI_CHAR_FILL) continue;  // the second half of a ligature
        Utf8::Append(out, static_cast<char32_t>(c));
    }
}

}  // namespace

std::vector<size_t> ArabicShaper::VisualOrder(std::u32string_view line) {
    const auto n = static_cast<FriBidiStrIndex>(line.size());
    std::vector<size_t> order(line.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    bool anyRtl = false;
    for (char32_t c : line) anyRtl |= FRIBIDI_IS_RTL(fribidi_get_bidi_type(c));
    if (n == 0 || !anyRtl) return order;  // left-to-right text keeps its order (the common case, fast)
    std::vector<FriBidiChar> str(line.begin(), line.end());
    std::vector<FriBidiCharType> types(n);
    std::vector<FriBidiBracketType> brackets(n);
    std::vector<FriBidiLevel> levels(n);
    std::vector<FriBidiStrIndex> map(n);
    fribidi_get_bidi_types(str.data(), n, types.data());
    fribidi_get_bracket_types(str.data(), n, types.data(), brackets.data());
    FriBidiParType base = FRIBIDI_PAR_ON;
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), n, &base, levels.data()) == 0) return order;
    for (FriBidiStrIndex i = 0; i < n; ++i) map[i] = i;
    if (fribidi_reorder_line(FRIBIDI_FLAGS_DEFAULT, types.data(), n, 0, base, levels.data(), nullptr, map.data()) == 0)
        return order;
    for (FriBidiStrIndex i = 0; i < n; ++i) order[i] = static_cast<size_t>(map[i]);
    return order;
}

std::string ArabicShaper::Shape(std::string_view utf8) {
    const std::u32string text = Utf8::Decode(utf8);
    std::string out;
    out.reserve(utf8.size());
    size_t start = 0;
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
