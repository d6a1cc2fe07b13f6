/*
 * Checks how a gift's received flag and receipt time are stored and read back. Both live in
 * CryptoPrefs under keys built from the gift's id, and reading the flag of a daily gift compares
 * the stored time with the local clock. The tests therefore fix the clock before they write or
 * read.
 */
#include "data/tables/GiftData.h"

#include "core/CryptoPrefs.h"
#include "data/DateText.h"
#include "data/tables/GiftDataManager.h"
#include "TableTextTest.h"

namespace {

class GiftDataTest : public datatest::TableTextTest {
protected:
    void SetUp() override {
        datatest::TableTextTest::SetUp();
        // Gift 1 has IsDailyRefresh 1 and gift 2 has 0; the tests rely on that difference.
        Table("GiftData", "Id\tType\tWeaponId\tNum\tIsLimit\tTargetCount\tIsDailyRefresh\tImgSize",
              {"1\t1\t0\t50\t0\t1\t1\t2", "2\t2\t0\t1\t0\t1\t0\t1"});
    }
};

}  // namespace

TEST_F(GiftDataTest, ADailyGiftReceivedYesterdayReadsAsNotReceivedAndIsCleared) {
    GiftData* daily = GiftDataManager::Instance()->GetItem(1);
    ASSERT_NE(daily, nullptr);
    SetLocalNow(engine::DateTime(2024, 3, 10, 23, 50, 0));
    daily->SetIsReceived(true);
    daily->SetReceivedTime(engine::DateTime::Now());
    EXPECT_EQ(CryptoPrefs::GetString("Gift_1_ReceivedTime"), "3/10/2024 11:50:00 PM");
    EXPECT_TRUE(daily->IsReceived());

    SetLocalNow(engine::DateTime(2024, 3, 10, 23, 59, 59));  // same day
    EXPECT_TRUE(daily->IsReceived());
    EXPECT_EQ(CryptoPrefs::GetInt("Gift_1_IsReceived"), 1);

    // Barely ten minutes after the receipt at 23:50, so it is the change of date that counts and
    // not 24 hours passed.
    SetLocalNow(engine::DateTime(2024, 3, 11, 0, 0, 1));  // the next calendar day
    EXPECT_FALSE(daily->IsReceived());
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(CryptoPrefs::GetInt("Gift_1_IsReceived", -1), 0);  // the read cleared the stored flag
}

TEST_F(GiftDataTest, AGiftWithoutDailyRefreshStaysReceived) {
    GiftData* gift = GiftDataManager::Instance()->GetItem(2);
    ASSERT_NE(gift, nullptr);
    SetLocalNow(engine::DateTime(2024, 3, 10, 12, 0, 0));
    gift->SetIsReceived(true);
    gift->SetReceivedTime(engine::DateTime::Now());
    SetLocalNow(engine::DateTime(2024, 5, 1, 12, 0, 0));
    EXPECT_TRUE(gift->IsReceived());
}

TEST_F(GiftDataTest, MissingOrBrokenReceiptTimeIsTheSmallestDate) {
    GiftData* gift = GiftDataManager::Instance()->GetItem(2);
    EXPECT_EQ(gift->ReceivedTime(), engine::DateTime::MinValue());
    // Text that does not parse as a date reads the same as no entry at all.
    CryptoPrefs::SetString("Gift_2_ReceivedTime", "yesterday-ish");
    EXPECT_EQ(gift->ReceivedTime(), engine::DateTime::MinValue());
    EXPECT_FALSE(gift->IsReceived());
}
