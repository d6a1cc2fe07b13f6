#pragma once
// One texture of a skin's avatar set: which material slot of the model's renderer gets it, under which
// texture property, and which body part it dresses. The avatar controller sets `modelTexture2D` on
// `propName` and on "_Albedo" of material slot `matIndex`.
#include <memory>
#include <string>

#include "engine/assets/Texture2D.h"

enum class AvatarPos { None = 0, Cloth = 1, Hair = 2 };

struct PlayerAvatarData {
    int matIndex = 0;
    std::string propName = "_MainTex";
    std::shared_ptr<engine::Texture2D> modelTexture2D;
    AvatarPos avatarPos = AvatarPos::None;
};
