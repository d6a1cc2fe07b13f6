/*
 * Serves sprites from two sources: packed atlases, loaded on demand, and cover pictures, fetched
 * one by one. A cover request is answered from spriteList when it can be; otherwise a routine
 * takes the picture from the kept file or the content server, wraps it in a sprite and stores it
 * there, and a second routine waiting on the first hands it to the caller. The request list stops
 * the same name from being started twice, and spriteListLock guards each access to the sprite
 * list.
 */
#include "resources/AtlasManager.h"

#include "core/FileUtility.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/assets/Resources.h"
#include "engine/web/WebRequest.h"
#include "engine/web/WebTextureHandler.h"
#include "resources/AWSUrl.h"

using engine::Log;

// A failed atlas load is cached as null too, so later calls return null without loading again.
std::shared_ptr<engine::Sprite> AtlasManager::GetSprite(const std::string& atlasName, const std::string& spriteName) {
    auto it = atlases.find(atlasName);
    if (it == atlases.end())
        it = atlases.emplace(atlasName, engine::Resources::Load<engine::SpriteAtlas>("Atlas/" + atlasName)).first;
    return it->second ? it->second->GetSprite(spriteName) : nullptr;
}

std::shared_ptr<engine::Sprite> AtlasManager::FindCover(const std::string& name) const {
    std::lock_guard lock(spriteListLock);
    auto it = spriteList.find(name);
    return it == spriteList.end() ? nullptr : it->second;
}

void AtlasManager::GetSpriteAsync(const std::string& spriteName,
                                  std::function<void(std::shared_ptr<engine::Sprite>)> onSuccess) {
    if (auto sprite = FindCover(spriteName)) {
        if (onSuccess) onSuccess(sprite);
        return;
    }
    // Requested before: a download is running or has run; only its first caller is answered.
    if (requestList.count(spriteName)) return;
    // Marked before the routine starts, so a repeated call during the download stops at the check
    // above.
    requestList[spriteName] = 1;
    StartRoutine(DeliverWhenDownloaded(spriteName, std::move(onSuccess)));
}

// The name is taken by value because the coroutine runs on after the caller's string may be gone.
// The loop waits at least one frame, so a downloaded sprite is delivered after GetSpriteAsync has
// returned, whereas a cached one is delivered inside it. If the download yields no sprite,
// onSuccess is not called.
engine::Routine AtlasManager::DeliverWhenDownloaded(std::string name,
                                                    std::function<void(std::shared_ptr<engine::Sprite>)> onSuccess) {
    engine::RoutineHandle task = StartRoutine(RequestDownload(name));
    do {
        co_await engine::NextFrame{};
    } while (IsRoutineRunning(task));
    if (auto sprite = FindCover(name))
        if (onSuccess) onSuccess(sprite);
}

// An empty result means the name is refused; RequestDownload tests for it before it touches disk
// or network.
std::string AtlasManager::CoverFilePath(std::string_view name) {
    if (name.empty()) {
        Log::Error("AtlasManager: an empty cover name has no file");
        return {};
    }
    auto path = FileUtility::JoinUnder(engine::Application::persistentDataPath() + "/Covers", name);
    return path ? *path : std::string();
}

std::string AtlasManager::RemoteCoverUrl(std::string_view name) {
    const Pelkan::AWSUrl server;
    if (server.baseUrl().empty()) return {};
    return server.UrlOf("resources/covers/" + std::string(name) + ".png");
}

engine::Routine AtlasManager::RequestDownload(std::string textureName) {
    std::string file = CoverFilePath(textureName);
    if (file.empty()) {
        Log::Error("AtlasManager: the cover name \"" + textureName + "\" is refused");
        co_return;
    }
    engine::RoutineResult<std::shared_ptr<engine::Texture2D>> fetched;
    co_await FetchKeptTexture(file, RemoteCoverUrl(textureName), fetched);
    std::shared_ptr<engine::Texture2D> texture = fetched.value();
    if (!texture) co_return;
    texture->SetName(textureName);
    auto sprite = engine::Sprite::Create(
        texture,
        engine::Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())),
        {0.5f, 0.5f});
    if (!sprite) co_return;
    sprite->SetName(textureName);
    // Taken after the last co_await, so the lock is not held across a suspension.
    std::lock_guard lock(spriteListLock);
    spriteList.emplace(textureName, std::move(sprite));  // a second completion keeps the first sprite
}

engine::Routine AtlasManager::FetchKeptTexture(std::string file, std::string url,
                                               engine::RoutineResult<std::shared_ptr<engine::Texture2D>> result) {
    result.Clear();
    const bool fromFile = FileUtility::IsFileExist(file, true);
    // The kept file replaces the URL before the empty test, so covers already on disk still load
    // with no content server set.
    if (fromFile) url = "file://" + file;
    if (url.empty()) {
        // Offline (no content server): the picture is simply not fetched in this run.
        Log::Info("no content server is set: " + file + " is not downloaded");
        result.Set(nullptr);
        co_return;
    }
    engine::RoutineResult<std::shared_ptr<engine::Texture2D>> fetched;
    co_await FetchTexture(url, fetched, true);
    std::shared_ptr<engine::Texture2D> texture = fetched.value();
    // Set before the file work below: a failed save costs only the kept copy, and the caller still
    // gets the texture.
    result.Set(texture);
    if (!texture) {
        // A kept file that does not decode would fail every run: drop it so the next request fetches it again.
        if (fromFile && FileUtility::DeleteFile(file, true)) Log::Warning("deleted the unreadable image file " + file);
        co_return;
    }
    // A picture read from disk is not written back. A downloaded one is re-encoded, so the kept
    // file is PNG whatever format was served.
    if (!fromFile) {
        std::vector<uint8_t> png = texture->EncodeToPNG();
        if (png.empty() || !FileUtility::SaveFile(png, file, true)) Log::Error("the image could not be saved to " + file);
    }
}

// Goes straight to the URL, without reading or writing the kept files.
engine::Routine AtlasManager::GetRemoteTexture(std::string url,
                                               engine::RoutineResult<std::shared_ptr<engine::Texture2D>> result) {
    engine::Routine fetch = FetchTexture(std::move(url), result, true);
    co_await std::move(fetch);
}

// The result is cleared first and set on both outcomes, null meaning failure. The request is
// polled about 30 times a second (every 0.033 s) until it is done.
engine::Routine AtlasManager::FetchTexture(std::string url,
                                           engine::RoutineResult<std::shared_ptr<engine::Texture2D>> result,
                                           bool logSuccess) {
    result.Clear();
    auto www = engine::WebRequest::Get(url);
    auto handler = std::make_shared<engine::WebTextureHandler>(kMaxCoverBytes, kMaxCoverDimension);
    www->SetDownloadHandler(handler);
    www->SetMaxBytes(kMaxCoverBytes);
    www->SetTimeout(kDownloadTimeoutSeconds);
    www->SendWebRequest();
    while (!www->isDone()) co_await engine::RealSeconds{0.033f};
    // A finished transfer is not enough: the handler must also have produced a texture from the
    // body.
    if (www->result() == engine::WebResult::Success && handler->texture()) {
        if (logSuccess) Log::Info("Download Success, URL:" + url);
        result.Set(handler->texture());
    } else {
        result.Set(nullptr);
        // The handler knows why it refused a body; the request only that it stopped.
        std::string error = handler->GetError().empty() ? www->error() : handler->GetError();
        Log::Error("Download Error " + error + ", URL:" + url);
    }
}
