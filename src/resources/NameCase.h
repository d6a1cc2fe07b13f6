#pragma once
// Names compared without regard to case (ASCII letters only, as our resource and unit names are).
#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

#include "engine/AsciiText.h"

class NameCase {
public:
    static std::string Lower(std::string_view text) { return engine::AsciiLower(text); }
    static bool StartsWith(std::string_view text, std::string_view prefix) { return text.starts_with(prefix); }

    // Ordering for maps whose keys match regardless of case.
    struct Less {
        using is_transparent = void;
        bool operator()(std::string_view a, std::string_view b) const {
            return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
                return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
            });
        }
    };
};
