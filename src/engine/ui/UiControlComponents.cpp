// Registration of the interface controls: buttons, toggles, input fields, dropdowns, sliders and canvas groups.
#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIComponentParts.h"

namespace engine::detail {

// Runs as a step of Register in UiComponents.cpp. Bases come before the controls built on them.
// Fields that hold a control's current value use the WithoutNotify setters, so filling in a
// template or a copy is not reported as a change made by the user.
void RegisterControlComponents() {
    // Button, InputField, Toggle and Dropdown get "interactable" from this base. Slider does not
    // name it as a base and lists the key itself.
    ComponentRegistry::AddBase<Selectable>("Selectable")
        .Field("interactable", &Selectable::interactable, &Selectable::SetInteractable);
    ComponentRegistry::Add<Button>("Button").Base<Selectable>();
    // The text comes last, when the component that shows it and the character limit have been
    // listed already.
    ComponentRegistry::Add<InputField>("InputField")
        .Base<Selectable>()
        .Field("textComponent", &InputField::textComponent, &InputField::SetTextComponent)
        .Field("placeholder", &InputField::placeholder, &InputField::SetPlaceholder)
        .Field("characterLimit", &InputField::characterLimit, &InputField::SetCharacterLimit)
        .Field("text", &InputField::text, [](InputField& f, const std::string& t) { f.SetTextWithoutNotify(t); });
    ComponentRegistry::Add<ToggleGroup>("ToggleGroup")
        .Field("allowSwitchOff", &ToggleGroup::allowSwitchOff, &ToggleGroup::SetAllowSwitchOff);
    // The group before the value, so a template's on toggle joins first and the group rules see it.
    ComponentRegistry::Add<Toggle>("Toggle")
        .Base<Selectable>()
        .Field("graphic", &Toggle::graphic, &Toggle::SetGraphic)
        .Field("group", &Toggle::group, &Toggle::SetGroup)
        .Field("isOn", &Toggle::isOn, &Toggle::SetIsOnWithoutNotify);
    // The key "template" maps to listTemplate because template is a reserved word in C++. The
    // value follows the options it selects from, so it is not set against an empty list.
    ComponentRegistry::Add<Dropdown>("Dropdown")
        .Base<Selectable>()
        .Field("options", &Dropdown::options, &Dropdown::SetOptions)
        .Field("captionText", &Dropdown::captionText, &Dropdown::SetCaptionText)
        .Field("template", &Dropdown::listTemplate, &Dropdown::SetListTemplate)
        .Field("item", &Dropdown::item, &Dropdown::SetItem)
        .Field("value", &Dropdown::value, &Dropdown::SetValueWithoutNotify);

    // Shares the key "interactable" with the controls, but it is the group's own setting and
    // independent of theirs.
    ComponentRegistry::Add<CanvasGroup>("CanvasGroup")
        .Field("alpha", &CanvasGroup::alpha, &CanvasGroup::SetAlpha)
        .Field("interactable", &CanvasGroup::interactable, &CanvasGroup::SetInteractable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts, &CanvasGroup::SetBlocksRaycasts)
        .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups, &CanvasGroup::SetIgnoreParentGroups);

    // The limits and wholeNumbers stand before the value: a value of 7 with a range of 0 to 10
    // then meets that range and not the one the slider started with. Moving the value up would
    // break this for ranges wider than the starting one.
    ComponentRegistry::Add<Slider>("Slider")
        .RequiresRectTransform()
        .Field("minValue", &Slider::minValue, &Slider::SetMinValue)
        .Field("maxValue", &Slider::maxValue, &Slider::SetMaxValue)
        .Field("wholeNumbers", &Slider::wholeNumbers, &Slider::SetWholeNumbers)
        .Field("value", &Slider::value, &Slider::SetValueWithoutNotify)
        .Enum<Slider::Direction>("direction", &Slider::direction, &Slider::SetDirection,
                                 {{"LeftToRight", Slider::Direction::LeftToRight},
                                  {"RightToLeft", Slider::Direction::RightToLeft},
                                  {"BottomToTop", Slider::Direction::BottomToTop},
                                  {"TopToBottom", Slider::Direction::TopToBottom}})
        .Field("interactable", &Slider::interactable, &Slider::SetInteractable)
        .Field("fillRect", &Slider::fillRect, &Slider::SetFillRect)
        .Field("handleRect", &Slider::handleRect, &Slider::SetHandleRect);

}

}  // namespace engine::detail
