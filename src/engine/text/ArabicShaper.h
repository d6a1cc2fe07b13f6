#pragma once
// Joins Arabic letters into their contextual display forms (Arabic Presentation Forms-B, with the lam-alef
// ligatures), as FriBidi's Arabic joining and shaping give them. The text stays in logical order; characters
// of other scripts pass unchanged. Line breaks separate paragraphs.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class ArabicShaper {
public:
    static std::string Shape(std::string_view utf8);
    // The display order of one line (no line breaks in it): for each position from left to right, the index
    // of the character shown there (the bidirectional algorithm; right-to-left runs such as Arabic come out
    // reversed). Left-to-right text gives 0, 1, 2 ...
    static std::vector<size_t> VisualOrder(std::u32string_view line);
};

}  // namespace engine
