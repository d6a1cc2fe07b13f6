#pragma once
// SpriteAtlas: many sprites over one texture. On disk an atlas is a JSON index beside one PNG:
//
//   Atlas/Cover.atlas   {"format": "ringbeat-atlas", "version": 1, "texture": "Cover.png",
//                        "width": 256, "height": 256,
//                        "sprites": [{"name": "img_cover1", "x": 2, "y": 2, "width": 120, "height": 120,
//                                     "pivotX": 0.5, "pivotY": 0.5, "pixelsPerUnit": 100,
//                                     "border": [0, 0, 0, 0]}, ...]}
//   Atlas/Cover.png     the packed texture
//
// Rectangles are texture pixels from the bottom-left corner (as Sprite takes them); "border" is left, bottom,
// right, top (nine-slice), "pivotX/Y" relative to the rectangle. "pivotX", "pivotY", "pixelsPerUnit" and
// "border" may be left out (0.5, 0.5, 100, no border). Atlases are written by our packing tool (tools/), never
// by hand; reading validates every field and names the file and the field that is wrong.
//
// Resources::Load<SpriteAtlas>("Atlas/Cover") reads Atlas/Cover.atlas and its PNG. An atlas inside an asset
// bundle is refused with that reason (a bundle entry's loader cannot reach the PNG entry beside it).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/assets/Texture2D.h"

namespace engine {

struct AssetSource;  // Resources.h

class SpriteAtlas {
public:
    static constexpr const char* kFormat = "ringbeat-atlas";
    static constexpr int kVersion = 1;
    static constexpr const char* kIndexExtension = ".atlas";

    SpriteAtlas() = default;
    SpriteAtlas(std::string name, std::shared_ptr<Texture2D> texture, std::vector<std::shared_ptr<Sprite>> sprites);

    const std::string& name() const { return mName; }
    void SetName(std::string name) { mName = std::move(name); }
    const std::shared_ptr<Texture2D>& texture() const { return mTexture; }
    int spriteCount() const { return static_cast<int>(mSprites.size()); }
    // The sprite of exactly this name (case-sensitive), or empty. Every call gives the same sprite object.
    std::shared_ptr<Sprite> GetSprite(std::string_view spriteName) const;

    // Reads an index over an already decoded texture. `source` names the file in error texts. Empty with
    // `error` set when the index is malformed or does not fit the texture.
    static std::shared_ptr<SpriteAtlas> FromIndex(std::string_view indexJson, std::shared_ptr<Texture2D> texture,
                                                  std::string_view source, std::string* error = nullptr);
    // Reads the index file and the PNG it names beside it.
    static std::shared_ptr<SpriteAtlas> LoadFile(const std::string& indexPath, std::string* error = nullptr);

    // The index text of this atlas, naming `textureFile` as its texture.
    std::string ToIndex(std::string_view textureFile) const;

    // The Resources loader of ".atlas" files.
    // The loader's two stages: Prepare reads the index and reads and decodes its PNG (any thread); Finish makes
    // the sprites (main thread).
    struct Prepared;
    static std::shared_ptr<Prepared> Prepare(const AssetSource& src, std::string& error);
    static std::shared_ptr<SpriteAtlas> Finish(const Prepared& prepared, const AssetSource& src, std::string& error);
    static std::shared_ptr<SpriteAtlas> Load(const AssetSource& src, std::string& error);

private:
    std::string mName;
    std::shared_ptr<Texture2D> mTexture;
    std::vector<std::shared_ptr<Sprite>> mSprites;
};

using SpriteAtlasPtr = std::shared_ptr<SpriteAtlas>;

}  // namespace engine
