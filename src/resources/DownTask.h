#pragma once
// One queued request of the resource kit, keyed by its URL. Several callers may wait for the same URL: each
// keeps its own tag and callbacks, and every one of them gets the answer.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class WebRequest;
}

namespace Pelkan {

class DownTask {
public:
    // The answer: the finished request (nothing when the request was refused) and the caller's tag.
    using OnLoad = std::function<void(const std::shared_ptr<engine::WebRequest>&, const std::string& tag)>;
    using OnProgress = std::function<void(float)>;
    struct Caller {
        std::string tag;
        OnLoad onload;
        OnProgress onProgress;
    };

    DownTask(std::string url, std::string path, std::string tag, OnLoad onload, OnProgress onProgress,
             bool download);

    std::string url;   // the de-duplication key
    std::string path;  // relative to the cache folder (downloads)
    std::string target;  // downloads: the file `path` names in the cache folder, checked when queued
    std::string tag;   // the first caller's tag
    bool download = false;
    std::vector<Caller> callers;
    // What the finished file must be, when the catalogue says (0 / empty: unknown). A download that does not
    // match is a failure and replaces nothing.
    int64_t expectedSize = 0;
    std::string expectedHash;
    // Answers kept in memory: the longest one taken (0: no limit); a longer answer fails the request.
    uint64_t maxBytes = 0;

    void AddCaller(std::string callerTag, OnLoad onload, OnProgress onProgress);
};

}  // namespace Pelkan
