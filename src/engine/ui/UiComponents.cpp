// Registration of the interface components (canvases and scalers, graphics, images, groups, sliders, text,
// masks, layout groups and fitters, scroll and snap views),
// so templates can name them and copies carry their fields.
#include <initializer_list>
#include <utility>

#include "engine/assets/ComponentRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIModelView.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/core/Loop.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ScrollSnap.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIGradient.h"

namespace engine {
namespace {

void Register() {
    const std::initializer_list<std::pair<const char*, TextAnchor>> kAnchors{
        {"UpperLeft", TextAnchor::UpperLeft},     {"UpperCenter", TextAnchor::UpperCenter},
        {"UpperRight", TextAnchor::UpperRight},   {"MiddleLeft", TextAnchor::MiddleLeft},
        {"MiddleCenter", TextAnchor::MiddleCenter}, {"MiddleRight", TextAnchor::MiddleRight},
        {"LowerLeft", TextAnchor::LowerLeft},     {"LowerCenter", TextAnchor::LowerCenter},
        {"LowerRight", TextAnchor::LowerRight}};
    // Sorting before the camera and mode, so nothing depends on the order of the template's fields.
    ComponentRegistry::Add<Canvas>("Canvas")
        .RequiresRectTransform()
        .Field("sortingLayerName", &Canvas::ownSortingLayerName,
               [](Canvas& c, const std::string& n) { c.SetSortingLayerName(n); })
        .Field("sortingOrder", &Canvas::ownSortingOrder, &Canvas::SetSortingOrder)
        .Field("overrideSorting", &Canvas::overrideSorting, &Canvas::SetOverrideSorting)
        .Field("planeDistance", &Canvas::planeDistance, &Canvas::SetPlaneDistance)
        .Field("worldCamera", &Canvas::worldCamera, &Canvas::SetWorldCamera)
        .Enum<RenderMode>("renderMode", &Canvas::renderMode, &Canvas::SetRenderMode,
                          {{"ScreenSpaceOverlay", RenderMode::ScreenSpaceOverlay},
                           {"ScreenSpaceCamera", RenderMode::ScreenSpaceCamera},
                           {"WorldSpace", RenderMode::WorldSpace}});

    ComponentRegistry::Add<CanvasScaler>("CanvasScaler")
        .Enum<CanvasScaler::ScaleMode>("uiScaleMode", &CanvasScaler::uiScaleMode, &CanvasScaler::SetUiScaleMode,
                                       {{"ConstantPixelSize", CanvasScaler::ScaleMode::ConstantPixelSize},
                                        {"ScaleWithScreenSize", CanvasScaler::ScaleMode::ScaleWithScreenSize},
                                        {"ConstantPhysicalSize", CanvasScaler::ScaleMode::ConstantPhysicalSize}})
        .Enum<CanvasScaler::ScreenMatchMode>("screenMatchMode", &CanvasScaler::screenMatchMode,
                                             &CanvasScaler::SetScreenMatchMode,
                                             {{"MatchWidthOrHeight", CanvasScaler::ScreenMatchMode::MatchWidthOrHeight},
                                              {"Expand", CanvasScaler::ScreenMatchMode::Expand},
                                              {"Shrink", CanvasScaler::ScreenMatchMode::Shrink}})
        .Field("referenceResolution", &CanvasScaler::referenceResolution, &CanvasScaler::SetReferenceResolution)
        .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight, &CanvasScaler::SetMatchWidthOrHeight)
        .Field("scaleFactor", &CanvasScaler::scaleFactor, &CanvasScaler::SetScaleFactor)
        .Field("referencePixelsPerUnit", &CanvasScaler::referencePixelsPerUnit, &CanvasScaler::SetReferencePixelsPerUnit)
        .Field("fallbackScreenDPI", &CanvasScaler::fallbackScreenDPI, &CanvasScaler::SetFallbackScreenDPI)
        .Field("defaultSpriteDPI", &CanvasScaler::defaultSpriteDPI, &CanvasScaler::SetDefaultSpriteDPI);

    ComponentRegistry::AddBase<Graphic>("Graphic")
        .RequiresRectTransform()
        .Field("color", &Graphic::color, &Graphic::SetColor)
        .Field("material", &Graphic::material, &Graphic::SetMaterial)
        .Field("raycastTarget", &Graphic::raycastTarget, &Graphic::SetRaycastTarget);

