#pragma once
// The character skin models loaded in this run, by model name. The player layer fills and reads the map; the
// player data start-up only initialises it.
//
//   AvatarManager::Instance()->Init();   // the first call makes the empty map; later calls do nothing
//   AvatarManager::This();               // Init, then the manager
//
// `reloaded` marks that the one-time avatar preload of this run has started (the player layer runs it).
#include <map>
#include <string>

#include "core/Singleton.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"

class AvatarManager : public Singleton<AvatarManager> {
public:
    void Init() override;
    // Runs Init and returns the manager.
    static AvatarManager* This();

    bool reloaded = false;

    bool IsInited() const { return mInited; }
    // Model name -> the loaded skin model (empty before Init).
    std::map<std::string, engine::Ref<engine::GameObject>>& Avatars() { return mAvatars; }

private:
    bool mInited = false;
    std::map<std::string, engine::Ref<engine::GameObject>> mAvatars;
};
