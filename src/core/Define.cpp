/*
 * Looks up rarity image names, logging an error for levels the map lacks.
 */
#include "core/Define.h"

#include "core/log/GameLog.h"

std::string Define::GetConstSpecialName(int level) {
    auto it = SpecialImgName.find(level);
    if (it != SpecialImgName.end()) return it->second;
    GameLog::Error("Define.GetConstSpecialName: no image for level {0}", level);
    return {};
}
