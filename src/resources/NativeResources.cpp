/*
 * Keeps the fetched textures in a map by name and leaves the download itself to AtlasManager.
 */
#include "resources/NativeResources.h"

#include "engine/core/Loop.h"
#include "resources/AtlasManager.h"

namespace {
[[maybe_unused]] const int kResetHook = engine::Engine::AddResetHook([] { NativeResources::_instance.Reset(); });
}

NativeResources* NativeResources::Instance() {
    // The Ref tests false once its object is gone, so the next call searches again.
    if (!_instance) _instance = engine::Object::FindObjectOfType<NativeResources>();
    return _instance.get();
}

void NativeResources::Awake() { engine::Object::DontDestroyOnLoad(gameObject()); }

engine::Routine NativeResources::RequestDownload(std::string textureName) {
    if (texture2DList.count(textureName)) co_return;
    engine::RoutineResult<std::shared_ptr<engine::Texture2D>> texture;
    co_await GetRemoteTexture(baseUrl + textureName, texture);
    // Two requests for one name can both pass the check above while the first still waits; emplace
    // then keeps the result that arrived first.
    texture2DList.emplace(textureName, texture.value());
}

engine::Routine NativeResources::GetRemoteTexture(std::string url,
                                                  engine::RoutineResult<std::shared_ptr<engine::Texture2D>> result) {
    engine::Routine fetch = AtlasManager::FetchTexture(std::move(url), result, false);
    co_await std::move(fetch);
}
