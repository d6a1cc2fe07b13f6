/*
 * Reads a sprite group from JSON, loading each listed path as a sprite. Sprites is replaced only
 * after all paths have loaded, so a failed read leaves the earlier list in place.
 */
#include "resources/SpriteGroup.h"

#include "engine/assets/JsonAsset.h"
#include "engine/assets/Resources.h"

void SpriteGroup::Read(engine::JsonReader& reader) {
    reader.Field("GroupName", GroupName);
    std::vector<std::string> paths;
    reader.Field("Sprites", paths);
    if (!reader.ok()) return;
    std::vector<std::shared_ptr<engine::Sprite>> sprites;
    for (size_t i = 0; i < paths.size(); ++i) {
        if (paths[i].empty()) {
            // An empty path becomes a null sprite, so later sprites keep their positions.
            sprites.push_back(nullptr);
            continue;
        }
        auto sprite = engine::Resources::Load<engine::Sprite>(paths[i]);
        if (!sprite) {
            reader.Fail("Sprites", "[" + std::to_string(i) + "]: no sprite at the resource path '" + paths[i] + "'");
            return;
        }
        sprites.push_back(std::move(sprite));
    }
    Sprites = std::move(sprites);
}
