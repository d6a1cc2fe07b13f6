/*
 * Renders numbers and composite format strings, and parses numbers back, without using the locale.
 * Formatting turns a number into a Decimal, rounds its decimal digits and lays them out as the
 * format letter asks. Format finds the items in a string and lets FormatArg::Render choose the
 * path by the argument's kind. An unsupported number format falls back to the plain text of the
 * number, and a malformed item stays in the output as written. The parsers write their result only
 * on success.
 */
#include "core/log/TextFormat.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>

namespace {

// A decimal number: value = 0.d1 d2 d3 ... x 10^scale. No leading or trailing zero digits; zero has none.
struct Decimal {
    // 1234.5 is digits "12345" with scale 4; 0.05 is digits "5" with scale -1.
    bool negative = false;
    std::string digits;
    int scale = 0;
};

void Trim(Decimal& n) {
    // Dropping trailing zeros leaves the scale alone, because it counts from the front: 1200
    // becomes "12" with scale 4.
    size_t end = n.digits.find_last_not_of('0');
    n.digits.erase(end == std::string::npos ? 0 : end + 1);
    if (n.digits.empty()) {
        // Zero loses its sign, so -0.001 rounded to two decimals prints as "0.00" without a minus.
        n.negative = false;
        n.scale = 0;
    }
}

Decimal FromUnsigned(uint64_t magnitude, bool negative) {
    Decimal n;
    n.negative = negative;
    n.digits = std::to_string(magnitude);
    // The text "0" would be a leading zero digit, which the Decimal form does not allow.
    if (magnitude == 0) n.digits.clear();
    n.scale = static_cast<int>(n.digits.size());
    Trim(n);
    return n;
}

Decimal FromSigned(int64_t v) {
    // Negating in unsigned arithmetic also gives the magnitude of the smallest int64_t, where
    // negating the signed value would overflow.
    uint64_t magnitude = v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
    return FromUnsigned(magnitude, v < 0);
}

// Reads the digits and exponent of a to_chars scientific text ("1.2345e+07").
Decimal FromScientific(std::string_view s, bool negative) {
    // "1.2345e+07" gives digits "12345" and scale 8, one more than the exponent because the point
    // moves in front of the first digit. The text must contain an 'e', so callers keep infinities
    // and NaN away.
    Decimal n;
    n.negative = negative;
    size_t e = s.find('e');
    for (char c : s.substr(0, e))
        if (c != '.') n.digits.push_back(c);
    int exp10 = 0;
    // from_chars accepts a minus but not a plus, so the plus is stepped over.
    std::from_chars(s.data() + e + 1 + (s[e + 1] == '+' ? 1 : 0), s.data() + s.size(), exp10);
    n.scale = exp10 + 1;
    Trim(n);
    return n;
}

// The value rounded to `precision` significant digits (the binary value's nearest decimal).
Decimal FromFloating(double v, int precision) {
    double a = std::fabs(v);
    if (a == 0) return Decimal{};
    char buf[64];
    // Scientific precision counts the digits after the point, hence one less than the significant
    // digits wanted.
    auto r = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, precision - 1);
    return FromScientific(std::string_view(buf, static_cast<size_t>(r.ptr - buf)), std::signbit(v));
}

// The shortest digits that read back as the same value (round-trip format).
template <typename F>
Decimal FromShortest(F v) {
    // Staying in type F matters: 0.1f gives "1" here, while the same value widened to double would
    // need many more digits.
    F a = std::fabs(v);
    if (a == 0) return Decimal{};
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific);
    return FromScientific(std::string_view(buf, static_cast<size_t>(r.ptr - buf)), std::signbit(v));
}

// Keeps the first `count` digits, rounding half away from zero on the decimal digits. A negative count
// cuts above the first digit: the value is below half a unit there, so it rounds to zero.
void RoundDigits(Decimal& n, int count) {
    if (count < 0) {
        n.digits.clear();
        Trim(n);
        return;
    }
    // Nothing to cut; zero, which has no digits, also leaves here.
    if (static_cast<int>(n.digits.size()) <= count) return;
    bool up = n.digits[static_cast<size_t>(count)] >= '5';
    n.digits.resize(static_cast<size_t>(count));
    if (up) {
        int i = count - 1;
        // A carry runs left through the nines. For 9.996 cut to three digits, "999" becomes "000",
        // a 1 goes in front and the scale rises from 1 to 2, which gives 10. With a count of 0 the
        // loop is skipped and the same branch turns 0.7 into 1.
        while (i >= 0 && n.digits[static_cast<size_t>(i)] == '9') {
            n.digits[static_cast<size_t>(i)] = '0';
            --i;
        }
        if (i < 0) {
            n.digits.insert(n.digits.begin(), '1');
            n.scale += 1;
        } else {
            n.digits[static_cast<size_t>(i)] += 1;
        }
    }
    // Cutting and carrying can both leave trailing zeros, or no digits at all.
    Trim(n);
}

