// The desktop start-up of the outside services: the executor reaches start-up through its slot, and every
// analytics leg lands in the one JSON-lines file, read back typed.
#include "services/DesktopServices.h"

#include <gtest/gtest.h>

#include <sstream>

#include "core/AnalyticDataHelper.h"
#include "core/AnalyticHelper.h"
#include "core/ServiceSlot.h"
#include "core/StartupServices.h"
#include "engine/core/Loop.h"
#include "services/AdsEventExecutor.h"
#include "services/AnalyticsServices.h"
#include "services/FirebaseSDK.h"
#include "support/TestSupport.h"

namespace {

// Installs the desktop services, sends one event through each of four routes and reads the shared
// file back line by line. The platform client has to be ready before the first event. Shutting the
// engine down releases the clients, so the file is read and compared before that.
class DesktopServicesTest : public testsupport::EngineTest {
protected:
    // The engine is shut down before the base fixture is taken down, which also covers a test that
    // stopped at a failed assertion before its own shutdown.
    void TearDown() override {
        engine::Engine::Shutdown();
        EngineTest::TearDown();
    }
};

TEST_F(DesktopServicesTest, InstallPutsTheExecutorAndTheAnalyticsLegsInPlace) {
    DesktopServices::Install();
    StartupServices::AdsEvents().Get()->Initialize();
    EXPECT_TRUE(AdsEventExecutor::IsActive());
    // The analytics platform's events wait for its client to be ready.
    AnalyticsServices::AddPersistentComponents(*engine::GameObject::Create("MainScript"));
    ASSERT_TRUE(FramesUntil([] { return FirebaseSDK::Status() == FirebaseStatus::READY; }, 10));

    // The parameters are of different types on purpose: the tracking line must keep its 64-bit id
    // as a JSON integer, not as text or a fraction.
    AnalyticHelper::FireEvent("level_end", {{"level", int32_t{3}}, {"won", true}}, true, false);
    AnalyticDataHelper::Track("unlock_item", {{"item_id", int64_t{4003}}, {"unlock_type", std::string("ad")}});
    StartupServices::SocialClient().Get()->LogAppEvent("fb_mobile_activate_app");
    DesktopServices::clients().attribution->SendEvent("af_login", {{"method", "guest"}});

    std::istringstream lines(testsupport::ReadText(platform::JsonLinesAnalyticsClient::FilePath()));
    std::vector<std::string> seen;
    for (std::string line; std::getline(lines, line);) {
        auto record = platform::JsonLinesAnalyticsClient::ParseLine(line);
        ASSERT_TRUE(record) << line;
        seen.push_back(record->service + " " + record->kind + " " + record->name);
        if (record->service == "tracking") {
            EXPECT_TRUE((*record->params)["item_id"].is_number_integer());
            EXPECT_EQ((*record->params)["unlock_type"], "ad");
        }
        if (record->service == "platform" && record->name == "level_end") {
            EXPECT_EQ((*record->params)["won"], "True") << "the analytics platform takes a boolean as its text";
        }
    }
    // Comparing the whole list checks more than presence: the four calls leave exactly one line
    // each, in call order, and nothing from the start-up is mixed in. An event copied to a second
    // service would add a line and fail here.
    EXPECT_EQ(seen, (std::vector<std::string>{"platform event level_end", "tracking event unlock_item",
                                              "social event fb_mobile_activate_app", "attribution event af_login"}));

    engine::Engine::Shutdown();
    EXPECT_EQ(DesktopServices::clients().analytics, nullptr) << "shutdown releases the clients";
}

}  // namespace
