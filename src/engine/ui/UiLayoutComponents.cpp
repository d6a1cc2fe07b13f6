// Registration of the layout helpers: layout elements, masks, layout groups, size fitters, scroll and snap
// views, gradients.
#include <utility>

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ScrollSnap.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIComponentParts.h"
#include "engine/ui/UIGradient.h"

namespace engine::detail {

// Runs as a step of Register in UiComponents.cpp, after the controls. The layout groups form a
// chain of bases, so each base is registered ahead of the entries that name it.
void RegisterLayoutComponents() {
    // Width and height have separate keys for the minimum, preferred and flexible size, so a
    // template can give one of them and leave the others at the component's own defaults.
    ComponentRegistry::Add<LayoutElement>("LayoutElement")
        .Field("ignoreLayout", &LayoutElement::ignoreLayout, &LayoutElement::SetIgnoreLayout)
        .Field("minWidth", &LayoutElement::minWidth, &LayoutElement::SetMinWidth)
        .Field("minHeight", &LayoutElement::minHeight, &LayoutElement::SetMinHeight)
        .Field("preferredWidth", &LayoutElement::preferredWidth, &LayoutElement::SetPreferredWidth)
        .Field("preferredHeight", &LayoutElement::preferredHeight, &LayoutElement::SetPreferredHeight)
        .Field("flexibleWidth", &LayoutElement::flexibleWidth, &LayoutElement::SetFlexibleWidth)
        .Field("flexibleHeight", &LayoutElement::flexibleHeight, &LayoutElement::SetFlexibleHeight)
        .Field("layoutPriority", &LayoutElement::layoutPriority, &LayoutElement::SetLayoutPriority);

    // Needs a rect transform but has no settings, so the entry ends there.
    ComponentRegistry::Add<RectMask2D>("RectMask2D").RequiresRectTransform();
    ComponentRegistry::Add<Mask>("Mask")
        .RequiresRectTransform()
        .Field("showMaskGraphic", &Mask::showMaskGraphic, &Mask::SetShowMaskGraphic);

    // Makes the getter and setter for one side of the padding, given as a pointer to a member of
    // RectOffset, so the four sides do not need eight handwritten lambdas. The pointer is captured
    // by value, which keeps the lambdas usable after this function has returned.
    auto pad = [](int RectOffset::*side) {
        return std::make_pair([side](const LayoutGroup& g) { return g.padding().*side; },
                              [side](LayoutGroup& g, int v) {
                                  // Changes one side on a copy and hands the whole padding back,
                                  // so the other three sides keep their values. With left 1, right
                                  // 2, top 3 and bottom 4, setting the top to 9 passes on 1, 2, 9,
                                  // 4. Going through SetPadding gives the group the chance to
                                  // react to the change.
                                  RectOffset p = g.padding();
                                  p.*side = v;
                                  g.SetPadding(p);
                              });
    };
    // The four calls return the same types and differ just in the captured pointer. Passing
    // leftSet where rightSet belongs would therefore compile and quietly write the wrong side, so
    // the names have to match the keys below.
    const auto [leftGet, leftSet] = pad(&RectOffset::left);
    const auto [rightGet, rightSet] = pad(&RectOffset::right);
    const auto [topGet, topSet] = pad(&RectOffset::top);
    const auto [bottomGet, bottomSet] = pad(&RectOffset::bottom);
    // Padding appears as four flat integer keys, not as one nested value. GridLayoutGroup takes
    // these fields directly; the horizontal and vertical groups get them through the base
    // registered next.
    ComponentRegistry::AddBase<LayoutGroup>("LayoutGroup")
        .RequiresRectTransform()
        .Field("paddingLeft", leftGet, leftSet)
        .Field("paddingRight", rightGet, rightSet)
        .Field("paddingTop", topGet, topSet)
        .Field("paddingBottom", bottomGet, bottomSet)
        .Enum<TextAnchor>("childAlignment", &LayoutGroup::childAlignment, &LayoutGroup::SetChildAlignment,
                          TextAnchorNames());
    // Middle link of the chain, holding what rows and columns share. A VerticalLayoutGroup thus
    // accepts paddingLeft and childAlignment from LayoutGroup as well as spacing and the child
    // switches from here.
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
    // Neither this nor the vertical group adds a field; their keys all come from the two bases
    // above.
    ComponentRegistry::Add<HorizontalLayoutGroup>("HorizontalLayoutGroup").Base<HorizontalOrVerticalLayoutGroup>();
    ComponentRegistry::Add<VerticalLayoutGroup>("VerticalLayoutGroup").Base<HorizontalOrVerticalLayoutGroup>();
    // Builds on LayoutGroup directly, so it does not inherit the spacing or the child switches of
    // the row and column groups and binds a spacing of its own. The constraint is listed ahead of
    // its count, so with FixedColumnCount and a count of 3 the mode is in place when the 3
    // arrives.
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
    // Both axes use the same FitMode but carry separate name lists. A mode added to one has to be
    // added to the other too, or templates could use it on one axis only.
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

    // The elasticity, inertia and speed keys are accepted under every movement type: a template
    // may give an elasticity together with Clamped, and the entry still passes it to the
    // component.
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
    // Stands alone with no base, so none of the ScrollRect keys can be set through it; an object
    // that needs both behaviours has to list both components.
    ComponentRegistry::Add<ScrollSnap>("ScrollSnap")
        .Field("spacing", &ScrollSnap::spacing, &ScrollSnap::SetSpacing)
        .Field("snapSpeed", &ScrollSnap::snapSpeed, &ScrollSnap::SetSnapSpeed)
        .Field("transitionSpeed", &ScrollSnap::transitionSpeed, &ScrollSnap::SetTransitionSpeed);

    // Each of these setters marks the graphics already on the object dirty, and does nothing
    // beyond storing the value while the component has no object. No setter reads what another one
    // stored, so the order of these fields is free.
    ComponentRegistry::Add<UIGradient>("UIGradient")
        .Field("gradient", &UIGradient::gradient, &UIGradient::SetGradient)
        .Field("offset", &UIGradient::offset, &UIGradient::SetOffset)
        .Enum<UIGradient::Direction>("direction", &UIGradient::direction, &UIGradient::SetDirection,
                                     {{"Horizontal", UIGradient::Direction::Horizontal},
                                      {"Vertical", UIGradient::Direction::Vertical}});

    // Range before value, so the value is clamped to the template's range.
}

}  // namespace engine::detail
