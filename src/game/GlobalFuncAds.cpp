#include <map>
#include <string>
#include <utility>

#include "core/AnalyticDataHelper.h"
#include "core/log/GameLog.h"
#include "game/AdsManager.h"
#include "game/GlobalFunc.h"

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

}  // namespace

void GlobalFunc::ShowRewardAd(AdType type, std::function<void(const std::string&)> failCallback, IAdRewarded* source,
                              bool wait) {
    AdsManager* ads = AdsManager::Instance();
    if (ads->IsAdVideoAvailable()) AnalyticDataHelper::Track("adv_ready");
    AnalyticDataHelper::Track("adv_shouldshow", {{"event_situation", ads->currentAdPosition}});
    ads->TryShowRewardAds(type, std::move(failCallback), AdSource(source), wait);
}

void GlobalFunc::OnAdDidCallback(AdType type, AdSource source) {
    GameLog::Error("OnAdDidCallback:{0}", std::string(AdTypeName(type)));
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

bool GlobalFunc::ShowIntersAd(bool isSettlement, std::string_view adiPostion, bool IsOpenBeforeAdiWnd, bool IsNative,
                              bool needCompare) {
    AdsManager* ads = AdsManager::Instance();
    ads->currentAdPosition = std::string(adiPostion);
    return ads->ShowInterstitialVideo(AdType::ShowInts, {}, true, IsOpenBeforeAdiWnd, false);
}
