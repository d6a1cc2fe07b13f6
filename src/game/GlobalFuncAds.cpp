#include <map>
#include <string>
#include <utility>

#include "core/AnalyticDataHelper.h"
#include "core/log/GameLog.h"
#include "data/DataManager.h"
#include "engine/core/DateTime.h"
#include "game/AdsManager.h"
#include "game/GlobalFunc.h"
#include "game/NativeAds.h"

namespace {

// The receivers of the reasons that reward a fixed window, installed by those windows.
std::map<AdType, std::function<void()>>& WindowRewards() {
    static std::map<AdType, std::function<void()>> rewards;
    return rewards;
}

bool RewardsAWindow(AdType type) {
    return type == AdType::SettlementWndNew || type == AdType::TurntableAD || type == AdType::SkipLevel ||
           type == AdType::spin;
}

// The interstitial position of the song end; every other position (the revive window, tabs) is a tab position.
constexpr std::string_view kSettlement = "SettlementWnd";

// What a shown interstitial at `position` resets: the play count at the results, the tab date elsewhere.
void AfterShownAt(const std::string& position) {
    if (position == kSettlement) DataManager::PlayCountForAd = 0;
    else DataManager::SetLastTabInterAdTime(engine::DateTime::Now());
}

}  // namespace

void GlobalFunc::ShowRewardAd(AdType type, std::function<void(const std::string&)> failCallback, IAdRewarded* source,
                              bool wait) {
    AdsManager* ads = AdsManager::Instance();
    if (ads->IsAdVideoAvailable()) AnalyticDataHelper::TrackOrCache("adv_ready");
    AnalyticDataHelper::TrackOrCache("adv_shouldshow", {{"event_situation", ads->currentAdPosition}});
    std::shared_ptr<INativeAds> native = NativeAds::Get();
    const MaxPriceData* winner = native->NativeSDKPriceHigh(false, true);
    if (winner && winner->Native) {
        // The native ad stands in for the video: its close grants this request's reward.
        const std::string unit = winner->adUnitId;
        ads->mRewardType = type;
        ads->mFromSource = AdSource(source);
        native->UseNativeInsteadAdVideo();
        native->ShowNativeAd(unit);
        return;
    }
    ads->TryShowRewardAds(type, std::move(failCallback), AdSource(source), wait);
}

void GlobalFunc::OnAdDidCallback(AdType type, AdSource source) {
    GameLog::Info("OnAdDidCallback:{0}", std::string(AdTypeName(type)));
    if (type == AdType::NONE || type == AdType::ShowInts || type == AdType::next) return;
    if (RewardsAWindow(type)) {
        auto it = WindowRewards().find(type);
        if (it == WindowRewards().end() || !it->second) {
            GameLog::Error("OnAdDidCallback: no window takes the reward of {0}", std::string(AdTypeName(type)));
            return;
        }
        std::function<void()> reward = it->second;
        reward();
        return;
    }
    IAdRewarded* requester = source.get();
    if (!requester) {
        const std::string name(AdTypeName(type));
        if (source.notRewarded())
            GameLog::Error("OnAdDidCallback: the requester of {0} takes no rewards; nothing granted", name);
        else if (source.named())
            GameLog::Error("OnAdDidCallback: its requester is gone; nothing granted for {0}", name);
        else
            GameLog::Error("OnAdDidCallback: no requester for the reward of {0}", name);
        return;
    }
    requester->OnAdRewarded();
}

void GlobalFunc::SetAdRewardWindow(AdType type, std::function<void()> onReward) {
    if (onReward) WindowRewards()[type] = std::move(onReward);
    else WindowRewards().erase(type);
}

bool GlobalFunc::ShowIntersAd(bool isSettlement, std::string_view adiPostion, bool IsOpenBeforeAdiWnd, bool, bool) {
    AdsManager* ads = AdsManager::Instance();
    if (!ads) return false;
    const std::string position(adiPostion);
    ads->currentAdPosition = position;
    std::function<void()> action;
    if (DataManager::IsNoFirstGame() && !DataManager::IsShowFirstInSettlement && isSettlement) {
        // The first results interstitial of a later launch goes through whatever the count.
        action = [] {
            DataManager::IsShowFirstInSettlement = true;
            DataManager::PlayCountForAd = 0;
        };
    } else if (DataManager::IsNoFirstGame() || DataManager::IsFirstPlayInst() > 0) {
        GameLog::Info("[interAd] playcount:{0} needcount:{1}", DataManager::PlayCountForAd,
                      DataManager::ShowIntsAdNeedPlayCount());
        if (position == kSettlement && (ads->GetShowIntersPastTime() <= DataManager::ShowIntsAdNeedTime() ||
                                        DataManager::PlayCountForAd < DataManager::ShowIntsAdNeedPlayCount()))
            return false;
        action = [position] { AfterShownAt(position); };
    } else {
        // The first launch: every request goes through until one is shown (the remote first-game count,
        // FirstGameShowIntsAdNeedPlayCount, is not applied).
        action = [position] {
            DataManager::SetIsFirstPlayInst(1);
            AfterShownAt(position);
        };
    }
    return ads->ShowInterstitialVideo(AdType::ShowInts, std::move(action), true, IsOpenBeforeAdiWnd, false);
}

void GlobalFunc::ShowNativeAd(NativeAdShowType adShowType) {
    const std::string place(NativeAdShowTypeName(adShowType));
    GameLog::Info("ShowNativeAd {0}", place);
    AdsManager* ads = AdsManager::Instance();
    if (!ads) return;
    ads->currentAdPosition = place;
    ads->ShowInterstitialVideo(AdType::ShowInts, [] {}, true, false, true);
}
