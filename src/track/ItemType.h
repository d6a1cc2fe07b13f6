#pragma once
// The kinds of track item. A chart note's Type holds one of these values; the end notes (8, 10, 13, 15) close
// a section and never become items, and 0 places nothing.
#include <cstdint>
#include <string_view>

enum class ItemType : std::int32_t {
    EmptyRing = 0,
    Ring2DRingforge = 1,
    RotateRing = 2,
    FlexRing = 3,
    ScrewRing2D = 4,
    ColorRing = 5,
    RangeRotateRing = 6,
    LineRing = 7,
    LineRingEnd = 8,
    BlackHoleRing = 9,
    BlackHoleRingEnd = 10,
    Diamond = 11,
    TimeTunnel = 12,
    TimeTunnelEnd = 13,
    LineRingNew = 14,
    LineRingNewEnd = 15,
    EndingItem = 10000,
};

// The constant's name ("Diamond", "EndingItem"); the decimal value for a value without a constant.
std::string ItemTypeName(ItemType type);

// The hold-lines and their end notes (7, 8, 14, 15).
inline bool IsHoldLineType(ItemType type) {
    return type == ItemType::LineRing || type == ItemType::LineRingEnd || type == ItemType::LineRingNew ||
           type == ItemType::LineRingNewEnd;
}
