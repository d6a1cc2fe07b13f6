#include "engine/web/WebDownloadHandler.h"

#include <algorithm>

#include "engine/web/WebRequest.h"

namespace engine {

namespace {
const std::vector<uint8_t> kNoData;
}

const std::vector<uint8_t>& WebDownloadHandler::GetData() { return kNoData; }

std::string WebDownloadHandler::GetText() {
    const auto& bytes = GetData();
    return std::string(bytes.begin(), bytes.end());
}

float WebDownloadHandler::GetProgress() {
    if (!mRequest || mRequest->contentLength() <= 0) return 0.0f;
    double p = static_cast<double>(mRequest->downloadedBytes()) / static_cast<double>(mRequest->contentLength());
    return static_cast<float>(std::min(p, 1.0));
}

}  // namespace engine
