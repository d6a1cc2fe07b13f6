#pragma once
// Starts preloads through the asset managers, counts the results they will report and those reported, and
// runs the waiting callbacks once, on the first frame on which every result is in and the resource manager
// has no request left.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"

class AssetUtility : public engine::Behaviour {
public:
    // The utility of the loaded scenes (or a new object "AssetUtility" with one), its counts reset. Waiting
    // callbacks stay.
    static AssetUtility* Create();

    void WaitForFinish(std::function<void()> finish);
    void PreloadNote(const std::vector<std::string>& notes);
    void PreloadSong(const std::vector<std::string>& songs);
    // Templates of the units' characters, their effects and their sounds (unit ids as decimal text).
    void PreloadUnits(const std::vector<std::string>& charIDs);
    void PreloadPlayer() { PreloadUnits({"1001"}); }
    void PreloadCommonEffects();
    void PreloadCommonSounds() {}

    int TotalCount() const { return mTotalCount; }
    int LoadCount() const { return mLoadCount; }
    bool Completed() const { return mCompleted; }

    std::vector<std::function<void()>> onFinish;

protected:
    void Update() override;

private:
    int mTotalCount = 0;
    int mLoadCount = 0;
    bool mCompleted = false;
};
