#pragma once
// SpriteManager: the registry of named sprites, made once from the shipped template "SpriteManager" (which
// sets its default sprite, grey material, sprite groups and atlases). Lookups search the atlases first, then
// the groups' sprites by name regardless of case, and fall back to the default sprite.
//
// The component joins the component registry as "SpriteManager" (fields mDefaultSprite, DeSaturatMat,
// spriteValues, spriteAtlas) and the setting asset SpriteGroup joins Resources, both when this file's code
// is linked; Register() does it again explicitly.
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/render/Material.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/SpriteAtlas.h"
#include "resources/NameCase.h"
#include "resources/SpriteGroup.h"

class SpriteManager : public engine::Behaviour {
public:
    // The one instance, instantiated from the template on first use; empty (logged) when the template has no
    // SpriteManager.
    static SpriteManager* Instance();
    // The sprite of that name: atlases first, then the registered sprites; the default sprite (and a log line)
    // when none has it. An empty name gives the default sprite.
    static std::shared_ptr<engine::Sprite> GetSprite(const std::string& name);
    static std::shared_ptr<engine::Sprite> GetDefaultSprite();

    const std::shared_ptr<engine::Sprite>& DefaultSprite() const { return mDefaultSprite; }
    // Greys an image out: the grey material, red 0, alpha 1 (green and blue stay).
    void SetGray(engine::Image* in_Image) const;
    // For start-up to wait on; the registry is ready when the instance exists, so this ends at once.
    engine::Routine Initialize();
    // Rebuilds SpritesMap from the groups and SpriteAtlasList from the atlases.
    void ResetSpriteKey();

    static void Register();

    // Set by the template.
    std::shared_ptr<engine::Sprite> mDefaultSprite;
    std::shared_ptr<engine::Material> DeSaturatMat;
    std::vector<std::shared_ptr<SpriteGroup>> spriteValues;
    std::vector<std::shared_ptr<engine::SpriteAtlas>> spriteAtlas;

    static inline engine::Ref<SpriteManager> mInstance;
    static inline std::recursive_mutex syncRoot;
    static inline std::vector<std::shared_ptr<engine::SpriteAtlas>> SpriteAtlasList;
    static inline std::map<std::string, std::shared_ptr<engine::Sprite>, NameCase::Less> SpritesMap;

protected:
    void Awake() override;
};
