#pragma once
// TextMesh: text drawn in the 3-D scene (not the interface), e.g. labels over the track. The drawing layer
// builds its glyph quads from the font; this component keeps what to show.
#include <memory>
#include <string>

#include "engine/text/Font.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class TextMesh : public Component {
public:
    const std::string& text() const { return mText; }
    void SetText(std::string text) { mText = std::move(text); }
    std::shared_ptr<Font> font() const { return mFont ? mFont : Font::Default(); }
    void SetFont(std::shared_ptr<Font> font) { mFont = std::move(font); }
    int fontSize() const { return mFontSize; }
    void SetFontSize(int size) { mFontSize = size > 0 ? size : 0; }
    // World units per em at font size 1 (the size of the text in the scene).
    float characterSize() const { return mCharacterSize; }
    void SetCharacterSize(float size) { mCharacterSize = size; }
    Color color() const { return mColor; }
    void SetColor(Color c) { mColor = c; }


private:
    std::string mText;
    std::shared_ptr<Font> mFont;
    int mFontSize = 13;
    float mCharacterSize = 1.0f;
    Color mColor = Color::white();
};

}  // namespace engine
