#pragma once
// UTF-8 <-> code points. Malformed bytes decode as U+FFFD, one per bad byte, so decoding never fails.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Utf8 {
public:
    static std::u32string Decode(std::string_view text);
    static std::string Encode(std::u32string_view codepoints);
    static void Append(std::string& out, char32_t codepoint);
};

}  // namespace engine
