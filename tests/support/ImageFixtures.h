#pragma once
// Image fixtures made by the tests themselves: PNG bytes through the engine's encoder or written by libpng.
// Header-only; a test binary that includes it links libpng.
#include <png.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "engine/assets/Texture2D.h"

namespace testsupport {

// A `w` x `h` PNG of one colour, encoded by the engine (RGBA).
inline std::vector<uint8_t> PngBytes(int w, int h, engine::Color32 fill = engine::Color32(200, 40, 90, 255)) {
    auto t = engine::Texture2D::Create(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) t->SetPixel32(x, y, fill);
    return t->EncodeToPNG();
}
inline std::string Png(int w, int h, engine::Color32 fill = engine::Color32(200, 40, 90, 255)) {
    auto bytes = PngBytes(w, h, fill);
    return std::string(bytes.begin(), bytes.end());
}

// A PNG written directly by libpng in `format` (PNG_FORMAT_*), `rows` given top row first as PNG stores them.
// Empty when libpng refuses.
inline std::vector<uint8_t> EncodeRawPng(int w, int h, png_uint_32 format, const std::vector<uint8_t>& rows) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(w);
    image.height = static_cast<png_uint_32>(h);
    image.format = format;
    png_alloc_size_t size = 0;
    png_image_write_get_memory_size(image, size, 0, rows.data(), 0, nullptr);
    std::vector<uint8_t> out(size);
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, rows.data(), 0, nullptr)) return {};
    out.resize(size);
    return out;
}

// A grey PNG: decodes fine, but re-encoding it (as RGBA) would give other bytes.
inline std::string GreyPng(int w, int h) {
    auto bytes = EncodeRawPng(w, h, PNG_FORMAT_GRAY, std::vector<uint8_t>(static_cast<size_t>(w) * h, 77));
    return std::string(bytes.begin(), bytes.end());
}

}  // namespace testsupport
