/*
 * Redraws a progress bar whenever its value is set: SetValue stores the number, then the virtual
 * OnValueChange updates the parts each variant has.
 */
#include "ui/widgets/ComSlider.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/ComponentExtension.h"

void ComSlider::SetValue(float v) {
    _value = v;
    OnValueChange();
}

void ComSlider::OnValueChange() {
    // With WidthMax 200 and minValue 10, a value of 0.02 gives 10 rather than 4.
    if (engine::RectTransform* fill = slideFrontImg.get()) fill->SetSizeWithCurrentAnchors(0, std::max(minValue, _value * WidthMax));
    DrawText();
}

void ComSlider::DrawText() const {
    engine::Text* t = progressTxt.get();
    if (!t) return;
    const float percent = std::floor(_value * 100.0f);
    // Converting NaN or infinity to an integer is undefined, so such values print as 0.
    t->SetText((std::isfinite(percent) ? std::to_string(static_cast<long long>(percent)) : std::string("0")) + "%");
}

void ComSlider::DrawMarker(engine::RectTransform* marker) const {
    if (!marker) return;
    ComponentExtension::ActiveGO(marker, _value > 0.0f);
    marker->SetAnchoredPosition({_value * WidthMax, marker->anchoredPosition().y});
}

void ComSliderEffect::OnValueChange() {
    ComSlider::OnValueChange();
    DrawMarker(effect.get());
}

void ComSliderTiled::OnValueChange() {
    if (engine::Image* fill = SliderImage.get()) fill->SetFillAmount(_value);
    DrawText();
    DrawMarker(effect.get());
}
