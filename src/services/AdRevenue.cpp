/*
 * Keeps the advertising revenue counters and the per-country threshold table in CryptoPrefs. A
 * table comes from the stored text, the shipped asset or a download, and passes the same strict
 * parser each time. The day's total and its threshold index belong together: RollOverDay resets
 * both, and AddToDay moves the index one step as the total grows. Amounts are stored as text, so
 * reads go through ReadNumber and writes through NumberText.
 */
#include "services/AdRevenue.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include <nlohmann/json.hpp>

#include "core/AnalyticDataHelper.h"
#include "core/CryptoPrefs.h"
#include "core/ServiceSlot.h"
#include "core/StartupServices.h"
#include "core/Util.h"
#include "core/log/GameLog.h"
#include "core/log/TextFormat.h"
#include "data/DateText.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/DateTime.h"
#include "engine/web/WebRequest.h"
#include "services/AnalyticsServices.h"
#include "services/FirebaseSDK.h"

namespace {

// The index runs downwards: lists fall from the highest threshold to the lowest, so the day starts
// at the last entry, and -1 means that all have been passed.
constexpr int kFirstIndex = AdRevenue::kThresholds - 1;
constexpr const char* kFirstDay = "1/1/2000";
// A threshold table is a few hundred bytes (the shipped one 134); anything far larger is no table.
constexpr size_t kMaxTableBytes = engine::WebRequest::kDefaultMaxBytes;
constexpr float kPollSeconds = 0.1f;
constexpr int kDownloadTimeoutSeconds = 30;

}  // namespace

const RevenueTable& AdRevenue::BuiltInTable() {
    static const RevenueTable table = {
        {"US", {0.305, 0.193, 0.136, 0.1, 0.073}},
        {"VN", {0.049, 0.03, 0.02, 0.015, 0.011}},
        {"RU", {0.053, 0.033, 0.023, 0.017, 0.012}},
    };
    return table;
}

std::optional<RevenueTable> AdRevenue::ToDouble(const nlohmann::json& value, std::string* error) {
    auto fail = [error](std::string why) -> std::optional<RevenueTable> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    if (!value.is_object()) return fail("the table is not a JSON object");
    RevenueTable table;
    for (const auto& [country, list] : value.items()) {
        if (!list.is_array()) return fail("the entry of " + country + " is not a list");
        if (list.size() != static_cast<size_t>(kThresholds))
            return fail("the list of " + country + " holds " + std::to_string(list.size()) + " numbers, not 5");
        std::vector<double> thresholds;
        for (const auto& number : list) {
            // JSON integers are refused: 1.0 passes, 1 does not. One bad entry rejects the whole
            // table, so a half-read one is never returned.
            if (!number.is_number_float()) return fail("the list of " + country + " holds " + number.dump() + ", not a number with a fraction");
            thresholds.push_back(number.get<double>());
        }
        table[country] = std::move(thresholds);
    }
    return table;
}

std::optional<RevenueTable> AdRevenue::ParseTable(std::string_view text, std::string* error) {
    const nlohmann::json doc = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (doc.is_discarded()) {
        if (error) *error = "the text is not JSON";
        return std::nullopt;
    }
    return ToDouble(doc, error);
}

RevenueTable AdRevenue::LoadInitialTable() {
    std::string text = CryptoPrefs::GetString(kTableKey, "");
    if (text.empty()) {
        if (auto shipped = engine::Resources::Load<engine::TextAsset>(kShippedTable)) text = shipped->text();
        else GameLog::Warn("revenue thresholds: the shipped table {0} is missing", kShippedTable);
        CryptoPrefs::SetString(kTableKey, text);
    }
    std::string error;
    if (auto table = ParseTable(text, &error)) return *table;
    // The unreadable text stays stored, so this fallback repeats at each load until a good
    // download replaces it.
    GameLog::Warn("revenue thresholds: the stored table does not read ({0}); the built-in one is used", error);
    return BuiltInTable();
}

// Keeps the download token, which sits in the query, out of the log. Without a '?' find gives npos
// and the whole text is kept.
std::string AdRevenue::WithoutQuery(std::string_view url) { return std::string(url.substr(0, url.find('?'))); }

// The parameters are taken by value because the coroutine outlives the call; references could
// dangle after the first co_await.
engine::Routine AdRevenue::DownloadTable(std::string url, std::function<void(RevenueTable)> onTable) {
    auto www = engine::WebRequest::Get(url);
    www->SetTimeout(kDownloadTimeoutSeconds);
    www->SendWebRequest();
    while (!www->isDone()) co_await engine::RealSeconds{kPollSeconds};
    if (www->result() != engine::WebResult::Success) {
        GameLog::Warn("revenue thresholds: {0} failed: {1}", WithoutQuery(url), www->error());
        co_return;
    }
    const std::string body = www->text();
    std::string error;
    std::optional<RevenueTable> table;
    if (body.size() > kMaxTableBytes) error = "the answer holds " + std::to_string(body.size()) + " bytes";
    else table = ParseTable(body, &error);
    if (!table) {
        GameLog::Warn("Error getting response {0}", error);
        co_return;
    }
    // An empty object parses well but would wipe out the thresholds of all countries, so it is not
    // stored.
    if (table->empty()) {
        GameLog::Info("revenue thresholds: {0} names no country; the table stays", WithoutQuery(url));
        co_return;
    }
    CryptoPrefs::SetString(kTableKey, body);
    GameLog::Info("revenue thresholds: {0} countries from {1}", static_cast<int>(table->size()), WithoutQuery(url));
    if (onTable) onTable(std::move(*table));
}

