/*
 * Holds no copy of the flag: both methods must use the same key.
 */
#include "data/NewPlayerRewardManager.h"

#include "core/Tools.h"

bool NewPlayerRewardManager::Received() const { return Tools::GetBool("NewPlayerRewardManager_Received", false); }

void NewPlayerRewardManager::SetReceived(bool value) { Tools::SetBool("NewPlayerRewardManager_Received", value); }
