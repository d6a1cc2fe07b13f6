#include "engine/web/WebRequest.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>

#include "engine/core/AsciiText.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/web/Web.h"
#include "engine/web/WebBufferHandler.h"
#include "engine/web/WebModule.h"

namespace engine {

using webdetail::M;
using webdetail::Transfer;

namespace {
constexpr size_t kDefaultCurlBuffer = 256 * 1024;
constexpr size_t kDefaultFileChunk = 256 * 1024;
const std::vector<uint8_t> kEmpty;

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
        s.remove_suffix(1);
    return s;
}

bool IsRedirect(long code) { return code == 301 || code == 302 || code == 303 || code == 307 || code == 308; }

// Scheme, host and port of a URL (the port filled in from the scheme when the URL gives none), with `location`
// resolved against `base` first when it is given. False when it is no URL.
struct Origin {
    std::string url, scheme, host, port;
};
bool OriginOf(const std::string& base, const std::string* location, Origin& out) {
    CURLU* u = curl_url();
    if (!u) return false;
    bool ok = curl_url_set(u, CURLUPART_URL, base.c_str(), 0) == CURLUE_OK &&
              (!location || curl_url_set(u, CURLUPART_URL, location->c_str(), 0) == CURLUE_OK);
    auto part = [&](CURLUPart which, unsigned flags, std::string& into) {
        char* text = nullptr;
        if (!ok || curl_url_get(u, which, &text, flags) != CURLUE_OK) {
            ok = false;
            return;
        }
        into = text;
        curl_free(text);
    };
    part(CURLUPART_URL, 0, out.url);
    part(CURLUPART_SCHEME, 0, out.scheme);
    part(CURLUPART_HOST, 0, out.host);
    part(CURLUPART_PORT, CURLU_DEFAULT_PORT, out.port);
    curl_url_cleanup(u);
    return ok;
}

bool SameOrigin(const Origin& a, const Origin& b) {
    return AsciiIEquals(a.scheme, b.scheme) && AsciiIEquals(a.host, b.host) && a.port == b.port;
}
}  // namespace

namespace webdetail {
Transfer::~Transfer() {
    if (easy) {
        if (added && M().multi) curl_multi_remove_handle(M().multi, easy);
        curl_easy_cleanup(easy);
    }
    if (headers) curl_slist_free_all(headers);
    if (fd >= 0) ::close(fd);
}
}  // namespace webdetail

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
    std::shared_ptr<WebRequest> request(new WebRequest(std::move(url)));
    request->SetDownloadHandler(std::make_shared<WebBufferHandler>());
    return request;
}

WebRequest::WebRequest(std::string url) : mUrl(std::move(url)) {}

WebRequest::~WebRequest() {
    if (mHandler && mHandler->mRequest == this) mHandler->mRequest = nullptr;
    Release();
}

void WebRequest::SetRequestHeader(std::string name, std::string value) {
    if (isSent()) return;
    for (auto& [n, v] : mRequestHeaders) {
        if (AsciiIEquals(n, name)) {
            v = std::move(value);
            return;
        }
    }
    mRequestHeaders.emplace_back(std::move(name), std::move(value));
}

void WebRequest::SetDownloadHandler(std::shared_ptr<WebDownloadHandler> handler) {
    if (isSent()) return;
    if (mHandler && mHandler->mRequest == this) mHandler->mRequest = nullptr;
    mHandler = std::move(handler);
    if (mHandler) mHandler->mRequest = this;
}

std::string WebRequest::GetResponseHeader(std::string_view name) const {
    for (auto& [n, v] : mResponseHeaders)
        if (AsciiIEquals(n, name)) return v;
    return {};
}

float WebRequest::downloadProgress() const {
    if (isDone() && mResult == WebResult::Success) return 1.0f;
    return mHandler ? mHandler->GetProgress() : 0.0f;
}

uint64_t WebRequest::maxBytes() const {
    if (mMaxBytes) return *mMaxBytes;
    return Web::IsFileUrl(mUrl) ? 0 : kDefaultMaxBytes;
}

