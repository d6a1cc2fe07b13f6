#pragma once
// IAssetManager: the common interface of the asset managers that bring named assets into memory and keep
// them by name for the rest of the run.
#include <functional>
#include <memory>
#include <string>
#include <vector>

template <typename T>
class IAssetManager {
public:
    virtual ~IAssetManager() = default;
    // The manager's lower-case path prefix ("characters/").
    virtual std::string BasePath() = 0;
    // Brings every named asset in; `onLoad` (may be empty) is called once per entry with its position, at
    // once or later.
    virtual void Preload(const std::vector<std::string>& resList, std::function<void(int)> onLoad) = 0;
    // The asset, or empty.
    virtual std::shared_ptr<T> Load(const std::string& assetName) = 0;
    // Empties the manager's cache.
    virtual void UnloadAll() = 0;
};
