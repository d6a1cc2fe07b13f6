#pragma once
// The kinds of ray blockers on the track. Tables name them by their enumerator names.
#include "data/TableFields.h"

enum class BlockerType : int {
    Single = 0,  // one ray
    Cross = 1,   // four rays
};

inline constexpr EnumName<BlockerType> kBlockerTypeNames[] = {
    {"Single", BlockerType::Single},
    {"Cross", BlockerType::Cross},
};
constexpr TableEnum<BlockerType> DescribeTableEnum(BlockerType) { return {"BlockerType", kBlockerTypeNames}; }

// The enumerator's name ("Single", "Cross"); the number as text for a value without a name.
std::string BlockerTypeName(BlockerType type);
