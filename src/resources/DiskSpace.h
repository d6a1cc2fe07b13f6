#pragma once
// Free storage for the resource kit, from the file system that holds the cache folder (statvfs). Downloads
// and catalogue saves are refused while 10 MB or less are free.
#include <cstdint>
#include <functional>
#include <string>

namespace Pelkan {

class DiskSpace {
public:
    // Free megabytes on the file system of `path` (or of its nearest existing parent); 0 when unknown.
    static int64_t GetFreeDiskSpace(const std::string& path);
    // More than 10 MB free.
    static bool IsFreeDiskSpace(const std::string& path);
    // Tests replace the measurement; an empty function restores it. Cleared by engine reset.
    static void SetProvider(std::function<int64_t(const std::string&)> provider);
};

}  // namespace Pelkan
