// Dates, daily state and prompts: when things last happened and what has been collected today.
#include <cstdint>

#include "core/CryptoPrefs.h"
#include "core/RemoteData.h"
#include "core/Tools.h"
#include "core/Utils.h"
#include "core/log/GameLog.h"
#include "core/log/TextFormat.h"
#include "data/DataManager.h"
#include "data/DateText.h"

namespace {

// The daily pick-up state belongs to the day of the last pick-up: from the next calendar day on it starts
// afresh.
void ResetIfReceivedBeforeToday(std::string_view key) {
    // Compares calendar dates, not elapsed hours: a pick-up at 23:59 is cleared by a read at
    // 00:00. A last date equal to today, or later because the clock was turned back, leaves the
    // value alone.
    if (DataManager::LastDailyRewardReceiveDate().Date() < engine::DateTime::Now().Date()) CryptoPrefs::SetInt(key, 0);
}

// Whether `duration` seconds have passed since the Unix time `since` (-1 when nothing was picked up yet).
int Elapsed(int64_t since, int duration) {
    const int64_t nowSeconds = Utils::ConvertDateTimep(engine::DateTime::Now());
    // The bound is inclusive: for a pick-up at 1000 and a duration of 600, the result is 0 at 1599
    // and 1 at 1600. The default of -1 lies so far back that the wait counts as over.
    return since <= nowSeconds - duration ? 1 : 0;
}

// Returns the value from before the increment, so the first call on an empty store gives 0 and
// leaves 1 behind.
int PostIncrement(std::string_view key) {
    const int value = CryptoPrefs::GetInt(key, 0);
    // wraps past the largest int as the stored counter always has
    CryptoPrefs::SetInt(key, static_cast<int>(static_cast<unsigned>(value) + 1u));
    return value;
}

// "year_month_day_hour_minute_second" as a date-time.
std::optional<engine::DateTime> ParseUnderscoreTime(std::string_view text) {
    int parts[6] = {};
    size_t at = 0;
    for (int i = 0; i < 6; ++i) {
        // The first five pieces must each end in '_', while the sixth takes the rest of the text.
        // "2020_1_4" therefore fails at its third piece, because no '_' follows the 4.
        const size_t end = i < 5 ? text.find('_', at) : text.size();
        if (end == std::string_view::npos) return std::nullopt;
        if (!TextFormat::TryParseInt(text.substr(at, end - at), parts[i])) return std::nullopt;
        at = end + 1;
    }
    // The pieces are plain integers up to here, so a month of 13 would still have passed. The
    // check runs before the constructor so that an impossible date becomes nullopt.
    if (!engine::DateTime::IsValid(parts[0], parts[1], parts[2], parts[3], parts[4], parts[5])) return std::nullopt;
    return engine::DateTime(parts[0], parts[1], parts[2], parts[3], parts[4], parts[5]);
}

// XmasOverTime dereferences the parse of this text without a check, so it must remain six valid
// parts joined by '_'.
constexpr std::string_view kDefaultXmasOverTime = "2020_1_4_0_0_0";

}  // namespace

// ---- daily reward and give-song offer ----

engine::DateTime DataManager::LastDailyRewardReceiveDate() {
    return GetDate("LastDailyRewardReceiveDate", "1/1/1970", DateParse::Strict);
}
void DataManager::SetLastDailyRewardReceiveDate(engine::DateTime value) {
    SetDate("LastDailyRewardReceiveDate", value);
}

// Reading can write: while the last pick-up date lies before today, the record is set to 0 first.
// After a new pick-up, SetLastDailyRewardReceiveDate has to run before the next read, or the
// record just stored is wiped.
int DataManager::LastReceiveRewardRecord() {
    ResetIfReceivedBeforeToday("LastReceiveRewardRecord");
    return CryptoPrefs::GetInt("LastReceiveRewardRecord", 0);
}
void DataManager::SetLastReceiveRewardRecord(int value) { CryptoPrefs::SetInt("LastReceiveRewardRecord", value); }

// Follows the same daily rule as LastReceiveRewardRecord, but each getter clears just its own key,
// so reading one leaves the other's stored value untouched.
int DataManager::LastReceiveSongId() {
    ResetIfReceivedBeforeToday("LastReceiveSongId");
    return CryptoPrefs::GetInt("LastReceiveSongId", 0);
}
void DataManager::SetLastReceiveSongId(int value) { CryptoPrefs::SetInt("LastReceiveSongId", value); }

engine::DateTime DataManager::LastDailyRewardPopTime() {
    return GetDate("LastDailyRewardPopTime", "1/1/1970", DateParse::Strict);
}
void DataManager::SetLastDailyRewardPopTime(engine::DateTime value) { SetDate("LastDailyRewardPopTime", value); }

