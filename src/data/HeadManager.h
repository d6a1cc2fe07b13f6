#pragma once
// The player's portrait.
#include <string>

#include "core/Singleton.h"

class HeadManager : public Singleton<HeadManager> {
public:
    // IconImage of the character of DataManager::SelectedPlayerId (empty, logged, when no row is found).
    std::string GetPlayerImage() const;
};
