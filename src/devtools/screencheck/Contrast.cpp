/*
 * Measures how clearly drawn text stands out from the pixels around it. TextContrast clips the
 * text rectangle, marks glyph pixels as step 0 in a grid, spreads distances outward from them, and
 * then takes the lowest ContrastRatio among the pixels beyond the fringe. The grid covers only the
 * clipped rectangle grown by the reach, so its coordinates are offset from the image's.
 */
#include "devtools/screencheck/Contrast.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace screencheck {
namespace {

double Linear(std::uint8_t channel) {
    const double c = channel / 255.0;
    // Channels 0 to 10 take the straight part of the curve (10 / 255 is about 0.039), and 11
    // upwards take the power.
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

Rgb8 PixelAt(const RgbaView& image, int x, int y) {
    // The row is widened before the multiplication, so the byte offset of a large image does not
    // overflow int.
    const std::uint8_t* p = image.pixels + static_cast<std::ptrdiff_t>(y) * image.stride + x * 4;
    return {p[0], p[1], p[2]};
}

bool NearColour(Rgb8 a, Rgb8 b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

}  // namespace

double RelativeLuminance(Rgb8 colour) {
    return 0.2126 * Linear(colour.r) + 0.7152 * Linear(colour.g) + 0.0722 * Linear(colour.b);
}

double ContrastRatio(Rgb8 a, Rgb8 b) {
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    // The added 0.05 keeps the divisor above zero: black on black gives 0.05 / 0.05 = 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TextContrastResult TextContrast(const RgbaView& image, PixelRect textRect, Rgb8 textColour,
                                const TextContrastOptions& options) {
    TextContrastResult result;
    if (image.pixels == nullptr || image.width <= 0 || image.height <= 0 || image.stride < image.width * 4) {
        return result;
    }
    // Keeps at least one ring of background beyond a positive fringe: fringe 4 with reach 3 gives
    // reach 5, so step 5 is still read.
    const int reach = std::max(options.reach, options.fringe + 1);
    const int fringe = std::max(options.fringe, 0);
    // The rectangle clipped to the image, and the area around it the background may come from.
    const int x0 = std::clamp(textRect.x, 0, image.width);
    const int y0 = std::clamp(textRect.y, 0, image.height);
    // The right edge comes from the unclipped x: x = -5 with width 20 ends at 15, not at 20.
    const int x1 = std::clamp(textRect.x + std::max(textRect.width, 0), 0, image.width);
    const int y1 = std::clamp(textRect.y + std::max(textRect.height, 0), 0, image.height);
    if (x0 >= x1 || y0 >= y1) {
        return result;
    }
    const int ax0 = std::max(x0 - reach, 0);
    const int ay0 = std::max(y0 - reach, 0);
    const int ax1 = std::min(x1 + reach, image.width);
    const int ay1 = std::min(y1 + reach, image.height);
    const int aw = ax1 - ax0;
    const int ah = ay1 - ay0;

    // Steps from the nearest glyph pixel (Chebyshev distance), -1 beyond reach.
    std::vector<int> steps(static_cast<std::size_t>(aw) * ah, -1);
    // Turns image coordinates into a grid index: with ax0 = 17, image column 20 is grid column 3.
    auto at = [&](int x, int y) -> int& { return steps[static_cast<std::size_t>(y - ay0) * aw + (x - ax0)]; };
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            if (NearColour(PixelAt(image, x, y), textColour, options.glyphTolerance)) {
                at(x, y) = 0;
                ++result.glyphPixels;
            }
        }
    }
    if (result.glyphPixels == 0) {
        return result;
    }
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            // Neighbours are given distances of 1 or more, so 0 still marks only glyph pixels
            // while this loop writes to the grid.
            if (at(x, y) != 0) {
                continue;
            }
            for (int dy = -reach; dy <= reach; ++dy) {
                for (int dx = -reach; dx <= reach; ++dx) {
                    const int nx = x + dx;
                    const int ny = y + dy;
                    if (nx < ax0 || nx >= ax1 || ny < ay0 || ny >= ay1) {
                        continue;
                    }
                    int& s = at(nx, ny);
                    const int d = std::max(std::abs(dx), std::abs(dy));
                    if (s < 0 || d < s) {
                        s = d;
                    }
                }
            }
        }
    }
    // 21 is the highest possible ratio, (1 + 0.05) / (0 + 0.05). The strict comparison below keeps
    // the first of equally bad pixels in row order.
    result.ratio = 21.0;
    for (int y = ay0; y < ay1; ++y) {
        for (int x = ax0; x < ax1; ++x) {
            const int s = at(x, y);
            // fringe is at least 0 here, so this one test also drops the -1 of pixels that no
            // glyph reached.
            if (s <= fringe) {
                continue;  // a glyph, its fringe, or too far away to matter
            }
            const Rgb8 background = PixelAt(image, x, y);
            ++result.backgroundPixels;
            const double ratio = ContrastRatio(textColour, background);
            if (ratio < result.ratio) {
                result.ratio = ratio;
                result.worstBackground = background;
                result.worstAt = {x, y};
            }
        }
    }
    return result;
}

}  // namespace screencheck
