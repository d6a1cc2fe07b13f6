#pragma once
// AtlasManager: sprites of the shipped atlases by atlas and sprite name, and song covers that are not in an
// atlas, downloaded by name from the content server and kept as files in the writable data folder.
//
// Covers: "Covers/<name>" in the persistent data folder (PNG bytes, no extension) is read when it exists;
// otherwise the cover is fetched from <content server>/Public/resources/covers/<name>.png and saved there.
// A cover name comes from the song table, so it is outside input: it must stay inside the covers folder
// (no rooted path, no ".." step) and is percent-encoded in the address. A fetched image is decoded within
// kMaxCoverBytes and kMaxCoverDimension and is written only when it decoded; a cached file that no longer
// decodes is deleted so the next run downloads the cover again.
//
// A name moves new -> requested -> available and never back: only the first GetSpriteAsync caller of a
// name is called back, and a name whose download failed is not tried again during the run.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "core/MonoSingleton.h"
#include "engine/core/Routine.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/assets/Texture2D.h"

class AtlasManager : public MonoSingleton<AtlasManager> {
public:
    // Four times the largest image the game ships (117 KiB).
    static constexpr uint64_t kMaxCoverBytes = 512u << 10;
    static constexpr int kMaxCoverDimension = 4096;
    // A download that has not finished after this long is given up (the cover stays on its placeholder).
    static constexpr int kDownloadTimeoutSeconds = 60;

    // The sprite `spriteName` of the shipped atlas "Atlas/<atlasName>", or empty. Each atlas is loaded once;
    // a missing one is remembered as missing.
    std::shared_ptr<engine::Sprite> GetSprite(const std::string& atlasName, const std::string& spriteName);

    // Hands the cover sprite to `onSuccess`: at once when it is available, else after its download (see the
    // rules above).
    void GetSpriteAsync(const std::string& spriteName, std::function<void(std::shared_ptr<engine::Sprite>)> onSuccess);

    // Fetches one cover (file or server) and registers its sprite.
    engine::Routine RequestDownload(std::string textureName);
    // Fetches the texture at `url` into `result` (set to an empty texture pointer on failure).
    engine::Routine GetRemoteTexture(std::string url,
                                     engine::RoutineResult<std::shared_ptr<engine::Texture2D>> result);
    // The fetch behind GetRemoteTexture (covers' size limits and timeout), for any remote texture;
    // `logSuccess` also logs the address of a texture that arrived.
    static engine::Routine FetchTexture(std::string url, engine::RoutineResult<std::shared_ptr<engine::Texture2D>> result,
                                        bool logSuccess);
    // A texture kept as a PNG file: read from `file` when it exists, else fetched from `url` (empty: offline,
    // it fails at once) and written to `file` once it decoded. A kept file that no longer decodes is deleted,
    // so the next request fetches it again. `result` is empty on failure.
    static engine::Routine FetchKeptTexture(std::string file, std::string url,
                                            engine::RoutineResult<std::shared_ptr<engine::Texture2D>> result);

    // The downloaded cover of that name, or empty.
    std::shared_ptr<engine::Sprite> FindCover(const std::string& name) const;
    // Whether a download of the name was started during this run.
    bool IsRequested(const std::string& name) const { return requestList.count(name) != 0; }

    // The cover file of a name in the persistent data folder; empty (logged) when the name would leave the
    // covers folder.
    static std::string CoverFilePath(std::string_view name);
    // The remote address of a cover; empty when no content server is set.
    static std::string RemoteCoverUrl(std::string_view name);

private:
    engine::Routine DeliverWhenDownloaded(std::string name, std::function<void(std::shared_ptr<engine::Sprite>)> onSuccess);

    std::map<std::string, std::shared_ptr<engine::SpriteAtlas>> atlases;
    std::map<std::string, std::shared_ptr<engine::Sprite>> spriteList;
    mutable std::mutex spriteListLock;
    std::map<std::string, int> requestList;
};
