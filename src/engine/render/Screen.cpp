/*
 * Holds the one screen size, density and safe area in file-level globals, and parses their text
 * forms. The parsers only fill the caller's variables; SetResolution or SetSafeArea must then be
 * called to apply them. The safe area is stored as given and cut to the screen when read, so the
 * two can be set in either order.
 */
#include "engine/render/Screen.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Log.h"

namespace engine {
namespace {

int gWidth = Screen::kDefaultWidth;
int gHeight = Screen::kDefaultHeight;
float gDpi = Screen::kDefaultDpi;
bool gHasSafeArea = false;
Rect gSafeArea;

}  // namespace

int Screen::width() { return gWidth; }
int Screen::height() { return gHeight; }
float Screen::dpi() { return gDpi; }

bool Screen::SetResolution(int width, int height) {
    // Refusing negative sides also keeps the bounds in safeArea() in order, as std::clamp
    // requires.
    if (width < 0 || height < 0 || width > kMaxSide || height > kMaxSide) {
        Log::Error("Screen: refused size " + std::to_string(width) + "x" + std::to_string(height));
        return false;
    }
    gWidth = width;
    gHeight = height;
    return true;
}

// Zero, negative and NaN densities all become 0, the value for unknown.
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
        // Requiring the number to end where the part ends refuses trailing text: "1080x1920x2"
        // splits at the first x and fails on "1920x2".
        return ec == std::errc() && end == part.data() + part.size() && out >= 1 && out <= kMaxSide;
    };
    int w = 0, h = 0;
    // Both sides are parsed before either output is written, so a failure leaves the caller's
    // values alone.
    if (!number(text.substr(0, x), w) || !number(text.substr(x + 1), h)) return fail();
    width = w;
    height = h;
    return true;
}

Rect Screen::safeArea() {
    const float w = static_cast<float>(gWidth), h = static_cast<float>(gHeight);
    if (!gHasSafeArea) return {0, 0, w, h};
    // On a 720x1280 screen, an area from y 100 to 1900 is cut to 100 to 1280, a height of 1180.
    // One wholly outside shrinks to size 0.
    const float x0 = std::clamp(gSafeArea.xMin(), 0.0f, w), x1 = std::clamp(gSafeArea.xMax(), 0.0f, w);
    const float y0 = std::clamp(gSafeArea.yMin(), 0.0f, h), y1 = std::clamp(gSafeArea.yMax(), 0.0f, h);
    return {x0, y0, x1 - x0, y1 - y0};
}

void Screen::SetSafeArea(Rect area) {
    gSafeArea = area;
    gHasSafeArea = true;
}

void Screen::ClearSafeArea() { gHasSafeArea = false; }

bool Screen::ParseSafeArea(std::string_view text, Rect& area, std::string* error) {
    int v[4] = {0, 0, 0, 0};
    std::string_view rest = text;
    for (int i = 0; i < 4; ++i) {
        // The last number takes all the remaining text, so a fifth value makes it fail.
        const size_t comma = i < 3 ? rest.find(',') : rest.size();
        const std::string_view part = rest.substr(0, comma);
        auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), v[i]);
        // Position may be 0, but width and height start at 1.
        const int lowest = i < 2 ? 0 : 1;
        if (part.empty() || comma == std::string_view::npos || ec != std::errc() || end != part.data() + part.size() ||
            v[i] < lowest || v[i] > kMaxSide) {
            if (error) *error = "safe area '" + std::string(text) + "' is not X,Y,WIDTH,HEIGHT in pixels (for example 0,0,1080,1800)";
            return false;
        }
        rest = comma < rest.size() ? rest.substr(comma + 1) : std::string_view{};
    }
    area = {static_cast<float>(v[0]), static_cast<float>(v[1]), static_cast<float>(v[2]), static_cast<float>(v[3])};
    return true;
}

void Screen::Reset() {
    // Clearing the flag is enough; the stored rectangle is not read without it.
    gHasSafeArea = false;
    gWidth = kDefaultWidth;
    gHeight = kDefaultHeight;
    gDpi = kDefaultDpi;
    orientation = ScreenOrientation::Portrait;
    autorotateToPortrait = autorotateToPortraitUpsideDown = true;
    autorotateToLandscapeLeft = autorotateToLandscapeRight = true;
    sleepTimeout = SleepTimeout::SystemSetting;
}

}  // namespace engine
