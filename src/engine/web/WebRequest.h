#pragma once
// One GET request over HTTP(S) (libcurl) or file:// (read here), driven by Web::Poll on the main thread.
//
//   auto www = WebRequest::Get(url);
//   www->SetRequestHeader("Range", "bytes=1000-");
//   www->SendWebRequest();
//   ... each frame: www->isDone(), www->downloadProgress() ...
//   www->result() == WebResult::Success ? www->text() : www->error()
//
// Results: ConnectionError (no answer: unreachable, refused, cut, aborted, offline, missing file),
// ProtocolError (the server answered with a status of 400 or more; error() is the status line such as
// "HTTP/1.1 416 Range Not Satisfiable"), DataProcessingError (the download handler stopped or refused the
// body). A request dropped by its last owner while in flight is aborted.
//
// file:// URLs are read from disk: "file:///a/b" and "file:////a/b" both name /a/b; the path is taken as
// written but for "%" and two hex digits (Web::FileUrlToPath). Request headers do not apply to files. Only http,
// https and file are served.
// While the content server setting is empty (Web::IsOffline) every request that is not a file fails at once.
//
// Every request to an outside address (http, https) follows the same rules unless its caller states otherwise:
// redirects only within the request's own scheme, host and port (at most 10), a body of at most kDefaultMaxBytes
// (an answer that announces or sends more fails at once, DataProcessingError), kDefaultTimeoutSeconds for the
// whole request, and a transfer that moves no byte for kStallSeconds is cut. A caller whose answers are larger
// sets its own cap (SetMaxBytes); one that really must follow a redirect elsewhere says so
// (SetSameOriginRedirects(false)). A file:// read is bounded only by a cap its caller sets.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/web/WebDownloadHandler.h"

namespace engine {

namespace webdetail {
struct Transfer;
}

enum class WebResult { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

class WebRequest : public std::enable_shared_from_this<WebRequest> {
public:
    // A GET request with an in-memory download handler (WebBufferHandler).
    static std::shared_ptr<WebRequest> Get(std::string url);
    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    const std::string& url() const { return mUrl; }

    // Before SendWebRequest only.
    void SetRequestHeader(std::string name, std::string value);
    void SetDownloadHandler(std::shared_ptr<WebDownloadHandler> handler);
    // The rules of an outside request, before SendWebRequest.
    static constexpr uint64_t kDefaultMaxBytes = 64u << 10;
    static constexpr int kDefaultTimeoutSeconds = 30;
    static constexpr int kStallSeconds = 30;
    // On (the default): redirects only to this request's own scheme, host and port; a redirect anywhere else
    // fails the request (ConnectionError naming the target) before anything of the other origin is read.
    void SetSameOriginRedirects(bool on) { mSameOriginRedirects = on; }
    // The longest body taken, in bytes; 0 takes any length. Also applies to file:// reads once set. A refused
    // answer's text() and data() are empty.
    void SetMaxBytes(uint64_t bytes) { mMaxBytes = bytes; }
    // The cap in force: the caller's, or kDefaultMaxBytes for an outside request (0: none).
    uint64_t maxBytes() const;
    // Whole-request time limit in seconds (0 = none; the stall limit still applies).
    void SetTimeout(int seconds) { mTimeoutSeconds = seconds; }
    int timeoutSeconds() const { return mTimeoutSeconds; }
    bool sameOriginRedirects() const { return mSameOriginRedirects; }
    // Called once from Web::Poll when the request finishes by itself (not after Abort).
    void SetOnComplete(std::function<void(WebRequest&)> onComplete) { mOnComplete = std::move(onComplete); }

    void SendWebRequest();
    // Stops the transfer now; the request is done with ConnectionError "Request aborted". The handler's
    // CompleteContent is not called.
    void Abort();

    WebDownloadHandler* downloadHandler() const { return mHandler.get(); }
    bool isSent() const { return mState != State::NotSent; }
    bool isDone() const { return mState == State::Done; }
    WebResult result() const { return mResult; }
    bool isNetworkError() const { return mResult == WebResult::ConnectionError; }
    bool isHttpError() const { return mResult == WebResult::ProtocolError; }
    bool failed() const { return isDone() && mResult != WebResult::Success; }
    // Empty unless the request failed.
    const std::string& error() const { return mError; }
    // Status of the final response; 0 before the headers arrived (and for file:// errors). 200 for files.
    long responseCode() const { return mResponseCode; }
    std::string GetResponseHeader(std::string_view name) const;
    // Body bytes received so far (every chunk, also those the handler refused to take).
    uint64_t downloadedBytes() const { return mReceived; }
    // Announced body length, -1 while unknown.
    int64_t contentLength() const { return mContentLength; }
    // 1 once done with success, otherwise the handler's progress.
    float downloadProgress() const;
    std::string text() const;
    const std::vector<uint8_t>& data() const;

private:
    friend class Web;
    enum class State { NotSent, InProgress, Done };

    explicit WebRequest(std::string url);
    void Finish(WebResult result, std::string error);
    void FinishTransfer(int curlCode);
    // The body is all in: lets the handler complete, then succeeds unless the handler reports an error.
    void FinishWithHandler();
    void AdvanceFile(size_t byteBudget);
    void ReportLength();
    // Whether a redirect to `location` stays on the request's origin; records the refusal when not.
    bool RedirectStaysHome(const std::string& location);
    std::string StoppedText() const;
    bool Deliver(const uint8_t* data, size_t length);
    // Records the refusal and answers true when `bytes` goes past the cap in force.
    bool OverCap(uint64_t bytes);
    void Release();
    static size_t OnWrite(char* data, size_t size, size_t count, void* self);
    static size_t OnHeader(char* data, size_t size, size_t count, void* self);

    std::string mUrl;
    std::vector<std::pair<std::string, std::string>> mRequestHeaders;
    std::shared_ptr<WebDownloadHandler> mHandler;
    std::function<void(WebRequest&)> mOnComplete;
    int mTimeoutSeconds = kDefaultTimeoutSeconds;
    bool mSameOriginRedirects = true;
    std::optional<uint64_t> mMaxBytes;  // unset: the default of the request's kind
    std::string mRedirectRefused;  // why a redirect was not followed
    std::string mCapRefused;       // why the body was refused for its length

    State mState = State::NotSent;
    WebResult mResult = WebResult::InProgress;
    std::string mError;
    long mResponseCode = 0;
    std::vector<std::pair<std::string, std::string>> mResponseHeaders;
    uint64_t mReceived = 0;
    int64_t mContentLength = -1;
    bool mLengthReported = false;
    bool mHandlerStopped = false;
    bool mAbortRequested = false;
    bool mCompletionPending = false;
    std::unique_ptr<webdetail::Transfer> mTransfer;
};

}  // namespace engine
