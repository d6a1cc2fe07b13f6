/*
 * Builds the sprite registry from a template on first use and answers lookups by name from it.
 * Instance() creates the component, whose Awake has ResetSpriteKey turn the groups and atlases set
 * by the template into two static tables. GetSprite reads those tables directly and reaches for
 * the instance only when it needs the default sprite, so the tables hold nothing until an instance
 * has awoken. The reset hook empties the instance reference and both tables together.
 */
#include "resources/SpriteManager.h"

#include "core/log/TextFormat.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/JsonAsset.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/assets/Resources.h"

using engine::Log;

void SpriteManager::Register() {
    engine::Resources::RegisterScriptable<SpriteGroup>("SpriteGroup");
    engine::ComponentRegistry::Add<SpriteManager>("SpriteManager")
        .Field("mDefaultSprite", &SpriteManager::mDefaultSprite)
        .Field("DeSaturatMat", &SpriteManager::DeSaturatMat)
        .Field("spriteValues", &SpriteManager::spriteValues)
        .Field("spriteAtlas", &SpriteManager::spriteAtlas);
}

namespace {
[[maybe_unused]] const bool kRegistered = [] {
    // The instance reference and the tables are static and would otherwise keep their contents
    // across an engine reset. The hook takes the same lock as Instance(), so it cannot clear them
    // halfway through a creation.
    engine::Engine::AddResetHook([] {
        std::lock_guard lock(SpriteManager::syncRoot);
        SpriteManager::mInstance.Reset();
        SpriteManager::SpriteAtlasList.clear();
        SpriteManager::SpritesMap.clear();
    });
    return true;
}();
}  // namespace

SpriteManager* SpriteManager::Instance() {
    if (!mInstance) {
        std::lock_guard lock(syncRoot);
        // Checked again under the lock, since another thread may have created the instance while
        // this one waited.
        if (!mInstance) {
            auto prefab = engine::Resources::Load<engine::GameObjectTemplate>("SpriteManager");
            engine::GameObject* go = prefab ? engine::Object::Instantiate(prefab) : nullptr;
            SpriteManager* component = go ? go->GetComponent<SpriteManager>() : nullptr;
            if (component) {
                mInstance = component;
            } else {
                // mInstance stays empty here, so the next call tries the template again and logs
                // again.
                Log::Error("Can not get a instance of SpriteManager from prefab.");
                // A copy without the registry is of no use; do not leave one behind per call.
                if (go) engine::Object::DestroyImmediate(go);
            }
        }
    }
    return mInstance.get();
}

void SpriteManager::Awake() {
    // The registry has to outlive the scene it was created in, as the static reference keeps
    // pointing at it.
    engine::Object::DontDestroyOnLoad(gameObject());
    ResetSpriteKey();
}

void SpriteManager::ResetSpriteKey() {
    SpritesMap.clear();
    for (size_t i = 0; i < spriteValues.size(); ++i) {
        const auto& group = spriteValues[i];
        if (!group) continue;
        for (size_t j = 0; j < group->Sprites.size(); ++j) {
            const auto& sprite = group->Sprites[j];
            // An empty slot costs only its own entry; i and j in the log are its zero-based group
            // and slot.
            if (!sprite) {
                Log::Error(TextFormat::Format("Empty sprite, i {0}, j {1}", static_cast<int>(i), static_cast<int>(j)));
                continue;
            }
            // Names are compared regardless of case, so "Icon" in group 0 hides "icon" in group 1.
            SpritesMap.emplace(sprite->name(), sprite);  // the first sprite of a name wins
        }
    }
    SpriteAtlasList.clear();
    // Null atlases are dropped here because GetSprite dereferences each list entry without a
    // check.
    for (const auto& atlas : spriteAtlas)
        if (atlas) SpriteAtlasList.push_back(atlas);
}

std::shared_ptr<engine::Sprite> SpriteManager::GetDefaultSprite() {
    SpriteManager* instance = Instance();
    // Null when there is no instance or the template set no default, so callers of GetSprite can
    // get null too.
    return instance ? instance->DefaultSprite() : nullptr;
}

std::shared_ptr<engine::Sprite> SpriteManager::GetSprite(const std::string& name) {
    if (name.empty()) return GetDefaultSprite();
    for (const auto& atlas : SpriteAtlasList)
        if (auto sprite = atlas->GetSprite(name)) return sprite;
    if (auto it = SpritesMap.find(name); it != SpritesMap.end()) return it->second;
    Log::Info(TextFormat::Format("Missing Sprite : <color=magenta>[{0}]</color>", name));
    return GetDefaultSprite();
}

void SpriteManager::SetGray(engine::Image* in_Image) const {
    if (!in_Image) return;
    in_Image->SetMaterial(DeSaturatMat);
    engine::Color c = in_Image->color();
    // The old alpha is discarded: (0.8, 0.6, 0.4, 0.5) becomes (0, 0.6, 0.4, 1).
    in_Image->SetColor(engine::Color(0.0f, c.g, c.b, 1.0f));
}

// The co_return is what makes this a coroutine; it finishes without waiting for a frame.
engine::Routine SpriteManager::Initialize() { co_return; }
