/*
 * Walks a preload list, answers what it can from the cache or shipped resources, and hands the
 * rest to the caller's fetch step. StoreFetchedText is the other half: it files the fetched text
 * in the cache and reports the entry.
 */
#include "resources/TextPreload.h"

#include "core/log/GameLog.h"
#include "engine/assets/Resources.h"

namespace textpreload {

void Preload(const std::vector<std::string>& resList, std::string_view basePath, std::string_view shippedFolder,
             Cache& cache, const OnLoad& onLoad, const Fetch& fetch) {
    for (size_t i = 0; i < resList.size(); ++i) {
        const int index = static_cast<int>(i);
        if (resList[i].empty()) {
            // Empty entries are reported too, so a caller counting answers still reaches the size
            // of its list.
            if (onLoad) onLoad(index);
            continue;
        }
        AssetName n = AssetName::Of(resList[i], basePath, true);
        if (cache.contains(n.name)) {
            if (onLoad) onLoad(index);
            continue;
        }
        const std::string shippedPath = std::string(shippedFolder) + AssetName::WithoutExtension(n.name);
        if (auto shipped = engine::Resources::Load<engine::TextAsset>(shippedPath)) {
            cache[n.name] = shipped;
            if (onLoad) onLoad(index);
            continue;
        }
        // The list position travels with the request, because answers may come back in another
        // order.
        fetch(n, index);
    }
}

void StoreFetchedText(Cache& cache, std::string_view kind, const std::string& path, const std::string& text,
                      const std::string& tag, int index, const OnLoad& onLoad) {
    if (text.empty()) {
        GameLog::Warn("Load {0} error: Not Found Note in bundle: <color=magenta>[{1}-{2}]</color>", std::string(kind),
                      path, tag);
        // The -1 replaces the index, so the callback learns that an entry failed but not which
        // one.
        if (onLoad) onLoad(-1);
        return;
    }
    // The tag is the cache key, so it has to equal the asset name Preload looks up for a later
    // preload to find this text.
    cache[tag] = std::make_shared<engine::TextAsset>(text, AssetName::WithoutExtension(tag));
    if (onLoad) onLoad(index);
}

}  // namespace textpreload
