#pragma once
// A 2D texture held as 8-bit RGBA pixels in memory. Pixel (0, 0) is the bottom-left corner and rows are stored
// bottom row first, as texture coordinates run. PNG files (any PNG colour type) decode to RGBA through libpng.
//
// Decoding refuses images wider or taller than `maxDimension()` (8192 by default) before allocating anything,
// so a hostile file cannot ask for gigabytes.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Texture2D {
public:
    // A texture of the given size, every pixel transparent black. Sizes are clamped to 0 .. maxDimension().
    Texture2D(int width, int height);
    static std::shared_ptr<Texture2D> Create(int width, int height) {
        return std::make_shared<Texture2D>(width, height);
    }
    // Decodes PNG bytes into a new texture; empty (with `error` set) when they are not a valid PNG within the
    // size limit.
    static std::shared_ptr<Texture2D> FromPNG(const uint8_t* data, size_t size, std::string* error = nullptr);
    static std::shared_ptr<Texture2D> FromPNG(const std::vector<uint8_t>& bytes, std::string* error = nullptr) {
        return FromPNG(bytes.data(), bytes.size(), error);
    }
    // Reads only the header of PNG bytes: the image size, without decoding any pixel. False (with `error` set)
    // when the bytes are not a PNG. Lets callers apply a tighter size limit of their own before decoding.
    static bool ReadPNGSize(const uint8_t* data, size_t size, int& width, int& height, std::string* error = nullptr);

    const std::string& name() const { return mName; }
    void SetName(std::string name) { mName = std::move(name); }
    int width() const { return mWidth; }
    int height() const { return mHeight; }

    // Replaces size and pixels with the decoded PNG; on failure the texture is left unchanged.
    bool LoadImage(const uint8_t* data, size_t size, std::string* error = nullptr);
    bool LoadImage(const std::vector<uint8_t>& bytes, std::string* error = nullptr) {
        return LoadImage(bytes.data(), bytes.size(), error);
    }
    // The texture as PNG bytes (RGBA, 8 bits per channel); empty for an empty texture.
    std::vector<uint8_t> EncodeToPNG() const;

    // Out-of-range coordinates are clamped to the edge (reads) or ignored (writes).
    Color32 GetPixel32(int x, int y) const;
    Color GetPixel(int x, int y) const { return GetPixel32(x, y); }
    void SetPixel32(int x, int y, Color32 c);
    void SetPixel(int x, int y, Color c) { SetPixel32(x, y, Color32(c)); }
    // Every pixel, bottom row first.
    std::vector<Color32> GetPixels32() const;
    // Needs exactly width x height pixels; returns false otherwise.
    bool SetPixels32(const std::vector<Color32>& pixels);
    // Resizes to the given size with every pixel transparent black.
    void Reinitialize(int width, int height);

    // The RGBA bytes, bottom row first (width x height x 4).
    const uint8_t* pixelData() const { return mPixels.data(); }
    // Rises with every change of size or pixels, so a drawing backend re-uploads only what changed.
    uint64_t version() const { return mVersion; }

    // Marks an edit as finished. Drawing reads the pixels straight from memory, so there is nothing to upload.
    void Apply() {}

    static int maxDimension();
    static void SetMaxDimension(int pixels);
    static constexpr int kDefaultMaxDimension = 8192;

private:
    std::string mName;
    int mWidth = 0;
    int mHeight = 0;
    std::vector<uint8_t> mPixels;
    uint64_t mVersion = 0;
};

using Texture2DPtr = std::shared_ptr<Texture2D>;

}  // namespace engine
