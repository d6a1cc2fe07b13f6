/*
 * Supplies the shared red, converted from its hex text at each call.
 */
#include "core/Const.h"

#include "core/Utils.h"

engine::Color Const::RedColor() { return Utils::HexToColor("#FF5353"); }
