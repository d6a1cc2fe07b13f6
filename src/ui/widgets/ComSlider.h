#pragma once
// Progress bars with a value from 0 to 1 (not clamped):
//  - ComSlider: the fill `slideFrontImg` is max(minValue, value × WidthMax) wide (height kept) and
//    `progressTxt` shows floor(value × 100) and "%".
//  - ComSliderEffect: the same, and the tip marker `effect` sits at x = value × WidthMax, shown only above 0.
//  - ComSliderTiled: the filled image `SliderImage` takes the value as its fill amount (the fill's width is left
//    alone), with the same text and marker.
// Every part is optional.
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class ComSlider : public engine::Behaviour {
public:
    float WidthMax = 0.0f;
    engine::Ref<engine::RectTransform> slideFrontImg;
    float _value = 0.0f;
    engine::Ref<engine::Text> progressTxt;
    float minValue = 0.0f;

    float value() const { return _value; }
    void SetValue(float v);

protected:
    virtual void OnValueChange();
    void DrawText() const;
    // Places a tip marker at the end of the fill, hidden at 0 and below.
    void DrawMarker(engine::RectTransform* marker) const;
};

class ComSliderEffect : public ComSlider {
public:
    engine::Ref<engine::RectTransform> effect;

protected:
    void OnValueChange() override;
};

class ComSliderTiled : public ComSlider {
public:
    engine::Ref<engine::Image> SliderImage;
    engine::Ref<engine::RectTransform> effect;

protected:
    void OnValueChange() override;
};