bool WebRequest::OverCap(uint64_t bytes) {
    const uint64_t cap = maxBytes();
    if (cap == 0 || bytes <= cap) return false;
    if (mCapRefused.empty())
        mCapRefused = "The answer is larger than the limit of " + std::to_string(cap) + " bytes";
    return true;
}

// An answer refused for its length gives nothing of what arrived before the refusal.
std::string WebRequest::text() const { return mHandler && mCapRefused.empty() ? mHandler->GetText() : std::string{}; }

const std::vector<uint8_t>& WebRequest::data() const {
    return mHandler && mCapRefused.empty() ? mHandler->GetData() : kEmpty;
}

void WebRequest::SendWebRequest() {
    if (isSent()) return;
    mState = State::InProgress;
    auto self = shared_from_this();

    if (Web::IsFileUrl(mUrl)) {
        std::string path;
        auto transfer = std::make_unique<Transfer>();
        struct stat st {};
        // Opened without blocking (a FIFO would wait for a writer, a device for data), then refused unless it is
        // a regular file; reads from a regular file never block, whatever the flag says.
        int fd = Web::FileUrlToPath(mUrl, path) ? ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY)
                                                : -1;
        if (path.empty()) {
            Finish(WebResult::ConnectionError, "Not a local file URL: " + mUrl);
        } else if (fd < 0) {
            Finish(WebResult::ConnectionError, "Cannot open file " + path + ": " + std::strerror(errno));
        } else if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
            ::close(fd);
            Finish(WebResult::ConnectionError, "Not a regular file: " + path);
        } else {
            transfer->fd = fd;
            transfer->fileSize = static_cast<uint64_t>(st.st_size);
            mTransfer = std::move(transfer);
        }
        webdetail::Track(self);
        return;
    }

    if (Web::IsOffline()) {
        Finish(WebResult::ConnectionError,
               "Offline: no content server is configured, network requests are disabled (" + mUrl + ")");
        webdetail::Track(self);
        return;
    }
    if (!AsciiIStartsWith(mUrl, "http://") && !AsciiIStartsWith(mUrl, "https://")) {
        Finish(WebResult::ConnectionError, "Unsupported URL (only http, https and file are served): " + mUrl);
        webdetail::Track(self);
        return;
    }

    CURLM* multi = webdetail::Multi();
    auto transfer = std::make_unique<Transfer>();
    CURL* easy = curl_easy_init();
    if (!easy || !multi) {
        Finish(WebResult::ConnectionError, "Cannot start a web request for " + mUrl);
        webdetail::Track(self);
        if (easy) curl_easy_cleanup(easy);
        return;
    }
    transfer->easy = easy;
    curl_easy_setopt(easy, CURLOPT_URL, mUrl.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WebRequest::OnWrite);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &WebRequest::OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorBuffer);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 10L);
    // A redirect must not lead a request to the local disk or any other protocol.
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    size_t buffer = mHandler && mHandler->chunkSize() ? mHandler->chunkSize() : kDefaultCurlBuffer;
    curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, static_cast<long>(std::clamp<size_t>(buffer, 1024, 512 * 1024)));
    std::string agent = Application::productName() + "/" + Application::version();
    curl_easy_setopt(easy, CURLOPT_USERAGENT, agent.c_str());
    if (mTimeoutSeconds > 0) curl_easy_setopt(easy, CURLOPT_TIMEOUT, static_cast<long>(mTimeoutSeconds));
    // A transfer that moves nothing for this long is cut, however long the whole request may take.
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, static_cast<long>(kStallSeconds));
    for (auto& [name, value] : mRequestHeaders) {
        std::string line = name + ": " + value;
        transfer->headers = curl_slist_append(transfer->headers, line.c_str());
    }
    if (transfer->headers) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
    mTransfer = std::move(transfer);

    if (M().inPerform) {
        M().pendingAdd.push_back(self);
    } else if (curl_multi_add_handle(multi, easy) == CURLM_OK) {
        mTransfer->added = true;
    } else {
        mTransfer.reset();
        Finish(WebResult::ConnectionError, "Cannot start a web request for " + mUrl);
    }
    webdetail::Track(self);
}

