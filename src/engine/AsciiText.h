#pragma once
// Locale-free ASCII case folding for names and paths (other bytes, UTF-8 included, pass through unchanged).
#include <string>
#include <string_view>

namespace engine {

inline std::string AsciiLower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

}  // namespace engine
