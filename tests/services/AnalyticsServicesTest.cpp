// The services on the persistent main object: made from its template, the boot's own calls reach them.
#include "services/AnalyticsServices.h"

#include <gtest/gtest.h>

#include "AnalyticsFixture.h"
#include "core/ServiceSlot.h"
#include "core/StartupServices.h"
#include "game/MainScript.h"
#include "services/ATTManager.h"
#include "services/AnalyticDataHelperComponent.h"
#include "services/AnalyticHelperComponent.h"
#include "services/AndroidTool.h"
#include "services/RemoteDataComponent.h"

namespace {

// Makes the main object through MainScript::Instance() and looks at the services' static instances
// at two moments: straight after creation, and three frames later, once the boot has activated the
// tracking object. The order matters, since AnalyticDataHelperComponent's instance must be empty
// at the first look and set at the second.
class AnalyticsServicesTest : public testsupport::AnalyticsTest {};

TEST_F(AnalyticsServicesTest, TheMainObjectCarriesTheServicesAndItsStartStartsTracking) {
    MainScript* main = MainScript::Instance();
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(AnalyticHelperComponent::instance);
    EXPECT_TRUE(RemoteDataComponent::Instance);
    EXPECT_TRUE(FirebaseSDK::Instance);
    EXPECT_TRUE(AndroidTool::instance);
    EXPECT_EQ(main->transform()->Find("SDKManager")->childCount(), 1) << "the template's tracking child is used";
    EXPECT_FALSE(AnalyticDataHelperComponent::instance) << "asleep until the boot activates its object";

    Frames(3);
    ASSERT_TRUE(AnalyticDataHelperComponent::instance);
    EXPECT_EQ(AnalyticDataHelperComponent::instance->gameObject(), main->trackingClient());
    EXPECT_TRUE(AnalyticDataHelper::IsStart());
    EXPECT_EQ(FirebaseSDK::Status(), FirebaseStatus::READY);
    EXPECT_TRUE(StartupServices::Platform().Get()->IsReady());
    EXPECT_EQ(StartupServices::Platform().Get()->TrackingConsentStatus(), 0);
    // Readiness is checked before this call, and the check that follows reads just the last
    // platform name, so events logged earlier in the start do not disturb it.
    StartupServices::Platform().Get()->LogEvent("enter_game");
    EXPECT_EQ(Names("platform").back(), "enter_game");
}

}  // namespace
