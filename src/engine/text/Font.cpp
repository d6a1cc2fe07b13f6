/*
 * Loads font faces, finds them on disk, and measures, wraps, places and renders text with them.
 * Find resolves a name to a path and passes it to Load, which shares one Font per file and face
 * through a process-wide cache. FreeType supplies character lookup, metrics and bitmaps, while
 * HarfBuzz shapes text; lengths stay in design units until the last step scales them by size over
 * units per em. The system lock guards the cache and file index, and each font's own lock guards
 * its face. Neither lock is recursive, so a method must not call another that takes the lock it
 * already holds.
 */
#include "engine/text/Font.h"

#include <functional>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include <hb-ot.h>
#include <hb.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>
#include <system_error>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/text/Utf8.h"

namespace fs = std::filesystem;

namespace engine {

// Holds the same font file opened twice: face for character lookup, metrics and bitmaps, hbFont
// for shaping. Either may still be null if Load gave up halfway.
struct Font::Impl {
    FT_Face face = nullptr;
    hb_font_t* hbFont = nullptr;
    mutable std::mutex lock;  // FreeType faces are not safe to use from two threads at once
};

namespace {

struct FontSystem {
    // Stays null when FreeType fails to start; Load then returns nullptr at once.
    FT_Library library = nullptr;
    std::mutex lock;
    // Keyed by canonical path and face index. Nothing here removes an entry, so a font once loaded
    // stays loaded.
    std::map<std::pair<std::string, int>, std::shared_ptr<Font>> cache;
    std::map<std::string, std::string> fileIndex;  // bare file name -> path, built on first bare-name lookup
    bool indexed = false;

