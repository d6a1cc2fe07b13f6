/*
 * Reports the revenue of a paid impression as analytics events and feeds two running figures, a
 * small sum and the day's total. InitVoduzo loads the threshold table that the daily check in
 * ImpressionSuccessEvent reads. Both figures are kept by AdRevenue, so this component holds only
 * the table.
 */
#include "services/Voduzo.h"

#include <cmath>
#include <utility>

#include "core/AnalyticHelper.h"
#include "core/log/GameLog.h"
#include "game/GlobalFunc.h"

namespace {

constexpr const char* kSumKey = "Total_Ads_Revenue";
constexpr float kSumThreshold = 0.01f;

platform::AnalyticsParams ValueParams(double value) {
    return {{"currency", std::string("USD")}, {"value", value}};
}

}  // namespace

void Voduzo::InitVoduzo(const std::string& url) {
    AdRevenue::RollOverDay();
    revenueDic = AdRevenue::LoadInitialTable();
    if (url.empty()) return;
    // The callback holds a handle and not this, so a table that arrives after the component is
    // gone is dropped.
    engine::Ref<Voduzo> self = this;
    StartRoutine(AdRevenue::DownloadTable(url, [self](RevenueTable table) {
        if (Voduzo* voduzo = self.get()) voduzo->revenueDic = std::move(table);
    }));
}

void Voduzo::ImpressionSuccessEvent(double revenue) {
    // NaN, infinite, zero and negative amounts leave here, before an event is sent or a stored
    // figure changes.
    if (!std::isfinite(revenue) || revenue <= 0) return;
    const std::string country = GlobalFunc::GetCountryCode();
    if (AdRevenue::PlatformReady()) {
        AdRevenue::PlatformEvent("Ad_Impression_Revenue", revenue);
        AnalyticHelper::FireEvent("ad_impression", {{"value", revenue}, {"currency", std::string("USD")}}, true, true);
    }
    AnalyticHelper::FireEvent("Ad_Impression_Revenue_IS", ValueParams(revenue), true, false);
    ImpressionSuccessRevenue001Event(revenue);

    const std::optional<AdRevenue::DayThreshold> passed = AdRevenue::AddToDay(revenue, revenueDic, country, true);
    if (!passed) return;
    const std::string daily = "AdLTV_OneDay_Top" + std::to_string(passed->percent) + "Percent";
    AnalyticHelper::FireEvent(daily, ValueParams(passed->total), true, true);
    AdRevenue::SocialEvent(daily);
}

void Voduzo::ImpressionSuccessRevenue001Event(double revenue) {
    const double total = AdRevenue::AddToSum(kSumKey, revenue, true);
    // From an empty sum, three impressions of 0.004 reach 0.012: the third sends that whole total,
    // not 0.01, and then resets it.
    if (total < static_cast<double>(kSumThreshold)) return;
    AdRevenue::PlatformEvent("Total_Ads_Revenue_001", total);
    AdRevenue::ResetSum(kSumKey);
}
