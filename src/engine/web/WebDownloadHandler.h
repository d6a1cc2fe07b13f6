#pragma once
// Receives the body of a WebRequest as it arrives, on the main thread, from Web::Poll.
//
// Order of calls for one attempt: ReceiveContentLength once the final response's headers are in (the
// request's responseCode() and GetResponseHeader() are valid from then on), ReceiveData for each chunk
// (never longer than chunkSize() when that is set), and CompleteContent only when the whole body arrived
// without a transport error and with a status below 400. A handler that returns false from ReceiveData stops
// the transfer. A handler that reports an error from GetError() after CompleteContent fails the request with
// WebResult::DataProcessingError and that text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class WebRequest;

class WebDownloadHandler {
public:
    explicit WebDownloadHandler(size_t chunkSize = 0) : mChunkSize(chunkSize) {}
    virtual ~WebDownloadHandler() = default;
    WebDownloadHandler(const WebDownloadHandler&) = delete;
    WebDownloadHandler& operator=(const WebDownloadHandler&) = delete;

    // `contentLength` is the body length the response announced, 0 when it announced none.
    virtual void ReceiveContentLength(uint64_t contentLength) {}
    virtual bool ReceiveData(const uint8_t* data, size_t length) { return true; }
    virtual void CompleteContent() {}

    virtual const std::vector<uint8_t>& GetData();
    virtual std::string GetText();
    // Default: bytes received over the announced length (0 while the length is unknown).
    virtual float GetProgress();
    virtual std::string GetError() const { return {}; }

    // Largest chunk handed to ReceiveData; 0 = whatever the transport delivers.
    size_t chunkSize() const { return mChunkSize; }
    // The request this handler is attached to (empty before SetDownloadHandler, or once it is gone).
    WebRequest* request() const { return mRequest; }

private:
    friend class WebRequest;
    size_t mChunkSize;
    WebRequest* mRequest = nullptr;
};

}  // namespace engine
