/*
 * Resolves picture names to sprites and puts them on the target. Icons go through IconSprite,
 * which asks LoadIcon for the cached template and applies the fallback rule; atlas pictures bypass
 * that cache and go to AtlasManager. The setters build on one another and return their target, so
 * a null target passes through a whole chain untouched.
 */
#include "resources/ImageUtil.h"

#include "core/log/GameLog.h"
#include "engine/core/Handle.h"
#include "engine/core/Loop.h"
#include "engine/assets/Resources.h"
#include "resources/AtlasManager.h"

namespace {
// The variable exists for its initialiser, which registers the hook. The map is static and owns
// templates and sprites, so without the hook they would outlive an engine reset.
[[maybe_unused]] const int kResetHook = engine::Engine::AddResetHook([] { ImageUtil::imgPrefabDic.clear(); });
}

// The returned pointer stays valid while other icons are added, because std::map does not move its
// nodes; clearing the map ends it. A failed load is not cached, so it is tried and logged again on
// the next request.
const ImageUtil::IconEntry* ImageUtil::LoadIcon(const std::string& path) {
    if (auto it = imgPrefabDic.find(path); it != imgPrefabDic.end()) return &it->second;
    // The icon's sprite is its template's SpriteRenderer sprite; a template without one is no icon.
    auto prefab = engine::Resources::Load<engine::GameObjectTemplate>(path);
    std::unique_ptr<engine::SpriteRenderer> renderer = prefab ? prefab->ReadComponent<engine::SpriteRenderer>() : nullptr;
    if (!renderer) {
        GameLog::Debug("Can not load prefab: " + path);
        return nullptr;
    }
    return &imgPrefabDic.emplace(path, IconEntry{prefab, renderer->sprite()}).first->second;
}

std::shared_ptr<engine::Sprite> ImageUtil::IconSprite(const std::string& imgName) {
    std::string path = kIconFolder + imgName;
    const IconEntry* entry = LoadIcon(path);
    if (!entry) {
        // This test ends the recursion: an unknown "abc" calls IconSprite once more with the
        // fallback name, whose path matches here, so a missing fallback cannot loop.
        if (path.find(kFallbackIcon) != std::string::npos) {
            auto it = imgPrefabDic.find(std::string(kIconFolder) + kFallbackIcon);
            if (it != imgPrefabDic.end()) entry = &it->second;
        } else {
            return IconSprite(kFallbackIcon);
        }
    }
    if (!entry) {
        GameLog::Error("ImageUtil: the fallback icon " + std::string(kIconFolder) + kFallbackIcon + " is missing");
        return nullptr;
    }
    return entry->sprite;
}

engine::Image* ImageUtil::SetImage(const std::string& imgName, engine::Image* img) {
    if (!img) return img;
    // Without any icon (not even the fallback) the image shows nothing rather than a stale picture.
    img->SetSprite(IconSprite(imgName));
    return img;
}

engine::Image* ImageUtil::SetImage(const std::string& imgName, engine::Image* img, engine::Vector2 size) {
    // SetImage gives back its argument, so this is false only for a null image; the size is
    // applied even when no sprite was found.
    if (!SetImage(imgName, img)) return img;
    if (auto* rt = img->rectTransform()) rt->SetSizeDelta(size);
    return img;
}

engine::SpriteRenderer* ImageUtil::SetSpriteRenderer(const std::string& imgName, engine::SpriteRenderer* sr) {
    if (!sr) return sr;
    sr->SetSprite(IconSprite(imgName));
    return sr;
}

engine::Image* ImageUtil::SetImageNativeSize(const std::string& imgName, engine::Image* img) {
    if (!SetImage(imgName, img)) return img;
    // The sprite must be set first, since the native size is that of the picture shown.
    img->SetNativeSize();
    return img;
}

engine::Image* ImageUtil::SetImageNativeSizeScale(const std::string& imgName, engine::Image* img) {
    if (!SetImageNativeSize(imgName, img)) return img;
    float scale = imgName == "icon_diamond_big" ? 0.4f : 1.0f;
    // Scale 1 is written too, so an image that last showed the big diamond at 0.4 returns to full
    // size.
    img->transform()->SetLocalScale({scale, scale, scale});
    return img;
}

engine::Image* ImageUtil::SetImageNativeSizeAtAtlas(const std::string& atlasName, const std::string& imgName,
                                                    engine::Image* img) {
    if (!SetImageSizeAtAtlas(atlasName, imgName, img)) return img;
    img->SetNativeSize();
    return img;
}

engine::Image* ImageUtil::SetImageSizeAtAtlas(const std::string& atlasName, const std::string& imgName,
                                              engine::Image* img) {
    if (!img) return img;
    img->SetSprite(AtlasManager::Instance()->GetSprite(atlasName, imgName));
    return img;
}

engine::Image* ImageUtil::SetRemoteOrAtlasAsync(const std::string& atlasName, const std::string& imgName,
                                                engine::Image* img) {
    if (!img) return img;
    AtlasManager* atlases = AtlasManager::Instance();
    if (auto sprite = atlases->GetSprite(atlasName, imgName)) {
        img->SetSprite(std::move(sprite));
        return img;
    }
    // The placeholder goes in before the request, so an answer delivered at once is not
    // overwritten by it.
    img->SetSprite(atlases->GetSprite(atlasName, kCoverPlaceholder));
    // A Ref can be tested after the image is destroyed, which the raw pointer could not.
    engine::Ref<engine::Image> target(img);
    atlases->GetSpriteAsync(imgName, [target](std::shared_ptr<engine::Sprite> sprite) {
        // The image's window may have closed meanwhile.
        if (target) target->SetSprite(std::move(sprite));
    });
    return img;
}
