#pragma once
// A text or binary file from the resources, kept as its raw bytes (no decoding, a byte-order mark is kept).
#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace engine {

class TextAsset {
public:
    TextAsset() = default;
    explicit TextAsset(std::string content, std::string name = {})
        : mName(std::move(name)), mContent(std::move(content)) {}

    const std::string& name() const { return mName; }
    void SetName(std::string name) { mName = std::move(name); }
    const std::string& text() const { return mContent; }
    std::span<const uint8_t> bytes() const {
        return {reinterpret_cast<const uint8_t*>(mContent.data()), mContent.size()};
    }
    size_t size() const { return mContent.size(); }

private:
    std::string mName;
    std::string mContent;
};

using TextAssetPtr = std::shared_ptr<TextAsset>;

}  // namespace engine
