#pragma once
// SkinAvatarModel: the avatar texture set of one skin, a setting asset shipped as "AvatarData/<avatar name>":
//   {"PlayerSkinDatas": [{"matIndex": 0, "propName": "_MainTex", "modelTexture2D": "AvatarData/Textures/a",
//                         "avatarPos": "Cloth"}, ...]}
// "propName" defaults to "_MainTex", "avatarPos" (None, Cloth, Hair or 0-2) to None; "modelTexture2D" is the
// resource path of a PNG texture, or null for none. A path that finds no texture fails the load.
#include <vector>

#include "engine/assets/ScriptableAsset.h"
#include "resources/PlayerAvatarData.h"

class SkinAvatarModel : public engine::ScriptableAsset {
public:
    std::vector<PlayerAvatarData> PlayerSkinDatas;

    void Read(engine::JsonReader& reader) override;
    // Registers the setting asset with Resources (done when this file's code is linked).
    static void Register();
};
