#pragma once
// Joins Arabic letters into their contextual display forms (Arabic Presentation Forms-B, with the lam-alef
// ligatures), as FriBidi's Arabic joining and shaping give them. The text stays in logical order; characters
// of other scripts pass unchanged. Line breaks separate paragraphs.
#include <string>
#include <string_view>

namespace engine {

class ArabicShaper {
public:
    static std::string Shape(std::string_view utf8);
};

}  // namespace engine
