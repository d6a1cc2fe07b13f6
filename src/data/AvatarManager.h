#pragma once
// The character skin models loaded in this run, by model name. The player layer fills and reads the map; the
// player data start-up only initialises it.
//
//   AvatarManager::Instance()->Init();   // the first call makes the empty map; later calls do nothing
#include <map>
#include <string>

#include "core/Singleton.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"

class AvatarManager : public Singleton<AvatarManager> {
public:
    void Init() override;

    bool IsInited() const { return mInited; }
    // Model name -> the loaded skin model (empty before Init).
    std::map<std::string, engine::Ref<engine::GameObject>>& Avatars() { return mAvatars; }

private:
    bool mInited = false;
    std::map<std::string, engine::Ref<engine::GameObject>> mAvatars;
};
