/*
 * Flies the shipped reward icons from a point on the screen to the counters of the real resource
 * bar and measures the flight in game time. The manager gets two callbacks, one for the icon's
 * arrival and one for the landing, and each notes the time since the start.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ChromeFixture.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "ui/widgets/ResourceTrackMoverManager.h"
#include "ui/widgets/TrackMover.h"
#include "ui/widgets/UIResourceBar.h"

using namespace chrometest;

namespace {

// The shipped icons flown by the real interface root: from the middle of the screen to the bar's counters.
class ResourceTrackMoverManagerShippedTest : public ChromeTest {
protected:
    void SetUp() override {
        ChromeTest::SetUp();
        for (const char* name : {"ReceivedFX1", "ReceivedFX2", "ReceivedFX3", "ReceivedFX4", "ReceivedFX5",
                                 "ReceivedReviveCoinFX"})
            Write(std::string("Effect/") + name + ".prefab",
                  testsupport::ReadText(std::string(RINGBEAT_TEST_ASSETS) + "/Resources/Effect/" + name + ".prefab"));
        // The bar has to exist and be shown before an icon flies, since its counters are the
        // targets.
        CreateSharedParts();
        Root().ResourceBar()->Show();
    }
};

TEST_F(ResourceTrackMoverManagerShippedTest, ShippedIconsLandOnTheirCountersInAboutSixTenthsOfASecond) {
    struct Case {
        int type;
        float startAngle;
    };
    for (const Case& c : {Case{0, 270}, Case{1, 270}}) {
        engine::Camera* camera = Root().MainUICamera();
        ASSERT_NE(camera, nullptr);
        const engine::Vector3 middle = camera->ViewportToWorldPoint({0.5f, 0.4f, 100.0f});
        int arrivals = 0;
        // -1 means not yet happened; the frame loop below runs until landed leaves it.
        float landed = -1, arrived = -1;
        const float start = engine::Time::time();
        ResourceTrackMoverManager::Instance()->CreateDiamondOrReviveCoinTrackMover(
            c.type, 1, middle, [&] { landed = engine::Time::time() - start; }, c.startAngle, [&] {
                ++arrivals;
                arrived = engine::Time::time() - start;
            });
        auto& flying = ResourceTrackMoverManager::Instance()->allTrackObj;
        // Holding exactly one object in the second case also shows that the first flight was taken
        // off the list.
        ASSERT_EQ(flying.size(), 1u);
        const TrackMover* mover = flying[0]->GetComponent<TrackMover>();
        // Copied now, while the mover is in flight, for use in the failure messages.
        const float distance = mover->lastDistance;
        // The cap of 180 frames, 3 s, ends the loop even if no landing is reported.
        for (int i = 0; i < 180 && landed < 0; ++i) Frames(1);
        EXPECT_EQ(arrivals, 1) << c.type;
        EXPECT_GT(arrived, 0.4f) << c.type << " from " << distance;
        EXPECT_LT(arrived, 0.8f) << c.type << " from " << distance;
        // The landing follows the arrival within two frames, but is not expected before 0.15 s; an
        // arrival at 0.6 s gives a landing at 0.6 s, give or take 0.033.
        EXPECT_NEAR(landed, std::max(arrived, 0.15f), 2.0f / 60.0f);
    }
}

}  // namespace
