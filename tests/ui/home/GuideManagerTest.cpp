/*
 * Checks how the stored tutorial count and the channel choose the guide pictures and the hint,
 * where those values are stored, and how long the guide flag lives.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/CryptoPrefs.h"
#include "data/DataManager.h"
#include "engine/core/Loop.h"
#include "support/TestSupport.h"
#include "ui/home/GuideManager.h"

namespace {

class GuideManagerTest : public testsupport::EngineTest {};

TEST_F(GuideManagerTest, TutorialPicturesAndHintFollowTheStoredCountAndTheChannel) {
    struct Case {
        int count;
        const char* channel;
        const char* icon;
        const char* next;
        const char* key;
        bool need;
    };
    // The current picture is number count + 2, and the next one follows it. The channel 1010_ring
    // starts two pictures later, so count 1 gives 5 and 6 there but 3 and 4 elsewhere. The hint is
    // tips_color at count 1 and tips_change at 0 and 2; the tutorial is needed below 2 on both
    // kinds of channel.
    const Case cases[] = {
        {0, "", "img_leadpic2", "img_leadpic3", "tips_change", true},
        {1, "", "img_leadpic3", "img_leadpic4", "tips_color", true},
        {2, "", "img_leadpic4", "img_leadpic5", "tips_change", false},
        {0, "1010_ring", "img_leadpic4", "img_leadpic5", "tips_change", true},
        {1, "1010_ring", "img_leadpic5", "img_leadpic6", "tips_color", true},
        {1, "109_bot", "img_leadpic3", "img_leadpic4", "tips_color", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + " " + c.channel);
        DataManager::SetChannel(c.channel);
        GuideManager::SetTutorialCount(c.count);
        EXPECT_EQ(GuideManager::TutorialIcon(), c.icon);
        EXPECT_EQ(GuideManager::NextTutorialIcon(), c.next);
        EXPECT_EQ(GuideManager::GetTutorialKey(), c.key);
        EXPECT_EQ(GuideManager::NeedTutorial(), c.need);
    }
}

TEST_F(GuideManagerTest, StoredValuesLiveInTheEncryptedPreferencesUnderTheirNames) {
    EXPECT_EQ(GuideManager::TutorialCount(), 0);
    EXPECT_EQ(GuideManager::UseChallengeGuide(), 0);
    // Writing past the manager shows that its getters read the preferences under exactly these
    // keys.
    CryptoPrefs::SetInt("TutorialCount", 1);
    CryptoPrefs::SetInt("UseChallengeGuide", 1);
    EXPECT_EQ(GuideManager::TutorialCount(), 1);
    EXPECT_EQ(GuideManager::UseChallengeGuide(), 1);
    GuideManager::SetTutorialCount(2);
    // The fallback of -1 cannot be mistaken for a stored count.
    EXPECT_EQ(CryptoPrefs::GetInt("TutorialCount", -1), 2);
}

TEST_F(GuideManagerTest, TheGuideFlagIsRunWideAndClearedByAReset) {
    GuideManager::SetGuidingRunning(true);
    EXPECT_TRUE(GuideManager::isGuidinging);
    engine::Engine::Reset();
    EXPECT_FALSE(GuideManager::GuidingRunning());
}

}  // namespace
