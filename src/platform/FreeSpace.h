#pragma once
// Free space of a file system, as the game's storage checks count it.
#include <string>

namespace platform {

// Megabytes (1024 x 1024 bytes) an unprivileged program may still write on the file system holding `path`
// (an existing file or folder); 0 when it cannot be asked.
long long FreeMegabytes(const std::string& path);

}  // namespace platform