GiveSongState DataManager::giveSongState() {
    // The enum is saved as its integer and cast back without a range check. Renumbering
    // GiveSongState would change the meaning of values already stored.
    return static_cast<GiveSongState>(CryptoPrefs::GetInt("GiveSongState", 0));
}
void DataManager::SetGiveSongState(GiveSongState value) {
    CryptoPrefs::SetInt("GiveSongState", static_cast<int>(value));
}

engine::DateTime DataManager::LastShowGiveSongTime() {
    return GetDate("LastShowTime_GiveSong", "1/1/1970", DateParse::Strict);
}
void DataManager::SetLastShowGiveSongTime(engine::DateTime value) { SetDate("LastShowTime_GiveSong", value); }

// ---- ad-rewarded pick-ups ----

int64_t DataManager::DiamondReceiveLog() { return GetLong("DiamondReceiveLog", -1); }
void DataManager::SetDiamondReceiveLog(int64_t value) { SetLong("DiamondReceiveLog", value); }
int64_t DataManager::RebornReceiveLog() { return GetLong("RebornReceiveLog", -1); }
void DataManager::SetRebornReceiveLog(int64_t value) { SetLong("RebornReceiveLog", value); }
// Returns 1 when DiamondDuration seconds have passed since the last pick-up or none was made, and
// 0 while the wait still runs. It measures seconds, so midnight plays no part.
int DataManager::TodayReceiveDiamond() { return Elapsed(DiamondReceiveLog(), DiamondDuration); }
int DataManager::TodayReceiveReborn() { return Elapsed(RebornReceiveLog(), RebornDuration); }

// ---- prompts and notifications ----

std::string DataManager::PopRateUsDateAndTimes() {
    // The default joins a 1970 date and a count of 0 with '#'. The date goes through DateText so
    // that it has the same form as other short dates.
    return CryptoPrefs::GetString("PopRateUsDateAndTimes",
                                  DateText::ToShortDateString(engine::DateTime(1970, 1, 1)) + "#0");
}
void DataManager::SetPopRateUsDateAndTimes(std::string_view value) {
    CryptoPrefs::SetString("PopRateUsDateAndTimes", value);
}
int DataManager::RateUsIsAlready() { return CryptoPrefs::GetInt("RateUsIsAlready", 0); }
void DataManager::SetRateUsIsAlready(int value) { CryptoPrefs::SetInt("RateUsIsAlready", value); }
bool DataManager::HasShowRate() { return Tools::GetBool("HasShowRate", false); }
void DataManager::SetHasShowRate(bool value) { Tools::SetBool("HasShowRate", value); }
int DataManager::OpenRateUsCount() { return CryptoPrefs::GetInt("OpenRateUsCount", 0); }
void DataManager::SetOpenRateUsCount(int value) { CryptoPrefs::SetInt("OpenRateUsCount", value); }
int DataManager::GameDayofYear() { return CryptoPrefs::GetInt("GameDayofYear", 0); }
void DataManager::SetGameDayofYear(int value) { CryptoPrefs::SetInt("GameDayofYear", value); }
// Each call uses up an ID: two calls in a row on an empty store give 0 and then 1. Call it once
// per use and keep the result.
int DataManager::DailyPushID() { return PostIncrement("DailyPushID"); }
int DataManager::DailyPushContentID() { return PostIncrement("DailyPushContentID"); }

std::string DataManager::FinalSignPushDateTime() {
    std::string stored = CryptoPrefs::GetString("FinalSignPushDateTime", "");
    if (!stored.empty()) return stored;
    // The fallback is the tick count of this moment yesterday, as text. It is not stored, so it
    // moves along with the clock until SetFinalSignPushDateTime is called with a non-empty text.
    return TextFormat::ToText(engine::DateTime::Now().AddDays(-1).Ticks());
}
void DataManager::SetFinalSignPushDateTime(std::string_view value) {
    CryptoPrefs::SetString("FinalSignPushDateTime", value);
}

// ---- windows, offline reward and first launch ----