    FontSystem() {
        if (FT_Init_FreeType(&library) != 0) {
            library = nullptr;
            Log::Error("Font: FreeType could not be initialised");
        }
    }
};

// Never destroyed: fonts held by other static objects may outlive any destruction order we could pick,
// and each face needs the library until it goes.
FontSystem& System() {
    static FontSystem* system = new FontSystem();
    return *system;
}

bool IsFile(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

// Gives different spellings of one path, symbolic links included, the same cache key. The weak
// form accepts a path that does not exist, which leaves it to Load to report the missing file.
std::string Canonical(const fs::path& p) {
    std::error_code ec;
    fs::path c = fs::weakly_canonical(p, ec);
    return ec ? p.lexically_normal().string() : c.string();
}

// HarfBuzz reports an invalid direction for scripts written either way; those are laid out left to
// right.
hb_direction_t DirectionOf(hb_script_t script) {
    hb_direction_t d = hb_script_get_horizontal_direction(script);
    return d == HB_DIRECTION_INVALID ? HB_DIRECTION_LTR : d;
}

}  // namespace

Font::Font() : mImpl(std::make_unique<Impl>()) {}

Font::~Font() {
    if (mImpl->hbFont) hb_font_destroy(mImpl->hbFont);
    if (mImpl->face) FT_Done_Face(mImpl->face);
}

// The system lock is held for the whole load, so two threads asking for the same face cannot both
// create it: the second finds the first one's entry. Failures are not cached, so a later call
// tries the file again.
std::shared_ptr<Font> Font::Load(const std::string& path, int faceIndex) {
    FontSystem& sys = System();
    std::lock_guard guard(sys.lock);
    if (!sys.library) return nullptr;
    const std::string resolved = Canonical(path);
    auto key = std::make_pair(resolved, faceIndex);
    if (auto it = sys.cache.find(key); it != sys.cache.end()) return it->second;
    if (!IsFile(resolved)) {
        Log::Error("Font: no font file at " + path);
        return nullptr;
    }

    std::shared_ptr<Font> font(new Font());
    if (FT_New_Face(sys.library, resolved.c_str(), faceIndex, &font->mImpl->face) != 0) {
        font->mImpl->face = nullptr;
        Log::Error("Font: " + path + " (face " + std::to_string(faceIndex) + ") is not a readable font");
        return nullptr;
    }
    FT_Face face = font->mImpl->face;
    // Every scaling below divides by units per em, so a zero is refused here. Returning drops the
    // last reference to font, whose destructor closes the face.
    if (!FT_IS_SCALABLE(face) || face->units_per_EM == 0) {
        Log::Error("Font: " + path + " is not a scalable font");
        return nullptr;
    }
    FT_Select_Charmap(face, FT_ENCODING_UNICODE);

    // HarfBuzz opens the file for itself. The blob, the face and the font each hold a reference to
    // what they were made from, so the local references can be dropped as soon as the next object
    // exists.
    hb_blob_t* blob = hb_blob_create_from_file_or_fail(resolved.c_str());
    if (!blob) {
        Log::Error("Font: cannot read " + path);
        return nullptr;
    }
    hb_face_t* hbFace = hb_face_create(blob, static_cast<unsigned>(faceIndex));
    hb_blob_destroy(blob);
    font->mImpl->hbFont = hb_font_create(hbFace);
    hb_face_destroy(hbFace);
    hb_ot_font_set_funcs(font->mImpl->hbFont);
    // With the scale equal to units per em, shaped positions come out in design units, as
    // MeasureLine and PlaceGlyphs expect.
    hb_font_set_scale(font->mImpl->hbFont, face->units_per_EM, face->units_per_EM);

    font->mPath = resolved;
    font->mFaceIndex = faceIndex;
    font->mUnitsPerEm = face->units_per_EM;
    font->mFamily = face->family_name ? face->family_name : fs::path(resolved).stem().string();
    font->mName = font->mFamily;
    // "Regular" is left off the name, so a bold face reads "DejaVu Sans Bold" but the regular one
    // just "DejaVu Sans".
    if (face->style_name && std::string_view(face->style_name) != "Regular")
        font->mName += std::string(" ") + face->style_name;
    // Reached only once both libraries have accepted the file, so the cache holds no half-built
    // font.
    sys.cache.emplace(key, font);
    return font;
}

std::vector<std::string> Font::SearchFolders() {
    std::vector<std::string> folders;
    folders.push_back(Application::resourcesPath() + "/Font");
    folders.push_back("/usr/share/fonts");
    folders.push_back("/usr/local/share/fonts");
    if (const char* home = std::getenv("HOME"); home && home[0])
        folders.push_back(std::string(home) + "/.local/share/fonts");
    return folders;
}

std::shared_ptr<Font> Font::Find(const std::string& nameOrPath, int faceIndex) {
    if (nameOrPath.empty()) return nullptr;
    fs::path p(nameOrPath);
    if (p.is_absolute()) return Load(nameOrPath, faceIndex);
    const std::vector<std::string> folders = SearchFolders();
    // Covers bare names at the top of a folder as well as relative paths with folders in them. The
    // first folder that has the file wins, even if Load then rejects it.
    for (const auto& folder : folders) {
        fs::path candidate = fs::path(folder) / p;
        if (IsFile(candidate)) return Load(candidate.string(), faceIndex);
    }
    // The index is keyed by file name alone, so a name with a folder part could never match.
    if (!p.has_parent_path()) {
        std::string found;
        {
            FontSystem& sys = System();
            std::lock_guard guard(sys.lock);
            // The folders are walked once per run; files added later are not seen through the
            // index. emplace keeps the first entry, so of two files with the same name the one
            // from the earlier folder wins.
            if (!sys.indexed) {
                sys.indexed = true;
                for (const auto& folder : folders) {
                    std::error_code ec;
                    fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec);
                    // A folder that cannot be opened sets ec and is skipped. An error from testing
                    // one entry does not end the walk, because increment overwrites ec before the
                    // condition is checked again.
                    for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
                        if (it->is_regular_file(ec)) sys.fileIndex.emplace(it->path().filename().string(), it->path().string());
                    }
                }
            }
            if (auto it = sys.fileIndex.find(nameOrPath); it != sys.fileIndex.end()) found = it->second;
        }
        // Load takes the same system lock, so it is called only after the block above has released
        // it; calling it inside would deadlock.
        if (!found.empty()) return Load(found, faceIndex);
    }
    Log::Error("Font: cannot find " + nameOrPath);
    return nullptr;
}

