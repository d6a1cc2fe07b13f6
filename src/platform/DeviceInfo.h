#pragma once
// Facts about the device the game runs on, as the operating system reports them.
//
// On the desktop the memory size is the machine's total memory (MemTotal of /proc/meminfo). Tests set a
// figure with SetSystemMemorySizeOverride; Engine::Reset clears it.
#include <optional>

namespace platform {

class DeviceInfo {
public:
    // Total system memory in MB (0 when the system does not say).
    static int SystemMemorySize();
    static void SetSystemMemorySizeOverride(std::optional<int> megabytes);
};

}  // namespace platform
