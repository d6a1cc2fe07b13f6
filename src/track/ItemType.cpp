/*
 * Gives the text name of an item type through one switch, with the decimal value as the fallback.
 */
#include "track/ItemType.h"

#include <string>

std::string ItemTypeName(ItemType type) {
    // There is no default label, so a compiler with switch warnings on can point out a new
    // constant that has no name here.
    switch (type) {
    case ItemType::EmptyRing: return "EmptyRing";
    case ItemType::Ring2DRingforge: return "Ring2DRingforge";
    case ItemType::RotateRing: return "RotateRing";
    case ItemType::FlexRing: return "FlexRing";
    case ItemType::ScrewRing2D: return "ScrewRing2D";
    case ItemType::ColorRing: return "ColorRing";
    case ItemType::RangeRotateRing: return "RangeRotateRing";
    case ItemType::LineRing: return "LineRing";
    case ItemType::LineRingEnd: return "LineRingEnd";
    case ItemType::BlackHoleRing: return "BlackHoleRing";
    case ItemType::BlackHoleRingEnd: return "BlackHoleRingEnd";
    case ItemType::Diamond: return "Diamond";
    case ItemType::TimeTunnel: return "TimeTunnel";
    case ItemType::TimeTunnelEnd: return "TimeTunnelEnd";
    case ItemType::LineRingNew: return "LineRingNew";
    case ItemType::LineRingNewEnd: return "LineRingNewEnd";
    case ItemType::EndingItem: return "EndingItem";
    }
    // A chart's number cast to the enum may match no constant: 42 comes out as "42".
    return std::to_string(static_cast<std::int32_t>(type));
}
