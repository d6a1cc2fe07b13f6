#pragma once
// Checks on the names a catalogue brings in. Group names, group location prefixes and file names come from
// shipped, stored or remote texts and end up in cache paths and download targets, so they must stay inside
// the cache folder: a name that is absolute, contains "..", a backslash or a NUL is refused.
#include <optional>
#include <string>
#include <string_view>

namespace Pelkan {

class ResPath {
public:
    // A file name inside a group ("notes/1001.txt"): not empty, relative, no "..", backslash or NUL.
    static bool IsSafeName(std::string_view name);
    // A group location prefix: empty, or safe like a name.
    static bool IsSafePrefix(std::string_view prefix);
    // `root` + "/" + `relative` when `relative` is a safe name that stays inside `root`; nothing otherwise
    // (with the refusal logged as an error).
    static std::optional<std::string> UnderRoot(std::string_view root, std::string_view relative);
    // Whether the last path piece has an extension (a "." with something after it).
    static bool HasExtension(std::string_view path);
    static std::string ToLower(std::string_view text);
};

}  // namespace Pelkan
