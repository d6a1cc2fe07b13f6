#pragma once
// Per-frame work of the request queue: reads of files in the cache folder, at most one finished per frame.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Pelkan {

enum class FrameState {
    Nothing = 0,  // not finished; the next frame task may run in the same frame
    Slow = 1,     // work started or pending; no further frame task this frame
    Finish = 2,   // done; remove it
};

class FrameTask {
public:
    FrameTask(std::string path_, std::string tag_) : path(std::move(path_)), tag(std::move(tag_)) {}
    virtual ~FrameTask() = default;
    virtual FrameState Update() = 0;

    std::string path;
    std::string tag;
};

// Reads a cached file whole and hands its bytes (nothing when missing or unreadable) to the callback.
class FrameTaskBytes : public FrameTask {
public:
    using OnLoad = std::function<void(const std::optional<std::vector<uint8_t>>& bytes, const std::string& tag)>;
    FrameTaskBytes(std::string path_, std::string tag_, OnLoad onload_)
        : FrameTask(std::move(path_), std::move(tag_)), onload(std::move(onload_)) {}
    FrameState Update() override;

    OnLoad onload;
};

}  // namespace Pelkan
