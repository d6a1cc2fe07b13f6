#pragma once
// Whether the new-player reward was taken: "NewPlayerRewardManager_Received" (bool, false).
#include "core/Singleton.h"

class NewPlayerRewardManager : public Singleton<NewPlayerRewardManager> {
public:
    bool Received() const;
    void SetReceived(bool value);
};
