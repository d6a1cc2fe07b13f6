/*
 * Holds a text's settings and serves its measured and placed layouts from caches. Setters return
 * early when nothing changes and otherwise mark the graphic dirty; the caches remember the
 * dirtyVersion() they were filled at, so the work is done when a layout is next asked for.
 * Measured feeds the preferred sizes and Lines, while LayoutIn supplies the placed result that
 * FillDrawItem hands to the draw item.
 */
#include "engine/ui/Text.h"

#include "engine/ui/UIDrawList.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "engine/ui/TextLayout.h"

namespace engine {
namespace {

// Whether `tag` (the text between '<' and '>') is a markup tag the text system understands.
bool IsMarkupTag(std::string_view tag) {
    // A closing tag is judged by the name after its slash, so "/color" passes as "color".
    if (!tag.empty() && tag.front() == '/') tag.remove_prefix(1);
    const size_t eq = tag.find('=');
    std::string_view name = tag.substr(0, eq);
    const bool bare = eq == std::string_view::npos;
    // These two take no value, so "<b=1>" stays visible as ordinary text.
    if (name == "b" || name == "i") return bare;
    if (name == "color" || name == "size" || name == "material") return true;
    return false;
}

}  // namespace

void Text::SetText(std::string text) {
    if (text == mText) return;
    mText = std::move(text);
    SetAllDirty();
}

std::shared_ptr<Font> Text::font() const { return mFont ? mFont : Font::Default(); }

void Text::SetFont(std::shared_ptr<Font> font) {
    if (font == mFont) return;
    mFont = std::move(font);
    SetAllDirty();
}

void Text::SetFontSize(int size) {
    // Clamped before the comparison, so a negative size counts as 0.
    size = std::max(0, size);
    if (size == mFontSize) return;
    mFontSize = size;
    SetAllDirty();
}

void Text::SetAlignment(TextAnchor a) {
    if (a == mAlignment) return;
    mAlignment = a;
    SetVerticesDirty();
}

void Text::SetLineSpacing(float spacing) {
    if (spacing == mLineSpacing) return;
    mLineSpacing = spacing;
    SetAllDirty();
}

void Text::SetHorizontalOverflow(HorizontalWrapMode mode) {
    if (mode == mHorizontalOverflow) return;
    mHorizontalOverflow = mode;
    SetAllDirty();
}

void Text::SetVerticalOverflow(VerticalWrapMode mode) {
    if (mode == mVerticalOverflow) return;
    mVerticalOverflow = mode;
    SetAllDirty();
}

void Text::SetSupportRichText(bool on) {
    if (on == mRichText) return;
    mRichText = on;
    SetAllDirty();
}

// Copies the text while skipping recognised tags: "a <b>c</b> < d" becomes "a c < d", the last '<'
// staying because no '>' follows it.
std::string Text::StripMarkup(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            const size_t close = text.find('>', i + 1);
            if (close != std::string::npos && IsMarkupTag(std::string_view(text).substr(i + 1, close - i - 1))) {
                i = close + 1;
                continue;
            }
        }
        // After an unrecognised '<' only that character is copied, so a tag starting inside the
        // rejected stretch is still found: "<<b>x" gives "<x".
        out.push_back(text[i++]);
    }
    return out;
}

std::string Text::VisibleText() const { return mRichText ? StripMarkup(mText) : mText; }

float Text::WrapWidthIn(const Rect& rect) const {
    return mHorizontalOverflow == HorizontalWrapMode::Wrap ? rect.width : 0.0f;
}

float Text::WrapWidth() const {
    if (mHorizontalOverflow != HorizontalWrapMode::Wrap) return 0.0f;
    RectTransform* rect = rectTransform();
    return rect ? WrapWidthIn(rect->rect()) : 0.0f;
}

const TextLayoutResult& Text::Measured(float wrapWidth) const {
    // Separate slots let preferredWidth and a wrapped preferredHeight alternate without evicting
    // each other. The returned reference points into the slot, so a later measurement can
    // overwrite what it shows. A width of 0 or less uses the unwrapped slot.
    MeasureCache& cache = wrapWidth > 0.0f ? mWrapped : mUnwrapped;
    if (cache.version != dirtyVersion() || cache.wrapWidth != wrapWidth) {
        cache.result = TextLayout::Measure(*this, wrapWidth);
        cache.version = dirtyVersion();
        cache.wrapWidth = wrapWidth;
    }
    return cache.result;
}

float Text::preferredWidth() const { return Measured(0.0f).width; }

float Text::preferredHeight() const { return Measured(WrapWidth()).height; }

std::vector<std::string> Text::Lines() const {
    std::vector<std::string> out;
    for (const auto& line : Measured(WrapWidth()).lines) out.push_back(line.text);
    return out;
}

std::shared_ptr<const TextLayoutResult> Text::LayoutIn(const Rect& rect) const {
    if (!mPlaced || mPlacedVersion != dirtyVersion() || !(mPlacedRect == rect)) {
        // A new object is made instead of changing the old one, so whoever still holds the earlier
        // pointer keeps an unchanged layout.
        mPlaced = std::make_shared<const TextLayoutResult>(TextLayout::Build(*this, WrapWidthIn(rect), rect));
        mPlacedVersion = dirtyVersion();
        mPlacedRect = rect;
    }
    return mPlaced;
}

std::shared_ptr<const TextLayoutResult> Text::Layout() const {
    RectTransform* rect = rectTransform();
    // Without a rectangle the text is laid out in an empty one.
    return LayoutIn(rect ? rect->rect() : Rect{});
}

void Text::SetNativeSize() {
    RectTransform* rect = rectTransform();
    if (!rect) return;
    // The width has to be set first, because preferredHeight wraps at the rectangle's current
    // width when wrapping is on.
    rect->SetSizeWithCurrentAnchors(0, preferredWidth());
    rect->SetSizeWithCurrentAnchors(1, preferredHeight());
}

// Shares the cached layout with the item, so drawing an unchanged text in the same rect does not
// lay it out again.
void Text::FillDrawItem(UIDrawItem& item, const Rect& rect) const { item.text = LayoutIn(rect); }

}  // namespace engine
