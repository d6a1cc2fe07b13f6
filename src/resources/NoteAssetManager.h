#pragma once
// Song charts by name, and the charts of the player's own songs.
//
// Preload looks a chart up in the cache, then the shipped resource "Notes/<name>", then the group "resources"
// of the resource manager, which downloads a chart that is new on the server (answered in a later frame).
// Load answers from the cache only: a chart must be preloaded first.
//
// Own-song charts are files in the writable data folder, DIYNotes/<name>.txt, written by the chart generator;
// PreLoadDIY reads one into memory and Load(name, true) gives it back. A name that would leave that folder is
// refused like a missing file.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "engine/assets/TextAsset.h"
#include "resources/IAssetManager.h"

class NoteAssetManager : public Singleton<NoteAssetManager>, public IAssetManager<engine::TextAsset> {
public:
    using OnLoad = std::function<void(int index)>;
    using OnProgress = std::function<void(float)>;

    NoteAssetManager();

    std::string BasePath() override { return "notes/"; }
    void Preload(const std::vector<std::string>& resList, std::function<void(int)> onLoad) override;
    void Preload(const std::vector<std::string>& resList, OnLoad onLoad, OnProgress onProgress);
    engine::TextAssetPtr Load(const std::string& assetName) override;
    // With isDIY, the own-song chart read by PreLoadDIY (an asset without text when it never was).
    engine::TextAssetPtr Load(const std::string& assetName, bool isDIY);
    // Own charts stay.
    void UnloadAll() override { mLoadedAssets.clear(); }

    // Reads DIYNotes/<name>.txt whole, replacing an earlier text; onFailed (and an error line) when missing.
    void PreLoadDIY(const std::string& name, std::function<void()> onFailed);
    // The text read for `name`, or nothing.
    std::optional<std::string> LoadDIY(const std::string& name) const;
    void DeleteDIYNote(const std::string& fileName);
    // Preloads one chart unless the resource manager reports it present (in the group "game-111").
    void Predown(const std::string& path);

    std::map<std::string, engine::TextAssetPtr> mLoadedAssets;  // chart name (with ".txt") -> text
    std::map<std::string, std::string> mDIYAssetsNotes;         // own-song chart name -> text
    std::string DIYNotePath;                                     // persistent data folder + "/DIYNotes"

private:
    std::optional<std::string> DIYFile(const std::string& name) const;
};
