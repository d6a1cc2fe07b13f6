// Registration of the slider widgets (WidgetComponents.h).
#include "engine/assets/ComponentRegistry.h"
#include "ui/widgets/ComSlider.h"
#include "ui/widgets/SliderCompoent.h"
#include "ui/widgets/WidgetComponents.h"

// Ties field names to member pointers for the slider types. A type that names a parent through
// Base lists just the fields it adds, and that parent is registered earlier in the method; keep
// this order when adding one.
void WidgetComponents::RegisterSliders() {
    using engine::ComponentRegistry;
    // value is the one field in this method registered with a setter beside its member pointer;
    // the rest name the member alone.
    ComponentRegistry::Add<ComSlider>("ComSlider")
        .Field("WidthMax", &ComSlider::WidthMax)
        .Field("slideFrontImg", &ComSlider::slideFrontImg)
        .Field("minValue", &ComSlider::minValue)
        .Field("progressTxt", &ComSlider::progressTxt)
        .Field("value", &ComSlider::value, &ComSlider::SetValue);
    ComponentRegistry::Add<ComSliderEffect>("ComSliderEffect").Base<ComSlider>().Field("effect", &ComSliderEffect::effect);
    ComponentRegistry::Add<ComSliderTiled>("ComSliderTiled")
        .Base<ComSlider>()
        .Field("SliderImage", &ComSliderTiled::SliderImage)
        .Field("effect", &ComSliderTiled::effect);

    // Both numbers are bound as plain members. Assigning sliderValue directly does not run
    // OnValueChange; SetValue does.
    ComponentRegistry::Add<SliderCompoent>("SliderCompoent")
        .Field("maxValue", &SliderCompoent::maxValue)
        .Field("sliderValue", &SliderCompoent::sliderValue);
    ComponentRegistry::Add<SliderGradient>("SliderGradient")
        .Base<SliderCompoent>()
        .Field("Gradient", &SliderGradient::Gradient)
        .Field("img", &SliderGradient::img);
    ComponentRegistry::Add<SliderImageWithTxt>("SliderImageWithTxt")
        .Base<SliderCompoent>()
        .Field("txt", &SliderImageWithTxt::txt)
        .Field("rect", &SliderImageWithTxt::rect)
        .Field("maxWidth", &SliderImageWithTxt::maxWidth);
    // The inherited count and maximum come from the SliderCompoent entry, so they are not repeated
    // here.
    ComponentRegistry::Add<SliderWithText>("SliderWithText")
        .Base<SliderCompoent>()
        .Field("addedValue", &SliderWithText::addedValue)
        .Field("txt", &SliderWithText::txt)
        .Field("slider", &SliderWithText::slider);
    // No Base here, because this bar derives straight from Behaviour. Its MaxValue differs from
    // SliderCompoent's maxValue in case, and mValue is bound without the clamping SetValue.
    ComponentRegistry::Add<SliderPositionX>("SliderPositionX")
        .Field("sliderFrontRect", &SliderPositionX::sliderFrontRect)
        .Field("startX", &SliderPositionX::startX)
        .Field("endX", &SliderPositionX::endX)
        .Field("mValue", &SliderPositionX::mValue)
        .Field("text", &SliderPositionX::text)
        .Field("MaxValue", &SliderPositionX::MaxValue)
        .Field("effect", &SliderPositionX::effect);
}
