/*
 * Turns the file system's count of blocks open to unprivileged users into whole megabytes.
 */
#include "platform/FreeSpace.h"

#include <sys/statvfs.h>

namespace platform {

long long FreeMegabytes(const std::string& path) {
    struct statvfs st {};
    if (path.empty() || ::statvfs(path.c_str(), &st) != 0) return 0;
    // Multiplied before dividing: 1000 blocks of 4096 bytes give 3, rounded down.
    return static_cast<long long>(static_cast<unsigned long long>(st.f_bavail) * st.f_frsize / (1024ull * 1024ull));
}

}  // namespace platform
