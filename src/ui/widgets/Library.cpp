/*
 * Runs the services, widget and small-widget registrations in that order, once, however often
 * Register is called.
 */
#include "ui/widgets/Library.h"

#include "services/Library.h"
#include "ui/widgets/SmallWidgetComponents.h"
#include "ui/widgets/WidgetComponents.h"

void library::ui_widgets::Register() {
    static const bool registered = [] {
        services::Register();
        WidgetComponents::Register();
        SmallWidgetComponents::Register();
        return true;
    }();
    (void)registered;
}
