/*
 * Collects a PNG body in memory and decodes it once the transfer is over. The announced length
 * clears what an earlier download left, the chunks are appended, and completion hands the bytes to
 * Decode. The steps share mError: once it is set, later chunks are refused and completion decodes
 * nothing.
 */
#include "engine/web/WebTextureHandler.h"

#include <algorithm>

namespace engine {
namespace {
std::string TooLong(uint64_t maxBytes) {
    return "the image is larger than the limit of " + std::to_string(maxBytes) + " bytes";
}
}  // namespace

void WebTextureHandler::ReceiveContentLength(uint64_t contentLength) {
    mData.clear();
    mTexture.reset();
    mError.clear();
    if (contentLength > mMaxBytes) {
        mError = TooLong(mMaxBytes);
        return;
    }
    mData.reserve(static_cast<size_t>(contentLength));
}

bool WebTextureHandler::ReceiveData(const uint8_t* data, size_t length) {
    if (!mError.empty()) return false;
    // Checked before the append, so mData never holds more than mMaxBytes; a body of exactly that
    // length passes.
    if (mData.size() + length > mMaxBytes) {
        mError = TooLong(mMaxBytes);
        // clear() alone keeps the capacity, so shrink_to_fit asks for the memory back as well.
        mData.clear();
        mData.shrink_to_fit();
        return false;
    }
    mData.insert(mData.end(), data, data + length);
    return true;
}

void WebTextureHandler::CompleteContent() {
    if (!mError.empty()) return;
    mTexture = Decode(mData.data(), mData.size(), mMaxBytes, mMaxDimension, &mError);
}

std::shared_ptr<Texture2D> WebTextureHandler::Decode(const uint8_t* data, size_t size, uint64_t maxBytes,
                                                     int maxDimension, std::string* error) {
    if (size > maxBytes) {
        if (error) *error = TooLong(maxBytes);
        return nullptr;
    }
    int w = 0, h = 0;
    std::string why;
    if (!Texture2D::ReadPNGSize(data, size, w, h, &why)) {
        if (error) *error = why;
        return nullptr;
    }
    // With a limit of 4096, 4096x10 passes and 4097x10 is refused before FromPNG runs.
    if (w > maxDimension || h > maxDimension) {
        if (error)
            *error = "the image of " + std::to_string(w) + "x" + std::to_string(h) + " pixels exceeds the limit of " +
                     std::to_string(maxDimension) + "x" + std::to_string(maxDimension);
        return nullptr;
    }
    auto texture = Texture2D::FromPNG(data, size, &why);
    if (!texture) {
        if (error) *error = why;
        return nullptr;
    }
    return texture;
}

}  // namespace engine