void WebRequest::Abort() {
    if (mState != State::InProgress) return;
    mAbortRequested = true;
    Release();
    Finish(WebResult::ConnectionError, "Request aborted");
    mCompletionPending = false;
}

void WebRequest::Release() {
    if (!mTransfer) return;
    if (M().inPerform && mTransfer->easy) {
        // curl is running callbacks: the handle is detached once it returns, and no longer names us.
        curl_easy_setopt(mTransfer->easy, CURLOPT_PRIVATE, nullptr);
        M().graveyard.push_back(std::move(mTransfer));
        return;
    }
    mTransfer.reset();
}

void WebRequest::Finish(WebResult result, std::string error) {
    if (mState == State::Done) return;
    mState = State::Done;
    mResult = result;
    mError = std::move(error);
    mCompletionPending = true;
}

std::string WebRequest::StoppedText() const {
    std::string reason = mHandler ? mHandler->GetError() : std::string{};
    return reason.empty() ? "The download handler stopped the transfer" : reason;
}

void WebRequest::ReportLength() {
    if (mLengthReported) return;
    mLengthReported = true;
    if (mHandler) mHandler->ReceiveContentLength(mContentLength > 0 ? static_cast<uint64_t>(mContentLength) : 0);
}

bool WebRequest::Deliver(const uint8_t* data, size_t length) {
    ReportLength();
    mReceived += length;
    if (OverCap(mReceived)) return false;
    if (!mHandler) return true;
    size_t chunk = mHandler->chunkSize() ? mHandler->chunkSize() : length;
    for (size_t offset = 0; offset < length; offset += chunk) {
        size_t n = std::min(chunk, length - offset);
        if (!mHandler->ReceiveData(data + offset, n)) {
            mHandlerStopped = true;
            return false;
        }
        if (mAbortRequested) return false;
    }
    return true;
}

size_t WebRequest::OnWrite(char* data, size_t size, size_t count, void* self) {
    auto* r = static_cast<WebRequest*>(self);
    size_t length = size * count;
    if (r->mAbortRequested || r->mState != State::InProgress) return 0;
    if (length == 0) return 0;
    if (!r->Deliver(reinterpret_cast<const uint8_t*>(data), length)) return 0;
    return length;
}

size_t WebRequest::OnHeader(char* data, size_t size, size_t count, void* self) {
    auto* r = static_cast<WebRequest*>(self);
    size_t length = size * count;
    if (r->mAbortRequested || r->mState != State::InProgress) return 0;
    std::string_view line(data, length);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
    if (line.starts_with("HTTP/")) {
        // A new response (the first, an interim one, or one after a redirect).
        r->mResponseHeaders.clear();
        r->mContentLength = -1;
        r->mLengthReported = false;
        long code = 0;
        size_t space = line.find(' ');
        if (space != std::string_view::npos) {
            for (size_t i = space + 1; i < line.size() && std::isdigit(static_cast<unsigned char>(line[i])); ++i)
                code = code * 10 + (line[i] - '0');
        }
        r->mResponseCode = code;
    } else if (line.empty()) {
        long code = r->mResponseCode;
        bool interim = code >= 100 && code < 200;
        const std::string location = r->GetResponseHeader("Location");
        bool followed = IsRedirect(code) && !location.empty();
        if (followed && r->mSameOriginRedirects && !r->RedirectStaysHome(location)) return 0;  // stops the transfer
        if (!interim && !followed) {
            // A body announced longer than the cap is refused before a byte of it is read.
            if (code < 400 && r->mContentLength > 0 && r->OverCap(static_cast<uint64_t>(r->mContentLength))) return 0;
            r->ReportLength();
        }
    } else if (!r->mLengthReported) {
        size_t colon = line.find(':');
        if (colon != std::string_view::npos) {
            std::string name(Trim(line.substr(0, colon)));
            std::string value(Trim(line.substr(colon + 1)));
            if (AsciiIEquals(name, "Content-Length")) {
                int64_t n = 0;
                bool ok = !value.empty();
                for (char c : value) {
                    if (!std::isdigit(static_cast<unsigned char>(c)) || n > (INT64_MAX - 9) / 10) {
                        ok = false;
                        break;
                    }
                    n = n * 10 + (c - '0');
                }
                r->mContentLength = ok ? n : -1;
            }
            r->mResponseHeaders.emplace_back(std::move(name), std::move(value));
        }
    }
    return length;
}