// Positions outside the stored digits read as '0'. This supplies the zeros that Trim removed and
// those between the point and the first digit, so callers may run past either end.
char DigitAt(const Decimal& n, int index) {
    if (index < 0 || index >= static_cast<int>(n.digits.size())) return '0';
    return n.digits[static_cast<size_t>(index)];
}

std::string IntegerPart(const Decimal& n, bool grouped) {
    std::string out;
    if (n.scale <= 0) {
        out = "0";
    } else {
        for (int i = 0; i < n.scale; ++i) out.push_back(DigitAt(n, i));
    }
    if (grouped && out.size() > 3) {
        std::string g;
        // The first group takes the one to three digits left over: "1234567" starts with "1" and
        // becomes "1,234,567". A remainder of 0 means a full group of three, else the text would
        // begin with a comma.
        size_t lead = out.size() % 3;
        if (lead == 0) lead = 3;
        g.append(out, 0, lead);
        for (size_t i = lead; i < out.size(); i += 3) {
            g.push_back(',');
            g.append(out, i, 3);
        }
        out = std::move(g);
    }
    return out;
}

std::string Fixed(Decimal n, int decimals, bool grouped) {
    // The digits kept are those before the point plus the decimals: 1234.5 with two decimals asks
    // for 6 and has 5, so it stays exact and prints as "1234.50". The sign is read after this step
    // because rounding to zero clears it.
    RoundDigits(n, n.scale + decimals);
    std::string out = n.negative ? "-" : "";
    out += IntegerPart(n, grouped);
    if (decimals > 0) {
        out.push_back('.');
        for (int i = 0; i < decimals; ++i) out.push_back(DigitAt(n, n.scale + i));
    }
    return out;
}

std::string Exponent(int e, char letter, int minDigits) {
    std::string digits = std::to_string(e < 0 ? -e : e);
    while (static_cast<int>(digits.size()) < minDigits) digits.insert(digits.begin(), '0');
    std::string out(1, letter);
    out.push_back(e < 0 ? '-' : '+');
    return out + digits;
}

std::string Scientific(Decimal n, int decimals, char letter) {
    // One digit stands before the point, so 1234.5 with two decimals keeps "123" and prints as
    // "1.23E+003".
    RoundDigits(n, decimals + 1);
    std::string out = n.negative ? "-" : "";
    out.push_back(DigitAt(n, 0));
    if (decimals > 0) {
        out.push_back('.');
        for (int i = 1; i <= decimals; ++i) out.push_back(DigitAt(n, i));
    }
    // Zero has scale 0, which would otherwise print an exponent of -1.
    int e = n.digits.empty() ? 0 : n.scale - 1;
    return out + Exponent(e, letter, 3);
}

std::string General(Decimal n, int precision, char letter) {
    // Rounding comes first because a carry can raise the exponent and so change the notation
    // chosen below.
    RoundDigits(n, precision);
    if (n.digits.empty()) return "0";
    std::string out = n.negative ? "-" : "";
    int e = n.scale - 1;
    int count = static_cast<int>(n.digits.size());
    // Exponents from -4 to precision - 1 are written out in full. 0.0001234 (exponent -4) stays as
    // it is, 0.00001234 becomes "1.234E-05", and 12345678 at precision 7 becomes "1.234568E+07".
    if (e > -5 && e < precision) {
        out += IntegerPart(n, false);
        if (count > n.scale) {
            out.push_back('.');
            // A negative scale is the number of zeros between the point and the first digit: scale
            // -3 writes three.
            for (int i = n.scale < 0 ? n.scale : 0; i < 0; ++i) out.push_back('0');
            for (int i = n.scale > 0 ? n.scale : 0; i < count; ++i) out.push_back(DigitAt(n, i));
        }
        return out;
    }
    out.push_back(DigitAt(n, 0));
    if (count > 1) {
        out.push_back('.');
        out.append(n.digits, 1, std::string::npos);
    }
    return out + Exponent(e, letter, 2);
}

