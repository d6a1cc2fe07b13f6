// Ad pacing values: the global cool-down and the remote thresholds.
#include "PlayerDataTestSupport.h"
#include "core/CryptoPrefs.h"
#include "core/InMemoryRemoteData.h"
#include "core/RemoteData.h"
#include "data/DataManager.h"
#include "engine/core/Time.h"

namespace datatest {

using engine::DateTime;

// The last-ad time starts at -100, so a cool-down of up to 100 s is already over at launch and a
// longer one makes the player wait for the difference.
TEST_F(DataManager, GlobalCoolDownAllowsTheFirstAdFromTheStartValue) {
    EXPECT_TRUE(::DataManager::CanShowGlobalCdAd());  // GlobalAdCd 0
    ::DataManager::SetGlobalAdCd(100);
    EXPECT_TRUE(::DataManager::CanShowGlobalCdAd());  // 0 s since start - (-100) reaches 100
    ::DataManager::SetGlobalAdCd(101);
    EXPECT_FALSE(::DataManager::CanShowGlobalCdAd());
    // At 60 frames a second, 61 frames cover the one missing second with a frame to spare for
    // rounding.
    Frames(61);
    EXPECT_TRUE(::DataManager::CanShowGlobalCdAd());
}

TEST_F(DataManager, GlobalCoolDownCountsRealTimeSinceTheLastAd) {
    ::DataManager::SetGlobalAdCd(30);
    // Two seconds pass first, so the time recorded by the ad can be told from both zero and the
    // start value.
    Frames(120);
    ::DataManager::UpdateShowAdTime();
    EXPECT_FLOAT_EQ(::DataManager::lastShowAdTime, engine::Time::realtimeSinceStartup());
    EXPECT_FALSE(::DataManager::CanShowGlobalCdAd());
    engine::Time::SetTimeScale(0.0f);  // a paused game clock does not hold the cool-down
    Frames(29 * 60);
    EXPECT_FALSE(::DataManager::CanShowGlobalCdAd());
    // 29 s have gone by since the ad; these 61 frames carry the clock just past the 30 s limit.
    Frames(61);
    EXPECT_TRUE(::DataManager::CanShowGlobalCdAd());
}

TEST_F(DataManager, FirstInterstitialThresholdComesFromRemoteExceptForItsChannel) {
    EXPECT_EQ(::DataManager::FirstGameShowIntsAdNeedPlayCount(), 2);
    RemoteData::DefaultStore()->Set("Ad_Show_FirstAdiCount", 5);
    EXPECT_EQ(::DataManager::FirstGameShowIntsAdNeedPlayCount(), 5);
    ::DataManager::SetChannel("850E");
    // This channel gets the fixed value 1, although the remote value 5 is still set.
    EXPECT_EQ(::DataManager::FirstGameShowIntsAdNeedPlayCount(), 1);
    EXPECT_EQ(::DataManager::ShowIntsAdNeedPlayCount(), 1);
    EXPECT_EQ(::DataManager::ShowAdOnBackMain(), 0);
    RemoteData::DefaultStore()->Set("Ad_Show_BackMain", 3);
    EXPECT_EQ(::DataManager::ShowAdOnBackMain(), 3);
}

TEST_F(DataManager, TabSwitchAdIsOffOnTheDayOfTheLastOneAndRemoteLater) {
    SetLocalNow(DateTime(2024, 5, 10, 9, 0, 0));
    RemoteData::DefaultStore()->Set("Ad_Show_SwitchTab", 4);
    RemoteData::DefaultStore()->Set("Ad_Show_SwitchTab1", 7);
    EXPECT_EQ(::DataManager::ShowAdOnSwitchTab(), 4);  // never shown: 1/1/1970

    ::DataManager::SetLastTabInterAdTime(DateTime::Now());
    AdvanceClock(14 * 3600);  // 23:00, the same day
    EXPECT_EQ(::DataManager::ShowAdOnSwitchTab(), 0);
    AdvanceClock(3600);  // midnight
    // The calendar day decides, not a span of 24 hours: only 15 hours have passed since the ad at
    // 9:00.
    EXPECT_EQ(::DataManager::ShowAdOnSwitchTab(), 4);
    // These two channels read their threshold from the second key, Ad_Show_SwitchTab1. The match
    // is on the whole code, so 360E3 below gets the general key again.
    for (const char* channel : {"360E1", "360E2"}) {
        ::DataManager::SetChannel(channel);
        EXPECT_EQ(::DataManager::ShowAdOnSwitchTab(), 7) << channel;
    }
    ::DataManager::SetChannel("360E3");
    EXPECT_EQ(::DataManager::ShowAdOnSwitchTab(), 4);
}

}  // namespace datatest