std::shared_ptr<Font> Font::Default() {
    static std::once_flag once;
    static std::shared_ptr<Font> font;
    // The search runs once. If it finds nothing, the null result is kept for all later calls.
    std::call_once(once, [] { font = Find("DejaVuSans.ttf"); });
    return font;
}

// Glyph index 0 is the missing glyph, so it counts as "not there".
bool Font::HasCharacter(char32_t codepoint) const {
    std::lock_guard guard(mImpl->lock);
    return FT_Get_Char_Index(mImpl->face, codepoint) != 0;
}

bool Font::HasCharacters(std::string_view utf8) const {
    std::lock_guard guard(mImpl->lock);
    for (char32_t cp : Utf8::Decode(utf8)) {
        if (cp == U'\n' || cp == U'\r') continue;
        if (FT_Get_Char_Index(mImpl->face, cp) == 0) return false;
    }
    return true;
}

float Font::GlyphAdvance(char32_t codepoint, float size) const {
    std::lock_guard guard(mImpl->lock);
    // A character the face lacks yields index 0, so the missing glyph's advance is used. The
    // advance is in design units: 1024 in a face of 2048 units per em at size 16 gives 8 pixels.
    FT_UInt glyph = FT_Get_Char_Index(mImpl->face, codepoint);
    FT_Fixed advance = 0;
    if (FT_Get_Advance(mImpl->face, glyph, FT_LOAD_NO_SCALE, &advance) != 0) return 0.0f;
    return static_cast<float>(advance) * size / static_cast<float>(mUnitsPerEm);
}

float Font::Kerning(char32_t left, char32_t right, float size) const {
    std::lock_guard guard(mImpl->lock);
    FT_Face face = mImpl->face;
    if (!FT_HAS_KERNING(face)) return 0.0f;
    FT_Vector delta{0, 0};
    if (FT_Get_Kerning(face, FT_Get_Char_Index(face, left), FT_Get_Char_Index(face, right), FT_KERNING_UNSCALED,
                       &delta) != 0)
        return 0.0f;
    return static_cast<float>(delta.x) * size / static_cast<float>(mUnitsPerEm);
}

// Takes no lock: ascender, like the descender and height read below, is a design-unit value that
// no method here changes after Load.
float Font::Ascent(float size) const {
    return static_cast<float>(mImpl->face->ascender) * size / static_cast<float>(mUnitsPerEm);
}

float Font::Descent(float size) const {
    // FreeType stores the descender as negative below the baseline, hence the sign change.
    return static_cast<float>(-mImpl->face->descender) * size / static_cast<float>(mUnitsPerEm);
}

float Font::LineHeight(float size) const {
    return static_cast<float>(mImpl->face->height) * size / static_cast<float>(mUnitsPerEm);
}

// Takes the font's lock itself, so WrapLines and MeasureWidth call it without holding it.
float Font::MeasureLine(std::u32string_view line, float size) const {
    if (line.empty()) return 0.0f;
    std::lock_guard guard(mImpl->lock);
    hb_unicode_funcs_t* ufuncs = hb_unicode_funcs_get_default();
    hb_buffer_t* buffer = hb_buffer_create();
    const auto* data = reinterpret_cast<const uint32_t*>(line.data());
    const int length = static_cast<int>(line.size());
    hb_position_t total = 0;

    // Shape each run of one script on its own (blanks, digits and marks join the run around them), with
    // the whole line as context so joining at run edges is right.
    int start = 0;
    while (start < length) {
        hb_script_t script = HB_SCRIPT_COMMON;
        int end = start;
        // The first character with a script of its own names the run, and only a different script
        // ends it. "abc 12 " before a Hebrew word is one Latin run, while digits at the start of a
        // line join whatever script follows. The first character never ends a run, so each pass
        // moves forward.
        for (; end < length; ++end) {
            hb_script_t s = hb_unicode_script(ufuncs, line[end]);
            if (s == HB_SCRIPT_COMMON || s == HB_SCRIPT_INHERITED || s == HB_SCRIPT_UNKNOWN) continue;
            if (script == HB_SCRIPT_COMMON) script = s;
            else if (s != script) break;
        }
        hb_buffer_clear_contents(buffer);
        hb_buffer_add_codepoints(buffer, data, length, static_cast<unsigned>(start), end - start);
        hb_buffer_set_script(buffer, script == HB_SCRIPT_COMMON ? HB_SCRIPT_LATIN : script);
        hb_buffer_set_direction(buffer, DirectionOf(script));
        hb_buffer_set_language(buffer, hb_language_get_default());
        hb_shape(mImpl->hbFont, buffer, nullptr, 0);
        unsigned count = 0;
        const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer, &count);
        // Right-to-left runs come back in reversed glyph order, which does not matter to a sum of
        // advances.
        for (unsigned i = 0; i < count; ++i) total += pos[i].x_advance;
        start = end;
    }
    hb_buffer_destroy(buffer);
    return static_cast<float>(total) * size / static_cast<float>(mUnitsPerEm);
}