    ComponentRegistry::Add<Image>("Image")
        .Base<Graphic>()
        .Field("sprite", &Image::sprite, &Image::SetSprite)
        .Enum<Image::Type>("type", &Image::type, &Image::SetType,
                           {{"Simple", Image::Type::Simple},
                            {"Sliced", Image::Type::Sliced},
                            {"Tiled", Image::Type::Tiled},
                            {"Filled", Image::Type::Filled}})
        .Enum<Image::FillMethod>("fillMethod", &Image::fillMethod, &Image::SetFillMethod,
                                 {{"Horizontal", Image::FillMethod::Horizontal},
                                  {"Vertical", Image::FillMethod::Vertical},
                                  {"Radial90", Image::FillMethod::Radial90},
                                  {"Radial180", Image::FillMethod::Radial180},
                                  {"Radial360", Image::FillMethod::Radial360}})
        .Field("fillOrigin", &Image::fillOrigin, &Image::SetFillOrigin)  // after the method, which resets it
        .Field("fillAmount", &Image::fillAmount, &Image::SetFillAmount)
        .Field("fillClockwise", &Image::fillClockwise, &Image::SetFillClockwise)
        .Field("preserveAspect", &Image::preserveAspect, &Image::SetPreserveAspect);

    ComponentRegistry::Add<RawImage>("RawImage")
        .Base<Graphic>()
        .Field("texture", &RawImage::texture, &RawImage::SetTexture)
        .Field("uvRect", &RawImage::uvRect, &RawImage::SetUvRect);

    ComponentRegistry::Add<UIModelView>("UIModelView")
        .Field("model", &UIModelView::model)
        .Field("targetRotation", &UIModelView::targetRotation, &UIModelView::SetTargetRotation)
        .Field("cameraDistance", &UIModelView::cameraDistance);

    ComponentRegistry::Add<GraphicRaycaster>("GraphicRaycaster");

    ComponentRegistry::AddBase<Selectable>("Selectable")
        .Field("interactable", &Selectable::interactable, &Selectable::SetInteractable);
    ComponentRegistry::Add<Button>("Button").Base<Selectable>();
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
    ComponentRegistry::Add<Dropdown>("Dropdown")
        .Base<Selectable>()
        .Field("options", &Dropdown::options, &Dropdown::SetOptions)
        .Field("captionText", &Dropdown::captionText, &Dropdown::SetCaptionText)
        .Field("template", &Dropdown::listTemplate, &Dropdown::SetListTemplate)
        .Field("item", &Dropdown::item, &Dropdown::SetItem)
        .Field("value", &Dropdown::value, &Dropdown::SetValueWithoutNotify);

    ComponentRegistry::Add<CanvasGroup>("CanvasGroup")
        .Field("alpha", &CanvasGroup::alpha, &CanvasGroup::SetAlpha)
        .Field("interactable", &CanvasGroup::interactable, &CanvasGroup::SetInteractable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts, &CanvasGroup::SetBlocksRaycasts)
        .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups, &CanvasGroup::SetIgnoreParentGroups);

    ComponentRegistry::Add<LayoutElement>("LayoutElement")
        .Field("ignoreLayout", &LayoutElement::ignoreLayout, &LayoutElement::SetIgnoreLayout)
        .Field("minWidth", &LayoutElement::minWidth, &LayoutElement::SetMinWidth)
        .Field("minHeight", &LayoutElement::minHeight, &LayoutElement::SetMinHeight)
        .Field("preferredWidth", &LayoutElement::preferredWidth, &LayoutElement::SetPreferredWidth)
        .Field("preferredHeight", &LayoutElement::preferredHeight, &LayoutElement::SetPreferredHeight)
        .Field("flexibleWidth", &LayoutElement::flexibleWidth, &LayoutElement::SetFlexibleWidth)
        .Field("flexibleHeight", &LayoutElement::flexibleHeight, &LayoutElement::SetFlexibleHeight)
        .Field("layoutPriority", &LayoutElement::layoutPriority, &LayoutElement::SetLayoutPriority);

    ComponentRegistry::Add<RectMask2D>("RectMask2D").RequiresRectTransform();
    ComponentRegistry::Add<Mask>("Mask")
        .RequiresRectTransform()
        .Field("showMaskGraphic", &Mask::showMaskGraphic, &Mask::SetShowMaskGraphic);

