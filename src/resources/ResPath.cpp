/*
 * Decides which relative names may become paths under a root folder, by plain text checks that
 * touch no file. UnderRoot runs IsSafeName first, then lets FileUtility::JoinUnder build the path;
 * a refusal at either step is logged and gives nothing. IsSafePrefix reuses the same name check.
 */
#include "resources/ResPath.h"

#include <algorithm>

#include "core/FileUtility.h"
#include "core/log/GameLog.h"
#include "engine/core/AsciiText.h"
#include "engine/core/Log.h"

namespace Pelkan {

bool ResPath::IsSafeName(std::string_view name) {
    if (name.empty() || name.front() == '/') return false;
    if (name.find("..") != std::string_view::npos) return false;
    if (name.find('\\') != std::string_view::npos) return false;
    if (name.find('\0') != std::string_view::npos) return false;
    if (!FileUtility::IsContainedRelativePath(name)) return false;
    // One spelling per file: "a//b", "./a", "a/./b" and "a/" would make a second record for a file.
    size_t start = 0;
    for (;;) {
        // The min turns "no more slash" into the end of the text. For "a/", the second round
        // starts at 2, the size, so the piece is empty and the name is refused.
        size_t end = std::min(name.find('/', start), name.size());
        std::string_view piece = name.substr(start, end - start);
        if (piece.empty() || piece == ".") return false;
        if (end == name.size()) {
            // The last piece may not be what a writer of the cache folder names its temporary file.
            if (piece.ends_with(kDownloadTempSuffix) || piece.find(".tmp-") != std::string_view::npos) return false;
            return true;
        }
        start = end + 1;
    }
}

bool ResPath::IsSafePrefix(std::string_view prefix) {
    if (prefix.empty()) return true;
    // Takes off one slash only: "a/" is checked as "a", while "a//" and "/" still fail.
    if (prefix.back() == '/') prefix.remove_suffix(1);
    return IsSafeName(prefix);
}

std::optional<std::string> ResPath::UnderRoot(std::string_view root, std::string_view relative) {
    if (!IsSafeName(relative)) {
        GameLog::Error("(ResmgrNative) refused unsafe path: " + engine::Log::Outside(relative));
        return std::nullopt;
    }
    auto joined = FileUtility::JoinUnder(root, relative);
    if (!joined)
        GameLog::Error("(ResmgrNative) refused path outside the cache folder: " + engine::Log::Outside(relative));
    return joined;
}

bool ResPath::HasExtension(std::string_view path) {
    // Dots in folder names do not count: "v1.2/song" has no extension, and neither has "song.".
    size_t slash = path.find_last_of("/\\");
    std::string_view last = slash == std::string_view::npos ? path : path.substr(slash + 1);
    size_t dot = last.rfind('.');
    return dot != std::string_view::npos && dot + 1 < last.size();
}

std::string ResPath::ToLower(std::string_view text) { return engine::AsciiLower(text); }

}  // namespace Pelkan