engine::DateTime DataManager::LastPrePareRedPointDate() {
    return GetDate("LastPrePareRedPointDate", "1/1/1970", DateParse::Tolerant);
}
void DataManager::SetLastPrePareRedPointDate(engine::DateTime value) { SetDate("LastPrePareRedPointDate", value); }
int DataManager::LastPrePareRedPoint() { return CryptoPrefs::GetInt("LastPrePareRedPoint", 0); }
void DataManager::SetLastPrePareRedPoint(int value) { CryptoPrefs::SetInt("LastPrePareRedPoint", value); }
engine::DateTime DataManager::LastPrePareWndDate() {
    return GetDate("LastPrePareWndDate", "1/1/1970", DateParse::Tolerant);
}
void DataManager::SetLastPrePareWndDate(engine::DateTime value) { SetDate("LastPrePareWndDate", value); }
// This value is written with SetDateTime, and its default text carries a time of day too, whereas
// the two window dates above are written with SetDate.
engine::DateTime DataManager::LastAutoPopActorWndTime() {
    return GetDate("LastAutoPopActorWndTime", "1/1/2000 12:00:00 AM", DateParse::Strict);
}
void DataManager::SetLastAutoPopActorWndTime(engine::DateTime value) { SetDateTime("LastAutoPopActorWndTime", value); }
int DataManager::OfflineDiamond() { return CryptoPrefs::GetInt("OfflineDiamond", 0); }
void DataManager::SetOfflineDiamond(int value) { CryptoPrefs::SetInt("OfflineDiamond", value); }
int DataManager::IsStartOffline() { return CryptoPrefs::GetInt("IsStartOffline", 0); }
void DataManager::SetIsStartOffline(int value) { CryptoPrefs::SetInt("IsStartOffline", value); }
engine::DateTime DataManager::LastHeartbeatTime() {
    return GetDate("LastHeartbeatTime", "1/1/2000 12:00:00 AM", DateParse::Strict);
}
void DataManager::SetLastHeartbeatTime(engine::DateTime value) { SetDateTime("LastHeartbeatTime", value); }
int DataManager::MissionClicked() { return CryptoPrefs::GetInt("MissionClicked", 0); }
void DataManager::SetMissionClicked(int value) { CryptoPrefs::SetInt("MissionClicked", value); }
engine::DateTime DataManager::FirstlyShowMission() {
    return GetDate("FirstlyShowMission", "1/1/2000 12:00:00 AM", DateParse::Strict);
}
void DataManager::SetFirstlyShowMission(engine::DateTime value) { SetDateTime("FirstlyShowMission", value); }

// The first call stamps the current time and later calls return that stamp, so whichever caller
// asks first fixes the moment.
engine::DateTime DataManager::FristInGame() {
    std::string text = CryptoPrefs::GetString("FristInGame", "");
    if (text.empty()) {
        // Even the first call returns the time parsed back from this text instead of the clock
        // value, so it agrees with later calls about any precision the text drops.
        text = DateText::ToDateTimeString(engine::DateTime::Now());
        CryptoPrefs::SetString("FristInGame", text);
    }
    // Text that can't be parsed gives MinValue and stays in the store, since only an empty text
    // leads to a new stamp.
    return DateText::Parse(text).value_or(engine::DateTime::MinValue());
}

engine::DateTime DataManager::LastReviveTime() {
    return GetDate("LastReviveTime", "1/1/2000 12:00:00 AM", DateParse::Strict);
}
void DataManager::SetLastReviveTime(engine::DateTime value) { SetDateTime("LastReviveTime", value); }
// No day check happens here, unlike in LastReceiveRewardRecord: the count stays as stored until a
// caller sets it.
int DataManager::TodayReviveTimes() { return CryptoPrefs::GetInt("TodayReviveTimes", 0); }
void DataManager::SetTodayReviveTimes(int value) { CryptoPrefs::SetInt("TodayReviveTimes", value); }

int DataManager::HasPopBySortId(int sortId) {
    return CryptoPrefs::GetInt("HasPopBySortId_" + std::to_string(sortId), 0);
}
// The flag can only be raised here, never lowered, so a sort id stays marked across runs.
void DataManager::SetPopBySortId(int sortId) { CryptoPrefs::SetInt("HasPopBySortId_" + std::to_string(sortId), 1); }

// ---- seasonal event ----

bool DataManager::IsXmasTripleSnowflakesget() {
    return RemoteData::GetInt(RemoteData::Key::Xmas_Triple_Snowflake) == 1;
}

engine::DateTime DataManager::XmasOverTime() {
    const std::optional<std::string> text = RemoteData::GetString(RemoteData::Key::Xmas_Over_Time);
    if (text) {
        // A missing text and an unreadable one both end in the default date, but they are logged
        // differently so the cause can be told apart.
        if (std::optional<engine::DateTime> value = ParseUnderscoreTime(*text)) return *value;
        GameLog::Error("DataManager: Xmas_Over_Time \"{0}\" is no time; using {1}", *text, kDefaultXmasOverTime);
    } else {
        GameLog::Error("DataManager: Xmas_Over_Time is not a text; using {0}", kDefaultXmasOverTime);
    }
    return *ParseUnderscoreTime(kDefaultXmasOverTime);
}

// Derived from the event's end on each call, so a changed remote date moves both. With the default
// end of 4 January 2020 the result is 11 January 2020.
engine::DateTime DataManager::RankOverTime() { return XmasOverTime().AddDays(7); }
