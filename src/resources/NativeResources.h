#pragma once
// NativeResources: a plain remote-texture fetcher kept across scene loads. Each name is the address itself
// (baseUrl is empty); its result, texture or none, is kept under the name, and a name is fetched once.
// Downloaded images are decoded within the same limits as covers.
#include <map>
#include <memory>
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/assets/Texture2D.h"

class NativeResources : public engine::Behaviour {
public:
    // The first NativeResources of the loaded scenes, remembered; empty when there is none.
    static NativeResources* Instance();

    engine::Routine RequestDownload(std::string textureName);
    // The texture at `url` into `result` (an empty texture pointer on failure).
    engine::Routine GetRemoteTexture(std::string url,
                                     engine::RoutineResult<std::shared_ptr<engine::Texture2D>> result);

    static inline const std::string baseUrl;
    std::map<std::string, std::shared_ptr<engine::Texture2D>> texture2DList;

    static inline engine::Ref<NativeResources> _instance;

protected:
    void Awake() override;
};
