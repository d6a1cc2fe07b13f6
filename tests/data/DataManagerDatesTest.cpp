// Dates, daily state and prompts.
#include "PlayerDataTestSupport.h"
#include "core/CryptoPrefs.h"
#include "core/InMemoryRemoteData.h"
#include "core/RemoteData.h"
#include "core/Utils.h"
#include "data/DataManager.h"
#include "data/DateText.h"

namespace datatest {

using engine::DateTime;

// The reset happens in the getters: a read on a later day than the stored receive date returns 0
// and also writes that 0 back. No other step has to run at midnight.
TEST_F(DataManager, DailyPickUpsStartAfreshOnTheNextCalendarDay) {
    struct Case {
        const char* label;
        DateTime received;
        DateTime read;
        int expected;
    };
    // What counts is whether the date has moved forward. 62 seconds across midnight are enough to
    // reset, almost 24 hours within one day are not, and a clock set back to an earlier day keeps
    // the 7.
    const Case cases[] = {
        {"later the same day", DateTime(2024, 6, 3, 0, 0, 5), DateTime(2024, 6, 3, 23, 59, 59), 7},
        {"past midnight", DateTime(2024, 6, 3, 23, 59, 0), DateTime(2024, 6, 4, 0, 0, 1), 0},
        {"into the new year", DateTime(2023, 12, 31, 18, 0, 0), DateTime(2024, 1, 1, 0, 10, 0), 0},
        {"a year later, same day", DateTime(2023, 6, 3, 12, 0, 0), DateTime(2024, 6, 3, 12, 0, 0), 0},
        {"clock set back", DateTime(2024, 6, 3, 12, 0, 0), DateTime(2024, 6, 2, 12, 0, 0), 7},
    };
    for (const Case& c : cases) {
        SetLocalNow(c.received);
        ::DataManager::SetLastDailyRewardReceiveDate(DateTime::Now());
        ::DataManager::SetLastReceiveRewardRecord(7);
        ::DataManager::SetLastReceiveSongId(1005);
        SetLocalNow(c.read);
        EXPECT_EQ(::DataManager::LastReceiveRewardRecord(), c.expected) << c.label;
        // The default -1 tells a 0 written by the read from a key that is missing.
        EXPECT_EQ(::CryptoPrefs::GetInt("LastReceiveRewardRecord", -1), c.expected) << c.label;
        EXPECT_EQ(::DataManager::LastReceiveSongId(), c.expected ? 1005 : 0) << c.label;
        EXPECT_EQ(::CryptoPrefs::GetInt("LastReceiveSongId", -1), c.expected ? 1005 : 0) << c.label;
    }
}

// A date that cannot be parsed must not block the daily reset, so the stored 1 is dropped as if
// the last pick-up were days old, and the error names the key.
TEST_F(DataManager, AnUnreadableReceiveDateCountsAsLongAgo) {
    ::CryptoPrefs::SetString("LastDailyRewardReceiveDate", "yesterday");
    ::DataManager::SetLastReceiveRewardRecord(1);
    EXPECT_EQ(::DataManager::LastReceiveRewardRecord(), 0);
    EXPECT_TRUE(mLog.Contains(engine::LogLevel::Error, "LastDailyRewardReceiveDate"));
}

// Diamond and reborn each keep their own receive time. The wait is 10800 seconds, and exactly
// 10800 is enough.
TEST_F(DataManager, PickUpsWaitThreeHours) {
    SetLocalNow(DateTime(2024, 6, 3, 10, 0, 0));
    EXPECT_EQ(::DataManager::TodayReceiveDiamond(), 1);
    EXPECT_EQ(::DataManager::TodayReceiveReborn(), 1);

    const int64_t t = Utils::ConvertDateTimep(DateTime::Now());
    ::DataManager::SetDiamondReceiveLog(t);
    EXPECT_EQ(::DataManager::TodayReceiveDiamond(), 0);
    EXPECT_EQ(::DataManager::TodayReceiveReborn(), 1);
    AdvanceClock(10799);
    EXPECT_EQ(::DataManager::TodayReceiveDiamond(), 0);
    ::DataManager::SetRebornReceiveLog(Utils::ConvertDateTimep(DateTime::Now()));
    // This second completes the 10800 for the diamond, while the reborn, stamped just before it,
    // has waited only one second.
    AdvanceClock(1);
    EXPECT_EQ(::DataManager::TodayReceiveDiamond(), 1);
    EXPECT_EQ(::DataManager::TodayReceiveReborn(), 0);
    AdvanceClock(10799);
    EXPECT_EQ(::DataManager::TodayReceiveReborn(), 1);

    ::CryptoPrefs::SetString("DiamondReceiveLog", "soon");
    // Text that is not a number reads as -1, a time so long ago that the pick-up is open.
    EXPECT_EQ(::DataManager::DiamondReceiveLog(), -1);
    EXPECT_EQ(::DataManager::TodayReceiveDiamond(), 1);
    ::DataManager::SetDiamondReceiveLog(INT64_MAX);  // a far-future time waits, without overflow
    EXPECT_EQ(::DataManager::TodayReceiveDiamond(), 0);
}

// Each read returns the stored number and stores the next, so reading uses up an id. A caller that
// needs the id twice has to keep it in a variable. The two counters do not affect each other.
TEST_F(DataManager, PushIdsArePostIncremented) {
    EXPECT_EQ(::DataManager::DailyPushID(), 0);
    EXPECT_EQ(::DataManager::DailyPushID(), 1);
    EXPECT_EQ(::DataManager::DailyPushID(), 2);
    EXPECT_EQ(::CryptoPrefs::GetInt("DailyPushID"), 3);
    EXPECT_EQ(::DataManager::DailyPushContentID(), 0);
    EXPECT_EQ(::CryptoPrefs::GetInt("DailyPushContentID"), 1);
    EXPECT_EQ(::DataManager::DailyPushID(), 3);
}

// The record is a short date, a # and a count. The date has no leading zeros, so 5 November is
// written 11/5/2024.
TEST_F(DataManager, RateUsRecordStartsAtTheFirstOfJanuary1970) {
    EXPECT_EQ(::DataManager::PopRateUsDateAndTimes(), "1/1/1970#0");
    SetLocalNow(DateTime(2024, 11, 5, 20, 0, 0));
    ::DataManager::SetPopRateUsDateAndTimes(DateText::ToShortDateString(DateTime::Now()) + "#1");
    EXPECT_EQ(::DataManager::PopRateUsDateAndTimes(), "11/5/2024#1");
}

TEST_F(DataManager, FirstLaunchTimeIsRecordedByTheFirstRead) {
    SetLocalNow(DateTime(2024, 2, 29, 15, 4, 5));
    EXPECT_EQ(::DataManager::FristInGame(), DateTime(2024, 2, 29, 15, 4, 5));
    EXPECT_EQ(::CryptoPrefs::GetString("FristInGame"), "2/29/2024 3:04:05 PM");
    // The hour makes a second recording visible: a read that stored the time again would give
    // 16:04:05.
    AdvanceClock(3600);
    Restart();
    EXPECT_EQ(::DataManager::FristInGame(), DateTime(2024, 2, 29, 15, 4, 5));
}

// The default is worked out from the current time at each read and is not stored, so it moves with
// the clock until a value is set.
TEST_F(DataManager, FinalSignPushTimeDefaultsToTheTicksOfADayAgo) {
    SetLocalNow(DateTime(2024, 1, 2, 8, 0, 0));
    EXPECT_EQ(::DataManager::FinalSignPushDateTime(), std::to_string(DateTime(2024, 1, 1, 8, 0, 0).Ticks()));
    EXPECT_FALSE(::CryptoPrefs::HasKey("FinalSignPushDateTime"));
    ::DataManager::SetFinalSignPushDateTime("638400000000000000");
    EXPECT_EQ(::DataManager::FinalSignPushDateTime(), "638400000000000000");
}

TEST_F(DataManager, SongOffersPopOncePerSortId) {
    EXPECT_EQ(::DataManager::HasPopBySortId(12), 0);
    ::DataManager::SetPopBySortId(12);
    EXPECT_EQ(::DataManager::HasPopBySortId(12), 1);
    EXPECT_EQ(::CryptoPrefs::GetInt("HasPopBySortId_12"), 1);
    // 1 is the beginning of 12, so this checks that the whole id goes into the key.
    EXPECT_EQ(::DataManager::HasPopBySortId(1), 0);
}

// The rank end is the Xmas end plus seven days: 4 January gives 11 January, and 31 December 2024
// gives 7 January 2025 at the same time of day.
TEST_F(DataManager, SeasonalEndDatesComeFromTheRemoteText) {
    EXPECT_EQ(::DataManager::XmasOverTime(), DateTime(2020, 1, 4, 0, 0, 0));
    EXPECT_EQ(::DataManager::RankOverTime(), DateTime(2020, 1, 11, 0, 0, 0));
    EXPECT_FALSE(::DataManager::IsXmasTripleSnowflakesget());

    RemoteData::DefaultStore()->Set("Xmas_Over_Time", std::string("2024_12_31_23_30_15"));
    RemoteData::DefaultStore()->Set("Xmas_Triple_Snowflake", 1);
    EXPECT_EQ(::DataManager::XmasOverTime(), DateTime(2024, 12, 31, 23, 30, 15));
    EXPECT_EQ(::DataManager::RankOverTime(), DateTime(2025, 1, 7, 23, 30, 15));
    EXPECT_TRUE(::DataManager::IsXmasTripleSnowflakesget());

    // The text must have exactly six numbers that form a real date. Three parts, month 13, letters
    // and a seventh part are all refused as a whole, and the built-in date is used.
    for (const char* junk : {"2024_12_31", "2024_13_1_0_0_0", "a_b_c_d_e_f", "2024_1_1_0_0_0_0", ""}) {
        RemoteData::DefaultStore()->Set("Xmas_Over_Time", std::string(junk));
        // Without clearing the log, the error from the first text would satisfy the check for all
        // the later ones.
        mLog.Clear();
        EXPECT_EQ(::DataManager::XmasOverTime(), DateTime(2020, 1, 4, 0, 0, 0)) << junk;
        EXPECT_TRUE(mLog.Contains(engine::LogLevel::Error, "Xmas_Over_Time")) << junk;
    }
    RemoteData::DefaultStore()->Set("Xmas_Over_Time", 20241231);  // not a text
    EXPECT_EQ(::DataManager::XmasOverTime(), DateTime(2020, 1, 4, 0, 0, 0));
}

// The state is saved as its number, so Shown has to remain 1 and Received 2, or existing saves
// would be read as another state.
TEST_F(DataManager, GiveSongStateKeepsItsNumbers) {
    EXPECT_EQ(::DataManager::giveSongState(), GiveSongState::Not_Show);
    ::DataManager::SetGiveSongState(GiveSongState::Received);
    EXPECT_EQ(::CryptoPrefs::GetInt("GiveSongState"), 2);
    ::CryptoPrefs::SetInt("GiveSongState", 1);
    EXPECT_EQ(::DataManager::giveSongState(), GiveSongState::Shown);
}

}  // namespace datatest
