/*
 * Converts JSON values to the engine's numbers, strings, vectors, rotations, colours and
 * rectangles, checking kind and shape on the way. Each FromJson overload returns false with the
 * reason in `error` and leaves its target untouched on failure. The types made of several floats
 * go through Floats, which works on a local array seeded from the target; that is how an object
 * may give just some of the keys. JsonKind supplies the wording for the "found ..." part of
 * messages.
 */
#include "engine/assets/JsonValue.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <initializer_list>
#include <limits>

#include "engine/core/AsciiText.h"

namespace engine {
namespace {

bool Number(const Json& j, float& out, std::string& error) {
    if (!j.is_number()) {
        error = "expected a number, found " + JsonKind(j);
        return false;
    }
    out = j.get<float>();
    return true;
}

// Reads N floats from an array of exactly N numbers or from an object with the given keys (missing keys
// keep the values already in `v`).
template <size_t N>
bool Floats(const Json& j, float (&v)[N], std::initializer_list<const char*> keys, std::string& error,
            size_t minCount = N) {
    // A minCount below N lets trailing elements be absent, and those keep what the caller put in
    // `v`.
    if (j.is_array()) {
        if (j.size() < minCount || j.size() > N) {
            error = "expected an array of " + (minCount == N ? std::to_string(N) : std::to_string(minCount) + " to " +
                                                                                    std::to_string(N)) +
                    " numbers, found " + std::to_string(j.size());
            return false;
        }
        for (size_t i = 0; i < j.size(); ++i) {
            std::string why;
            // A failure here can leave `v` partly overwritten, so callers copy it to their target
            // only on success.
            if (!Number(j[i], v[i], why)) {
                error = "[" + std::to_string(i) + "]: " + why;
                return false;
            }
        }
        return true;
    }
    // A key's position in `keys` is its slot in `v`: {"y": 5} read over (1, 2, 3) gives (1, 5, 3).
    // An empty object is accepted and changes nothing.
    if (j.is_object()) {
        for (auto it = j.begin(); it != j.end(); ++it) {
            size_t index = 0;
            bool known = false;
            for (const char* k : keys) {
                if (it.key() == k) {
                    known = true;
                    break;
                }
                ++index;
            }
            // Refused, because a misspelt key would otherwise pass silently as a missing one.
            if (!known) {
                error = "unknown key '" + it.key() + "'";
                return false;
            }
            std::string why;
            if (!Number(it.value(), v[index], why)) {
                error = it.key() + ": " + why;
                return false;
            }
        }
        return true;
    }
    error = "expected an array or an object, found " + JsonKind(j);
    return false;
}

}  // namespace

std::string JsonText(const Json& j) { return j.dump(); }

std::string JsonKind(const Json& j) {
    switch (j.type()) {
        case Json::value_t::null: return "null";
        case Json::value_t::boolean: return "a boolean";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
        case Json::value_t::number_float: return "a number";
        case Json::value_t::string: return "a string";
        case Json::value_t::array: return "an array";
        case Json::value_t::object: return "an object";
        default: return "a value of another kind";
    }
}

bool FromJson(const Json& j, bool& out, std::string& error) {
    if (!j.is_boolean()) {
        error = "expected true or false, found " + JsonKind(j);
        return false;
    }
    out = j.get<bool>();
    return true;
}

bool FromJson(const Json& j, long long& out, std::string& error) {
    if (j.is_number_integer()) {
        // is_number_integer is also true for unsigned values, and one above the signed maximum
        // would not survive the conversion below.
        if (j.is_number_unsigned() && j.get<unsigned long long>() > static_cast<unsigned long long>(
                                                                       std::numeric_limits<long long>::max())) {
            error = "number out of range";
            return false;
        }
        out = j.get<long long>();
        return true;
    }
    if (j.is_number_float()) {
        double d = j.get<double>();
        // Whole floats are accepted, so 3.0 reads as 3 while 3.5 is an error. The bound lies just
        // under 2^63, about 9.223e18, which keeps the cast defined; infinity fails it, and NaN
        // fails the equality.
        if (std::trunc(d) == d && std::fabs(d) < 9.2e18) {
            out = static_cast<long long>(d);
            return true;
        }
        error = "expected a whole number, found " + j.dump();
        return false;
    }
    error = "expected a whole number, found " + JsonKind(j);
    return false;
}

// Reads through long long so the range is checked before narrowing: 3000000000 fits there but is
// refused here. Whole floats such as 3.0 are accepted by the same route.
bool FromJson(const Json& j, int& out, std::string& error) {
    long long v = 0;
    if (!FromJson(j, v, error)) return false;
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
        error = "number " + std::to_string(v) + " out of range";
        return false;
    }
    out = static_cast<int>(v);
    return true;
}