std::vector<Font::PlacedGlyph> Font::PlaceGlyphs(std::string_view utf8, float size) const {
    std::vector<PlacedGlyph> out;
    if (utf8.empty()) return out;
    std::lock_guard guard(mImpl->lock);
    hb_buffer_t* buffer = hb_buffer_create();
    hb_buffer_add_utf8(buffer, utf8.data(), static_cast<int>(utf8.size()), 0, static_cast<int>(utf8.size()));
    // Guessing fills in script, language and direction, so the forced direction has to be set
    // after it.
    hb_buffer_guess_segment_properties(buffer);
    // The text is in display order already: shape it left to right whatever its script.
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_shape(mImpl->hbFont, buffer, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer, &count);
    const float scale = size / static_cast<float>(mUnitsPerEm);
    // The pen adds up in design units and is scaled only when stored, so rounding does not build
    // up. With 1000 units per em at size 20, advances of 1000 and 500 put the second glyph at x 20
    // and the third at 30.
    hb_position_t penX = 0, penY = 0;
    out.reserve(count);
    for (unsigned i = 0; i < count; ++i) {
        // After shaping, codepoint holds a glyph index, as RenderGlyph takes it. The offset shifts
        // this glyph alone; the advance moves the pen for those after it.
        out.push_back({info[i].codepoint, static_cast<float>(penX + pos[i].x_offset) * scale,
                       static_cast<float>(penY + pos[i].y_offset) * scale});
        penX += pos[i].x_advance;
        penY += pos[i].y_advance;
    }
    hb_buffer_destroy(buffer);
    return out;
}

Font::GlyphBitmap Font::RenderGlyph(uint32_t index, int pixelSize) const {
    GlyphBitmap out;
    if (pixelSize <= 0) return out;
    std::lock_guard guard(mImpl->lock);
    FT_Face face = mImpl->face;
    // Changes the size stored in the shared face, so the lock must cover it through to the copy of
    // the bitmap. The metrics above read unscaled values and are not affected.
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) != 0) return out;
    if (FT_Load_Glyph(face, index, FT_LOAD_RENDER) != 0) return out;
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) return out;
    out.width = static_cast<int>(bitmap.width);
    out.height = static_cast<int>(bitmap.rows);
    out.left = face->glyph->bitmap_left;
    out.top = face->glyph->bitmap_top;
    out.coverage.resize(static_cast<size_t>(out.width) * out.height);
    for (int y = 0; y < out.height; ++y) {
        // Source rows lie pitch bytes apart, which may exceed the width, so they are copied one by
        // one into rows without padding.
        const unsigned char* row = bitmap.buffer + static_cast<ptrdiff_t>(y) * bitmap.pitch;
        std::copy(row, row + out.width, out.coverage.begin() + static_cast<ptrdiff_t>(y) * out.width);
    }
    return out;
}

