#pragma once
// ImageUtil: puts pictures into interface images and sprite renderers by name.
//  - Icons are small templates under "IconImg/", each with a SpriteRenderer whose sprite is used. A missing
//    icon logs "Can not load prefab: <path>" (debug level) and shows the fallback icon "img_zdyfm2".
//  - Atlas pictures come from AtlasManager; covers missing from their atlas show the atlas's "img_cover1"
//    until the downloaded cover arrives.
// Every operation returns the image or renderer it was given; an empty target is left alone.
#include <map>
#include <memory>
#include <string>

#include "engine/assets/GameObjectTemplate.h"
#include "engine/ui/Image.h"
#include "engine/core/Math.h"
#include "engine/assets/Sprite.h"
#include "engine/render/SpriteRenderer.h"

class ImageUtil {
public:
    static constexpr const char* kIconFolder = "IconImg/";
    static constexpr const char* kFallbackIcon = "img_zdyfm2";
    static constexpr const char* kCoverPlaceholder = "img_cover1";

    static engine::Image* SetImage(const std::string& imgName, engine::Image* img);
    static engine::Image* SetImage(const std::string& imgName, engine::Image* img, engine::Vector2 size);
    static engine::SpriteRenderer* SetSpriteRenderer(const std::string& imgName, engine::SpriteRenderer* sr);
    static engine::Image* SetImageNativeSize(const std::string& imgName, engine::Image* img);
    // SetImageNativeSize, then scale 0.4 for "icon_diamond_big" and 1 for any other icon.
    static engine::Image* SetImageNativeSizeScale(const std::string& imgName, engine::Image* img);
    static engine::Image* SetImageNativeSizeAtAtlas(const std::string& atlasName, const std::string& imgName,
                                                    engine::Image* img);
    static engine::Image* SetImageSizeAtAtlas(const std::string& atlasName, const std::string& imgName,
                                              engine::Image* img);
    static engine::Image* SetRemoteOrAtlasAsync(const std::string& atlasName, const std::string& imgName,
                                                engine::Image* img);

    // The sprite of the icon `imgName` after the fallback rule; empty when even the fallback is missing.
    static std::shared_ptr<engine::Sprite> IconSprite(const std::string& imgName);

    struct IconEntry {
        std::shared_ptr<engine::GameObjectTemplate> prefab;
        std::shared_ptr<engine::Sprite> sprite;
    };
    // Loaded icon templates by resource path ("IconImg/<name>"); entries are added on first load and kept.
    static inline std::map<std::string, IconEntry> imgPrefabDic;

private:
    static const IconEntry* LoadIcon(const std::string& path);
};
