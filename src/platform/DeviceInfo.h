#pragma once
// Facts about the device the game runs on, as the operating system reports them.
//
// On the desktop the memory size is the machine's total memory (MemTotal of /proc/meminfo). Tests set a
// figure with SetSystemMemorySizeOverride; Engine::Reset clears it.
#include <optional>
#include <string>

namespace platform {

class DeviceInfo {
public:
    // Total system memory in MB (0 when the system does not say).
    static int SystemMemorySize();
    static void SetSystemMemorySizeOverride(std::optional<int> megabytes);
    // The operating system's description: "Linux" and the kernel release on the desktop ("Linux 6.1.0-18"),
    // an Android description on a phone ("Android OS 6.0.1 / API-23 (...)"). Tests set one; Engine::Reset
    // clears it.
    static std::string OperatingSystem();
    static void SetOperatingSystemOverride(std::optional<std::string> description);
    // The device's model: on the desktop the machine's product name from the firmware tables
    // (/sys/class/dmi/id/product_name), "Desktop" when the system does not say.
    static std::string DeviceModel();
};

}  // namespace platform
