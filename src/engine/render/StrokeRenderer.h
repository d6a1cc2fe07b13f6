#pragma once
// StrokeRenderer: the base of renderers that draw a ribbon (trails, lines): a width and a colour running
// from start values to end values along it.
#include "engine/render/Renderer.h"

namespace engine {

class StrokeRenderer : public Renderer {
public:
    float startWidth() const { return mStartWidth; }
    void SetStartWidth(float w) { mStartWidth = w; }
    float endWidth() const { return mEndWidth; }
    void SetEndWidth(float w) { mEndWidth = w; }
    Color startColor() const { return mStartColor; }
    void SetStartColor(Color c) { mStartColor = c; }
    Color endColor() const { return mEndColor; }
    void SetEndColor(Color c) { mEndColor = c; }

protected:
    // The width and colour a fraction `t` (0..1) of the way from the start to the end.
    float WidthAlong(float t) const { return Mathf::Lerp(mStartWidth, mEndWidth, t); }
    Color ColorAlong(float t) const { return Color::Lerp(mStartColor, mEndColor, t); }

private:
    float mStartWidth = 1.0f;
    float mEndWidth = 1.0f;
    Color mStartColor = Color::white();
    Color mEndColor = Color::white();
};

}  // namespace engine
