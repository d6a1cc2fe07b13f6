// The reward dispatch by ad reason, over every reason and every kind of requester (none, one that takes no
// rewards, one destroyed since it asked), and the base ad network the facade can run against.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/AdsManager.h"
#include "game/GlobalFunc.h"
#include "support/TestSupport.h"

namespace {

// Counts its rewards, so a test can tell one grant from a double one.
class RewardedCell : public engine::Behaviour, public IAdRewarded {
public:
    void OnAdRewarded() override { ++rewards; }
    int rewards = 0;

protected:
    // As every requester does: its rewards end with it.
    void OnDestroy() override { EndAdRewards(); }
};

class PlainCell : public engine::Behaviour {};

class GlobalFuncAdsTest : public testsupport::EngineTest {
protected:
    void TearDown() override {
        // GlobalFunc keeps these handlers after a test ends, and the ones the table test installs
        // hold a reference to its local list; a call after that test would write to a dead vector.
        for (AdType window : {AdType::SettlementWndNew, AdType::TurntableAD, AdType::SkipLevel, AdType::spin})
            GlobalFunc::SetAdRewardWindow(window, nullptr);
        EngineTest::TearDown();
    }
};

// Sends each row's reason through the dispatch with the same live cell as requester, also for rows
// where a window or nobody should be paid. That shows the reason alone picks the receiver:
// TurntableAD must reach its window handler and leave the cell's count as it was.
TEST_F(GlobalFuncAdsTest, EveryReasonRewardsItsReceiver) {
    enum Receiver { Nobody, Requester, Window };
    const std::vector<std::pair<AdType, Receiver>> table = {
        {AdType::NONE, Nobody},           {AdType::UnlockSong, Requester},       {AdType::UnlockEquip, Requester},
        {AdType::Continue, Requester},    {AdType::DoubleReward, Requester},     {AdType::ShowInts, Nobody},
        {AdType::DailyTaskVideo, Requester}, {AdType::DailyTaskOverVideo, Requester}, {AdType::FreeDiamonds, Requester},
        {AdType::FreeReviveCoin, Requester}, {AdType::TryPlayGame, Requester},   {AdType::SettlementWndNew, Window},
        {AdType::TurntableAD, Window},    {AdType::SkipLevel, Window},           {AdType::three, Requester},
        {AdType::spin, Window},           {AdType::blood, Requester},            {AdType::next, Nobody},
    };
    // Catches a row lost from the table; a new reason needs its own row and a higher count here.
    ASSERT_EQ(table.size(), 18u);
    std::vector<AdType> windowRewards;
    for (AdType window : {AdType::SettlementWndNew, AdType::TurntableAD, AdType::SkipLevel, AdType::spin})
        GlobalFunc::SetAdRewardWindow(window, [&windowRewards, window] { windowRewards.push_back(window); });
    RewardedCell* cell = engine::GameObject::Create("Cell")->AddComponent<RewardedCell>();
    for (const auto& [type, receiver] : table) {
        SCOPED_TRACE(std::string(AdTypeName(type)));
        // The cell keeps its count from row to row, so the gain is compared: UnlockEquip, the
        // second paid row, goes from 1 to 2 and counts as 1.
        const int before = cell->rewards;
        windowRewards.clear();
        GlobalFunc::OnAdDidCallback(type, cell);
        EXPECT_EQ(cell->rewards - before, receiver == Requester ? 1 : 0);
        // Comparing whole lists also fails on a handler run twice or on another window's handler.
        EXPECT_EQ(windowRewards, receiver == Window ? std::vector<AdType>{type} : std::vector<AdType>{});
        EXPECT_TRUE(mLog.Contains(engine::LogLevel::Info, "OnAdDidCallback:" + std::string(AdTypeName(type))));
    }
}

TEST_F(GlobalFuncAdsTest, ARequesterMissingNotRewardedOrDestroyedGetsNothingAndIsLogged) {
    PlainCell* plain = engine::GameObject::Create("Plain")->AddComponent<PlainCell>();
    RewardedCell* gone = engine::GameObject::Create("Gone")->AddComponent<RewardedCell>();
    // Taken while the cell is alive and used after it is destroyed, like an ad that ends once its
    // screen has closed. DestroyImmediate removes the cell without waiting for a frame.
    const AdSource goneSource = AdSource::Of(gone);
    engine::Object::DestroyImmediate(gone->gameObject());

    GlobalFunc::OnAdDidCallback(AdType::UnlockSong, AdSource());
    EXPECT_TRUE(mLog.Contains(engine::LogLevel::Error, "no requester for the reward of UnlockSong"));
    GlobalFunc::OnAdDidCallback(AdType::FreeDiamonds, AdSource::Of(plain));
    EXPECT_TRUE(mLog.Contains(engine::LogLevel::Error, "the requester of FreeDiamonds takes no rewards"));
    GlobalFunc::OnAdDidCallback(AdType::blood, goneSource);
    EXPECT_TRUE(mLog.Contains(engine::LogLevel::Error, "its requester is gone; nothing granted for blood"));

    // A window reason with no window handler installed grants nothing either.
    GlobalFunc::OnAdDidCallback(AdType::TurntableAD, AdSource());
    EXPECT_TRUE(mLog.Contains(engine::LogLevel::Error, "no window takes the reward of TurntableAD"));
}

TEST_F(GlobalFuncAdsTest, TheBaseNetworkAnswersTrueAndNeverCallsBack) {
    AdsManager* ads = AdsManager::Instance();
    AdNetwork* base = engine::GameObject::Create("Network")->AddComponent<AdNetwork>();
    ads->mAdNetwork = base;
    EXPECT_TRUE(base->isAdVideoAvailable());
    EXPECT_TRUE(base->isReviveAdVideoAvailable());
    EXPECT_TRUE(base->isInterstitialVideoAvailable());
    EXPECT_TRUE(base->isInterstitialVideoAvailable("any-unit"));
    // Availability does not depend on being initialized: the base says yes to a video while it
    // reports itself not initialized.
    EXPECT_FALSE(base->isInitialized());
    EXPECT_EQ(base->bannerStatus, BANNER_STATUS::LOADING);
    EXPECT_EQ(base->CountMaxBanner, 30);

    RewardedCell* cell = engine::GameObject::Create("Cell")->AddComponent<RewardedCell>();
    std::vector<std::string> failures;
    GlobalFunc::ShowRewardAd(AdType::UnlockEquip, [&](const std::string& why) { failures.push_back(why); }, cell, true);
    // 600 frames are ten seconds at a 1/60 s step, time enough for a late reward or failure to
    // show up.
    Frames(600);
    EXPECT_EQ(cell->rewards, 0) << "the base shows nothing, so no reward ever comes";
    EXPECT_TRUE(failures.empty()) << "and no failure either: the video counted as available";
    // The request still reached the manager, which keeps the reason although nothing is granted.
    EXPECT_EQ(ads->mRewardType, AdType::UnlockEquip);
}

}  // namespace
