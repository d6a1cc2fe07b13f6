#pragma once
// The default download handler: keeps the whole body in memory (text and bytes results). With a byte limit, a
// body longer than the limit is refused as soon as that is known (announced length or bytes received): the
// transfer stops, what arrived is dropped, and the request fails (WebResult::DataProcessingError) saying so.
#include <cstdint>

#include "engine/web/WebDownloadHandler.h"

namespace engine {

class WebBufferHandler : public WebDownloadHandler {
public:
    // `maxBytes` 0: no limit.
    explicit WebBufferHandler(uint64_t maxBytes = 0) : mMaxBytes(maxBytes) {}
    void ReceiveContentLength(uint64_t contentLength) override;
    bool ReceiveData(const uint8_t* data, size_t length) override;
    const std::vector<uint8_t>& GetData() override { return mData; }
    std::string GetText() override;
    std::string GetError() const override { return mError; }

private:
    void Refuse();
    uint64_t mMaxBytes;
    std::vector<uint8_t> mData;
    std::string mError;
};

}  // namespace engine
