/*
 * Picks the loading tip and supplies pictures from a cache filled by routines on the interface
 * root. GetSpriteAsync answers from spriteList, or marks the name in requestList and starts
 * RequestDownload, which runs LoadSprite as a second routine and waits for it. LoadSprite hands
 * nothing back: it leaves the picture in spriteList, where RequestDownload looks it up, so a
 * missing entry is how a failure reaches the caller.
 */
#include "ui/home/GuideManager.h"

#include "core/CryptoPrefs.h"
#include "core/FileUtility.h"
#include "core/log/GameLog.h"
#include "engine/core/Loop.h"
#include "resources/AWSUrl.h"
#include "resources/AtlasManager.h"
#include "ui/framework/UIRoot.h"

namespace e = engine;

namespace {
// Pictures are drawn with a top border of this many pixels.
constexpr float kPictureTopBorder = 1900.0f;
}  // namespace

// FindSprite and GetSpriteAsync call this first, so the hook is in place before the cache holds a
// picture; the flag keeps later calls from adding another hook.
void GuideManager::HookReset() {
    if (sResetHooked) return;
    sResetHooked = true;
    e::Engine::AddResetHook([] {
        std::lock_guard lock(spriteListLock);
        spriteList.clear();
        requestList.clear();
    });
}

const std::vector<GuideData>& GuideManager::GuideData2s() {
    static const std::vector<GuideData> tips{{"img_leadpic1", "download_line"},
                                             {"img_leadpic12", "download_blackhole"},
                                             {"img_leadpic13", "download_laser"}};
    return tips;
}

const GuideData& GuideManager::GetCurrentData() {
    const std::vector<GuideData>& tips = GuideData2s();
    // With three tips, index 4 selects 1, and -1 selects (-1 + 3) % 3 = 2, the last tip.
    const int count = static_cast<int>(tips.size());
    // A damaged stored index below 0 still selects a tip.
    const int index = ((GuideIndex() % count) + count) % count;
    return tips[static_cast<size_t>(index)];
}

int GuideManager::GuideIndex() { return CryptoPrefs::GetInt("GuideIndex", 0); }
void GuideManager::SetGuideIndex(int value) { CryptoPrefs::SetInt("GuideIndex", value); }

std::shared_ptr<e::Sprite> GuideManager::FindSprite(const std::string& spriteName) {
    HookReset();
    std::lock_guard lock(spriteListLock);
    auto it = spriteList.find(spriteName);
    return it == spriteList.end() ? nullptr : it->second;
}

bool GuideManager::IsRequested(const std::string& spriteName) { return requestList.count(spriteName) != 0; }

std::string GuideManager::SpriteFilePath(const std::string& spriteName) {
    return FileUtility::GetWritablePath("loading/" + spriteName);
}

std::string GuideManager::RemoteSpriteUrl(const std::string& spriteName) {
    const Pelkan::AWSUrl server;
    if (server.baseUrl().empty()) return {};
    return server.UrlOf("resources/loading/" + spriteName + ".png");
}

std::optional<e::RoutineHandle> GuideManager::GetSpriteAsync(
    const std::string& spriteName, std::function<void(std::shared_ptr<e::Sprite>)> onSuccess, int) {
    HookReset();
    // FindSprite has released spriteListLock by the time it returns, so the callback may itself
    // ask for pictures; the mutex is not recursive.
    if (auto sprite = FindSprite(spriteName)) {
        if (onSuccess) onSuccess(sprite);
        return std::nullopt;
    }
    if (requestList.count(spriteName)) return std::nullopt;
    UIRoot* root = UIRoot::Instance();
    if (!root) {
        GameLog::Error("GuideManager: no interface root to fetch \"{0}\" on", spriteName);
        return std::nullopt;
    }
    // Marked before the routine starts: set afterwards, the mark would outlive a routine that had
    // already ended, and the name could not be requested again.
    requestList[spriteName] = 1;
    return root->StartRoutine(RequestDownload(spriteName, std::move(onSuccess)));
}

// The name and the callback are taken by value because the routine lives on after GetSpriteAsync
// has returned.
e::Routine GuideManager::RequestDownload(std::string spriteName,
                                         std::function<void(std::shared_ptr<e::Sprite>)> onSuccess) {
    // However the routine ends (also when its host goes), the name is free to be asked again.
    struct InFlight {
        std::string name;
        ~InFlight() { requestList.erase(name); }
    } inFlight{spriteName};
    UIRoot* root = UIRoot::Instance();
    const e::RoutineHandle task = root->StartRoutine(LoadSprite(spriteName));
    while (root->IsRoutineRunning(task)) co_await e::NextFrame{};
    std::shared_ptr<e::Sprite> sprite = FindSprite(spriteName);
    // The name still counts as in flight here, so after a failure a retry made inside onSuccess is
    // turned away; it has to come later.
    if (onSuccess) onSuccess(sprite);
}

e::Routine GuideManager::LoadSprite(std::string spriteName) {
    const std::string file = SpriteFilePath(spriteName);
    if (file.empty()) co_return;
    e::RoutineResult<std::shared_ptr<e::Texture2D>> fetched;
    co_await AtlasManager::FetchKeptTexture(file, RemoteSpriteUrl(spriteName), fetched);
    std::shared_ptr<e::Texture2D> texture = fetched.value();
    if (!texture) co_return;
    texture->SetName(spriteName);
    auto sprite = e::Sprite::Create(
        texture, e::Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())),
        {0.5f, 0.5f}, 100.0f, 0, e::SpriteMeshType::FullRect, e::Vector4(0, 0, 0, kPictureTopBorder));
    if (!sprite) co_return;
    sprite->SetName(spriteName);
    // Locked only after the last co_await, so the mutex is not held while the routine is
    // suspended.
    std::lock_guard lock(spriteListLock);
    spriteList.emplace(spriteName, std::move(sprite));  // a picture already there stays
}
