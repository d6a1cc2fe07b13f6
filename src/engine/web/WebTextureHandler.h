#pragma once
// A download handler that turns the body into a texture (PNG), within limits of its own:
//  - a body longer than `maxBytes` is refused as soon as that is known (announced length or bytes received),
//    and the transfer stops;
//  - an image wider or taller than `maxDimension` is refused from its header, before any pixel is decoded.
// A refused or undecodable body fails the request (WebResult::DataProcessingError) with the reason as its
// error; texture() then stays empty. The raw bytes of a decoded image stay available through GetData().
//
//   auto www = WebRequest::Get(url);
//   auto handler = std::make_shared<WebTextureHandler>(32 << 20, 4096);
//   www->SetDownloadHandler(handler);
//   www->SendWebRequest();   ... once done: handler->texture()
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Texture2D.h"
#include "engine/web/WebDownloadHandler.h"

namespace engine {

class WebTextureHandler : public WebDownloadHandler {
public:
    WebTextureHandler(uint64_t maxBytes, int maxDimension) : mMaxBytes(maxBytes), mMaxDimension(maxDimension) {}

    void ReceiveContentLength(uint64_t contentLength) override;
    bool ReceiveData(const uint8_t* data, size_t length) override;
    void CompleteContent() override;
    const std::vector<uint8_t>& GetData() override { return mData; }
    std::string GetError() const override { return mError; }

    // The decoded texture; empty until the body arrived and decoded within the limits.
    const std::shared_ptr<Texture2D>& texture() const { return mTexture; }

    // Decodes PNG bytes within the limits; empty with `error` set otherwise. The same checks the handler
    // applies to a download, for bytes that came another way.
    static std::shared_ptr<Texture2D> Decode(const uint8_t* data, size_t size, uint64_t maxBytes, int maxDimension,
                                             std::string* error);

private:
    uint64_t mMaxBytes;
    int mMaxDimension;
    std::vector<uint8_t> mData;
    std::shared_ptr<Texture2D> mTexture;
    std::string mError;
};

}  // namespace engine
