#pragma once
// The in-song displays' reading of the texts they are driven with.
#include <charconv>
#include <optional>
#include <string_view>

namespace hud_text {

// The whole of `text` as a decimal integer (a leading "-" allowed); none for anything else.
inline std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
    return value;
}

}  // namespace hud_text
