#include "game/AdsManager.h"

#include <utility>

#include "core/AnalyticHelper.h"
#include "core/HintBoxWnd.h"
#include "core/log/GameLog.h"
#include "data/UILocalization.h"
#include "engine/core/Time.h"
#include "game/GlobalFunc.h"

namespace {

// How long a rewarded request waits for a video, and how often it asks the network again meanwhile.
constexpr double kRewardWaitSeconds = 3.0;
constexpr float kRewardRetrySeconds = 2.0f;
// A rewarded video that was not loaded when it was to be shown is tried once more after this.
constexpr float kShowRetrySeconds = 3.0f;

}  // namespace

void ScriptedAdNetwork::showAdVideo() {
    if (playing()) return;
    ++shows;
    ++AdvCount;
    mFramesLeft = playFrames;
    AdsManager::Instance()->RewardedVideoAdDidOpen("scripted");
}

void ScriptedAdNetwork::Update() {
    if (!playing()) return;
    if (mFramesLeft-- > 0) return;
    AdsManager* ads = AdsManager::Instance();
    switch (outcome) {
        case Outcome::Reward:
            if (closeBeforeReward) {
                ads->RewardedVideoAdDidClose();
                ads->RewardedVideoAdDidGiven("scripted");
            } else {
                ads->RewardedVideoAdDidGiven("scripted");
                ads->RewardedVideoAdDidClose();
            }
            break;
        case Outcome::Skip:
            ads->RewardedVideoAdDidClose();
            break;
        case Outcome::ShowFail:
            ads->RewardedVideoAdShowFailedEvent("scripted");
            break;
    }
    mFramesLeft = -1;
}

void AdsManager::Init() {
    if (AdNetwork* network = Network()) network->init();
}

AdNetwork* AdsManager::Network() {
    if (!mAdNetwork) {
        AdNetwork* network = GetComponent<AdNetwork>();
        mAdNetwork = network ? network : gameObject()->AddComponent<ScriptedAdNetwork>();
    }
    return mAdNetwork.get();
}

void AdsManager::SetAdPosition(std::string adPos, std::string adType) {
    currentAdPosition = std::move(adPos);
    currentAdType = std::move(adType);
}

bool AdsManager::IsAdVideoAvailable() {
    AdNetwork* network = Network();
    return network && network->isAdVideoAvailable();
}

bool AdsManager::IsInterstitVideoAvailable() {
    AdNetwork* network = Network();
    return network && network->isInterstitialVideoAvailable();
}

void AdsManager::cacheRewardVideo() {
    if (AdNetwork* network = Network()) network->cacheAdVideo();
}

void AdsManager::TryShowRewardAds(AdType type, FailCallback failCallback, AdSource source, bool wait) {
    AnalyticHelper::FireEvent("gt_ad_request", {{"ad_type", std::string("adv")}}, true, false);
    StartRoutine(NotAvailableToDo(type, std::move(failCallback), source, wait));
}

engine::Routine AdsManager::NotAvailableToDo(AdType type, FailCallback failCallback, AdSource source, bool wait) {
    const double giveUpAt = engine::Time::realtimeSinceStartupAsDouble() + kRewardWaitSeconds;
    if (!IsAdVideoAvailable()) cacheRewardVideo();
    while (true) {
        if (IsAdVideoAvailable()) {
            AnalyticHelper::FireEvent("gt_ad_send", {{"ad_type", std::string("adv")}, {"ad_code", std::string("ad_available")}},
                                      true, false);
            ShowRewardAds(type, source, wait);
            co_return;
        }
        if (engine::Time::realtimeSinceStartupAsDouble() >= giveUpAt) {
            HintBoxWnd::Show(UILocalization::Name("ad_not_ready"));
            if (failCallback) failCallback("error");
            AnalyticHelper::FireEvent("gt_ad_send",
                                      {{"ad_type", std::string("adv")}, {"ad_code", std::string("ad_not_available")}},
                                      true, false);
            co_return;
        }
        co_await engine::RealSeconds{kRewardRetrySeconds};
        cacheRewardVideo();
    }
}

void AdsManager::ShowRewardAds(AdType type, AdSource src, bool wait) {
    if (IsAdVideoAvailable()) {
        mFromSource = src;
        mRewardType = type;
        ShowRewardVideo();
        GameLog::Debug("ShowRewardAds {0}", std::string(AdTypeName(type)));
        return;
    }
    if (!wait) pauseOnOther = false;
    GameLog::Info("ShowRewardAds {0}: no rewarded video loaded", std::string(AdTypeName(type)));
    cacheRewardVideo();
    if (wait) StartRoutine(WatingRewardedVideo(type, src));
}

engine::Routine AdsManager::WatingRewardedVideo(AdType type, AdSource src) {
    co_await engine::RealSeconds{kShowRetrySeconds};
    ShowRewardAds(type, src, false);
}

void AdsManager::ShowRewardVideo() {
    if (AdNetwork* network = Network()) network->showAdVideo();
}

bool AdsManager::ShowInterstitialVideo(AdType type, std::function<void()>, bool, bool IsOpenBeforeAdiWnd,
                                       bool IsOnlyNative) {
    interstitialRequests.push_back({type, currentAdPosition, IsOpenBeforeAdiWnd, IsOnlyNative});
    GameLog::Info("ShowInterstitialVideo at '{0}': no interstitial client, nothing shown", currentAdPosition);
    return false;
}

void AdsManager::RewardedVideoAdDidOpen(const std::string&) {
    AnalyticHelper::FireEvent("gt_ad_show",
                              {{"ad_type", std::string("adv")},
                               {"ad_position", currentAdPosition},
                               {"ad_position_type", currentAdType}},
                              true, true);
    mAdPlayState = AdPlayState::Load;
}

void AdsManager::RewardedVideoAdDidGiven(const std::string&) {
    AnalyticHelper::FireEvent("adv_show_success",
                              {{"ad_position", currentAdPosition}, {"ad_position_type", currentAdType}}, true, false);
    if (mAdPlayState == AdPlayState::CLOSE) Grant();
    else mAdPlayState = AdPlayState::GIVEN;
}

void AdsManager::RewardedVideoAdDidClose() {
    pauseOnOther = false;
    const bool given = mAdPlayState == AdPlayState::GIVEN;
    if (given) Grant();
    // The two keys end in a blank, as the dashboards know them.
    AnalyticHelper::FireEvent("gt_ad_show_end",
                              {{"ad_type", std::string("adv")},
                               {"ad_position", currentAdPosition},
                               {"ad_position_type ", currentAdType},
                               {"result ", std::string(given ? "success" : "skip")}},
                              true, false);
    mAdPlayState = AdPlayState::CLOSE;
}

void AdsManager::RewardedVideoAdShowFailedEvent(const std::string&) {
    mAdPlayState = AdPlayState::FAIL;
    AnalyticHelper::FireEvent("gt_ad_show_end",
                              {{"ad_type", std::string("adv")},
                               {"ad_position", currentAdPosition},
                               {"ad_position_type ", currentAdType},
                               {"result ", std::string("fail")}},
                              true, false);
}

void AdsManager::Update() {
    switch (mAdPlayState) {
        case AdPlayState::Load: mAdPlayState = AdPlayState::PLAY; break;
        case AdPlayState::FAIL:
        case AdPlayState::CLOSE: mAdPlayState = AdPlayState::NONE; break;
        default: break;
    }
}

void AdsManager::Grant() {
    GlobalFunc::OnAdDidCallback(mRewardType, mFromSource);
}