std::string NonFinite(double v) {
    // NaN is tested first; it compares false with 0 and would otherwise come out as "Infinity".
    if (std::isnan(v)) return "NaN";
    return v < 0 ? "-Infinity" : "Infinity";
}

// A standard format "Lnn": the letter and the precision (-1 when absent). False for anything else.
bool ParseStandard(std::string_view format, char& letter, int& precision) {
    // One letter and at most two digits, so the precision cannot exceed 99. "F2" gives 'F' and 2;
    // "0.00" is refused. The outputs are meaningful only when the result is true.
    if (format.empty() || format.size() > 3) return false;
    char c = format[0];
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
    letter = c;
    precision = -1;
    if (format.size() > 1) {
        int p = 0;
        for (char d : format.substr(1)) {
            if (d < '0' || d > '9') return false;
            p = p * 10 + (d - '0');
        }
        precision = p;
    }
    return true;
}

char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// Formats a decimal under a standard format; `defaultPrecision` is the G precision of the source type,
// `shortest` the round-trip digits (for R).
bool FormatDecimal(const Decimal& n, std::string_view format, int defaultPrecision, const Decimal* shortest,
                   bool integer, std::string& out) {
    char letter;
    int precision;
    if (!ParseStandard(format, letter, precision)) return false;
    // The exponent letter follows the case of the format letter: "e2" writes 'e', "E2" writes 'E'.
    char exp = (letter >= 'a' && letter <= 'z') ? 'e' : 'E';
    switch (Upper(letter)) {
        case 'D':
            // D is for integers; a floating value returns false and the caller uses its plain
            // text.
            if (!integer) return false;
            {
                std::string digits = IntegerPart(n, false);
                if (n.digits.empty()) digits = "0";
                while (precision > 0 && static_cast<int>(digits.size()) < precision) digits.insert(digits.begin(), '0');
                // The sign is added after the padding and does not count towards the width: -42
                // under "D5" is "-00042".
                out = (n.negative ? "-" : "") + digits;
            }
            return true;
        case 'E': out = Scientific(n, precision < 0 ? 6 : precision, exp); return true;
        case 'F': out = Fixed(n, precision < 0 ? 2 : precision, false); return true;
        case 'N': out = Fixed(n, precision < 0 ? 2 : precision, true); return true;
        // "G0" means the same as "G": the source type's own precision.
        case 'G': out = General(n, precision <= 0 ? defaultPrecision : precision, exp); return true;
        case 'R':
            if (integer || !shortest) {
                out = General(n, defaultPrecision, 'E');
            } else {
                // The precision must cover all round-trip digits, or General would round them
                // away. 16777216f needs 8 digits, so R prints "16777216" where G with 7 gives
                // "1.677722E+07".
                int p = std::max(defaultPrecision, static_cast<int>(shortest->digits.size()));
                out = General(*shortest, p, 'E');
            }
            return true;
        default: return false;
    }
}

std::string Hex(uint64_t bits, int width, char letter, int precision) {
    // A negative value arrives sign-extended to 64 bits; the mask cuts it to its own width, so -1
    // in 32 bits gives eight Fs. Width 64 skips the mask because shifting by 64 is undefined.
    if (width < 64) bits &= (uint64_t{1} << width) - 1;
    const char* alphabet = letter == 'x' ? "0123456789abcdef" : "0123456789ABCDEF";
    std::string out;
    // The body runs at least once, so zero gives "0".
    do {
        out.insert(out.begin(), alphabet[bits & 15]);
        bits >>= 4;
    } while (bits != 0);
    while (precision > 0 && static_cast<int>(out.size()) < precision) out.insert(out.begin(), '0');
    return out;
}

// The round-trip digits of `value` when `format` is "R", the only format that reads them.
template <typename F>
std::optional<Decimal> ShortestFor(F value, std::string_view format) {
    char letter;
    int precision;
    // Other formats get no value, which spares them a second conversion.
    if (!ParseStandard(format, letter, precision) || Upper(letter) != 'R') return std::nullopt;
    return FromShortest(value);
}

