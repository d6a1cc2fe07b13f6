#include "engine/web/WebBufferHandler.h"

#include <algorithm>

namespace engine {

void WebBufferHandler::ReceiveContentLength(uint64_t contentLength) {
    mData.clear();
    // The announced length is outside input: reserve no more than a sane amount up front.
    constexpr uint64_t kMaxReserve = 64ull << 20;
    mData.reserve(static_cast<size_t>(std::min(contentLength, kMaxReserve)));
}

bool WebBufferHandler::ReceiveData(const uint8_t* data, size_t length) {
    mData.insert(mData.end(), data, data + length);
    return true;
}

std::string WebBufferHandler::GetText() { return std::string(mData.begin(), mData.end()); }

}  // namespace engine
