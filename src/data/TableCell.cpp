/*
 * Turns cell text into typed values, each converter parsing into a local and writing `out` only on
 * success, so a failed cell keeps the field's earlier value. The integer converter falls back on
 * the double one, and the string converter goes through Unquote, which builds on CollapseQuotes.
 */
#include "data/TableCell.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "core/log/TextFormat.h"
#include "engine/core/AsciiText.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

}  // namespace

bool TableCell::Convert(std::string_view cell, int& out) {
    constexpr long long kMin = std::numeric_limits<int>::min();
    constexpr long long kMax = std::numeric_limits<int>::max();
    int64_t whole = 0;
    if (TextFormat::TryParseLong(cell, whole)) {
        // A whole number outside the int range fails here at once, without trying the decimal
        // route.
        if (whole < kMin || whole > kMax) return false;
        out = static_cast<int>(whole);
        return true;
    }
    double d = 0.0;
    if (!Convert(cell, d)) return false;
    const double t = std::trunc(d);
    // The tolerance scales with the number: 3.0000001 is off by 0.0000001, below 0.000003, and
    // gives 3, while 3.5 fails. Just under a whole number also fails: 2.9999999 truncates to 2 and
    // is off by almost 1. Zero passes, as 0 is not greater than 0.
    if (std::fabs(d - t) > 1e-6 * std::fabs(d)) return false;
    // Must come before the cast, because converting an out-of-range double to int is undefined
    // behaviour.
    if (t < static_cast<double>(kMin) || t > static_cast<double>(kMax)) return false;
    out = static_cast<int>(t);
    return true;
}

bool TableCell::Convert(std::string_view cell, std::uint8_t& out) {
    int64_t value = 0;
    // There is no decimal fallback as there is for int.
    if (!TextFormat::TryParseLong(cell, value) || value < 0 || value > 255) return false;
    out = static_cast<std::uint8_t>(value);
    return true;
}

bool TableCell::Convert(std::string_view cell, float& out) {
    float value = 0.0f;
    // The finite check rejects values that parse as NaN or infinity.
    if (!TextFormat::TryParseFloat(cell, value) || !std::isfinite(value)) return false;
    out = value;
    return true;
}

bool TableCell::Convert(std::string_view cell, double& out) {
    double value = 0.0;
    if (!TextFormat::TryParseDouble(cell, value) || !std::isfinite(value)) return false;
    out = value;
    return true;
}

bool TableCell::Convert(std::string_view cell, bool& out) {
    // The comparisons below are exact, so blanks and case are removed first: " TRUE " becomes
    // "true".
    const std::string t = engine::AsciiLower(Trim(cell));
    if (t == "1" || t == "true") {
        out = true;
        return true;
    }
    if (t == "0" || t == "false") {
        out = false;
        return true;
    }
    return false;
}

bool TableCell::Convert(std::string_view cell, std::string& out) {
    out = Unquote(cell);
    return true;
}

std::string TableCell::CollapseQuotes(std::string_view cell) {
    std::string s;
    s.reserve(cell.size());
    for (size_t i = 0; i < cell.size(); ++i) {
        s.push_back(cell[i]);
        // Skips the second quote of a pair, so three quotes in a row become two.
        if (cell[i] == '"' && i + 1 < cell.size() && cell[i + 1] == '"') ++i;
    }
    return s;
}

std::string TableCell::Unquote(std::string_view cell) {
    if (cell.find('"') == std::string_view::npos) return std::string(cell);
    std::string s = CollapseQuotes(cell);
    // Runs after collapsing: "say ""hi""" first becomes "say "hi"", then loses its outer quotes
    // and ends as say "hi".
    if (s.size() >= 3 && s.front() == '"' && s.back() == '"') return s.substr(1, s.size() - 2);
    return s;
}
