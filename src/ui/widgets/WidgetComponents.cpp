/*
 * Registers widget component types under the names templates use, together with the fields a
 * template may fill in. Register is the single entry: it runs the resource widgets' registration,
 * then lists the types below, then calls the three private helpers for the effect, slider and
 * button groups. The recycling lists share one set of fields through AddRecyclingList, and each
 * adds its own extras to the builder it gets back. The quoted names are the link to the template
 * data, so renaming a class or member in C++ must not change them by accident.
 */
#include "ui/widgets/WidgetComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "ui/widgets/ComToggle.h"
#include "ui/widgets/EventTriggerListener.h"
#include "ui/widgets/RandomGroupCircularScrollView.h"
#include "ui/widgets/ResourceWidgetComponents.h"
#include "ui/widgets/SnapScrollList.h"
#include "ui/widgets/UICircularScrollViewAutoCentered.h"

namespace {

// The template fields every recycling list shares. The builder is returned by value: the chain below answers a
// reference into the temporary that Add returns, which ends with this statement.
template <typename List>
engine::ComponentTypeBuilder<List> AddRecyclingList(const char* name) {
    // List appears only in the return type, so callers must name it explicitly. It needs all nine
    // members used here, or the instantiation does not compile. The direction is written in
    // templates as a word: "Vertical" gives e_Direction::Vertical.
    return engine::ComponentRegistry::Add<List>(name)
        .Field("m_PointingFirstArrow", &List::m_PointingFirstArrow)
        .Field("m_PointingEndArrow", &List::m_PointingEndArrow)
        .Field("m_SelectFlag", &List::m_SelectFlag)
        .Field("selectFlagOffset", &List::selectFlagOffset)
        .Enum("m_Direction", &List::m_Direction,
              {{"Horizontal", e_Direction::Horizontal}, {"Vertical", e_Direction::Vertical}})
        .Field("m_Spacing", &List::m_Spacing)
        .Field("m_CellGameObject", &List::m_CellGameObject)
        .Field("m_IsClearList", &List::m_IsClearList)
        .Field("m_ExtraViewMargin", &List::m_ExtraViewMargin);
}

}  // namespace

void WidgetComponents::Register() {
    using engine::ComponentRegistry;
    ResourceWidgetComponents::Register();
    ComponentRegistry::Add<EventTriggerListener>("EventTriggerListener");
    ComponentRegistry::Add<EmptyForRaycastDragger>("EmptyForRaycastDragger").Base<engine::Graphic>();
    ComponentRegistry::Add<TouchRecord>("TouchRecord");
    ComponentRegistry::Add<SnapScrollList>("SnapScrollList").Base<engine::ScrollSnap>();
    // The two Plus lists register no "m_Row"; the other three recycling lists do.
    AddRecyclingList<UICircularScrollViewPlus>("UICircularScrollViewPlus");
    // The extra field is chained within the same statement, while the returned builder is still
    // alive. Keeping the reference that Field answers for a later statement would leave it
    // dangling.
    AddRecyclingList<RandomGroupCircularScrollViewPlus>("RandomGroupCircularScrollViewPlus")
        .Field("groupTemplate", &RandomGroupCircularScrollViewPlus::groupTemplate);
    AddRecyclingList<UICircularScrollView>("UICircularScrollView").Field("m_Row", &UICircularScrollView::m_Row);
    AddRecyclingList<RandomGroupCircularScrollView>("RandomGroupCircularScrollView")
        .Field("m_Row", &RandomGroupCircularScrollView::m_Row)
        .Field("groupTemplate", &RandomGroupCircularScrollView::groupTemplate);
    AddRecyclingList<UICircularScrollViewAutoCentered>("UICircularScrollViewAutoCentered")
        .Field("m_Row", &UICircularScrollViewAutoCentered::m_Row)
        .Field("m_SlideSpeed", &UICircularScrollViewAutoCentered::m_SlideSpeed)
        .Field("minSpeed", &UICircularScrollViewAutoCentered::minSpeed);
    ComponentRegistry::Add<ComToggle>("ComToggle")
        .Field("activeObj", &ComToggle::activeObj)
        .Field("disableObj", &ComToggle::disableObj);
    // The keys follow the members' own spelling, which varies between these types: "disableObj",
    // "disactiveObjs", "disActiveController". Making them uniform would change the names templates
    // have to use.
    ComponentRegistry::Add<ComMulItems>("ComMulItems")
        .Field("activeObjs", &ComMulItems::activeObjs)
        .Field("disactiveObjs", &ComMulItems::disactiveObjs);
    ComponentRegistry::Add<ComAnimatorToggle>("ComAnimatorToggle")
        .Field("animator", &ComAnimatorToggle::animator)
        .Field("activeController", &ComAnimatorToggle::activeController)
        .Field("disActiveController", &ComAnimatorToggle::disActiveController);
    RegisterEffectAndStateWidgets();
    RegisterSliders();
    RegisterButtons();
}
