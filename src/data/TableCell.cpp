#include "data/TableCell.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

// Drops a leading '+' (from_chars accepts only '-'); a lone sign or "+-1" stays invalid.
std::string_view DropPlus(std::string_view s) {
    if (s.size() > 1 && s.front() == '+' && s[1] != '-' && s[1] != '+') s.remove_prefix(1);
    return s;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

template <typename F>
bool ParseFloating(std::string_view text, F& out) {
    text = DropPlus(Trim(text));
    if (text.empty()) return false;
    F value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return false;
    out = value;
    return true;
}

}  // namespace

bool TableCell::ParseInteger(std::string_view text, long long& out) {
    text = DropPlus(Trim(text));
    if (text.empty()) return false;
    long long value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return false;
    out = value;
    return true;
}

bool TableCell::ParseDouble(std::string_view text, double& out) { return ParseFloating(text, out); }

bool TableCell::Convert(std::string_view cell, int& out) {
    constexpr long long kMin = std::numeric_limits<int>::min();
    constexpr long long kMax = std::numeric_limits<int>::max();
    long long whole = 0;
    if (ParseInteger(cell, whole)) {
        if (whole < kMin || whole > kMax) return false;
        out = static_cast<int>(whole);
        return true;
    }
    double d = 0.0;
    if (!ParseDouble(cell, d)) return false;
    const double t = std::trunc(d);
    if (std::fabs(d - t) > 1e-6 * std::fabs(d)) return false;
    if (t < static_cast<double>(kMin) || t > static_cast<double>(kMax)) return false;
    out = static_cast<int>(t);
    return true;
}

bool TableCell::Convert(std::string_view cell, std::uint8_t& out) {
    long long value = 0;
    if (!ParseInteger(cell, value) || value < 0 || value > 255) return false;
    out = static_cast<std::uint8_t>(value);
    return true;
}

bool TableCell::Convert(std::string_view cell, float& out) { return ParseFloating(cell, out); }
bool TableCell::Convert(std::string_view cell, double& out) { return ParseFloating(cell, out); }

bool TableCell::Convert(std::string_view cell, bool& out) {
    std::string_view t = Trim(cell);
    if (t == "1" || EqualsIgnoreCase(t, "true")) {
        out = true;
        return true;
    }
    if (t == "0" || EqualsIgnoreCase(t, "false")) {
        out = false;
        return true;
    }
    return false;
}

bool TableCell::Convert(std::string_view cell, std::string& out) {
    out = Unquote(cell);
    return true;
}

std::string TableCell::Unquote(std::string_view cell) {
    if (cell.find('"') == std::string_view::npos) return std::string(cell);
    std::string s;
    s.reserve(cell.size());
    for (size_t i = 0; i < cell.size(); ++i) {
        s.push_back(cell[i]);
        if (cell[i] == '"' && i + 1 < cell.size() && cell[i + 1] == '"') ++i;
    }
    if (s.size() >= 3 && s.front() == '"' && s.back() == '"') return s.substr(1, s.size() - 2);
    return s;
}
