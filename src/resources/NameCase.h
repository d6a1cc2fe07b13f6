#pragma once
// Names compared without regard to case (ASCII letters only, as our resource and unit names are).
#include <algorithm>
#include <cctype>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/AsciiText.h"

class NameCase {
public:
    static std::string Lower(std::string_view text) { return engine::AsciiLower(text); }
    static bool StartsWith(std::string_view text, std::string_view prefix) { return text.starts_with(prefix); }

    // Hashing and equality for hash maps whose keys match regardless of case.
    struct Hash {
        size_t operator()(std::string_view text) const { return std::hash<std::string>()(engine::AsciiLower(text)); }
    };
    struct Equal {
        bool operator()(std::string_view a, std::string_view b) const {
            auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
            return a.size() == b.size() &&
                   std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return fold(x) == fold(y); });
        }
    };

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