std::string AdRevenue::NumberText(double value) { return AnalyticDataHelper::DoubleToString(value); }

double AdRevenue::ReadNumber(std::string_view text, bool logFailure) {
    std::string point(text);
    // A number stored with a decimal comma still reads: "0,5" becomes 0.5.
    std::replace(point.begin(), point.end(), ',', '.');
    double value = 0;
    // Infinity or NaN must not get through: added to a sum, it would stay there with every later
    // addition.
    if (TextFormat::TryParseDouble(point, value) && std::isfinite(value)) return value;
    if (logFailure) GameLog::Warn("revenue: the stored number '{0}' does not read; 0 is used", std::string(text));
    return 0;
}

// Writes a number without an exponent by moving the point through its digits. 0.00012 prints as
// 1.20000000000000e-04: digits "12", exponent -4, so three zeros follow "0.". 1200 has digits "12"
// and exponent 3 and gets two zeros appended; 1234.5 has digits "12345" and is split after the
// fourth.
std::string AdRevenue::DecimalText(double value) {
    if (!std::isfinite(value)) return "0";
    char digits[40];
    // d.dddddddddddddde[+-]x: 15 significant digits and the exponent.
    std::snprintf(digits, sizeof digits, "%.14e", value);
    std::string text(digits);
    const size_t e = text.find('e');
    const int exponent = std::atoi(text.c_str() + e + 1);
    const bool negative = text[0] == '-';
    std::string mantissa;
    for (size_t i = negative ? 1 : 0; i < e; ++i)
        if (text[i] != '.') mantissa += text[i];
    while (mantissa.size() > 1 && mantissa.back() == '0') mantissa.pop_back();
    // Catches negative zero as well, which would otherwise come out as "-0".
    if (mantissa == "0") return "0";
    std::string out;
    if (exponent < 0) {
        out = "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + mantissa;
    } else if (static_cast<size_t>(exponent) + 1 >= mantissa.size()) {
        out = mantissa + std::string(static_cast<size_t>(exponent) + 1 - mantissa.size(), '0');
    } else {
        out = mantissa.substr(0, static_cast<size_t>(exponent) + 1) + "." +
              mantissa.substr(static_cast<size_t>(exponent) + 1);
    }
    return negative ? "-" + out : out;
}

void AdRevenue::RollOverDay() {
    const engine::DateTime now = engine::DateTime::Now();
    const std::optional<engine::DateTime> day = DateText::Parse(CryptoPrefs::GetString(kDayKey, kFirstDay));
    // An unreadable stored day counts as the old default, which leads to a reset instead of a
    // failure.
    const engine::DateTime last = day ? *day : *DateText::Parse(kFirstDay);
    if (!Util::IsNewerDay(now, last)) return;
    CryptoPrefs::SetString(kDayRevenueKey, NumberText(0));
    CryptoPrefs::SetInt(kIndexKey, kFirstIndex);
    CryptoPrefs::SetString(kDayKey, DateText::ToShortDateString(now));
}

double AdRevenue::TotalRevenue(bool logFailure) {
    // Comes before the read, so that yesterday's revenue is not carried into today.
    RollOverDay();
    return ReadNumber(CryptoPrefs::GetString(kDayRevenueKey, "0"), logFailure);
}

int AdRevenue::UpRevenueIndex() { return CryptoPrefs::GetInt(kIndexKey, kFirstIndex); }

double AdRevenue::AddToSum(const char* key, double revenue, bool logFailure) {
    const double sum = ReadNumber(CryptoPrefs::GetString(key, "0"), logFailure) + revenue;
    CryptoPrefs::SetString(key, NumberText(sum));
    return sum;
}

void AdRevenue::ResetSum(const char* key) { CryptoPrefs::SetString(key, NumberText(0)); }

// With the built-in US list, a first total of 0.08 exceeds 0.073 at index 4: the index becomes 3
// and the result is 50 percent. One call passes at most one threshold, so a first impression of
// 0.4 also reports 50, and later impressions report 40, 30 and so on. A country without a list
// leaves the day's total untouched.
std::optional<AdRevenue::DayThreshold> AdRevenue::AddToDay(double revenue, const RevenueTable& table,
                                                           const std::string& country, bool logFailure) {
    const auto entry = table.find(country);
    if (entry == table.end()) return std::nullopt;
    const double total = TotalRevenue(logFailure) + revenue;
    CryptoPrefs::SetString(kDayRevenueKey, NumberText(total));
    // Read after TotalRevenue, which may just have reset the index for a new day.
    const int index = UpRevenueIndex();
    if (index < 0) return std::nullopt;
    if (index >= static_cast<int>(entry->second.size())) {
        GameLog::Warn("revenue: the stored threshold index {0} is past the list of {1}", index, country);
        return std::nullopt;
    }
    if (!(total > entry->second[static_cast<size_t>(index)])) return std::nullopt;
    CryptoPrefs::SetInt(kIndexKey, index - 1);
    return DayThreshold{10 * index + 10, total};
}

bool AdRevenue::PlatformReady() { return FirebaseSDK::Status() == FirebaseStatus::READY; }

void AdRevenue::PlatformEvent(const std::string& name, double value) {
    // Events that come before the platform is ready are dropped, not queued.
    if (!PlatformReady()) return;
    const auto& events = AnalyticsServices::clients().platformEvents;
    if (!events) return;
    const platform::AnalyticsParams params = {{"value", value}, {"currency", std::string("USD")}};
    events->LogEvent(name, &params, false);
}

void AdRevenue::SocialEvent(const std::string& name) {
    auto social = StartupServices::SocialClient().Get();
    if (social->IsInitialized()) social->LogAppEvent(name);
}
