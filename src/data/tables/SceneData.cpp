#include "data/tables/SceneData.h"

#include "core/CryptoPrefs.h"

std::vector<std::string> SceneData::Obstacles() const {
    std::vector<std::string> names;
    size_t start = 0;
    while (true) {
        const size_t bar = ObstacleNames.find('|', start);
        names.push_back(ObstacleNames.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    return names;
}

bool SceneData::IsUnlock() const { return CryptoPrefs::GetInt("SceneIsUnlock_" + std::to_string(Id), 0) == 1; }

void SceneData::SetIsUnlock(bool value) {
    CryptoPrefs::SetInt("SceneIsUnlock_" + std::to_string(Id), value ? 1 : 0);
}
