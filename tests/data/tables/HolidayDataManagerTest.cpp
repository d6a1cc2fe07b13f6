/*
 * Checks when a holiday counts as open: its row must exist, be switched on, and have a window of
 * dates that contains the local time.
 */
#include "data/tables/HolidayDataManager.h"

#include "TableTextTest.h"

namespace {

class HolidayDataManagerTest : public datatest::TableTextTest {};

}  // namespace

TEST_F(HolidayDataManagerTest, TheWindowIncludesBothEnds) {
    Table("HolidayData", "Id\tOpen\tOpenTime\tCloseTime",
          {"10002\t1\t12/20/2024 8:00:00 AM\t1/5/2025 11:59:59 PM", "10003\t0\t12/20/2024 8:00:00 AM\t1/5/2025 11:59:59 PM",
           "10004\t1\tsoon\t1/5/2025 11:59:59 PM"});
    HolidayDataManager* m = HolidayDataManager::Instance();
    struct Case {
        engine::DateTime now;
        bool open;
    };
    // One second decides at either end: 7:59:59 is closed and 8:00:00 open, while 23:59:59 on the
    // last day is open and the following midnight closed.
    for (Case c : {Case{{2024, 12, 20, 7, 59, 59}, false}, Case{{2024, 12, 20, 8, 0, 0}, true},
                   Case{{2024, 12, 31, 12, 0, 0}, true}, Case{{2025, 1, 5, 23, 59, 59}, true},
                   Case{{2025, 1, 6, 0, 0, 0}, false}}) {
        SetLocalNow(c.now);
        EXPECT_EQ(m->IsHolidayOpen(10002), c.open) << c.now.Year() << "-" << c.now.Month() << "-" << c.now.Day() << " "
                                                    << c.now.Hour() << ":" << c.now.Minute();
        EXPECT_FALSE(m->IsHolidayOpen(10003));  // switched off whatever the dates
        EXPECT_FALSE(m->IsHolidayOpen(1));      // no row
    }
    // A moment inside the other rows' window, so the unreadable OpenTime "soon" is what keeps
    // 10004 closed; the error names the row.
    SetLocalNow({2024, 12, 31, 12, 0, 0});
    EXPECT_FALSE(m->IsHolidayOpen(10004));
    EXPECT_TRUE(mLog.Contains(engine::LogLevel::Error, "HolidayData 10004"));
}
