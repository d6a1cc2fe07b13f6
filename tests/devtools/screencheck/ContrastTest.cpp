#include "devtools/screencheck/Contrast.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using screencheck::ContrastRatio;
using screencheck::PixelRect;
using screencheck::RelativeLuminance;
using screencheck::Rgb8;

TEST(Contrast, RatiosOfKnownColourPairs) {
    struct Case {
        Rgb8 a, b;
        double ratio;
    };
    const Case cases[] = {
        {{0, 0, 0}, {255, 255, 255}, 21.0},
        {{255, 255, 255}, {0, 0, 0}, 21.0},      // order does not matter
        {{120, 50, 200}, {120, 50, 200}, 1.0},   // the same colour
        {{0x77, 0x77, 0x77}, {255, 255, 255}, 4.48},
        {{255, 0, 0}, {255, 255, 255}, 4.00},
        {{0, 0, 255}, {0, 0, 0}, 2.44},
        {{0x80, 0x80, 0x80}, {0, 0, 0}, 5.32},   // mid grey is not half way: the channels are linearised
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(ContrastRatio(c.a, c.b), c.ratio, 0.01)
            << int(c.a.r) << "," << int(c.a.g) << "," << int(c.a.b) << " on " << int(c.b.r) << "," << int(c.b.g)
            << "," << int(c.b.b);
    }
    EXPECT_DOUBLE_EQ(RelativeLuminance({255, 255, 255}), 1.0);
    EXPECT_DOUBLE_EQ(RelativeLuminance({0, 0, 0}), 0.0);
    EXPECT_NEAR(RelativeLuminance({0, 255, 0}), 0.7152, 1e-4);  // green weighs most
}

// A small frame: a background, one "letter" (a filled block) in the text colour with a one-pixel
// anti-aliased edge half way between the two, and whatever a case paints over it.
struct Frame {
    int width = 40, height = 24;
    std::vector<std::uint8_t> pixels = std::vector<std::uint8_t>(static_cast<std::size_t>(40 * 24 * 4), 255);

    void Fill(PixelRect r, Rgb8 c) {
        for (int y = r.y; y < r.y + r.height; ++y) {
            for (int x = r.x; x < r.x + r.width; ++x) {
                if (x < 0 || y < 0 || x >= width || y >= height) continue;
                std::uint8_t* p = &pixels[static_cast<std::size_t>(y * width + x) * 4];
                p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = 255;
            }
        }
    }
    screencheck::RgbaView View() const { return {pixels.data(), width, height, width * 4}; }
};

Rgb8 Mix(Rgb8 a, Rgb8 b) {
    return {std::uint8_t((a.r + b.r) / 2), std::uint8_t((a.g + b.g) / 2), std::uint8_t((a.b + b.b) / 2)};
}

Frame Letter(Rgb8 background, Rgb8 text) {
    Frame f;
    f.Fill({0, 0, f.width, f.height}, background);
    f.Fill({9, 5, 12, 12}, Mix(background, text));  // the edge
    f.Fill({10, 6, 10, 10}, text);
    return f;
}

TEST(Contrast, TextAgainstWhatIsAroundItsGlyphs) {
    const Rgb8 orange{255, 150, 40};
    const Rgb8 sky{250, 170, 90};
    const Rgb8 navy{20, 20, 60};
    const Rgb8 yellow{255, 240, 0};
    const PixelRect rect{8, 4, 16, 16};

    // Faint: orange text on an orange sky; the blended edge is not taken for the background.
    {
        const Frame f = Letter(sky, orange);
        const auto c = screencheck::TextContrast(f.View(), rect, orange);
        EXPECT_EQ(c.glyphPixels, 100);
        EXPECT_NEAR(c.ratio, ContrastRatio(orange, sky), 1e-9);
        EXPECT_LT(c.ratio, 1.5);
        EXPECT_EQ(c.worstBackground, sky);
    }
    // Clear: the same text on a dark background.
    {
        const Frame f = Letter(navy, orange);
        const auto c = screencheck::TextContrast(f.View(), rect, orange);
        EXPECT_NEAR(c.ratio, ContrastRatio(orange, navy), 1e-9);
        EXPECT_GT(c.ratio, 3.0);
    }
    // An outline two pixels wide makes faint text readable: the sky beyond it is out of reach.
    {
        Frame f = Letter(sky, orange);
        f.Fill({7, 3, 16, 16}, navy);
        f.Fill({9, 5, 12, 12}, Mix(navy, orange));
        f.Fill({10, 6, 10, 10}, orange);
        const auto c = screencheck::TextContrast(f.View(), rect, orange, {.glyphTolerance = 24, .fringe = 1, .reach = 3});
        EXPECT_NEAR(c.ratio, ContrastRatio(orange, navy), 1e-9);
    }
    // One bright spot of scenery right beside a stroke decides the ratio, and is reported where it is.
    {
        Frame f = Letter(navy, orange);
        f.Fill({22, 10, 1, 1}, yellow);
        const auto c = screencheck::TextContrast(f.View(), rect, orange);
        EXPECT_NEAR(c.ratio, ContrastRatio(orange, yellow), 1e-9);
        EXPECT_EQ(c.worstAt.x, 22);
        EXPECT_EQ(c.worstAt.y, 10);
    }
    // The same spot further away than the reach counts for nothing.
    {
        Frame f = Letter(navy, orange);
        f.Fill({30, 10, 1, 1}, yellow);
        const auto c = screencheck::TextContrast(f.View(), rect, orange);
        EXPECT_NEAR(c.ratio, ContrastRatio(orange, navy), 1e-9);
    }
}

TEST(Contrast, TextThatIsNotThereOrNotSeparate) {
    const Rgb8 orange{255, 150, 40};
    // Not drawn: no glyph pixel, ratio 0, so a check fails instead of passing on nothing.
    {
        Frame f;
        f.Fill({0, 0, f.width, f.height}, {20, 20, 60});
        const auto c = screencheck::TextContrast(f.View(), {8, 4, 16, 16}, orange);
        EXPECT_EQ(c.glyphPixels, 0);
        EXPECT_EQ(c.ratio, 0.0);
    }
    // Drawn on a background of its own colour: everything in the rectangle looks like glyphs, and the
    // same colour around it gives the ratio 1.
    {
        Frame f;
        f.Fill({0, 0, f.width, f.height}, orange);
        const auto c = screencheck::TextContrast(f.View(), {8, 4, 16, 16}, orange);
        EXPECT_GT(c.glyphPixels, 0);
        EXPECT_NEAR(c.ratio, 1.0, 1e-9);
    }
    // A rectangle running off the image is clipped; one wholly outside finds nothing.
    {
        const Frame f = Letter({20, 20, 60}, orange);
        EXPECT_EQ(screencheck::TextContrast(f.View(), {-100, -100, 50, 50}, orange).glyphPixels, 0);
        const auto c = screencheck::TextContrast(f.View(), {0, 0, 1000, 1000}, orange);
        EXPECT_EQ(c.glyphPixels, 100);
        EXPECT_GT(c.ratio, 3.0);
    }
    EXPECT_EQ(screencheck::TextContrast({}, {0, 0, 10, 10}, orange).glyphPixels, 0);
}

}  // namespace