bool WebRequest::RedirectStaysHome(const std::string& location) {
    char* current = nullptr;
    if (mTransfer && mTransfer->easy) curl_easy_getinfo(mTransfer->easy, CURLINFO_EFFECTIVE_URL, &current);
    Origin home, target;
    const bool known = OriginOf(mUrl, nullptr, home) && OriginOf(current ? current : mUrl, &location, target);
    if (known && SameOrigin(home, target)) return true;
    // Neither address's query goes into the text: it may carry a key.
    auto withoutQuery = [](const std::string& url) { return url.substr(0, url.find_first_of("?#")); };
    mRedirectRefused = "Redirect refused: " + Log::Outside(withoutQuery(known ? target.url : location)) +
                       " is not on the origin of " + withoutQuery(mUrl);
    return false;
}

void WebRequest::FinishTransfer(int curlCode) {
    std::string detail;
    if (mTransfer) detail = mTransfer->errorBuffer;
    Release();
    if (mState != State::InProgress) return;
    auto code = static_cast<CURLcode>(curlCode);
    bool bodyComplete = code == CURLE_OK || (code == CURLE_WRITE_ERROR && mHandlerStopped);
    if (!mRedirectRefused.empty()) {
        Finish(WebResult::ConnectionError, mRedirectRefused);
    } else if (mResponseCode >= 400) {
        Finish(WebResult::ProtocolError, Web::StatusLine(mResponseCode));
    } else if (!mCapRefused.empty()) {
        Finish(WebResult::DataProcessingError, mCapRefused);
    } else if (!bodyComplete) {
        std::string text = curl_easy_strerror(code);
        if (!detail.empty() && detail != text) text += ": " + detail;
        Finish(WebResult::ConnectionError, text);
    } else if (mHandlerStopped) {
        Finish(WebResult::DataProcessingError, StoppedText());
    } else {
        ReportLength();
        FinishWithHandler();
    }
}

void WebRequest::FinishWithHandler() {
    std::string handlerError;
    if (mHandler) {
        mHandler->CompleteContent();
        handlerError = mHandler->GetError();
    }
    if (handlerError.empty())
        Finish(WebResult::Success, {});
    else
        Finish(WebResult::DataProcessingError, handlerError);
}

void WebRequest::AdvanceFile(size_t byteBudget) {
    if (mState != State::InProgress || !mTransfer || mTransfer->fd < 0) return;
    if (!mLengthReported) {
        mResponseCode = 200;
        mContentLength = static_cast<int64_t>(mTransfer->fileSize);
        if (OverCap(mTransfer->fileSize)) {
            Release();
            Finish(WebResult::DataProcessingError, mCapRefused);
            return;
        }
        ReportLength();
    }
    size_t chunk = mHandler && mHandler->chunkSize() ? mHandler->chunkSize() : kDefaultFileChunk;
    auto& buffer = M().scratch;
    if (buffer.size() < chunk) buffer.resize(chunk);
    size_t done = 0;
    while (done < byteBudget && mState == State::InProgress) {
        ssize_t n = ::read(mTransfer->fd, buffer.data(), chunk);
        if (n < 0) {
            if (errno == EINTR) continue;
            std::string reason = std::strerror(errno);
            Release();
            std::string path;
            Web::FileUrlToPath(mUrl, path);
            Finish(WebResult::ConnectionError, "Cannot read file " + path + ": " + reason);
            return;
        }
        if (n == 0) {
            Release();
            FinishWithHandler();
            return;
        }
        done += static_cast<size_t>(n);
        if (!Deliver(buffer.data(), static_cast<size_t>(n))) {
            Release();
            if (mState == State::InProgress)
                Finish(WebResult::DataProcessingError, mCapRefused.empty() ? StoppedText() : mCapRefused);
            return;
        }
    }
}

}  // namespace engine
