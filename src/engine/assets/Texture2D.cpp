/*
 * Keeps a CPU-side RGBA image and converts it to and from PNG through libpng. Decoded bytes pass
 * through a local buffer and replace the texture's pixels only once the whole image has been read,
 * whereas blank textures are sized directly. Both routes obey one process-wide side limit. Stored
 * rows run bottom to top, so reading and writing PNG both pass libpng a negative stride. Each
 * successful change of size or pixels raises the version counter.
 */
#include "engine/assets/Texture2D.h"

#include <png.h>

#include <algorithm>
#include <cstring>

#include "engine/core/Loop.h"

namespace engine {
namespace {
// Shared by all textures and consulted only when a size is set or decoded, so lowering it leaves
// existing textures as they are.
int gMaxDimension = Texture2D::kDefaultMaxDimension;
// Exists for its initialiser, which registers the callback that puts the default limit back.
[[maybe_unused]] const int kResetHook =
    Engine::AddToResetSlot(ResetSlot::Textures, [] { gMaxDimension = Texture2D::kDefaultMaxDimension; });

// Decodes with libpng's simplified API (no setjmp in our code). Rows come out bottom row first.
bool Decode(const uint8_t* data, size_t size, int& w, int& h, std::vector<uint8_t>& out, std::string& error) {
    if (!data || size == 0) {
        error = "no data";
        return false;
    }
    png_image image;
    // libpng refuses to start reading unless the struct is zeroed and carries the matching
    // version.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, data, size)) {
        error = std::string("not a PNG image (") + image.message + ")";
        return false;
    }
    // Only the header has been read here, so an oversized image is refused before its pixel buffer
    // is allocated. At the default limit that buffer is at most 8192 x 8192 x 4 = 268,435,456
    // bytes.
    if (image.width == 0 || image.height == 0 || image.width > static_cast<png_uint_32>(gMaxDimension) ||
        image.height > static_cast<png_uint_32>(gMaxDimension)) {
        error = "image of " + std::to_string(image.width) + "x" + std::to_string(image.height) +
                " pixels exceeds the limit of " + std::to_string(gMaxDimension) + " pixels per side";
        // A successful begin leaves read state attached to the image, which would leak on this
        // early return.
        png_image_free(&image);
        return false;
    }
    image.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
    png_int_32 stride = static_cast<png_int_32>(PNG_IMAGE_ROW_STRIDE(image));
    // A negative stride stores the image bottom-up.
    if (!png_image_finish_read(&image, nullptr, pixels.data(), -stride, nullptr)) {
        error = std::string("corrupt PNG image (") + image.message + ")";
        png_image_free(&image);
        return false;
    }
    // The outputs are written only after a full decode, so a failure changes nothing but the error
    // text.
    w = static_cast<int>(image.width);
    h = static_cast<int>(image.height);
    out = std::move(pixels);
    return true;
}
}  // namespace

bool Texture2D::ReadPNGSize(const uint8_t* data, size_t size, int& width, int& height, std::string* error) {
    width = height = 0;
    if (!data || size == 0) {
        if (error) *error = "no data";
        return false;
    }
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, data, size)) {
        if (error) *error = std::string("not a PNG image (") + image.message + ")";
        return false;
    }
    // Sizes beyond int range are reported as the largest int so a limit check still refuses them.
    width = static_cast<int>(std::min<png_uint_32>(image.width, 0x7fffffff));
    height = static_cast<int>(std::min<png_uint_32>(image.height, 0x7fffffff));
    // No finish call follows to release the read state, so it is freed here.
    png_image_free(&image);
    return true;
}

int Texture2D::maxDimension() { return gMaxDimension; }
void Texture2D::SetMaxDimension(int pixels) { gMaxDimension = std::max(1, pixels); }

Texture2D::Texture2D(int width, int height) { Reinitialize(width, height); }

