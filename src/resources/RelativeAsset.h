#pragma once
// What belongs to one unit id: its character, effect and sound names, or the id of another unit whose lists
// it shares. Read from "Common/dependencies.json" (keys are the field names; absent ones stay empty).
#include <string>
#include <vector>

struct RelativeAsset {
    std::vector<std::string> characters;
    std::vector<std::string> effect;
    std::vector<std::string> sound;
    std::string reflectId;
};
