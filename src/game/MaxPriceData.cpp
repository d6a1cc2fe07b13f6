/*
 * Builds an ad unit's price slot and turns price text into a number.
 */
#include "game/MaxPriceData.h"

#include <cmath>
#include <utility>

#include "core/log/TextFormat.h"

MaxPriceData::MaxPriceData(std::string unit, std::string price, std::string flag, bool native)
    : adUnitId(std::move(unit)), Price(std::move(price)), Native(native), Flag(std::move(flag)) {}

// Writes price only on success, so a failed parse leaves the caller's value unchanged.
bool MaxPriceData::ParsePrice(std::string_view text, double& price) {
    double value = 0;
    if (!TextFormat::TryParseDouble(text, value) || !std::isfinite(value)) return false;
    price = value;
    return true;
}