bool IsWhite(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

std::string_view TrimWhite(std::string_view s) {
    while (!s.empty() && IsWhite(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsWhite(s.back())) s.remove_suffix(1);
    return s;
}

template <typename F>
bool ParseFloating(std::string_view text, F& out) {
    std::string_view s = TrimWhite(text);
    bool negative = false;
    // The sign is taken off by hand because from_chars does not accept a plus.
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    if (s.empty()) return false;
    if (s == "Infinity") {
        out = negative ? -std::numeric_limits<F>::infinity() : std::numeric_limits<F>::infinity();
        return true;
    }
    if (s == "NaN") {
        out = std::numeric_limits<F>::quiet_NaN();
        return true;
    }
    char c = s.front();
    // Refuses a second sign, as in "+-5", and the "inf" and "nan" spellings that from_chars would
    // take.
    if (!((c >= '0' && c <= '9') || c == '.')) return false;
    F value{};
    auto r = std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::general);
    // The number must use up the whole text and fit the type: "1.5x" and "1e999" both fail.
    if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return false;
    out = negative ? -value : value;
    return true;
}

}  // namespace

// ---------------------------------------------------------------- FormatArg

std::string FormatArg::Render(std::string_view format) const {
    std::string out;
    // The format applies to the four numeric kinds; truth values, characters, texts and objects
    // ignore it.
    switch (mKind) {
        case Kind::Signed: {
            if (!format.empty()) {
                char letter;
                int precision;
                // Hexadecimal works on the bits rather than on decimal digits, so it is handled
                // before FormatDecimal, which does not know X.
                if (ParseStandard(format, letter, precision) && Upper(letter) == 'X')
                    return Hex(static_cast<uint64_t>(mSigned), mBits, letter, precision);
                // 19 digits hold any int64_t magnitude, so G without a precision never rounds; the
                // unsigned case needs 20.
                if (FormatDecimal(FromSigned(mSigned), format, 19, nullptr, true, out)) return out;
            }
            return std::to_string(mSigned);
        }
        case Kind::Unsigned: {
            if (!format.empty()) {
                char letter;
                int precision;
                if (ParseStandard(format, letter, precision) && Upper(letter) == 'X')
                    return Hex(mUnsigned, mBits, letter, precision);
                if (FormatDecimal(FromUnsigned(mUnsigned, false), format, 20, nullptr, true, out)) return out;
            }
            return std::to_string(mUnsigned);
        }
        // Casting back to float selects the overload with 7 significant digits instead of 15.
        case Kind::Float: return TextFormat::FormatNumber(static_cast<float>(mDouble), format);
        case Kind::Double: return TextFormat::FormatNumber(mDouble, format);
        case Kind::Bool: return mSigned ? "True" : "False";
        case Kind::Char: return std::string(1, static_cast<char>(mSigned));
        case Kind::Text: return std::string(mText);
        case Kind::Object: return mToString(mObject);
    }
    return out;
}

// ---------------------------------------------------------------- TextFormat

std::string TextFormat::Format(std::string_view format, std::initializer_list<FormatArg> args) {
    std::string out;
    out.reserve(format.size() + 16 * args.size());
    const size_t n = format.size();
    size_t i = 0;
    while (i < n) {
        char c = format[i];
        if (c == '}') {
            out.push_back('}');
            // "}}" gives one brace, and a single "}" outside an item is copied as well.
            i += (i + 1 < n && format[i + 1] == '}') ? 2 : 1;
            continue;
        }
        if (c != '{') {
            out.push_back(c);
            ++i;
            continue;
        }
        if (i + 1 < n && format[i + 1] == '{') {
            out.push_back('{');
            i += 2;
            continue;
        }
        // An item: {index[,alignment][:format]}
        size_t p = i + 1;
        auto skipSpaces = [&] {
            while (p < n && format[p] == ' ') ++p;
        };
        bool ok = p < n && format[p] >= '0' && format[p] <= '9';
        size_t index = 0;
        // The bound keeps the index from overflowing. Digits beyond it stay unread, so the
        // closing-brace test below fails and the item is kept as text; the width loop works the
        // same way.
        while (ok && p < n && format[p] >= '0' && format[p] <= '9' && index < 1000000) {
            index = index * 10 + static_cast<size_t>(format[p] - '0');
            ++p;
        }
        int width = 0;
        bool left = false;
        std::string_view itemFormat;
        if (ok) {
            skipSpaces();
            if (p < n && format[p] == ',') {
                ++p;
                skipSpaces();
                if (p < n && format[p] == '-') {
                    left = true;
                    ++p;
                }
                ok = p < n && format[p] >= '0' && format[p] <= '9';
                while (ok && p < n && format[p] >= '0' && format[p] <= '9' && width < 100000) {
                    width = width * 10 + (format[p] - '0');
                    ++p;
                }
                skipSpaces();
            }
        }
        if (ok && p < n && format[p] == ':') {
            size_t start = ++p;
            while (p < n && format[p] != '}' && format[p] != '{') ++p;
            itemFormat = format.substr(start, p - start);
        }
        // The index is checked against the arguments here, before it is used to reach one.
        ok = ok && p < n && format[p] == '}' && index < args.size();
        if (!ok) {
            // Not an item we can fill: keep the text as written.
            size_t close = format.find('}', i + 1);
            // Copies up to and including the next '}', or the rest of the string without one. With
            // a single argument, "{5} {0}" keeps "{5}" and still fills "{0}".
            size_t end = close == std::string_view::npos ? n : close + 1;
            out.append(format, i, end - i);
            i = end;
            continue;
        }
        std::string text = (args.begin() + index)->Render(itemFormat);
        // The width is a minimum and longer text is not cut. "{0,5}" puts three spaces before
        // "ab", "{0,-5}" puts them after it.
        if (static_cast<int>(text.size()) < width) {
            std::string pad(static_cast<size_t>(width) - text.size(), ' ');
            text = left ? text + pad : pad + text;
        }
        // The rendered text is appended without another scan, so braces inside an argument are not
        // taken as items.
        out += text;
        i = p + 1;
    }
    return out;
}

