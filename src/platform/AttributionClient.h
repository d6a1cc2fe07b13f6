#pragma once
// The install-attribution service: extra data set before it starts, events with a map of texts, and the
// install's conversion data handed to a callback once known.
#include <functional>
#include <map>
#include <string>

namespace platform {

class IAttributionClient {
public:
    using ConversionCallback = std::function<void(const std::map<std::string, std::string>& data)>;

    virtual ~IAttributionClient() = default;
    virtual void SetAdditionalData(const std::map<std::string, std::string>& data) = 0;
    virtual void Start() = 0;
    virtual void SendEvent(const std::string& name, const std::map<std::string, std::string>& values) = 0;
    // Called on the main thread when the conversion data of the install arrives.
    virtual void SetConversionDataCallback(ConversionCallback callback) = 0;
};

}  // namespace platform
