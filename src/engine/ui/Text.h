#pragma once
// Text: an interface graphic showing a string in a font. Its preferred size is measured from the real font
// (FreeType/HarfBuzz metrics), the same in headless runs as with a window.
//
//   auto* t = go->AddComponent<engine::Text>();
//   t->SetText("Tap to start");
//   t->SetFontSize(32);
//   float w = t->preferredWidth();   // shaped width of the widest line at 32 px
//
// Without a font set, the engine's default font is used. With rich text on, markup tags (<b>, <i>,
// <color=...>, <size=...>, <material=...> and their closing forms) are not shown; a <size=...> span is
// measured and placed at its own size (TextLayout.h).
#include <memory>
#include <string>
#include <vector>

#include "engine/text/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace engine {

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight
};
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

class Text : public Graphic {
public:
    const std::string& text() const { return mText; }
    void SetText(std::string text);
    // The font in use (the default font when none was set).
    std::shared_ptr<Font> font() const;
    void SetFont(std::shared_ptr<Font> font);
    int fontSize() const { return mFontSize; }
    void SetFontSize(int size);
    TextAnchor alignment() const { return mAlignment; }
    void SetAlignment(TextAnchor a);
    float lineSpacing() const { return mLineSpacing; }
    void SetLineSpacing(float spacing);
    HorizontalWrapMode horizontalOverflow() const { return mHorizontalOverflow; }
    void SetHorizontalOverflow(HorizontalWrapMode mode);
    VerticalWrapMode verticalOverflow() const { return mVerticalOverflow; }
    void SetVerticalOverflow(VerticalWrapMode mode);
    bool supportRichText() const { return mRichText; }
    void SetSupportRichText(bool on);

    // Width of the widest line, unwrapped.
    float preferredWidth() const;
    // Height of the lines as laid out: wrapped at the rectangle's width when wrapping is on.
    float preferredHeight() const;
    // The lines as laid out (wrapped at the rectangle's width when wrapping is on), markup removed.
    std::vector<std::string> Lines() const;
    // The lines and glyph runs placed in the rect as drawn (kept until the text or its rect changes).
    std::shared_ptr<const TextLayoutResult> Layout() const;
    // The same for a rect already known (a pass that walks the tree).
    std::shared_ptr<const TextLayoutResult> LayoutIn(const Rect& rect) const;
    // Sizes the rectangle to the preferred width and height.
    void SetNativeSize() override;
    void FillDrawItem(UIDrawItem& item, const Rect& rect) const override;

    // The text without rich-text markup (the text itself when rich text is off).
    std::string VisibleText() const;
    static std::string StripMarkup(const std::string& text);

private:
    // The width lines wrap at: the rect's when wrapping is on, else 0 (no wrapping).
    float WrapWidth() const;
    float WrapWidthIn(const Rect& rect) const;
    // Measured layouts by wrap width, and the placed one, valid while dirtyVersion stays the same.
    struct MeasureCache {
        long long version = -1;
        float wrapWidth = 0.0f;
        TextLayoutResult result;
    };
    mutable MeasureCache mUnwrapped;
    mutable MeasureCache mWrapped;
    mutable long long mPlacedVersion = -1;
    mutable Rect mPlacedRect;
    mutable std::shared_ptr<const TextLayoutResult> mPlaced;
    const TextLayoutResult& Measured(float wrapWidth) const;
    std::string mText;
    std::shared_ptr<Font> mFont;
    int mFontSize = 14;
    TextAnchor mAlignment = TextAnchor::UpperLeft;
    float mLineSpacing = 1.0f;
    HorizontalWrapMode mHorizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode mVerticalOverflow = VerticalWrapMode::Truncate;
    bool mRichText = true;
};

}  // namespace engine
