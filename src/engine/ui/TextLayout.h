#pragma once
// TextLayout: a Text's string placed in its rect as it is drawn. Rich-text markup (<b>, <i>, <color=#..>,
// <size=..>, <material=..>) splits the visible text into styled spans; lines break at "\n" and, with
// wrapping on, where the line would pass the rect's width (the font's breaking rules, each span measured at
// its own size); each line is as high as its largest span, lines advance by that height times the line
// spacing, and the block is placed by the text's alignment. Right-to-left lines (Arabic) come out in
// display order.
//
// Positions are in the text's local rect space (pivot at the origin, y up): a run's `origin` is the left end
// of its baseline. The preferred width and height of a Text are this layout's width and height.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Font;
class Text;

struct GlyphRun {
    std::string text;     // UTF-8, in display order (left to right)
    float size = 0.0f;    // pixels per em
    Color color;          // the span's colour times the text's colour
    bool bold = false;
    bool italic = false;
    Vector2 origin;       // left end of the baseline, local rect space
    float width = 0.0f;
};

struct TextLine {
    std::string text;     // the line's visible characters in logical order
    float width = 0.0f;
    float height = 0.0f;  // the font's line height at the line's largest size
    float ascent = 0.0f;
    float baseline = 0.0f;  // y of the baseline, local rect space
    std::vector<GlyphRun> runs;
};

struct TextLayoutResult {
    std::vector<TextLine> lines;
    float width = 0.0f;   // the widest line
    float height = 0.0f;  // from the first line's top down to the lowest line's bottom
};

class TextLayout {
public:
    // Lays the text out in `rect` (local space). `wrapWidth` <= 0 breaks only at "\n".
    static TextLayoutResult Build(const Text& text, float wrapWidth, const Rect& rect);
    // The same measured only (no placement), for preferred sizes.
    static TextLayoutResult Measure(const Text& text, float wrapWidth);
};

}  // namespace engine