// The old pixels are discarded even when the size stays the same. With the default limit, 9000 x
// -5 becomes 8192 x 0 and leaves an empty buffer.
void Texture2D::Reinitialize(int width, int height) {
    mWidth = std::clamp(width, 0, gMaxDimension);
    mHeight = std::clamp(height, 0, gMaxDimension);
    mPixels.assign(static_cast<size_t>(mWidth) * static_cast<size_t>(mHeight) * 4, 0);
    ++mVersion;
}

// Starts from an empty texture, so a loaded one has version 2: one step from the constructor, one
// from the load.
std::shared_ptr<Texture2D> Texture2D::FromPNG(const uint8_t* data, size_t size, std::string* error) {
    auto tex = std::make_shared<Texture2D>(0, 0);
    if (!tex->LoadImage(data, size, error)) return nullptr;
    return tex;
}

bool Texture2D::LoadImage(const uint8_t* data, size_t size, std::string* error) {
    int w = 0, h = 0;
    std::vector<uint8_t> pixels;
    std::string why;
    if (!Decode(data, size, w, h, pixels, why)) {
        if (error) *error = why;
        return false;
    }
    mWidth = w;
    mHeight = h;
    mPixels = std::move(pixels);
    ++mVersion;
    Apply();
    return true;
}

std::vector<uint8_t> Texture2D::EncodeToPNG() const {
    if (mWidth == 0 || mHeight == 0) return {};
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(mWidth);
    image.height = static_cast<png_uint_32>(mHeight);
    image.format = PNG_FORMAT_RGBA;
    png_int_32 stride = -static_cast<png_int_32>(PNG_IMAGE_ROW_STRIDE(image));
    png_alloc_size_t bytes = 0;
    // First pass, without an output buffer, asks libpng how many bytes the PNG needs; the second
    // writes them and reports the size used.
    if (!png_image_write_get_memory_size(image, bytes, 0, mPixels.data(), stride, nullptr)) return {};
    std::vector<uint8_t> out(bytes);
    if (!png_image_write_to_memory(&image, out.data(), &bytes, 0, mPixels.data(), stride, nullptr)) return {};
    out.resize(bytes);
    return out;
}

Color32 Texture2D::GetPixel32(int x, int y) const {
    // Must come before the clamps: a zero width would give them an upper bound of -1, below the
    // lower one.
    if (mWidth == 0 || mHeight == 0) return Color32(0, 0, 0, 0);
    x = std::clamp(x, 0, mWidth - 1);
    y = std::clamp(y, 0, mHeight - 1);
    // Four bytes per pixel: in a texture 4 wide, (1, 2) starts at byte (2 * 4 + 1) * 4 = 36.
    const uint8_t* p = &mPixels[(static_cast<size_t>(y) * mWidth + x) * 4];
    return Color32(p[0], p[1], p[2], p[3]);
}

void Texture2D::SetPixel32(int x, int y, Color32 c) {
    // Ignored writes return before the version rises.
    if (x < 0 || y < 0 || x >= mWidth || y >= mHeight) return;
    uint8_t* p = &mPixels[(static_cast<size_t>(y) * mWidth + x) * 4];
    ++mVersion;
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
}

std::vector<Color32> Texture2D::GetPixels32() const {
    std::vector<Color32> out(static_cast<size_t>(mWidth) * mHeight);
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = Color32(mPixels[i * 4], mPixels[i * 4 + 1], mPixels[i * 4 + 2], mPixels[i * 4 + 3]);
    return out;
}

bool Texture2D::SetPixels32(const std::vector<Color32>& pixels) {
    // Checked before any write, so a wrong count leaves pixels and version alone.
    if (pixels.size() != static_cast<size_t>(mWidth) * mHeight) return false;
    for (size_t i = 0; i < pixels.size(); ++i) {
        mPixels[i * 4] = pixels[i].r;
        mPixels[i * 4 + 1] = pixels[i].g;
        mPixels[i * 4 + 2] = pixels[i].b;
        mPixels[i * 4 + 3] = pixels[i].a;
    }
    ++mVersion;
    return true;
}

}  // namespace engine
