/*
 * Converts numbers to and from text with to_chars and from_chars, which ignore the locale.
 */
#include "devtools/scenes/NumberText.h"

#include <charconv>
#include <system_error>

namespace numbertext {

std::string Shortest(float value) {
    // Catches negative zero as well, since it compares equal; to_chars would write it as "-0".
    if (value == 0.0f) return "0";
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, r.ptr);
}

std::string Shortest(int value) { return std::to_string(value); }

namespace {
template <typename T>
T Parse(std::string_view token) {
    T value{};
    const char* end = token.data() + token.size();
    const auto [ptr, ec] = std::from_chars(token.data(), end, value);
    // Requiring ptr to reach the end rejects trailing text: "12px" gives 0, not 12.
    return ec == std::errc() && ptr == end && !token.empty() ? value : T{};
}
}  // namespace

float ParseFloat(std::string_view token) { return Parse<float>(token); }
int ParseInt(std::string_view token) { return Parse<int>(token); }

}  // namespace numbertext
