/*
 * Cuts text at each "|" and turns the pieces into numbers or strings. Split serves both list
 * builders, while IntAt walks the text itself so that it can stop at the wanted piece.
 */
#include "data/TableUtil.h"

#include <climits>

#include "core/log/TextFormat.h"

namespace {
template <typename F>
void Split(std::string_view val, F each) {
    size_t start = 0;
    while (true) {
        size_t bar = val.find('|', start);
        if (bar == std::string_view::npos) {
            // The rest after the last bar is a piece too, so n bars give n + 1 pieces.
            each(val.substr(start));
            return;
        }
        each(val.substr(start, bar - start));
        start = bar + 1;
    }
}

int PieceValue(std::string_view piece) {
    int v = 0;
    return TextFormat::TryParseInt(piece, v) ? v : 0;
}
}  // namespace

std::vector<int> TableUtil::IntArray(std::string_view val) {
    std::vector<int> out;
    Split(val, [&](std::string_view piece) { out.push_back(PieceValue(piece)); });
    return out;
}

int TableUtil::IntAt(std::string_view val, int index) {
    if (index < 0) return INT_MAX;
    for (int i = 0;; ++i) {
        const size_t bar = val.find('|');
        // Tested before the npos return, or the last piece could not be reached: "7|8" with index
        // 1 drops "7|", finds no further bar and reads 8.
        if (i == index) return PieceValue(val.substr(0, bar));
        if (bar == std::string_view::npos) return INT_MAX;
        val.remove_prefix(bar + 1);
    }
}

std::vector<std::string> TableUtil::StringArray(std::string_view val) {
    std::vector<std::string> out;
    Split(val, [&](std::string_view piece) { out.emplace_back(piece); });
    return out;
}
