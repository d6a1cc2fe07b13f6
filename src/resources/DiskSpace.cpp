#include "resources/DiskSpace.h"

#include <sys/statvfs.h>

#include <filesystem>

#include "platform/AndroidBridge.h"

namespace Pelkan {

int64_t DiskSpace::GetFreeDiskSpace(const std::string& path) {
    if (auto* activity = platform::AndroidBridge::currentActivity()) {
        if (auto mb = activity->CallLong("GetFreeDiskSpace")) return *mb;
    }
    // The nearest existing folder of the path.
    std::filesystem::path p = path.empty() ? std::filesystem::path(".") : std::filesystem::path(path);
    std::error_code ec;
    while (!p.empty() && !std::filesystem::exists(p, ec)) {
        auto parent = p.parent_path();
        if (parent == p) break;
        p = parent;
    }
    struct statvfs st {};
    if (p.empty() || ::statvfs(p.c_str(), &st) != 0) return 0;
    return static_cast<int64_t>(static_cast<unsigned long long>(st.f_bavail) * st.f_frsize / (1024ull * 1024ull));
}

bool DiskSpace::IsFreeDiskSpace(const std::string& path) { return GetFreeDiskSpace(path) > 10; }

}  // namespace Pelkan
