#pragma once
// Composite text formatting ("{0}", "{1,-8}", "{0:F2}") and number text in the en-US form, independent of the
// process locale.
//
//   TextFormat::Format("{0} of {1} ({2:F1}%)", 3, 10, 30.0f)  ->  "3 of 10 (30.0%)"
//
// Items are "{index[,alignment][:format]}"; "{{" and "}}" stand for braces. Numbers take the standard formats
// D, E, F, G, N, R and X (case-insensitive, optional precision digits); any other format string falls back to
// the plain text of the argument. A malformed item, or an index with no argument, is copied as written: a
// formatting mistake shows up in the text instead of failing the caller.
//
// Plain number text: integers in decimal; float with at most 7 significant digits and double with at most 15
// ("1.5", "0.1", "1E-05", "1.234568E+09"); "NaN", "Infinity" and "-Infinity". Booleans are "True"/"False".
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

namespace textformat_detail {
template <typename T>
concept HasToString = requires(const T& t) {
    { t.ToString() } -> std::convertible_to<std::string>;
};
}  // namespace textformat_detail

// One argument of a composite format: a view of the caller's value, turned into text only when formatted.
class FormatArg {
public:
    enum class Kind { Signed, Unsigned, Float, Double, Bool, Char, Text, Object };

    template <typename T>
    FormatArg(const T& value) {  // NOLINT(google-explicit-constructor): arguments convert implicitly
        using U = std::remove_cvref_t<T>;
        if constexpr (std::is_same_v<U, bool>) {
            mKind = Kind::Bool;
            mSigned = value ? 1 : 0;
        } else if constexpr (std::is_same_v<U, char>) {
            mKind = Kind::Char;
            mSigned = static_cast<unsigned char>(value);
        } else if constexpr (std::is_enum_v<U>) {
            SetInteger(static_cast<std::underlying_type_t<U>>(value));
        } else if constexpr (std::is_integral_v<U>) {
            SetInteger(value);
        } else if constexpr (std::is_same_v<U, float>) {
            mKind = Kind::Float;
            mDouble = value;
        } else if constexpr (std::is_floating_point_v<U>) {
            mKind = Kind::Double;
            mDouble = static_cast<double>(value);
        } else if constexpr (std::is_convertible_v<const U&, std::string_view>) {
            mKind = Kind::Text;
            if constexpr (std::is_pointer_v<U> || std::is_array_v<U>) {
                const char* p = value;
                mText = p ? std::string_view(p) : std::string_view();
            } else {
                mText = std::string_view(value);
            }
        } else if constexpr (textformat_detail::HasToString<U>) {
            mKind = Kind::Object;
            mObject = &value;
            mToString = [](const void* o) { return std::string(static_cast<const U*>(o)->ToString()); };
        } else {
            static_assert(sizeof(U) == 0, "FormatArg: numbers, text, bool, char, enums or types with ToString()");
        }
    }

    Kind kind() const { return mKind; }
    // Text of the argument under a format string ("" for the plain text).
    std::string Render(std::string_view format) const;

private:
    template <typename I>
    void SetInteger(I value) {
        mBits = static_cast<int>(sizeof(I) * 8);
        if constexpr (std::is_signed_v<I>) {
            mKind = Kind::Signed;
            mSigned = static_cast<int64_t>(value);
        } else {
            mKind = Kind::Unsigned;
            mUnsigned = static_cast<uint64_t>(value);
        }
    }

    Kind mKind = Kind::Text;
    int mBits = 64;
    int64_t mSigned = 0;
    uint64_t mUnsigned = 0;
    double mDouble = 0;
    std::string_view mText;
    const void* mObject = nullptr;
    std::string (*mToString)(const void*) = nullptr;
};

class TextFormat {
public:
    static std::string Format(std::string_view format, std::initializer_list<FormatArg> args);
    template <typename... Args>
    static std::string Format(std::string_view format, const Args&... args) {
        return Format(format, {FormatArg(args)...});
    }

    // Plain en-US text.
    static std::string ToText(int64_t value);
    static std::string ToText(float value);
    static std::string ToText(double value);
    // A number under a standard format string ("F2", "N0", "D3", "X", "G", "E3", "R").
    static std::string FormatNumber(int64_t value, std::string_view format);
    static std::string FormatNumber(float value, std::string_view format);
    static std::string FormatNumber(double value, std::string_view format);

    // en-US parsing: optional white space around, optional sign, decimal digits (and for floats a "." part and
    // an exponent, or "NaN", "Infinity", "-Infinity"). Anything else, or a value out of range, fails.
    static bool TryParseInt(std::string_view text, int& out);
    static bool TryParseLong(std::string_view text, int64_t& out);
    static bool TryParseFloat(std::string_view text, float& out);
    static bool TryParseDouble(std::string_view text, double& out);
};
