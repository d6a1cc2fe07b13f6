#pragma once
// SpriteGroup: a named list of sprites, a setting asset referenced by the "SpriteManager" template.
//   Setting/SpriteGroups/Icons.json   {"GroupName": "Icons", "Sprites": ["IconImg/Sprites/img_zdyfm2", ""]}
// Each entry of "Sprites" is the resource path of a sprite (a PNG); "" stands for a missing sprite (the
// registry reports it). A path that finds no sprite fails the load.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/ScriptableAsset.h"
#include "engine/assets/Sprite.h"

class SpriteGroup : public engine::ScriptableAsset {
public:
    SpriteGroup() = default;
    explicit SpriteGroup(std::string name) : GroupName(std::move(name)) {}

    std::string GroupName;
    std::vector<std::shared_ptr<engine::Sprite>> Sprites;

    void Read(engine::JsonReader& reader) override;
};
