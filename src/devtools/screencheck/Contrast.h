#pragma once
// Contrast of colours and of drawn text, for checks that read the program's drawn frames.
//
// Colours are 8-bit sRGB. RelativeLuminance and ContrastRatio are the WCAG 2 formulas: the luminance
// of the linearised channels (0.2126 R + 0.7152 G + 0.0722 B) and (L1 + 0.05) / (L2 + 0.05) with L1 the
// lighter, so a ratio runs from 1 (the same colour) to 21 (black on white).
//
// TextContrast measures text already drawn in an RGBA image, given the rectangle it was laid out in and
// the colour it was drawn with:
//   - glyph pixels are the rectangle's pixels within `glyphTolerance` of the text colour on every channel;
//   - the fringe is every pixel within `fringe` pixels (8-neighbourhood steps) of a glyph pixel that is not
//     one itself: the anti-aliased edge, a blend of the text and what is behind it, and not counted;
//   - background pixels are the pixels beyond the fringe and within `reach` steps of a glyph pixel, whether
//     inside the rectangle or outside it (clipped to the image): what the eye sees right around the strokes,
//     an outline or shadow included when it is wider than the fringe;
//   - the ratio is the lowest contrast of the text colour against any background pixel, so one spot of a
//     bright scenery object behind a letter is enough to fail.
// With no glyph pixel found (the text is not drawn, or drawn in another colour) glyphPixels is 0 and the
// ratio 0; with glyphs but no background pixel (the text fills everything around it) the ratio is 21.
//
//   screencheck::RgbaView frame{pixels.data(), 540, 960, 540 * 4};
//   auto c = screencheck::TextContrast(frame, {20, 300, 200, 40}, {255, 200, 0});
//   if (c.glyphPixels == 0 || c.ratio < 3.0) { /* report c.worstAt, c.worstBackground */ }

#include <cstdint>

namespace screencheck {

struct Rgb8 {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb8&, const Rgb8&) = default;
};

// A read-only view of an 8-bit RGBA image, rows top to bottom, `stride` bytes from row to row.
struct RgbaView {
    const std::uint8_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0;
};

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
};

struct PixelPoint {
    int x = -1, y = -1;
};

// WCAG relative luminance of an sRGB colour, 0 (black) to 1 (white).
double RelativeLuminance(Rgb8 colour);
// WCAG contrast ratio of two colours, 1 to 21, the same whichever comes first.
double ContrastRatio(Rgb8 a, Rgb8 b);

struct TextContrastOptions {
    int glyphTolerance = 24;  // largest per-channel difference from the text colour of a glyph pixel
    int fringe = 1;           // steps around the glyphs skipped as anti-aliasing
    int reach = 3;            // steps around the glyphs read as the background (must exceed fringe)
};

struct TextContrastResult {
    double ratio = 0.0;        // lowest contrast against the background, 21 when none was found
    int glyphPixels = 0;       // pixels taken as the text
    int backgroundPixels = 0;  // pixels taken as its background
    Rgb8 worstBackground;      // the background colour that gave `ratio`
    PixelPoint worstAt;        // where it was (-1, -1 when none)
};

TextContrastResult TextContrast(const RgbaView& image, PixelRect textRect, Rgb8 textColour,
                                const TextContrastOptions& options = {});

}  // namespace screencheck
