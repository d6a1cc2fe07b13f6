#include "engine/web/Web.h"

#include <chrono>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/AsciiText.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/web/WebModule.h"
#include "engine/web/WebRequest.h"

namespace engine {

namespace webdetail {

Module& M() {
    static Module m;
    return m;
}

CURLM* Multi() {
    auto& m = M();
    if (!m.multi) {
        static bool globalInit = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
        if (!globalInit) {
            Log::Error("Web: libcurl could not be initialised");
            return nullptr;
        }
        m.multi = curl_multi_init();
    }
    return m.multi;
}

// Aborts every request and drops the connection cache, so no socket stays open.
void CloseAll() {
    Web::AbortAll();
    if (M().multi) {
        curl_multi_cleanup(M().multi);
        M().multi = nullptr;
    }
}

void Track(const std::shared_ptr<WebRequest>& request) {
    auto& m = M();
    if (m.hookToken == 0) m.hookToken = Loop::AddToSlot(EngineSlot::WebPoll, [] { Web::Poll(); });
    m.active.push_back(request);
}

namespace {
// Registered before any request: a content server set by itself is cleared by a reset too.
[[maybe_unused]] const int kResetHook = Engine::AddToResetSlot(ResetSlot::Web, [] {
    CloseAll();
    M().contentServer.clear();
});
[[maybe_unused]] const int kShutdownHook = Engine::AddToShutdownSlot(ShutdownSlot::Web, [] { CloseAll(); });
}  // namespace

}  // namespace webdetail

using webdetail::M;

void Web::SetContentServer(std::string baseUrl) {
    while (!baseUrl.empty() && (baseUrl.back() == '/' || baseUrl.back() == ' ')) baseUrl.pop_back();
    M().contentServer = std::move(baseUrl);
}

const std::string& Web::ContentServer() { return M().contentServer; }

bool Web::LoadSettings(const std::string& jsonPath) {
    std::ifstream in(jsonPath);
    if (!in) {
        Log::Error("Web: cannot read settings file " + jsonPath);
        return false;
    }
    auto json = nlohmann::json::parse(in, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        Log::Error("Web: settings file " + jsonPath + " is not a JSON object");
        return false;
    }
    auto it = json.find("contentUrl");
    if (it != json.end()) {
        if (!it->is_string()) {
            Log::Error("Web: \"contentUrl\" in " + jsonPath + " must be a text");
            return false;
        }
        SetContentServer(it->get<std::string>());
    }
    return true;
}


int Web::ActiveRequestCount() {
    int n = 0;
    for (auto& weak : M().active)
        if (auto r = weak.lock(); r && !r->isDone()) ++n;
    return n;
}

void Web::AbortAll() {
    auto active = M().active;
    for (auto& weak : active)
        if (auto r = weak.lock()) r->Abort();
    M().active.clear();
    M().pendingAdd.clear();
}

void Web::Poll() {
    auto& m = M();
    if (m.polling) return;
    m.polling = true;
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();

    std::vector<std::shared_ptr<WebRequest>> live;
    live.reserve(m.active.size());
    for (auto& weak : m.active)
        if (auto r = weak.lock()) live.push_back(std::move(r));

    for (;;) {
        uint64_t before = 0;
        bool inFlight = false;
        for (auto& r : live) {
            before += r->downloadedBytes();
            inFlight = inFlight || (r->mState == WebRequest::State::InProgress && r->mTransfer);
        }
        if (!inFlight) break;

        if (m.multi) {
            int running = 0;
            m.inPerform = true;
            curl_multi_perform(m.multi, &running);
            m.inPerform = false;
            int queued = 0;
            while (CURLMsg* msg = curl_multi_info_read(m.multi, &queued)) {
                if (msg->msg != CURLMSG_DONE) continue;
                void* owner = nullptr;
                curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &owner);
                CURLcode code = msg->data.result;
                if (auto* r = static_cast<WebRequest*>(owner)) r->FinishTransfer(code);
            }
            m.graveyard.clear();
            auto pending = std::move(m.pendingAdd);
            m.pendingAdd.clear();
            for (auto& weak : pending) {
                auto r = weak.lock();
                if (!r || !r->mTransfer || !r->mTransfer->easy || r->mTransfer->added) continue;
                if (curl_multi_add_handle(m.multi, r->mTransfer->easy) == CURLM_OK) {
                    r->mTransfer->added = true;
                } else {
                    r->Release();
                    r->Finish(WebResult::ConnectionError, "Cannot start a web request for " + r->url());
                }
            }
        }
        for (auto& r : live) r->AdvanceFile(1 << 20);

        uint64_t after = 0;
        for (auto& r : live) after += r->downloadedBytes();
        double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
        if (after == before || elapsed >= m.pollBudget) break;
    }

