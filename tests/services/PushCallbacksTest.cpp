// The native side's notification messages reach their receivers by object name; the earlier reminder stub
// asks for the permission unless it runs on Android 7.
#include "services/PushCallbacks.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/DeviceInfo.h"
#include "platform/NativeMessages.h"
#include "platform/RuntimePermissions.h"
#include "services/DailyPush.h"
#include "services/EngagementServices.h"
#include "support/TestSupport.h"

namespace {

class AndroidCallbackTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        EngagementServices::RegisterComponents();
    }
};

TEST_F(AndroidCallbackTest, TheNotificationMessagesAreLoggedWithTheirIds) {
    engine::GameObject* receiver = engine::GameObject::Create("PushReceiver");
    receiver->AddComponent<AndroidCallback>();
    receiver->AddComponent<IOSCallback>();
    // The instance pointers are checked after one frame. The posts below get a frame of their own
    // as well, so a message handed over at a frame step has arrived before the log is read.
    Frames(1);
    EXPECT_TRUE(AndroidCallback::instance);
    EXPECT_TRUE(IOSCallback::instance);
    platform::NativeMessages::Post("PushReceiver", "OnPushMsgClick", "41");
    platform::NativeMessages::Post("PushReceiver", "OnPushMsgReceive", "42");
    platform::NativeMessages::Post("PushReceiver", "OnPushMsgReceiveForeground", "43");
    Frames(1);
    EXPECT_TRUE(mLog.Contains("[AndroidCallback-OnPushMsgClick]41"));
    EXPECT_TRUE(mLog.Contains("[AndroidCallback-OnPushMsgReceive]42"));
    // The search is for the bare number, so it covers a line from either receiver as well as a
    // report of an undeliverable message. It works because no other payload here contains 43.
    EXPECT_FALSE(mLog.Contains("43")) << "the iOS receiver keeps quiet, and the message found it";
}

class DailyPushStubTest : public testsupport::EngineTest {};

TEST_F(DailyPushStubTest, OnlyAndroidSevenGoesWithoutThePermissionRequest) {
    struct Case {
        const char* os;
        bool android7;
    } cases[] = {{"Android OS 7.1.2 / API-25", true}, {"Android OS 13 / API-33", false}, {"Linux 6.1.0-18", false}};
    for (const Case& c : cases) {
        // The second and third cases both expect a count of exactly 1, so the request count has to
        // start from zero for each case; without the relaunch the third would see 2.
        Relaunch();
        // Set before the component is created, so whatever the stub reads while starting already
        // belongs to this case.
        platform::DeviceInfo::SetOperatingSystemOverride(std::string(c.os));
        DailyPush* stub = engine::GameObject::Create("DailyPush")->AddComponent<DailyPush>();
        Frames(1);
        EXPECT_EQ(stub->IsAndroid7, c.android7) << c.os;
        EXPECT_EQ(platform::RuntimePermissions::requestCount(platform::RuntimePermissions::kPostNotifications),
                  c.android7 ? 0 : 1)
            << c.os;
        // The first argument comes back as the result in all three cases, whether or not the
        // permission was asked for.
        EXPECT_EQ(stub->CheckAndPush(3, "push_1_title", "push_1_des", 12, 0), 3);
    }
}

}  // namespace
