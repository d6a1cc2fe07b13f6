#pragma once
// A font face read from a real font file (TrueType/OpenType, collections by face index) with FreeType.
// Metrics are exact at any pixel size: glyph advances and kerning come from the face's design units, and
// MeasureWidth shapes the text (HarfBuzz: kerning, ligatures, joining scripts, marks) before summing.
// Works the same headless; nothing here needs a window or a GPU.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Font {
public:
    // Loads the face at `path` (absolute, or relative to the working folder); shared per file and face.
    // nullptr, with an error logged, when the file is missing or not a font.
    static std::shared_ptr<Font> Load(const std::string& path, int faceIndex = 0);
    // Finds a font by absolute path, by a path relative to the shipped "Font/" resources or to a system
    // font folder (/usr/share/fonts, /usr/local/share/fonts, ~/.local/share/fonts), or by bare file name
    // anywhere below those folders. nullptr (logged) when none is found.
    static std::shared_ptr<Font> Find(const std::string& nameOrPath, int faceIndex = 0);
    // The engine's built-in default: DejaVu Sans (a Latin, Greek and Cyrillic face). nullptr when the system
    // has no such font installed.
    static std::shared_ptr<Font> Default();
    // Where Find looks, in order (for diagnostics and tests).
    static std::vector<std::string> SearchFolders();

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // Family and style, e.g. "DejaVu Sans Bold".
    const std::string& name() const { return mName; }
    const std::string& familyName() const { return mFamily; }
    const std::string& path() const { return mPath; }
    int faceIndex() const { return mFaceIndex; }
    int unitsPerEm() const { return mUnitsPerEm; }

    bool HasCharacter(char32_t codepoint) const;
    // True when every character of the text (line breaks aside) has a glyph in this face.
    bool HasCharacters(std::string_view utf8) const;
    // Horizontal advance of one character's glyph at `size` pixels per em (the missing glyph's advance
    // when the face lacks it).
    float GlyphAdvance(char32_t codepoint, float size) const;
    // Pair kerning from the face's kerning table (negative pulls the pair together); 0 when none.
    float Kerning(char32_t left, char32_t right, float size) const;
    float Ascent(float size) const;
    float Descent(float size) const;  // positive, below the baseline
    // Distance between two baselines.
    float LineHeight(float size) const;
    // Width of the widest line ("\n" separates lines) of the shaped text at `size` pixels per em.
    float MeasureWidth(std::string_view utf8, float size) const;
    // Width of one line given as code points (no line breaks looked at).
    float MeasureLine(std::u32string_view line, float size) const;
    // The text broken into lines no wider than `maxWidth` (when it can be): at "\n", after blanks, between
    // ideographs, and inside a word that alone is too wide (never before a combining mark). Trailing blanks
    // of a broken line do not count. maxWidth <= 0 breaks at "\n" only.
    std::vector<std::u32string> WrapLines(std::string_view utf8, float size, float maxWidth) const;
    // The same breaking rules over any text whose pieces are measured by `measure(begin, end)` (text laid out
    // in several sizes): the lines as [begin, end) ranges of `text`, trailing blanks and "\r" left out.
    struct LineRange {
        size_t begin = 0;
        size_t end = 0;
    };
    // Drawing. A line of text already in display order (left to right, joined forms chosen) as glyphs of this
    // face: the glyph index and its pen position from the line's baseline origin, in pixels at `size` (y up).
    struct PlacedGlyph {
        uint32_t index = 0;
        float x = 0.0f;
        float y = 0.0f;
    };
    std::vector<PlacedGlyph> PlaceGlyphs(std::string_view utf8, float size) const;
    // One glyph rendered as 8-bit coverage at `pixelSize` pixels per em: rows top first; `left` and `top` place
    // the bitmap's top-left corner from the pen position (y up). Empty for blanks and glyphs that fail.
    struct GlyphBitmap {
        int width = 0;
        int height = 0;
        int left = 0;
        int top = 0;
        std::vector<uint8_t> coverage;
    };
    GlyphBitmap RenderGlyph(uint32_t index, int pixelSize) const;

    static std::vector<LineRange> WrapRanges(std::u32string_view text, float maxWidth,
                                             const std::function<float(size_t, size_t)>& measure);

private:
    struct Impl;
    Font();
    std::unique_ptr<Impl> mImpl;
    std::string mName;
    std::string mFamily;
    std::string mPath;
    int mFaceIndex = 0;
    int mUnitsPerEm = 1000;
};

// How templates name a font: its file or path as Font::Find takes it, "" for the default font.
std::string FontTemplateName(const std::shared_ptr<Font>& font);
std::shared_ptr<Font> FontFromTemplateName(const std::string& file);

}  // namespace engine
