#pragma once
// One group of the live catalogue: its location, hash, file count, file-list version and records.
#include <memory>
#include <string>

#include "resources/OrderedMap.h"
#include "resources/ResInfo.h"

namespace Pelkan {

class LocalVersion;

class VerInfo {
public:
    VerInfo(std::string name, std::string path, std::string hash, int fileCount);

    std::string groupname;
    std::string grouppath;  // location prefix
    std::string grouphash;  // hash of the group file as the catalogue states it
    int groupfilecount = 0;
    int listverid = 0;      // version of the group's file list
    OrderedMap<std::shared_ptr<ResInfo>> listfiles;  // keyed by `name`

    std::string group() const { return grouppath + groupname; }

    // Writes the stored group file (header, then one "name|hash|size|code" line per record, followed by
    // "|hash|size" of the server's file when the record waits for a different one). False when the file could
    // not be written (logged).
    bool SaveLocal(const std::string& filePath) const;
    std::string ToStoredText() const;
    // Reads a stored group file into this group, records taking their location from `live`; true when at
    // least one entry was read. A missing file, an unparsable line or a group `live` lacks gives false.
    bool ReadLocal(const std::string& filePath, const LocalVersion& live);
    bool ReadLocal(const std::string& filePath);
    bool ReadStoredText(std::string_view text, const LocalVersion& live);
};

}  // namespace Pelkan
