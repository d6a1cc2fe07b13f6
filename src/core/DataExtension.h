#pragma once
// Number, display-text, text-compare, vector and colour helpers used all over the game.
//
// Texts are compared byte by byte (UTF-8), with no culture rules. Number text is en-US whatever the process
// locale. All functions are pure except BindTarget, which binds an entry of the update registry.
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

class DataExtension {
public:
    // ---- integers ----

    // `val` limited to the range between a and b, which may come in either order.
    static int Clamp(int val, int a, int b);
    static int Abs(int val) { return val < 0 ? -val : val; }
    static int Positive(int val) { return val >= 0 ? val : 0; }
    // 0 when len < 1; else the remainder in 0 .. len - 1, negative values wrapping around.
    static int Mod(int val, int len);
    static float Pow(int val, float p);
    // The power of two nearest to val (the upper one on a tie), at most `max`.
    static int ToClosestPowerOfTwo(int val, int max = 512);
    // "00" for negatives, two digits for 0 .. 9, else all digits.
    static std::string ToD2(int val);
    // Minutes and seconds within the hour, "mm:ss" (a negative value shows 00:00).
    static std::string ToMinute(int val);
    // "hh:mm:ss"; hours of 100 or more keep all their digits.
    static std::string ToHour(int val);
    // "1st", "2nd", "3rd", else the digits followed by "th" (21 gives "21th").
    static std::string ToNO(int val);
    static int ToInt(bool val) { return val ? 1 : 0; }

    // ---- floats ----

    static float Clamp(float val, float a, float b);
    static float Clamp01(float val) { return val < 0.0f ? 0.0f : (val > 1.0f ? 1.0f : val); }
    static float Sqrt(float val);
    static float Abs(float val);
    static float Pow(float val, float p);
    static float Positive(float val) { return val > 0.0f ? val : 0.0f; }
    static int FloorToInt(float val);
    static int CeilToInt(float val);
    // Nearest int; an exact half goes to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
    static int RoundToInt(float val);
    // Rounds up when the fractional part is at least `limit`, else down (computed in single precision).
    static int RoundToInt(float val, float limit);
    // 2 x RoundToInt(val x 0.5): the nearest even int; odd whole values go to the multiple of 4.
    static int ToEven(float val);
    // The smallest even int not below val.
    static int CeilToEven(float val);
    static float ToRadian(float val) { return val * 0.017453292f; }
    static float ToDegree(float val) { return val * 57.29578f; }
    // Fixed point with two decimals ("{0:F}").
    static std::string ToF2(float val);
    // RoundToInt(val x 100) followed by '%'.
    static std::string ToPercent(float val);
    // Into -180 .. 180 by whole turns (both ends possible).
    static float ClampAngle180(float val);

    // ---- texts ----

    static int ParseInt(std::string_view val);
    static float ParseFloat(std::string_view val);
    static bool ParseBool(std::string_view val);
    static bool QuickEquals(std::string_view a, std::string_view b);
    static bool QuickStartsWith(std::string_view a, std::string_view b);
    static bool QuickEndsWidth(std::string_view a, std::string_view b);
    // An empty b is found only in an empty a.
    static bool QuickContains(std::string_view a, std::string_view b);

    // ---- vectors, colours and others ----

    static engine::Vector3 ChangeX(engine::Vector3 v, float value) { return {value, v.y, v.z}; }
    static engine::Vector3 ChangeY(engine::Vector3 v, float value) { return {v.x, value, v.z}; }
    static engine::Vector3 ChangeZ(engine::Vector3 v, float value) { return {v.x, v.y, value}; }
    static engine::Vector2 ChangeX(engine::Vector2 v, float value) { return {value, v.y}; }
    static engine::Vector2 ChangeY(engine::Vector2 v, float value) { return {v.x, value}; }
    static engine::Vector3 GetVectorX(engine::Vector3 v) { return {v.x, 0, 0}; }
    static engine::Vector3 GetVectorY(engine::Vector3 v) { return {0, v.y, 0}; }
    static engine::Vector3 GetVectorZ(engine::Vector3 v) { return {0, 0, v.z}; }
    static engine::Vector2 GetVectorX(engine::Vector2 v) { return {v.x, 0}; }
    static engine::Vector2 GetVectorY(engine::Vector2 v) { return {0, v.y}; }
    // The rotation of the Euler angles v in degrees.
    static engine::Quaternion ToQuaternion(engine::Vector3 v);
    static bool NotZero(engine::Vector3 v) { return v.sqrMagnitude() > 0.000001f; }
    static bool NotZero(engine::Vector2 v) { return v.sqrMagnitude() > 0.000001f; }
    static engine::Color ChangeA(engine::Color c, float a) { return {c.r, c.g, c.b, a}; }
    // Binds the update-registry entry `key` to `go` (the entry goes once go is gone) and returns key, so it
    // can wrap the key that UpdateManager::AddUpdate returns.
    static std::string BindTarget(const std::string& key, engine::GameObject* go);

    // val lies between a and b inclusive, whichever of the two is larger.
    template <typename T>
    static bool IsBetween(const T& val, const T& a, const T& b) {
        return Compare(val, a) * Compare(b, val) >= 0;
    }
    template <typename List>
    static bool IsIndexOf(int index, const List& list) {
        return index >= 0 && static_cast<size_t>(index) < std::size(list);
    }

private:
    template <typename T>
    static int Compare(const T& x, const T& y) {
        return x < y ? -1 : (y < x ? 1 : 0);
    }
};
