#pragma once
// Number text of the development files: the shortest form that reads back to the same float ("10", "-20.5",
// "0.1", "1e-07"), with a point as the decimal separator whatever the process locale, and the reverse.
#include <string>
#include <string_view>

namespace numbertext {

// Negative zero is written "0".
std::string Shortest(float value);
std::string Shortest(int value);
// The whole token as a number; 0 when it is not one.
float ParseFloat(std::string_view token);
int ParseInt(std::string_view token);

}  // namespace numbertext
