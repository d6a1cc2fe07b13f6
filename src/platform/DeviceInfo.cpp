/*
 * Answers questions about the machine from Linux sources. The memory size and the system
 * description can be overridden; the overrides share one state, which a reset hook empties, and
 * are looked at before the machine is asked.
 */
#include "platform/DeviceInfo.h"

#include <sys/utsname.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/Loop.h"

namespace platform {
namespace {

struct State {
    std::optional<int> override;
    std::optional<std::string> osOverride;
    bool hooked = false;
};
// The flag is set before registering, so the hook is added once and its own calls to S() skip this
// branch.
State& S() {
    static State s;
    if (!s.hooked) {
        s.hooked = true;
        engine::Engine::AddResetHook([] {
            S().override.reset();
            S().osOverride.reset();
        });
    }
    return s;
}

int ReadMemTotalMB() {
    std::ifstream in("/proc/meminfo");
    std::string line;
    while (std::getline(in, line)) {
        // Only a match at the line's start counts. "MemTotal: 16384000 kB" gives 16384000 / 1024 =
        // 16000.
        if (line.rfind("MemTotal:", 0) != 0) continue;
        std::istringstream fields(line.substr(9));
        long long kb = 0;
        fields >> kb;
        return kb > 0 ? static_cast<int>(kb / 1024) : 0;
    }
    return 0;
}

}  // namespace

int DeviceInfo::SystemMemorySize() {
    if (S().override) return *S().override;
    // Read at the first call without an override, then kept; a reset does not read it again.
    static const int kMachine = ReadMemTotalMB();
    return kMachine;
}

void DeviceInfo::SetSystemMemorySizeOverride(std::optional<int> megabytes) { S().override = megabytes; }

std::string DeviceInfo::OperatingSystem() {
    if (S().osOverride) return *S().osOverride;
    utsname name{};
    if (uname(&name) != 0) return "Linux";
    return std::string("Linux ") + name.release;
}

void DeviceInfo::SetOperatingSystemOverride(std::optional<std::string> description) {
    S().osOverride = std::move(description);
}

std::string DeviceInfo::DeviceModel() {
    static const std::string kModel = [] {
        std::ifstream in("/sys/class/dmi/id/product_name");
        std::string line;
        std::getline(in, line);
        while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
        return line.empty() ? std::string("Desktop") : line;
    }();
    return kModel;
}

}  // namespace platform
