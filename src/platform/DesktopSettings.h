#pragma once
// Settings of the desktop stand-ins of the outside clients (fake ids, fills, latencies). A setting named N is
// the file "N.json" in the data folder when it is there and parses as a JSON object, else the setting asset
// "Setting/N" of the resources, else an empty object. A data-folder file that does not parse is logged and
// skipped.
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace platform {

class DesktopSettings {
public:
    static nlohmann::json Load(const std::string& name);
};

}  // namespace platform
