#pragma once
// The line-level rules shared by the catalogue and group-file readers and writers.
//
// Readers split a text into lines at both "\n" and "\r" and drop empty lines; a line is a header when it begins
// with "Ver:". Texts that arrive through a request first lose one leading U+FEFF. Writers end every line, the
// last included, with "\n" and write no byte-order mark.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Pelkan {

class VersionText {
public:
    static std::string_view DropBom(std::string_view text);
    static std::vector<std::string_view> Lines(std::string_view text);
    static bool IsHeader(std::string_view line);
    // Pieces of `line` between any of the separator characters (empty pieces kept).
    static std::vector<std::string_view> Split(std::string_view line, std::string_view separators);
    // "Ver:" n: the catalogue header.
    static bool ParseCatalogueHeader(std::string_view line, int& ver);
    // "Ver:" n "|FileCount:" c, split at the two strings with empty pieces dropped.
    static bool ParseGroupHeader(std::string_view line, int& ver, int& count);
    // A decimal integer (en-US, optional sign).
    static bool ParseInt(std::string_view text, int& out);
    // A Base64 SHA-1 as a group file lists it: 27 Base64 characters and one "=".
    static bool IsFileHash(std::string_view hash);
    // The check a remote group line passes before it becomes a record: a file hash and a size of at least 1,
    // so that every download of it is checked (the content packer writes both; an empty file cannot be
    // downloaded anyway). False (with the line logged as `what` of `group`) otherwise.
    static bool CheckGroupLine(std::string_view hash, int size, std::string_view what, std::string_view group,
                               std::string_view line);

    // One catalogue line "group|path|hash|count", checked: a group name or path that could leave the cache is
    // refused.
    struct CatalogueEntry {
        std::string groupname, grouppath, hash;
        int filecount = 0;
    };
    // Reads a catalogue text: the header sets `ver`, each good line goes to `onEntry`; bad headers, bad lines
    // and unsafe groups are logged with `what` ("catalogue", "remote catalogue") and skipped.
    static void ReadCatalogue(std::string_view text, std::string_view what, int& ver,
                              const std::function<void(CatalogueEntry)>& onEntry);
};

}  // namespace Pelkan