std::string TextFormat::ToText(int64_t value) { return std::to_string(value); }

std::string TextFormat::ToText(float value) {
    if (!std::isfinite(value)) return NonFinite(value);
    // Seven significant digits hide the binary error of a float, so 0.1f prints as "0.1"; double
    // uses 15 for the same reason.
    return General(FromFloating(value, 7), 7, 'E');
}

std::string TextFormat::ToText(double value) {
    if (!std::isfinite(value)) return NonFinite(value);
    return General(FromFloating(value, 15), 15, 'E');
}

std::string TextFormat::FormatNumber(int64_t value, std::string_view format) {
    return FormatArg(value).Render(format);
}

std::string TextFormat::FormatNumber(float value, std::string_view format) {
    // Infinities and NaN must leave before the conversions below, which rely on an exponent in the
    // text.
    if (!std::isfinite(value)) return NonFinite(value);
    std::string out;
    std::optional<Decimal> shortest = ShortestFor(value, format);
    const Decimal* roundTrip = shortest ? &*shortest : nullptr;
    // An empty or unsupported format falls through to the plain text.
    if (!format.empty() && FormatDecimal(FromFloating(value, 7), format, 7, roundTrip, false, out)) return out;
    return ToText(value);
}

std::string TextFormat::FormatNumber(double value, std::string_view format) {
    if (!std::isfinite(value)) return NonFinite(value);
    std::string out;
    std::optional<Decimal> shortest = ShortestFor(value, format);
    const Decimal* roundTrip = shortest ? &*shortest : nullptr;
    if (!format.empty() && FormatDecimal(FromFloating(value, 15), format, 15, roundTrip, false, out)) return out;
    return ToText(value);
}

bool TextFormat::TryParseLong(std::string_view text, int64_t& out) {
    std::string_view s = TrimWhite(text);
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    if (s.empty()) return false;
    // The magnitude is read unsigned so that 9223372036854775808, valid only with a minus, fits.
    // Reading an unsigned number also refuses a second minus.
    uint64_t magnitude = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), magnitude, 10);
    if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return false;
    constexpr uint64_t kMax = static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
    if (magnitude > kMax + (negative ? 1 : 0)) return false;
    // The unsigned subtraction wraps to the bit pattern of the negative value, the smallest
    // int64_t included.
    out = negative ? static_cast<int64_t>(0 - magnitude) : static_cast<int64_t>(magnitude);
    return true;
}

bool TextFormat::TryParseInt(std::string_view text, int& out) {
    int64_t v = 0;
    if (!TryParseLong(text, v)) return false;
    // The range is checked before narrowing: "3000000000" fails instead of wrapping.
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return false;
    out = static_cast<int>(v);
    return true;
}

// Parses straight to float, so the value is rounded once and the float range applies: "1e39" fails
// here but succeeds as a double.
bool TextFormat::TryParseFloat(std::string_view text, float& out) { return ParseFloating(text, out); }
bool TextFormat::TryParseDouble(std::string_view text, double& out) { return ParseFloating(text, out); }
