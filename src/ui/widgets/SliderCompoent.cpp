/*
 * Turns a stored count or position into what a bar shows. For the count bars, SetValue stores the
 * number and calls the virtual OnValueChange, where a subclass reads Fraction and pushes the
 * result to its controls. SliderPositionX keeps its own value instead and pushes it in Redraw,
 * either at once or frame by frame from a routine.
 */
#include "ui/widgets/SliderCompoent.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/GoTools.h"
#include "engine/core/Time.h"

void SliderCompoent::SetValue(int count) {
    sliderValue = count;
    OnValueChange();
}

float SliderCompoent::Fraction() const {
    // The casts keep integer division from truncating: 30 of 100 gives 0.3, not 0.
    return maxValue == 0 ? 0.0f : static_cast<float>(sliderValue) / static_cast<float>(maxValue);
}

void SliderGradient::OnValueChange() {
    const float t = std::clamp(Fraction(), 0.0f, 1.0f);
    if (engine::Image* i = img.get()) i->SetFillAmount(t);
    if (engine::UIGradient* g = Gradient.get()) g->SetOffset(t - 1.0f);
}

void SliderImageWithTxt::OnValueChange() {
    if (engine::Text* t = txt.get()) t->SetText(std::to_string(sliderValue));
    if (engine::RectTransform* r = rect.get()) r->SetSizeWithCurrentAnchors(0, maxWidth * Fraction());
}

void SliderWithText::OnValueChange() {
    // addedValue is the least fill for a positive count: at 0.1, a count of 50 of 100 shows 0.1 +
    // 0.9 × 0.5 = 0.55.
    if (engine::Slider* s = slider.get()) s->SetValue(sliderValue == 0 ? 0.0f : addedValue + (1.0f - addedValue) * Fraction());
    if (engine::Text* t = txt.get()) t->SetText(std::to_string(sliderValue));
}

void SliderPositionX::SetValue(float v) {
    mValue = std::clamp(v, 0.0f, 1.0f);
    Redraw();
}

void SliderPositionX::Redraw() {
    if (engine::RectTransform* r = sliderFrontRect.get())
        r->SetAnchoredPosition({startX + (endX - startX) * mValue, r->anchoredPosition().y});
    if (engine::Text* t = text.get()) {
        // Rounded up, so any progress counts as a started unit: 0.41 of 5 is 2.05 and reads "3/5".
        const int shown = static_cast<int>(std::ceil(mValue * static_cast<float>(MaxValue)));
        t->SetText(std::to_string(shown) + "/" + std::to_string(MaxValue));
    }
    GoTools::SetActive(effect, mValue < 1.0f);
}

engine::Routine SliderPositionX::PlayValue(float start, float target) {
    SetValue(start);
    co_await DoPlay(target);
}

engine::Routine SliderPositionX::DoPlay(float target) {
    // A target outside the bar could never be reached.
    const float m = std::clamp(target, 0.0f, 1.0f);
    while (mValue < m) {
        // The inner clamp lands exactly on m, which ends the loop; going from 0.2 to 0.5 takes
        // about 0.3 s.
        mValue = std::clamp(std::clamp(mValue + engine::Time::deltaTime(), 0.0f, m), 0.0f, 1.0f);
        Redraw();
        co_await engine::NextFrame{};
    }
}
