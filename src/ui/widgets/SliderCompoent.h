#pragma once
// Bars that show a count out of a maximum. SliderCompoent holds the count and the maximum; every write of Value
// redraws (the count is not clamped), a write of MaxValue does not. The fraction is count ÷ maximum, and 0 for a
// maximum of 0. Subclasses draw it:
//  - SliderGradient: the filled image takes the fraction clamped to 0 .. 1 as its fill amount, and its gradient
//    effect the offset fraction − 1 (−1 when empty, 0 when full).
//  - SliderImageWithTxt: `rect` is maxWidth × fraction wide (not clamped), `txt` shows the count.
//  - SliderWithText: the slider control shows 0 for a count of 0, else addedValue + (1 − addedValue) × fraction
//    (the control clamps it), and `txt` shows the count.
//
// SliderPositionX is a separate bar whose fill slides between `startX` and `endX` by a value in 0 .. 1, with the
// label ceil(value × MaxValue) "/" MaxValue and `effect` shown until the bar is full. PlayValue and DoPlay fill it
// at one bar per second of game time up to a target:
//
//   bar->StartRoutine(bar->PlayValue(0.2f, 0.5f));
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIGradient.h"

class SliderCompoent : public engine::Behaviour {
public:
    int sliderValue = 0;
    int maxValue = 100;

    void SetMaxValue(int max) { maxValue = max; }
    int Value() const { return sliderValue; }
    void SetValue(int count);
    float Fraction() const;

protected:
    virtual void OnValueChange() {}
};

class SliderGradient : public SliderCompoent {
public:
    engine::Ref<engine::UIGradient> Gradient;
    engine::Ref<engine::Image> img;

protected:
    void OnValueChange() override;
};

class SliderImageWithTxt : public SliderCompoent {
public:
    engine::Ref<engine::Text> txt;
    engine::Ref<engine::RectTransform> rect;
    float maxWidth = 1.0f;

protected:
    void OnValueChange() override;
};

class SliderWithText : public SliderCompoent {
public:
    float addedValue = 0.0f;
    engine::Ref<engine::Text> txt;
    engine::Ref<engine::Slider> slider;

protected:
    void OnValueChange() override;
};

class SliderPositionX : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> sliderFrontRect;
    float startX = 0.0f;
    float endX = 0.0f;
    float mValue = 0.0f;
    engine::Ref<engine::Text> text;
    int MaxValue = 0;
    engine::Ref<engine::GameObject> effect;

    float Value() const { return mValue; }
    // Stores the value clamped to 0 .. 1 and redraws.
    void SetValue(float v);
    // Sets the start value, then fills up to the target.
    engine::Routine PlayValue(float start, float target);
    // Fills up to the target (clamped to 0 .. 1) at one bar per second; ends at once when already there.
    engine::Routine DoPlay(float target);

private:
    void Redraw();
};
