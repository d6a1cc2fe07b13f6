#pragma once
// A real HTTP server on 127.0.0.1 (cpp-httplib, in-process, on a free port) for tests that must cross a socket.
//
// Files are served from memory or streamed from disk, with "Range: bytes=N-" / "bytes=N-M" answered by 206 and
// an offset past the end by 416. Per path the server can misbehave: answer a fixed status, ignore Range (200
// with the whole file), stall without answering, cut the connection after some bytes, send the headers and hold
// the body until released (or only the rest of it after some bytes), drip the body slowly, or send it chunked
// without a length. Every request is recorded.
#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testsupport {

struct ServedRequest {
    std::string path;    // decoded path
    std::string target;  // as sent, still percent-encoded
    std::string range;   // the Range header, empty when absent
};

struct ServerFault {
    int status = 0;            // answer this status (with a short body) instead of the file
    bool ignoreRange = false;  // answer 200 with the whole file even when a range was asked
    bool stall = false;        // accept the request and never answer (until released or stopped)
    int64_t cutAfter = -1;     // close the connection after this many body bytes
    bool holdBody = false;     // send the headers, then wait for Release before the first body byte
    int64_t holdAfter = -1;    // send this many body bytes, then wait for Release before the rest
    size_t dripBytes = 0;      // send the body in pieces of this size ...
    int dripMillis = 0;        // ... with this pause between them
    std::string redirectTo;    // answer 302 with this Location
    bool noLength = false;     // send the body chunked, without a Content-Length

    static ServerFault None() { return {}; }
    static ServerFault Status(int code) { ServerFault f; f.status = code; return f; }
    static ServerFault IgnoreRange() { ServerFault f; f.ignoreRange = true; return f; }
    static ServerFault Stall() { ServerFault f; f.stall = true; return f; }
    static ServerFault CutAfter(int64_t bytes) { ServerFault f; f.cutAfter = bytes; return f; }
    static ServerFault HoldBody() { ServerFault f; f.holdBody = true; return f; }
    static ServerFault HoldAfter(int64_t bytes) { ServerFault f; f.holdAfter = bytes; return f; }
    static ServerFault Drip(size_t bytes, int millis) { ServerFault f; f.dripBytes = bytes; f.dripMillis = millis; return f; }
    static ServerFault Redirect(std::string to) { ServerFault f; f.redirectTo = std::move(to); return f; }
    static ServerFault NoLength() { ServerFault f; f.noLength = true; return f; }
};

class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int port() const { return mPort; }
    // "http://127.0.0.1:<port>" followed by `path`.
    std::string url(const std::string& path = "") const;

    // Serves `content` at `path` (a decoded path beginning with "/").
    void Put(const std::string& path, std::string content);
    // Streams the file at `diskPath` for `path` (read per request, never held whole).
    void PutFile(const std::string& path, const std::string& diskPath);
    void Remove(const std::string& path);
    // Applies to later requests of `path`; a default ServerFault clears it.
    void SetFault(const std::string& path, ServerFault fault);
    // Lets stalled or held requests of `path` go on (stalled ones then answer 503); requests that arrive
    // later are not held either, until the next SetFault.
    void Release(const std::string& path);
    void ReleaseAll();

    int RequestCount(const std::string& path) const;
    std::vector<ServedRequest> Requests(const std::string& path) const;
    std::vector<ServedRequest> AllRequests() const;
    // Requests currently waiting in a stall or hold.
    int Waiting() const;
    // Body bytes written for `path` over all requests.
    uint64_t BytesSent(const std::string& path) const;

private:
    struct Impl;
    std::unique_ptr<Impl> mImpl;
    int mPort = 0;
};

}  // namespace testsupport
