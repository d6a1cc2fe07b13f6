/*
 * Formats a float as text, handling NaN, infinities and zero before the general conversion.
 */
#include "rhythm/NumberText.h"

#include <charconv>
#include <cmath>

std::string NumberText::Format(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (value == 0.0f) return "0";  // also -0
    // Ample for fixed notation, where the largest floats need 39 integer digits.
    char buffer[128];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (result.ec != std::errc()) return "0";
    return std::string(buffer, result.ptr);
}
