#include "engine/ui/Text.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "engine/text/Utf8.h"

namespace engine {
namespace {

// Whether `tag` (the text between '<' and '>') is a markup tag the text system understands.
bool IsMarkupTag(std::string_view tag) {
    if (!tag.empty() && tag.front() == '/') tag.remove_prefix(1);
    const size_t eq = tag.find('=');
    std::string_view name = tag.substr(0, eq);
    const bool bare = eq == std::string_view::npos;
    if (name == "b" || name == "i") return bare;
    if (name == "color" || name == "size" || name == "material") return true;
    return false;
}

}  // namespace

void Text::SetText(std::string text) {
    if (text == mText) return;
    mText = std::move(text);
    SetVerticesDirty();
}

std::shared_ptr<Font> Text::font() const { return mFont ? mFont : Font::Default(); }

void Text::SetFont(std::shared_ptr<Font> font) {
    if (font == mFont) return;
    mFont = std::move(font);
    SetVerticesDirty();
}

void Text::SetFontSize(int size) {
    size = std::max(0, size);
    if (size == mFontSize) return;
    mFontSize = size;
    SetVerticesDirty();
}

void Text::SetAlignment(TextAnchor a) {
    if (a == mAlignment) return;
    mAlignment = a;
    SetVerticesDirty();
}

void Text::SetLineSpacing(float spacing) {
    if (spacing == mLineSpacing) return;
    mLineSpacing = spacing;
    SetVerticesDirty();
}

void Text::SetHorizontalOverflow(HorizontalWrapMode mode) {
    if (mode == mHorizontalOverflow) return;
    mHorizontalOverflow = mode;
    SetVerticesDirty();
}

void Text::SetVerticalOverflow(VerticalWrapMode mode) {
    if (mode == mVerticalOverflow) return;
    mVerticalOverflow = mode;
    SetVerticesDirty();
}

void Text::SetSupportRichText(bool on) {
    if (on == mRichText) return;
    mRichText = on;
    SetVerticesDirty();
}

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
        out.push_back(text[i++]);
    }
    return out;
}

std::string Text::VisibleText() const { return mRichText ? StripMarkup(mText) : mText; }

float Text::preferredWidth() const {
    auto f = font();
    if (!f || mText.empty()) return 0.0f;
    return f->MeasureWidth(VisibleText(), static_cast<float>(mFontSize));
}

float Text::LineAdvance(const Font& f) const { return f.LineHeight(static_cast<float>(mFontSize)) * mLineSpacing; }

std::vector<std::u32string> Text::WrappedLines(const Font& f) const {
    float width = 0.0f;
    if (mHorizontalOverflow == HorizontalWrapMode::Wrap)
        if (RectTransform* rect = rectTransform()) width = rect->rect().width;
    return f.WrapLines(VisibleText(), static_cast<float>(mFontSize), width);
}

std::vector<std::string> Text::Lines() const {
    std::vector<std::string> out;
    auto f = font();
    if (!f || mText.empty()) return out;
    for (const auto& line : WrappedLines(*f)) out.push_back(Utf8::Encode(line));
    return out;
}

float Text::preferredHeight() const {
    auto f = font();
    if (!f || mText.empty()) return 0.0f;
    const size_t lines = std::max<size_t>(1, WrappedLines(*f).size());
    // The first line takes the font's own height; each further line adds the spaced advance.
    return f->LineHeight(static_cast<float>(mFontSize)) + static_cast<float>(lines - 1) * LineAdvance(*f);
}

void Text::SetNativeSize() {
    RectTransform* rect = rectTransform();
    if (!rect) return;
    rect->SetSizeWithCurrentAnchors(0, preferredWidth());
    rect->SetSizeWithCurrentAnchors(1, preferredHeight());
}

}  // namespace engine
