#pragma once
// Checks on the names a catalogue brings in. Group names, group location prefixes and file names come from
// shipped, stored or remote texts and end up in cache paths and download targets, so they must stay inside
// the cache folder: a name that is absolute, contains "..", a backslash or a NUL is refused. A name must also
// name one file in one way (no empty or "." piece, no trailing "/"), and it may not take a name the writers
// of the cache folder use for their temporary files (the download's "<name>.temp", the replacing writes'
// "<name>.tmp-<...>").
#include <optional>
#include <string>
#include <string_view>

namespace Pelkan {

class ResPath {
public:
    // The suffix of a download's partial file: "<final path>.temp".
    static constexpr std::string_view kDownloadTempSuffix = ".temp";

    // A file name inside a group ("notes/1001.txt"): not empty, relative, no "..", backslash or NUL, no empty
    // or "." piece, and no temporary-file name.
    static bool IsSafeName(std::string_view name);
    // A group location prefix: empty, or safe like a name once its one trailing "/" is set aside.
    static bool IsSafePrefix(std::string_view prefix);
    // `root` + "/" + `relative` when `relative` is a safe name that stays inside `root`; nothing otherwise
    // (with the refusal logged as an error).
    static std::optional<std::string> UnderRoot(std::string_view root, std::string_view relative);
    // Whether the last path piece has an extension (a "." with something after it).
    static bool HasExtension(std::string_view path);
    static std::string ToLower(std::string_view text);
};

}  // namespace Pelkan
