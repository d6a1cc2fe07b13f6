#pragma once
// The default download handler: keeps the whole body in memory (text and bytes results).
#include "engine/web/WebDownloadHandler.h"

namespace engine {

class WebBufferHandler : public WebDownloadHandler {
public:
    WebBufferHandler() = default;
    void ReceiveContentLength(uint64_t contentLength) override;
    bool ReceiveData(const uint8_t* data, size_t length) override;
    const std::vector<uint8_t>& GetData() override { return mData; }
    std::string GetText() override;

private:
    std::vector<uint8_t> mData;
};

}  // namespace engine
