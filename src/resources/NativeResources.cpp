#include "resources/NativeResources.h"

#include "engine/Log.h"
#include "engine/Loop.h"
#include "engine/WebRequest.h"
#include "engine/WebTextureHandler.h"
#include "resources/AtlasManager.h"

namespace {
[[maybe_unused]] const int kResetHook = engine::Engine::AddResetHook([] { NativeResources::_instance.Reset(); });
}

NativeResources* NativeResources::Instance() {
    if (!_instance) _instance = engine::Object::FindObjectOfType<NativeResources>();
    return _instance.get();
}

void NativeResources::Awake() { engine::Object::DontDestroyOnLoad(gameObject()); }

engine::Routine NativeResources::RequestDownload(std::string textureName) {
    if (texture2DList.count(textureName)) co_return;
    std::shared_ptr<engine::Texture2D> texture;
    co_await GetRemoteTexture(baseUrl + textureName, texture);
    texture2DList.emplace(textureName, std::move(texture));
}

engine::Routine NativeResources::GetRemoteTexture(std::string url, std::shared_ptr<engine::Texture2D>& result) {
    result.reset();
    auto www = engine::WebRequest::Get(url);
    auto handler = std::make_shared<engine::WebTextureHandler>(AtlasManager::kMaxCoverBytes,
                                                               AtlasManager::kMaxCoverDimension);
    www->SetDownloadHandler(handler);
    www->SetTimeout(AtlasManager::kDownloadTimeoutSeconds);
    www->SendWebRequest();
    while (!www->isDone()) co_await engine::RealSeconds{0.033f};
    if (www->result() == engine::WebResult::Success && handler->texture()) {
        result = handler->texture();
    } else {
        std::string error = handler->GetError().empty() ? www->error() : handler->GetError();
        engine::Log::Error("Download Error " + error + ", URL:" + url);
    }
}
