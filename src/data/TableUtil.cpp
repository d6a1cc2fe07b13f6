#include "data/TableUtil.h"

#include <cstdint>

#include "data/TableCell.h"

namespace {
template <typename F>
void Split(std::string_view val, F each) {
    size_t start = 0;
    while (true) {
        size_t bar = val.find('|', start);
        if (bar == std::string_view::npos) {
            each(val.substr(start));
            return;
        }
        each(val.substr(start, bar - start));
        start = bar + 1;
    }
}
}  // namespace

std::vector<int> TableUtil::IntArray(std::string_view val) {
    std::vector<int> out;
    Split(val, [&](std::string_view piece) {
        long long v = 0;
        const bool ok = TableCell::ParseInteger(piece, v) && v >= INT32_MIN && v <= INT32_MAX;
        out.push_back(ok ? static_cast<int>(v) : 0);
    });
    return out;
}

std::vector<std::string> TableUtil::StringArray(std::string_view val) {
    std::vector<std::string> out;
    Split(val, [&](std::string_view piece) { out.emplace_back(piece); });
    return out;
}
