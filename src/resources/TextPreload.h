#pragma once
// The preload walk the text asset managers (tables, charts) share. Each entry is answered at once when it is
// empty, already cached, or shipped under the manager's resource folder (then cached); any other entry is
// handed to `fetch`, which asks the resource manager and ends in StoreFetchedText.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/TextAsset.h"
#include "resources/AssetName.h"

namespace textpreload {

using Cache = std::map<std::string, engine::TextAssetPtr>;
using OnLoad = std::function<void(int index)>;
using Fetch = std::function<void(const AssetName& asset, int index)>;

void Preload(const std::vector<std::string>& resList, std::string_view basePath, std::string_view shippedFolder,
             Cache& cache, const OnLoad& onLoad, const Fetch& fetch);

// Keeps a text the resource manager answered under its tag and reports the entry. An empty text means the
// asset was not found: logged as "Load <kind> error: …" and reported as -1.
void StoreFetchedText(Cache& cache, std::string_view kind, const std::string& path, const std::string& text,
                      const std::string& tag, int index, const OnLoad& onLoad);

}  // namespace textpreload
