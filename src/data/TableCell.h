#pragma once
// Conversion of one table cell into a field value. Every converter answers false, leaving the value
// untouched, when the text does not convert. Numbers are read in the invariant (en-US) form whatever the
// process locale: optional blanks around, an optional sign, a decimal point.
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/log/TextFormat.h"

template <typename E>
struct TableEnum;

class TableCell {
public:
    // An integer; failing that, a decimal number equal to its integer part within a relative tolerance of
    // one millionth (3.0, 3.0000001), truncated toward zero. Anything else (3.5, "x", out of range) fails.
    static bool Convert(std::string_view cell, int& out);
    // An integer 0..255.
    static bool Convert(std::string_view cell, std::uint8_t& out);
    // A finite decimal number ("1.5", "-.5", "2e3"); "NaN" and "Infinity" fail.
    static bool Convert(std::string_view cell, float& out);
    static bool Convert(std::string_view cell, double& out);
    // "true"/"false" (any case) or "1"/"0".
    static bool Convert(std::string_view cell, bool& out);
    // Text: every pair of double quotes becomes one (left to right); then a text of three or more characters
    // that begins and ends with a double quote loses those two.
    static bool Convert(std::string_view cell, std::string& out);
    static std::string Unquote(std::string_view cell);
    // Every pair of double quotes becomes one, left to right (the first step of Unquote).
    static std::string CollapseQuotes(std::string_view cell);

    // An enumerator's name (exact case) or a number.
    template <typename E>
        requires std::is_enum_v<E>
    static bool Convert(std::string_view cell, E& out) {
        const TableEnum<E> info = DescribeTableEnum(E{});
        for (const auto& entry : info.names) {
            if (entry.name == cell) {
                out = entry.value;
                return true;
            }
        }
        int64_t number = 0;
        if (!TextFormat::TryParseLong(cell, number)) return false;
        using U = std::underlying_type_t<E>;
        if (number < static_cast<int64_t>(std::numeric_limits<U>::min()) ||
            number > static_cast<int64_t>(std::numeric_limits<U>::max()))
            return false;
        out = static_cast<E>(static_cast<U>(number));
        return true;
    }
};
