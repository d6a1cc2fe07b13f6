#include "ui/widgets/WidgetComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "ui/widgets/ComToggle.h"
#include "ui/widgets/EventTriggerListener.h"
#include "ui/widgets/SnapScrollList.h"

void WidgetComponents::Register() {
    using engine::ComponentRegistry;
    ComponentRegistry::Add<EventTriggerListener>("EventTriggerListener");
    ComponentRegistry::Add<EmptyForRaycastDragger>("EmptyForRaycastDragger").Base<engine::Graphic>();
    ComponentRegistry::Add<TouchRecord>("TouchRecord");
    ComponentRegistry::Add<SnapScrollList>("SnapScrollList").Base<engine::ScrollSnap>();
    ComponentRegistry::Add<ComToggle>("ComToggle")
        .Field("activeObj", &ComToggle::activeObj)
        .Field("disableObj", &ComToggle::disableObj);
    ComponentRegistry::Add<ComMulItems>("ComMulItems")
        .Field("activeObjs", &ComMulItems::activeObjs)
        .Field("disactiveObjs", &ComMulItems::disactiveObjs);
    ComponentRegistry::Add<ComAnimatorToggle>("ComAnimatorToggle")
        .Field("animator", &ComAnimatorToggle::animator)
        .Field("activeController", &ComAnimatorToggle::activeController)
        .Field("disActiveController", &ComAnimatorToggle::disActiveController);
}