    // Answers, after the transport work, so a callback may start or drop requests freely.
    for (auto& r : live) {
        if (!r->mCompletionPending) continue;
        r->mCompletionPending = false;
        if (r->mOnComplete) {
            auto onComplete = r->mOnComplete;
            Guarded([&] { return "The completion of the web request for " + r->url(); }, [&] { onComplete(*r); });
        }
    }
    std::erase_if(m.active, [](const std::weak_ptr<WebRequest>& weak) {
        auto r = weak.lock();
        return !r || (r->isDone() && !r->mCompletionPending);
    });
    m.polling = false;
}

std::string Web::StatusLine(long code) {
    const char* reason = "Error";
    switch (code) {
        case 200: reason = "OK"; break;
        case 204: reason = "No Content"; break;
        case 206: reason = "Partial Content"; break;
        case 301: reason = "Moved Permanently"; break;
        case 302: reason = "Found"; break;
        case 304: reason = "Not Modified"; break;
        case 400: reason = "Bad Request"; break;
        case 401: reason = "Unauthorized"; break;
        case 403: reason = "Forbidden"; break;
        case 404: reason = "Not Found"; break;
        case 405: reason = "Method Not Allowed"; break;
        case 408: reason = "Request Timeout"; break;
        case 410: reason = "Gone"; break;
        case 413: reason = "Payload Too Large"; break;
        case 414: reason = "URI Too Long"; break;
        case 416: reason = "Range Not Satisfiable"; break;
        case 429: reason = "Too Many Requests"; break;
        case 500: reason = "Internal Server Error"; break;
        case 501: reason = "Not Implemented"; break;
        case 502: reason = "Bad Gateway"; break;
        case 503: reason = "Service Unavailable"; break;
        case 504: reason = "Gateway Timeout"; break;
        default: break;
    }
    return "HTTP/1.1 " + std::to_string(code) + " " + reason;
}

std::string Web::EscapePath(std::string_view path) {
    static const char* kHex = "0123456789ABCDEF";
    std::string out;
    out.reserve(path.size());
    for (unsigned char c : path) {
        bool keep = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                    c == '.' || c == '_' || c == '~' || c == '/';
        if (keep) {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 15]);
        }
    }
    return out;
}

bool Web::IsFileUrl(std::string_view url) { return AsciiIStartsWith(url, "file:"); }

bool Web::FileUrlToPath(std::string_view url, std::string& path) {
    if (!AsciiIStartsWith(url, "file:")) return false;
    std::string_view rest = url.substr(5);
    if (AsciiIStartsWith(rest, "//localhost/")) rest.remove_prefix(11);
    else if (rest.starts_with("//") && !rest.starts_with("///")) return false;  // another host, or none
    if (!rest.starts_with("/")) return false;
    while (rest.size() > 1 && rest[1] == '/') rest.remove_prefix(1);
    std::string out;
    out.reserve(rest.size());
    for (size_t i = 0; i < rest.size(); ++i) {
        const int hi = rest[i] == '%' && i + 2 < rest.size() ? AsciiHexDigit(rest[i + 1]) : -1;
        const int lo = hi >= 0 ? AsciiHexDigit(rest[i + 2]) : -1;
        if (lo < 0) {
            out.push_back(rest[i]);
            continue;
        }
        if (hi == 0 && lo == 0) return false;
        out.push_back(static_cast<char>(hi * 16 + lo));
        i += 2;
    }
    path = std::move(out);
    return true;
}

}  // namespace engine
