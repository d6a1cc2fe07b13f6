#pragma once
// Free storage for the resource kit. Downloads and catalogue saves are refused while 10 MB or less are free.
// The figure is the activity's "GetFreeDiskSpace" (on the desktop its stand-in measures the file system of the
// data folder); without an activity it is measured here, with statvfs on the cache folder.
#include <cstdint>
#include <string>

namespace Pelkan {

class DiskSpace {
public:
    // Free megabytes; 0 when unknown.
    static int64_t GetFreeDiskSpace(const std::string& path);
    // More than 10 MB free.
    static bool IsFreeDiskSpace(const std::string& path);
};

}  // namespace Pelkan
