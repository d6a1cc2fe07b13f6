/*
 * Asks the Android activity for the free megabytes first and measures the file system itself when
 * there is no activity or no answer; the yes/no check builds on that figure.
 */
#include "resources/DiskSpace.h"

#include <filesystem>

#include "platform/AndroidBridge.h"
#include "platform/FreeSpace.h"

namespace Pelkan {

int64_t DiskSpace::GetFreeDiskSpace(const std::string& path) {
    if (auto* activity = platform::AndroidBridge::currentActivity()) {
        if (auto mb = activity->CallLong("GetFreeDiskSpace")) return *mb;
    }
    // The nearest existing folder of the path.
    std::filesystem::path p = path.empty() ? std::filesystem::path(".") : std::filesystem::path(path);
    std::error_code ec;
    // With only "/data" existing, "/data/a/b" climbs to "/data"; a relative path with no existing
    // part ends empty and yields 0.
    while (!p.empty() && !std::filesystem::exists(p, ec)) {
        auto parent = p.parent_path();
        if (parent == p) break;
        p = parent;
    }
    return p.empty() ? 0 : platform::FreeMegabytes(p.string());
}

bool DiskSpace::IsFreeDiskSpace(const std::string& path) { return GetFreeDiskSpace(path) > 10; }

}  // namespace Pelkan
