// The desktop app-open ad client raises its events on its own worker thread: the game sees them only through
// the ad callback executor, at a frame step. Asked to, it raises them on the main thread instead.
#include "platform/DesktopAdClients.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "services/AdsEventExecutor.h"
#include "support/TestSupport.h"

namespace {

class DesktopAppOpenAdClientTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        AdsEventExecutor::Initialize();
        client = std::make_shared<platform::DesktopAppOpenAdClient>(
            nlohmann::json::parse(R"({"default": {"latency": 0.05, "secondsOnScreen": 0.05}})"));
    }
    void TearDown() override {
        client.reset();
        EngineTest::TearDown();
    }
    // Runs frames, letting the client's thread hand its events to the executor, until `done` holds.
    bool Until(const std::function<bool()>& done) {
        for (int i = 0; i < 60 && !done(); ++i) {
            client->WaitEvents(2);
            Frames(1);
        }
        return done();
    }

    std::shared_ptr<platform::DesktopAppOpenAdClient> client;
    std::vector<std::string> game;  // touched on the main thread only
    std::atomic<int> offMainThread{0};
};

TEST_F(DesktopAppOpenAdClientTest, WorkerThreadEventsReachTheGameOnlyThroughTheExecutor) {
    const std::thread::id mainThread = std::this_thread::get_id();
    auto onEvent = [this, mainThread](std::string what) {
        if (std::this_thread::get_id() != mainThread) ++offMainThread;
        AdsEventExecutor::ExecuteInUpdate([this, what] { game.push_back(what); });
    };
    std::shared_ptr<platform::IAppOpenAd> ad;
    client->Initialize([&] {
        onEvent("initialised");
        // Loading is the game's business: it goes back to the main thread first.
        AdsEventExecutor::ExecuteInUpdate([&] {
            client->Load("open-unit", [&](std::shared_ptr<platform::IAppOpenAd> loaded, const platform::AppOpenAdError*) {
                ad = loaded;  // read by the main thread only after the executor ran the action below
                onEvent(loaded ? "loaded" : "failed");
            });
        });
    });
    ASSERT_TRUE(Until([&] { return game.size() == 2; }));
    EXPECT_EQ(game, (std::vector<std::string>{"initialised", "loaded"}));
    ASSERT_NE(ad, nullptr);
    EXPECT_EQ(ad->unitId(), "open-unit");

    ad->OnAdDidPresentFullScreenContent = [&] { onEvent("presented"); };
    ad->OnPaidEvent = [&](const std::string& currency, int64_t micros) { onEvent(currency + " " + std::to_string(micros)); };
    ad->OnAdDidDismissFullScreenContent = [&] { onEvent("dismissed"); };
    ad->Show();
    ASSERT_TRUE(Until([&] { return game.size() == 5; }));
    EXPECT_EQ(game, (std::vector<std::string>{"initialised", "loaded", "presented", "USD 2000", "dismissed"}));
    EXPECT_EQ(offMainThread.load(), 5) << "every event came on the client's thread";
    EXPECT_TRUE(engine::Application::isFocused());
}

TEST_F(DesktopAppOpenAdClientTest, AskedToItRaisesOnTheMainThreadAndRunsItsOwnExecutor) {
    client->SetRaiseAdEventsOnMainThread(true);
    const std::thread::id mainThread = std::this_thread::get_id();
    bool initialised = false;
    client->Initialize([&] { initialised = std::this_thread::get_id() == mainThread; });
    Frames(1);
    EXPECT_TRUE(initialised);

    int ran = 0;
    client->ExecuteOnMainThread([&] { ++ran; });
    Frames(1);
    EXPECT_EQ(ran, 0) << "its executor runs only once started";
    client->StartMainThreadExecutor();
    Frames(1);
    EXPECT_EQ(ran, 1);

    client->simulation().SetUnit("dry", {.fill = 0, .latencySeconds = 0.05, .failureMessage = "no fill here"});
    std::string error;
    client->Load("dry", [&](std::shared_ptr<platform::IAppOpenAd> ad, const platform::AppOpenAdError* e) {
        error = ad ? "ad" : e->message;
    });
    Frames(10);
    EXPECT_EQ(error, "no fill here");
}

}  // namespace
