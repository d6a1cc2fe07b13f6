/*
 * Checks when a ring gets a guide arrow, by asking CheckNeedShowArrow about single items of a
 * built track. The answer depends on the ring's place in the track, on the song, and on first-run
 * flags and song records that the tests change between questions.
 */
#include "track/TrackFunc.h"

#include <gtest/gtest.h>

#include "TrackFixture.h"
#include "data/DataManager.h"
#include "data/tables/SongData.h"
#include "data/tables/SongDataManager.h"

using trackfakes::Note;

namespace {

// A track of 21 rings with colour rings at the given positions, in the first song of the first run.
class TrackFuncTest : public trackfakes::TrackTest {
protected:
    void SetUp() override {
        TrackTest::SetUp();
        DataManager::hasInit = true;
        DataManager::isFirstOpen = true;
        songs = SongDataManager::Instance();
        // A fatal failure in SetUp skips the test body, so the tests can use both songs without a
        // null check.
        ASSERT_NE(songs->GetSongBySortId(1), nullptr);
        ASSERT_NE(songs->GetSongBySortId(2), nullptr);
    }
    void TearDown() override {
        DataManager::hasInit = false;
        DataManager::isFirstOpen = false;
        TrackTest::TearDown();
    }
    void Track(std::initializer_list<int> colorRings) {
        chart.clear();
        for (int i = 0; i < 21; ++i) chart.push_back(Note(ItemType::Ring2DRingforge, 1.0f + 0.5f * static_cast<float>(i)));
        // Types are changed before Build, because the items are made from the chart.
        for (int i : colorRings) chart[static_cast<std::size_t>(i)].Type = static_cast<int>(ItemType::ColorRing);
        Build();
    }
    // The type is passed apart from the item, so a hold-line can be asked about on an item built
    // as a plain ring.
    bool Arrow(int index, ItemType type = ItemType::Ring2DRingforge, int sort = 1) {
        return TrackFunc::CheckNeedShowArrow(songs->GetSongBySortId(sort), static_cast<int>(type), ItemAt(index));
    }
    SongDataManager* songs = nullptr;
};

TEST_F(TrackFuncTest, ArrowsNearTheStartAndAfterColourRings) {
    Track({18});
    // Indexes 0 to 14 count as near the start, whatever follows.
    EXPECT_TRUE(Arrow(14));
    EXPECT_FALSE(Arrow(15));
    EXPECT_TRUE(Arrow(20));  // two after the colour ring
    EXPECT_TRUE(Arrow(20, ItemType::Ring2DRingforge, 2));
    EXPECT_FALSE(Arrow(20, ItemType::Ring2DRingforge, 3)) << "only the two guided songs";
    Track({15});
    // Five after the colour ring is too far, while three after, at 18, still gets an arrow.
    EXPECT_FALSE(Arrow(20));
    EXPECT_TRUE(Arrow(18));
    EXPECT_TRUE(Arrow(20, ItemType::LineRingNew)) << "hold-lines always";
    Track({});
    EXPECT_FALSE(Arrow(20));
}

TEST_F(TrackFuncTest, GuideEndsWithTheFirstRunOrTheLearntSongs) {
    Track({18});
    SongData* a = songs->GetSongBySortId(1);
    SongData* b = songs->GetSongBySortId(2);
    EXPECT_FALSE(TrackFunc::CheckNeedShowArrow(nullptr, 1, ItemAt(0)));
    b->SetStarNum(3);
    EXPECT_FALSE(Arrow(0));
    b->SetStarNum(2);
    a->SetIsPlayed(1);
    // With both songs played, a count of 2 on the first ends the guide; counts of 1 and 1 bring it
    // back.
    a->SetPlayCount(2);
    EXPECT_TRUE(Arrow(0)) << "the second song not played yet";
    b->SetIsPlayed(1);
    EXPECT_FALSE(Arrow(0));
    a->SetPlayCount(1);
    b->SetPlayCount(1);
    EXPECT_TRUE(Arrow(0));
    // The same question was answered with true just before, so the flag alone turns it off.
    DataManager::isFirstOpen = false;
    EXPECT_FALSE(Arrow(0));
    EXPECT_FALSE(Arrow(0, ItemType::LineRing));
}

}  // namespace
