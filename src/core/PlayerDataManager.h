#pragma once
// Holds the current online player's profile, when one has been received.
#include <memory>

#include "core/PlayerData.h"
#include "core/Singleton.h"

class PlayerDataManager : public Singleton<PlayerDataManager> {
public:
    // The profile, or null before one was received and after ClearAll.
    std::shared_ptr<PlayerData> Data() const { return mData; }
    void OnPlayerData(std::shared_ptr<PlayerData> data) { mData = std::move(data); }
    void ClearAll() { mData.reset(); }

private:
    std::shared_ptr<PlayerData> mData;
};
