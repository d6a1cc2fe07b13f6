#include "engine/web/WebBufferHandler.h"

#include <algorithm>

namespace engine {

void WebBufferHandler::ReceiveContentLength(uint64_t contentLength) {
    mData.clear();
    mError.clear();
    if (mMaxBytes > 0 && contentLength > mMaxBytes) {
        Refuse();
        return;
    }
    // The announced length is outside input: reserve no more than a sane amount up front.
    constexpr uint64_t kMaxReserve = 64ull << 20;
    mData.reserve(static_cast<size_t>(std::min(contentLength, kMaxReserve)));
}

bool WebBufferHandler::ReceiveData(const uint8_t* data, size_t length) {
    if (!mError.empty()) return false;
    if (mMaxBytes > 0 && mData.size() + length > mMaxBytes) {
        Refuse();
        return false;
    }
    mData.insert(mData.end(), data, data + length);
    return true;
}

void WebBufferHandler::Refuse() {
    mError = "the answer is larger than the limit of " + std::to_string(mMaxBytes) + " bytes";
    mData.clear();
    mData.shrink_to_fit();
}

std::string WebBufferHandler::GetText() { return std::string(mData.begin(), mData.end()); }

}  // namespace engine
