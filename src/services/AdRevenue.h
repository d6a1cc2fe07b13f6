#pragma once
// What every paid-impression report shares: the daily revenue thresholds per country, the stored running sums
// and the revenue of the current day, and the download of a newer threshold table. The mediation layer's
// report (AdMax::ReportRevenue) and its older twin (Voduzo) both use it.
//
//   RevenueTable table = AdRevenue::LoadInitialTable();            // stored, else shipped, else built in
//   host->StartRoutine(AdRevenue::DownloadTable(url, [&](RevenueTable t) { table = std::move(t); }));
//   if (auto passed = AdRevenue::AddToDay(revenue, table, "US")) ... passed->percent ...
//
// The shipped table is the text resource "LocalData/Voduzo" (LocalData/Voduzo.json).
//
// Threshold table: a JSON object of country code -> five numbers in US dollars, highest first (top 10, 20,
// 30, 40 and 50 percent of a day's ad value), each written with a fraction or an exponent: {"US": [0.305,
// 0.193, 0.136, 0.1, 0.073]}. An integer (1, not 1.0), a list of another length, a value that is not a list
// or a document that is not an object makes the whole table invalid.
//
// Stored values (encrypted): "totalRevenue" and the sums "Total_Ads_Revenue_0005", "Total_Ads_Revenue",
// "Total_Ads_Revenue_005" as number texts, "lastRevDate" (short date), "UpRevenueIndex" (the next daily
// threshold, 4 down to 0; -1 once all are passed), "Voduzo_Json_Data" (the table text last accepted) and
// the once-per-install flags "cpe_ad_top<N>Percent". Number texts are written in the shortest en-US form
// that reads back to the same double; reading turns every "," into "." first, and a text that does not read
// (or reads as an infinity or NaN) is 0. Main thread only.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Routine.h"

using RevenueTable = std::map<std::string, std::vector<double>>;

class AdRevenue {
public:
    AdRevenue() = delete;

    static constexpr int kThresholds = 5;
    static constexpr const char* kShippedTable = "LocalData/Voduzo";
    static constexpr const char* kTableKey = "Voduzo_Json_Data";
    static constexpr const char* kDayRevenueKey = "totalRevenue";
    static constexpr const char* kDayKey = "lastRevDate";
    static constexpr const char* kIndexKey = "UpRevenueIndex";

    // "US", "VN" and "RU".
    static const RevenueTable& BuiltInTable();
    // The table of a parsed document; none (and the reason in `error`) when any entry is malformed.
    static std::optional<RevenueTable> ToDouble(const nlohmann::json& value, std::string* error = nullptr);
    static std::optional<RevenueTable> ParseTable(std::string_view text, std::string* error = nullptr);
    // The stored table text, else the shipped one (which is stored first); a text that does not read keeps
    // the built-in table, logged.
    static RevenueTable LoadInitialTable();
    // Requests the table at `url`, looking every 0.1 s until it is answered. A failed request ends it; a
    // body that does not read logs "Error getting response " and the reason. A table with at least one
    // country is stored as the table text and handed to `onTable`. The log names the URL without its query.
    static engine::Routine DownloadTable(std::string url, std::function<void(RevenueTable)> onTable);
    // `url` without "?..." (so a download token never reaches the log).
    static std::string WithoutQuery(std::string_view url);

    // The shortest en-US text of a double, and the reading of a stored number text (see above). With
    // `logFailure` a text that does not read is logged.
    static std::string NumberText(double value);
    static double ReadNumber(std::string_view text, bool logFailure = false);
    // The value as a decimal number of 15 significant digits, in plain notation ("0.0000001", "12.5").
    static std::string DecimalText(double value);

    // On a newer day than "lastRevDate": the day's revenue is 0, the index 4 and the day today.
    static void RollOverDay();
    // The day's revenue, after the rollover.
    static double TotalRevenue(bool logFailure = false);
    static int UpRevenueIndex();

    // Adds `revenue` to the stored running sum under `key` and answers the new sum (stored).
    static double AddToSum(const char* key, double revenue, bool logFailure = false);
    static void ResetSum(const char* key);

    // One daily threshold passed by an impression.
    struct DayThreshold {
        int percent = 0;    // 10, 20, 30, 40 or 50
        double total = 0;   // the day's revenue with this impression
    };
    // Adds `revenue` to the day's revenue when `country` has thresholds and answers the threshold it takes the
    // day strictly above, if any (the index then moves to the next one). A country without thresholds adds
    // nothing; past the last threshold nothing more passes that day.
    static std::optional<DayThreshold> AddToDay(double revenue, const RevenueTable& table, const std::string& country,
                                                bool logFailure = false);

    // The analytics platform directly: the event with its standard value (a double) and currency ("USD")
    // parameters, only while the platform reports READY (dropped otherwise).
    static bool PlatformReady();
    static void PlatformEvent(const std::string& name, double value);
    // The social platform's app event, only while its client is initialised.
    static void SocialEvent(const std::string& name);
};
