#pragma once
// The live local catalogue: the shipped catalogue and group files merged with the stored copy in the cache
// folder, and saved back there.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "resources/OrderedMap.h"
#include "resources/VerInfo.h"

namespace Pelkan {

class LocalVersion : public std::enable_shared_from_this<LocalVersion> {
public:
    int ver = 0;                       // catalogue version
    std::vector<std::string> mGroups;  // the requested groups, kept for later saves
    OrderedMap<std::shared_ptr<VerInfo>> groups;

    // Builds the live catalogue from the shipped copy (through the manager's request queue) and the stored
    // copy, then calls `onDone` once.
    void BeginInit(std::function<void()> onDone, std::vector<std::string> groupNames);
    // Writes the stored catalogue and the stored group files of the groups (of `mGroups` when none are given);
    // false when nothing was written for lack of disk space.
    bool Save();
    bool Save(const std::vector<std::string>& groupNames);
    // Writes one stored group file.
    bool SaveGroup(const std::string& groupName);
    // The records under a folder: the first piece names the group, the rest must begin each record's PathList.
    std::vector<std::shared_ptr<ResInfo>> GetResInfoList(std::string_view folderPath) const;

    // "config/allver-111.ver.txt": the catalogue's path in the shipped folder and on the server.
    static std::string CataloguePath();
    // The stored catalogue and stored group files in the cache folder.
    static std::string StoredCataloguePath();
    static std::string StoredGroupPath(const std::string& groupName);

    // Parsers of the shipped texts (exposed for tests).
    void ReadShippedCatalogue(std::string_view text);
    void ReadShippedGroup(VerInfo& group, const std::vector<uint8_t>& bytes);
    // Merges the stored copy into the live catalogue, or saves the live one when there is none.
    void MergeStored();

private:
    void OnShippedCatalogue(bool ok, const std::string& text);
    void Finish();
    std::function<void()> mOnDone;
    int mPending = 0;
};

}  // namespace Pelkan