namespace {
bool IsMark(char32_t cp) {
    const hb_unicode_general_category_t c = hb_unicode_general_category(hb_unicode_funcs_get_default(), cp);
    return c == HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK || c == HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK ||
           c == HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK;
}
// The no-break space is not listed, so lines do not break at it.
bool IsBlank(char32_t c) { return c == U' ' || c == U'\t' || c == U'\u3000'; }
// Wider than ideographs proper: the ranges also take in kana, Hangul, CJK punctuation and
// fullwidth forms, which all allow a break on either side.
bool IsIdeograph(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}
}  // namespace

std::vector<Font::LineRange> Font::WrapRanges(std::u32string_view text, float maxWidth,
                                              const std::function<float(size_t, size_t)>& measure) {
    std::vector<LineRange> lines;
    size_t start = 0;
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != U'\n') continue;
        size_t pEnd = i;
        if (pEnd > start && text[pEnd - 1] == U'\r') --pEnd;
        const size_t pStart = start;
        start = i + 1;
        // A paragraph that fits, or any when wrapping is off, is kept whole, trailing blanks
        // included. An empty paragraph measuring 0 still yields one empty line.
        if (maxWidth <= 0.0f || measure(pStart, pEnd) <= maxWidth) {
            lines.push_back({pStart, pEnd});
            continue;
        }
        auto trimmedEnd = [&](size_t b, size_t e) {
            while (e > b && IsBlank(text[e - 1])) --e;
            return e;
        };
        // Greedy: extend the line one break opportunity at a time while it fits.
        size_t lineStart = pStart;
        // With characters 1 wide and maxWidth 5, "aa bb cc" fits up to index 6 because the
        // trailing blank is not measured; adding "c" makes 7. The lines are [0, 5) and [6, 8).
        while (lineStart < pEnd) {
            size_t lastBreak = 0;  // end of the longest fitting prefix that ends at a break opportunity
            size_t lastFit = 0;    // end of the longest fitting prefix at a character boundary
            size_t k = lineStart;
            while (k < pEnd) {
                size_t next = k + 1;
                while (next < pEnd && IsMark(text[next])) ++next;  // keep marks with their base
                const size_t candEnd = trimmedEnd(lineStart, next);
                if (candEnd > lineStart && measure(lineStart, candEnd) > maxWidth) break;
                lastFit = next;
                const bool breakAfter = IsBlank(text[next - 1]) || IsIdeograph(text[next - 1]) ||
                                        (next < pEnd && IsIdeograph(text[next]));
                if (breakAfter || next == pEnd) lastBreak = next;
                k = next;
            }
            // Without a break opportunity the word itself is split: "abcdef" at width 4 gives
            // "abcd" and "ef".
            size_t end = lastBreak > lineStart ? lastBreak : lastFit;
            if (end <= lineStart) {  // not even one character fits: take one anyway
                // Taking at least one character guarantees progress; otherwise a maxWidth narrower
                // than any glyph would loop forever.
                end = lineStart + 1;
                while (end < pEnd && IsMark(text[end])) ++end;
            }
            lines.push_back({lineStart, trimmedEnd(lineStart, end)});
            lineStart = end;
            while (lineStart < pEnd && IsBlank(text[lineStart])) ++lineStart;
        }
    }
    return lines;
}

std::vector<std::u32string> Font::WrapLines(std::string_view utf8, float size, float maxWidth) const {
    const std::u32string text = Utf8::Decode(utf8);
    const std::u32string_view view(text);
    std::vector<std::u32string> lines;
    // Each candidate is shaped again from the line's start, since kerning and joining mean the
    // widths of pieces do not simply add up.
    for (const LineRange& r : WrapRanges(view, maxWidth, [&](size_t b, size_t e) {
             return MeasureLine(view.substr(b, e - b), size);
         }))
        lines.emplace_back(view.substr(r.begin, r.end - r.begin));
    return lines;
}

float Font::MeasureWidth(std::string_view utf8, float size) const {
    const std::u32string text = Utf8::Decode(utf8);
    float widest = 0.0f;
    size_t start = 0;
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == U'\n') {
            std::u32string_view line(text.data() + start, i - start);
            if (!line.empty() && line.back() == U'\r') line.remove_suffix(1);
            widest = std::max(widest, MeasureLine(line, size));
            start = i + 1;
        }
    }
    return widest;
}

}  // namespace engine