bool FromJson(const Json& j, float& out, std::string& error) { return Number(j, out, error); }

bool FromJson(const Json& j, double& out, std::string& error) {
    if (!j.is_number()) {
        error = "expected a number, found " + JsonKind(j);
        return false;
    }
    out = j.get<double>();
    return true;
}

bool FromJson(const Json& j, std::string& out, std::string& error) {
    if (!j.is_string()) {
        error = "expected a string, found " + JsonKind(j);
        return false;
    }
    out = j.get<std::string>();
    return true;
}

bool FromJson(const Json& j, Vector2& out, std::string& error) {
    float v[2] = {out.x, out.y};
    if (!Floats(j, v, {"x", "y"}, error)) return false;
    out = {v[0], v[1]};
    return true;
}

bool FromJson(const Json& j, Vector3& out, std::string& error) {
    float v[3] = {out.x, out.y, out.z};
    if (!Floats(j, v, {"x", "y", "z"}, error)) return false;
    out = {v[0], v[1], v[2]};
    return true;
}

bool FromJson(const Json& j, Vector4& out, std::string& error) {
    float v[4] = {out.x, out.y, out.z, out.w};
    if (!Floats(j, v, {"x", "y", "z", "w"}, error)) return false;
    out = {v[0], v[1], v[2], v[3]};
    return true;
}

bool FromJson(const Json& j, Quaternion& out, std::string& error) {
    // The array length picks the meaning: three numbers are Euler degrees, four are the
    // quaternion's own components. An object is always read as components.
    if (j.is_array() && j.size() == 3) {
        Vector3 e;
        if (!FromJson(j, e, error)) return false;
        out = Quaternion::Euler(e);
        return true;
    }
    float v[4] = {out.x, out.y, out.z, out.w};
    if (!Floats(j, v, {"x", "y", "z", "w"}, error)) {
        // Replaces the message from Floats, which would mention only the four-number form.
        if (j.is_array()) error = "expected [x, y, z] Euler degrees or [x, y, z, w], found " + std::to_string(j.size()) + " numbers";
        return false;
    }
    Quaternion q{v[0], v[1], v[2], v[3]};
    // Tests the squared length, so anything shorter than about 1e-6 is refused: it has no usable
    // direction to normalize. Other lengths are fine, and [0, 0, 0, 2] becomes [0, 0, 0, 1].
    if (q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w < 1e-12f) {
        error = "a rotation quaternion must not be zero";
        return false;
    }
    out = q.normalized();
    return true;
}

// The leading '#' is optional. "#FF8000" gives the bytes 255, 128, 0 and, with no alpha digits,
// the preset 255, so the colour is about (1, 0.502, 0, 1). `out` is written only after every digit
// has been checked.
bool ParseHexColor(const std::string& text, Color& out) {
    size_t start = (!text.empty() && text[0] == '#') ? 1 : 0;
    size_t n = text.size() - start;
    if (n != 6 && n != 8) return false;
    int bytes[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < n / 2; ++i) {
        int hi = AsciiHexDigit(text[start + i * 2]), lo = AsciiHexDigit(text[start + i * 2 + 1]);
        if (hi < 0 || lo < 0) return false;
        bytes[i] = hi * 16 + lo;
    }
    auto unit = [&](int i) { return static_cast<float>(bytes[i]) / 255.0f; };
    out = Color(unit(0), unit(1), unit(2), unit(3));
    return true;
}

bool FromJson(const Json& j, Color& out, std::string& error) {
    if (j.is_string()) {
        if (!ParseHexColor(j.get<std::string>(), out)) {
            error = "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", found \"" + j.get<std::string>() + "\"";
            return false;
        }
        return true;
    }
    // A three-number array means opaque whatever the target held, while an object without "a"
    // keeps the target's alpha.
    float v[4] = {out.r, out.g, out.b, j.is_array() ? 1.0f : out.a};
    if (!Floats(j, v, {"r", "g", "b", "a"}, error, 3)) return false;
    out = Color(v[0], v[1], v[2], v[3]);
    return true;
}

bool FromJson(const Json& j, Rect& out, std::string& error) {
    // This order is also the order of the array form: x, y, width, height.
    float v[4] = {out.x, out.y, out.width, out.height};
    if (!Floats(j, v, {"x", "y", "width", "height"}, error)) return false;
    out = Rect(v[0], v[1], v[2], v[3]);
    return true;
}

}  // namespace engine
