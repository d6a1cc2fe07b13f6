/*
 * Converts one catalogue group to and from its stored text file. ToStoredText writes a header and
 * a line per record, and ReadStoredText parses the same layout back into ResInfo records bound to
 * the live version. The two must change together, since fields are found by position. Reading
 * stops at the first bad line, and records set before it stay in listfiles.
 */
#include "resources/VerInfo.h"

#include "core/FileUtility.h"
#include "core/log/GameLog.h"
#include "resources/LocalVersion.h"
#include "resources/ResmgrNative.h"
#include "resources/VersionText.h"

namespace Pelkan {

VerInfo::VerInfo(std::string name, std::string path, std::string hash, int fileCount)
    : groupname(std::move(name)), grouppath(std::move(path)), grouphash(std::move(hash)), groupfilecount(fileCount) {}

// With version 7 and 2 files the header reads "Ver:7|FileCount:2". The count is groupfilecount as
// stated, not the number of records written.
std::string VerInfo::ToStoredText() const {
    std::string text = "Ver:" + std::to_string(listverid) + "|FileCount:" + std::to_string(groupfilecount) + "\n";
    for (const auto& [key, info] : listfiles) {
        text += info->name + "|" + info->hash + "|" + std::to_string(info->size) + "|" +
                std::to_string(info->StateCode());
        // The server's file still to fetch, when it differs from the copy: hash and size follow.
        if (info->HasUpdateTarget()) text += "|" + info->updatehash + "|" + std::to_string(info->updatesize);
        text += "\n";
    }
    return text;
}

bool VerInfo::SaveLocal(const std::string& filePath) const { return FileUtility::SafeWriteAllText(filePath, ToStoredText()); }

bool VerInfo::ReadLocal(const std::string& filePath, const LocalVersion& live) {
    auto text = FileUtility::SafeReadAllText(filePath);
    if (!text) return false;
    return ReadStoredText(*text, live);
}

bool VerInfo::ReadLocal(const std::string& filePath) {
    auto live = ResmgrNative::Instance()->verLocal();
    // Without a live version the file is not even opened, because records need it for their
    // location.
    return live && ReadLocal(filePath, *live);
}

bool VerInfo::ReadStoredText(std::string_view text, const LocalVersion& live) {
    for (auto line : VersionText::Lines(text)) {
        if (VersionText::IsHeader(line)) {
            int ver = 0, count = 0;
            if (!VersionText::ParseGroupHeader(line, ver, count)) return false;
            listverid = ver;
            groupfilecount = count;
            continue;
        }
        auto pieces = VersionText::Split(line, "|");
        // Four pieces make a plain record and six add the server's hash and size; a lone fifth
        // piece is ignored.
        if (pieces.size() < 4) return false;
        int size = 0, code = 0;
        if (!VersionText::ParseInt(pieces[2], size) || !VersionText::ParseInt(pieces[3], code)) return false;
        auto info = ResInfo::Create(live, groupname, std::string(pieces[0]), std::string(pieces[1]), size);
        // No record comes back when the live version lacks this group, and the whole read fails.
        if (!info) return false;
        info->SetStateCode(code);
        if (pieces.size() >= 6) {
            int updateSize = 0;
            // The server's pair must pass the hash and size check before it becomes a download
            // target.
            if (!VersionText::ParseInt(pieces[5], updateSize) ||
                !VersionText::CheckGroupLine(pieces[4], updateSize, "stored update", groupname, line))
                return false;
            info->SetServerFile(std::string(pieces[4]), updateSize);
        }
        listfiles.Set(std::string(info->name), info);
    }
    // A file with only a header gives false, although listverid and groupfilecount have been set
    // by then.
    return !listfiles.empty();
}

}  // namespace Pelkan
