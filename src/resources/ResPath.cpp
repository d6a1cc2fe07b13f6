#include "resources/ResPath.h"

#include "core/FileUtility.h"
#include "core/log/GameLog.h"
#include "engine/core/AsciiText.h"

namespace Pelkan {

bool ResPath::IsSafeName(std::string_view name) {
    if (name.empty() || name.front() == '/') return false;
    if (name.find("..") != std::string_view::npos) return false;
    if (name.find('\\') != std::string_view::npos) return false;
    if (name.find('\0') != std::string_view::npos) return false;
    return FileUtility::IsContainedRelativePath(name);
}

bool ResPath::IsSafePrefix(std::string_view prefix) { return prefix.empty() || IsSafeName(prefix); }

std::optional<std::string> ResPath::UnderRoot(std::string_view root, std::string_view relative) {
    if (!IsSafeName(relative)) {
        GameLog::Error("(ResmgrNative) refused unsafe path: " + std::string(relative));
        return std::nullopt;
    }
    auto joined = FileUtility::JoinUnder(root, relative);
    if (!joined) GameLog::Error("(ResmgrNative) refused path outside the cache folder: " + std::string(relative));
    return joined;
}

bool ResPath::HasExtension(std::string_view path) {
    size_t slash = path.find_last_of("/\\");
    std::string_view last = slash == std::string_view::npos ? path : path.substr(slash + 1);
    size_t dot = last.rfind('.');
    return dot != std::string_view::npos && dot + 1 < last.size();
}

std::string ResPath::ToLower(std::string_view text) { return engine::AsciiLower(text); }

}  // namespace Pelkan
