#pragma once
// The web module: the content-server setting and the per-frame poll that drives every WebRequest.
//
// All transfers run on the main thread: libcurl's multi interface is polled once per frame from the engine slot
// EngineSlot::WebPoll (PreUpdate), so every handler callback and every answer happens inside the frame loop. A poll
// drains whatever the sockets hold, for at most a few milliseconds when data keeps coming; it never waits.
//
// The content server's base URL is a setting ("contentUrl" in a JSON settings file, or set by the app from its
// command line). Empty means offline: every http(s) request then fails at once with a clear error.
#include <string>
#include <string_view>

namespace engine {

class Web {
public:
    static void SetContentServer(std::string baseUrl);
    static const std::string& ContentServer();
    static bool IsOffline() { return ContentServer().empty(); }
    // Reads {"contentUrl": "..."} from a JSON file; false (and a logged error) when it cannot.
    static bool LoadSettings(const std::string& jsonPath);

    // Advances every request in flight. Called by the loop hook each frame; tests may call it between frames.
    static void Poll();
    static int ActiveRequestCount();
    // Aborts every request in flight (engine reset does this).
    static void AbortAll();

    // "HTTP/1.1 <code> <reason>", the error text of a request answered with that status.
    static std::string StatusLine(long code);
    // Percent-encodes each segment of a slash-separated path; the slashes stay.
    static std::string EscapePath(std::string_view path);
    static bool IsFileUrl(std::string_view url);
    // The local path a file URL names, for web requests and the audio decoder alike. "file:///a/b",
    // "file:////a/b", "file:/a/b" and "file://localhost/a/b" all name /a/b. The path is taken as written
    // ("?" and "#" are part of it, as "file://" + path spells a local file), except that "%" followed by two
    // hex digits is decoded ("%20" is a space, "%25" a "%"); any other "%" stays as it is. False for another
    // scheme, another host, no path, or an encoded NUL.
    static bool FileUrlToPath(std::string_view url, std::string& path);
};

}  // namespace engine
