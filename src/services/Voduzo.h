#pragma once
// Voduzo: the older form of the impression-revenue report, kept beside AdMax::ReportRevenue and called by
// nothing in the game. It shares the stored sums, the day's revenue and the threshold table (AdRevenue.h)
// and differs in these points only:
//   - the threshold download's address is InitVoduzo's argument (empty: no download);
//   - a stored number that does not read is logged;
//   - an impression sends "Ad_Impression_Revenue" (analytics platform) and "ad_impression" only while the
//     analytics platform is ready, always "Ad_Impression_Revenue_IS" (without the attribution copy), nothing
//     to the event tracking, and has no error limits;
//   - of the running sums only the 0.01 one is kept, its event going to the analytics platform alone;
//   - a passed daily threshold fires "AdLTV_OneDay_Top<N>Percent" through FireEvent, with no once-per-install
//     event.
// Single scene component (MonoSingleton). Main thread only.
#include <string>

#include "core/MonoSingleton.h"
#include "services/AdRevenue.h"

class Voduzo : public MonoSingleton<Voduzo> {
public:
    RevenueTable revenueDic = AdRevenue::BuiltInTable();

    // Rolls the day over, loads the threshold table and starts its download from `url`.
    void InitVoduzo(const std::string& url);
    // One paid impression of `revenue` US dollars.
    void ImpressionSuccessEvent(double revenue);
    // The 0.01 running sum.
    void ImpressionSuccessRevenue001Event(double revenue);
};