    auto pad = [](int RectOffset::*side) {
        return std::make_pair([side](const LayoutGroup& g) { return g.padding().*side; },
                              [side](LayoutGroup& g, int v) {
                                  RectOffset p = g.padding();
                                  p.*side = v;
                                  g.SetPadding(p);
                              });
    };
    const auto [leftGet, leftSet] = pad(&RectOffset::left);
    const auto [rightGet, rightSet] = pad(&RectOffset::right);
    const auto [topGet, topSet] = pad(&RectOffset::top);
    const auto [bottomGet, bottomSet] = pad(&RectOffset::bottom);
    ComponentRegistry::AddBase<LayoutGroup>("LayoutGroup")
        .RequiresRectTransform()
        .Field("paddingLeft", leftGet, leftSet)
        .Field("paddingRight", rightGet, rightSet)
        .Field("paddingTop", topGet, topSet)
        .Field("paddingBottom", bottomGet, bottomSet)
        .Enum<TextAnchor>("childAlignment", &LayoutGroup::childAlignment, &LayoutGroup::SetChildAlignment,
                          kAnchors);
    ComponentRegistry::AddBase<HorizontalOrVerticalLayoutGroup>("HorizontalOrVerticalLayoutGroup")
        .Base<LayoutGroup>()
        .Field("spacing", &HorizontalOrVerticalLayoutGroup::spacing, &HorizontalOrVerticalLayoutGroup::SetSpacing)
        .Field("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::childForceExpandWidth,
               &HorizontalOrVerticalLayoutGroup::SetChildForceExpandWidth)
        .Field("childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::childForceExpandHeight,
               &HorizontalOrVerticalLayoutGroup::SetChildForceExpandHeight)
        .Field("childControlWidth", &HorizontalOrVerticalLayoutGroup::childControlWidth,
               &HorizontalOrVerticalLayoutGroup::SetChildControlWidth)
        .Field("childControlHeight", &HorizontalOrVerticalLayoutGroup::childControlHeight,
               &HorizontalOrVerticalLayoutGroup::SetChildControlHeight);
    ComponentRegistry::Add<HorizontalLayoutGroup>("HorizontalLayoutGroup").Base<HorizontalOrVerticalLayoutGroup>();
    ComponentRegistry::Add<VerticalLayoutGroup>("VerticalLayoutGroup").Base<HorizontalOrVerticalLayoutGroup>();
    ComponentRegistry::Add<GridLayoutGroup>("GridLayoutGroup")
        .Base<LayoutGroup>()
        .Field("cellSize", &GridLayoutGroup::cellSize, &GridLayoutGroup::SetCellSize)
        .Field("spacing", &GridLayoutGroup::spacing, &GridLayoutGroup::SetSpacing)
        .Enum<GridLayoutGroup::Corner>("startCorner", &GridLayoutGroup::startCorner, &GridLayoutGroup::SetStartCorner,
                                       {{"UpperLeft", GridLayoutGroup::Corner::UpperLeft},
                                        {"UpperRight", GridLayoutGroup::Corner::UpperRight},
                                        {"LowerLeft", GridLayoutGroup::Corner::LowerLeft},
                                        {"LowerRight", GridLayoutGroup::Corner::LowerRight}})
        .Enum<GridLayoutGroup::Axis>("startAxis", &GridLayoutGroup::startAxis, &GridLayoutGroup::SetStartAxis,
                                     {{"Horizontal", GridLayoutGroup::Axis::Horizontal},
                                      {"Vertical", GridLayoutGroup::Axis::Vertical}})
        .Enum<GridLayoutGroup::Constraint>("constraint", &GridLayoutGroup::constraint, &GridLayoutGroup::SetConstraint,
                                           {{"Flexible", GridLayoutGroup::Constraint::Flexible},
                                            {"FixedColumnCount", GridLayoutGroup::Constraint::FixedColumnCount},
                                            {"FixedRowCount", GridLayoutGroup::Constraint::FixedRowCount}})
        .Field("constraintCount", &GridLayoutGroup::constraintCount, &GridLayoutGroup::SetConstraintCount);
    ComponentRegistry::Add<ContentSizeFitter>("ContentSizeFitter")
        .RequiresRectTransform()
        .Enum<ContentSizeFitter::FitMode>("horizontalFit", &ContentSizeFitter::horizontalFit,
                                          &ContentSizeFitter::SetHorizontalFit,
                                          {{"Unconstrained", ContentSizeFitter::FitMode::Unconstrained},
                                           {"MinSize", ContentSizeFitter::FitMode::MinSize},
                                           {"PreferredSize", ContentSizeFitter::FitMode::PreferredSize}})
        .Enum<ContentSizeFitter::FitMode>("verticalFit", &ContentSizeFitter::verticalFit,
                                          &ContentSizeFitter::SetVerticalFit,
                                          {{"Unconstrained", ContentSizeFitter::FitMode::Unconstrained},
                                           {"MinSize", ContentSizeFitter::FitMode::MinSize},
                                           {"PreferredSize", ContentSizeFitter::FitMode::PreferredSize}});

