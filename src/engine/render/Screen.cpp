#include "engine/render/Screen.h"

#include <charconv>

#include "engine/core/Log.h"

namespace engine {
namespace {

int gWidth = Screen::kDefaultWidth;
int gHeight = Screen::kDefaultHeight;
float gDpi = Screen::kDefaultDpi;

}  // namespace

int Screen::width() { return gWidth; }
int Screen::height() { return gHeight; }
float Screen::dpi() { return gDpi; }

bool Screen::SetResolution(int width, int height) {
    if (width < 0 || height < 0 || width > kMaxSide || height > kMaxSide) {
        Log::Error("Screen: refused size " + std::to_string(width) + "x" + std::to_string(height));
        return false;
    }
    gWidth = width;
    gHeight = height;
    return true;
}

void Screen::SetDpi(float dpi) { gDpi = dpi > 0.0f ? dpi : 0.0f; }

bool Screen::ParseSize(std::string_view text, int& width, int& height, std::string* error) {
    auto fail = [&] {
        if (error) *error = "screen size '" + std::string(text) + "' is not WIDTHxHEIGHT (for example 1080x1920)";
        return false;
    };
    size_t x = text.find_first_of("xX");
    if (x == std::string_view::npos) return fail();
    auto number = [](std::string_view part, int& out) {
        if (part.empty()) return false;
        auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), out);
        return ec == std::errc() && end == part.data() + part.size() && out >= 1 && out <= kMaxSide;
    };
    int w = 0, h = 0;
    if (!number(text.substr(0, x), w) || !number(text.substr(x + 1), h)) return fail();
    width = w;
    height = h;
    return true;
}

void Screen::Reset() {
    gWidth = kDefaultWidth;
    gHeight = kDefaultHeight;
    gDpi = kDefaultDpi;
}

}  // namespace engine
