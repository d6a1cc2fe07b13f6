/*
 * Registers the game library's component types first, then those of analytics and engagement, once
 * per process however often it is called.
 */
#include "services/Library.h"

#include "game/Library.h"
#include "services/AnalyticsServices.h"
#include "services/EngagementServices.h"

void library::services::Register() {
    static const bool registered = [] {
        game::Register();
        AnalyticsServices::RegisterComponents();
        EngagementServices::RegisterComponents();
        return true;
    }();
    (void)registered;
}