    ComponentRegistry::Add<ScrollRect>("ScrollRect")
        .RequiresRectTransform()
        .Field("content", &ScrollRect::content, &ScrollRect::SetContent)
        .Field("viewport", &ScrollRect::viewport, &ScrollRect::SetViewport)
        .Field("horizontal", &ScrollRect::horizontal, &ScrollRect::SetHorizontal)
        .Field("vertical", &ScrollRect::vertical, &ScrollRect::SetVertical)
        .Enum<ScrollRect::MovementType>("movementType", &ScrollRect::movementType, &ScrollRect::SetMovementType,
                                        {{"Unrestricted", ScrollRect::MovementType::Unrestricted},
                                         {"Elastic", ScrollRect::MovementType::Elastic},
                                         {"Clamped", ScrollRect::MovementType::Clamped}})
        .Field("elasticity", &ScrollRect::elasticity, &ScrollRect::SetElasticity)
        .Field("inertia", &ScrollRect::inertia, &ScrollRect::SetInertia)
        .Field("decelerationRate", &ScrollRect::decelerationRate, &ScrollRect::SetDecelerationRate)
        .Field("scrollSensitivity", &ScrollRect::scrollSensitivity, &ScrollRect::SetScrollSensitivity);
    ComponentRegistry::Add<ScrollSnap>("ScrollSnap")
        .Field("spacing", &ScrollSnap::spacing, &ScrollSnap::SetSpacing)
        .Field("snapSpeed", &ScrollSnap::snapSpeed, &ScrollSnap::SetSnapSpeed)
        .Field("transitionSpeed", &ScrollSnap::transitionSpeed, &ScrollSnap::SetTransitionSpeed);

    ComponentRegistry::Add<UIGradient>("UIGradient")
        .Field("gradient", &UIGradient::gradient, &UIGradient::SetGradient)
        .Field("offset", &UIGradient::offset, &UIGradient::SetOffset)
        .Enum<UIGradient::Direction>("direction", &UIGradient::direction, &UIGradient::SetDirection,
                                     {{"Horizontal", UIGradient::Direction::Horizontal},
                                      {"Vertical", UIGradient::Direction::Vertical}});

    // Range before value, so the value is clamped to the template's range.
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

    ComponentRegistry::Add<Text>("Text")
        .Base<Graphic>()
        .Field("text", &Text::text, &Text::SetText)
        .Field(
            "font", [](const Text& t) { return FontTemplateName(t.font()); },
            [](Text& t, const std::string& file) { t.SetFont(FontFromTemplateName(file)); })
        .Field("fontSize", &Text::fontSize, &Text::SetFontSize)
        .Field("lineSpacing", &Text::lineSpacing, &Text::SetLineSpacing)
        .Field("supportRichText", &Text::supportRichText, &Text::SetSupportRichText)
        .Enum<TextAnchor>("alignment", &Text::alignment, &Text::SetAlignment,
                          kAnchors)
        .Enum<HorizontalWrapMode>("horizontalOverflow", &Text::horizontalOverflow, &Text::SetHorizontalOverflow,
                                  {{"Wrap", HorizontalWrapMode::Wrap}, {"Overflow", HorizontalWrapMode::Overflow}})
        .Enum<VerticalWrapMode>("verticalOverflow", &Text::verticalOverflow, &Text::SetVerticalOverflow,
                                {{"Truncate", VerticalWrapMode::Truncate}, {"Overflow", VerticalWrapMode::Overflow}});
}

const detail::ModuleComponents kComponents(&Register, detail::ModuleRank::Engine);
[[maybe_unused]] const int kEventsSlot = Loop::AddToSlot(EngineSlot::InterfaceEvents, [] { EventSystem::Process(); });
[[maybe_unused]] const int kEventsReset = Engine::AddToResetSlot(ResetSlot::Input, [] {
    EventSystem::Reset();
    LayoutRebuilder::Reset();
});

}  // namespace
}  // namespace engine

// Asked for by the umbrella library so this file is linked into every program that uses the engine.
extern "C" void ringbeat_engine_ui_components() {}
