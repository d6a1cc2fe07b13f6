// One song row: unlock numbers, order, derived chart names and the per-song stored values.
#include "data/tables/SongData.h"

#include "CatalogueTestSupport.h"
#include "core/CryptoPrefs.h"
#include "data/TableParser.h"

namespace datatest {

// Inside this namespace the fixture hides the row type of the same name, which is why the tests
// write ::SongData.
class SongData : public CatalogueTest {};

TEST_F(SongData, UnlockNumbersByPosition) {
    ::SongData song;
    song.SongId = 1001;
    struct Case {
        const char* text;
        int index;
        int expected;
    };
    // A position outside the list, such as 2 or -1, gives kNoUnlockNum. An entry that exists but
    // is empty or not a number gives 0, so "5|x|7" at 1 is 0. Callers can tell a missing number
    // from a real 0.
    const Case cases[] = {{"5|9", 0, 5},  {"5|9", 1, 9},         {"5|9", 2, ::SongData::kNoUnlockNum},
                          {"5|x|7", 1, 0}, {"5|", 1, 0},          {"12", -1, ::SongData::kNoUnlockNum},
                          {"0", 0, 0}};
    for (const Case& c : cases) {
        song.UnlockNum = c.text;
        EXPECT_EQ(song.GetUnlockNum(c.index), c.expected) << c.text << " @" << c.index;
    }
    // Positions out of range are not logged; just an empty cell is, with the song's id in the
    // message.
    EXPECT_FALSE(mLog.Contains(engine::LogLevel::Error, "1001"));
    song.UnlockNum.clear();
    EXPECT_EQ(song.GetUnlockNum(0), ::SongData::kNoUnlockNum);
    EXPECT_TRUE(mLog.Contains(engine::LogLevel::Error, "1001"));
}

TEST_F(SongData, OrderIsSortIdThenSongIdAndNeverEqual) {
    ::SongData a, b;
    a.SortId = 2;
    a.SongId = 9;
    b.SortId = 3;
    b.SongId = 1;
    EXPECT_EQ(a.CompareTo(b), -1);
    EXPECT_EQ(b.CompareTo(a), 1);
    b.SortId = 2;
    // With equal SortIds the id decides, and 9 against 1 puts a behind b.
    EXPECT_EQ(a.CompareTo(b), 1);
    EXPECT_EQ(b.CompareTo(a), -1);
    // A row compared with itself gives -1 and not 0, so CompareTo must not serve directly as a
    // sort predicate. Before returns false for equal rows, as std::sort requires.
    EXPECT_EQ(a.CompareTo(a), -1);
    EXPECT_FALSE(::SongData::Before(a, a));
}

TEST_F(SongData, HarderChartAndDifficultyFollowTheRowAndTheChallengeFlag) {
    ::SongData song;
    song.SongId = 7;
    song.Note = "n7";
    song.Hard = 2;
    EXPECT_EQ(song.DisplayNote(), "n7");
    EXPECT_EQ(song.DisplayHardNote(), "n7_challenge");
    // ExistHardLevel 1 selects the "_hard" chart; 0 and 2 both lead to "_challenge".
    song.ExistHardLevel = 1;
    EXPECT_EQ(song.DisplayHardNote(), "n7_hard");
    song.ExistHardLevel = 2;
    EXPECT_EQ(song.DisplayHardNote(), "n7_challenge");
    EXPECT_EQ(song.DisplayHard(), 2);
    // The flag is saved under the song's id and raises the shown difficulty from 2 to 4.
    song.SetChallengeMode(1);
    EXPECT_EQ(song.DisplayHard(), 4);
    EXPECT_EQ(::CryptoPrefs::GetInt("7_ChallengeMode"), 1);
}

TEST_F(SongData, StoredValuesUseTheSongIdAndTheirSuffix) {
    ::SongData song;
    song.SongId = 1001;
    song.SetStarNum(3);
    song.SetCrownNum(1);
    song.SetIsHard(1);
    song.SetPlayCount(4);
    song.SetScoreNum(900);
    // The keys are the id, an underscore and a suffix. They name values already saved on players'
    // devices, so a changed suffix would lose them. SetIsHard uses "Hard", not its own name.
    EXPECT_EQ(::CryptoPrefs::GetInt("1001_StarNum"), 3);
    EXPECT_EQ(::CryptoPrefs::GetInt("1001_CrownNum"), 1);
    EXPECT_EQ(::CryptoPrefs::GetInt("1001_Hard"), 1);
    EXPECT_EQ(::CryptoPrefs::GetInt("1001_PlayCount"), 4);
    EXPECT_EQ(::CryptoPrefs::GetInt("1001_ScoreNum"), 900);
    // Nothing is cached: another row object of the same song sees the values.
    ::SongData same;
    same.SongId = 1001;
    EXPECT_EQ(same.StarNum(), 3);
    ::SongData other;
    other.SongId = 1002;
    EXPECT_EQ(other.StarNum(), 0);
    // Reading a value that was not stored gives 0 and leaves no key behind.
    EXPECT_FALSE(::CryptoPrefs::HasKey("1002_StarNum"));
}

TEST_F(SongData, CollectTimeIsKeptAsEnUsText) {
    ::SongData song;
    song.SongId = 5;
    // A song without a stored time reads as MinValue, so that value means "no time" and not a real
    // date.
    EXPECT_EQ(song.CollectTime(), engine::DateTime::MinValue());
    EXPECT_FALSE(::CryptoPrefs::HasKey("5_CollectTime"));
    song.SetCollectTime(engine::DateTime(2024, 3, 6, 14, 5, 9));
    // The text has the month first and a 12-hour clock: 14:05:09 becomes 2:05:09 PM. Writing and
    // reading must use the same form, or the month and day could be swapped on the way back.
    EXPECT_EQ(::CryptoPrefs::GetString("5_CollectTime"), "3/6/2024 2:05:09 PM");
    EXPECT_EQ(song.CollectTime(), engine::DateTime(2024, 3, 6, 14, 5, 9));
    ::CryptoPrefs::SetString("5_CollectTime", "yesterday");
    // Text that is not a date is logged and treated like a missing time instead of throwing.
    EXPECT_EQ(song.CollectTime(), engine::DateTime::MinValue());
    EXPECT_TRUE(mLog.Contains(engine::LogLevel::Error, "yesterday"));
}

TEST_F(SongData, EveryColumnIsReadByName) {
    // The first line is skipped and the second holds the column names that the fields are matched
    // by. The data cells must therefore stay in the order of that second line.
    const std::string text =
        "h\nSongId\tSortId\tName\tAuthor\tRightUpTag\tCover\tCoverIndex\tCardType\tRank\tLevel\tReward\tUnlockType\t"
        "UnlockNum\tTheme\tScene\tNote\tFile\tTryStart\tTryEnd\tVolume\tVersion\tRunSpeed\tHard\tSnowflake\t"
        "EventUnlockNum\tSceneOriginalColor\tExistHardLevel\tBPM\tMVUrl\tHP\tIsThai\n"
        "1001\t2\tPulse\tAda\t1\tcov\t3\t1121\t4\t5\t6\t1\t300|2\t7\tsc\tn1\tf1\t1.5\t21.5\t8\t9\t20\t3\t1_2\t"
        "10\t1\t1\t128.5\thttp://x\t100\t1\n";
    auto rows = TableParser::ParseValue<::SongData>(text, "songs");
    ASSERT_TRUE(rows && rows->size() == 1);
    // The reference points into rows, which has to stay alive for the checks below.
    const ::SongData& s = (*rows)[0];
    EXPECT_EQ(s.Key(), 1001);
    EXPECT_EQ(s.SortId, 2);
    EXPECT_EQ(s.Name, "Pulse");
    EXPECT_EQ(s.Author, "Ada");
    EXPECT_EQ(s.Cover, "cov");
    EXPECT_EQ(s.CardType, 1121);
    EXPECT_EQ(s.Level, 5);
    EXPECT_EQ(s.UnlockType, 1);
    EXPECT_EQ(s.GetUnlockNum(0), 300);
    EXPECT_EQ(s.Note, "n1");
    EXPECT_EQ(s.File, "f1");
    EXPECT_FLOAT_EQ(s.TryStart, 1.5f);
    EXPECT_FLOAT_EQ(s.TryEnd, 21.5f);
    EXPECT_EQ(s.RunSpeed, 20);
    EXPECT_EQ(s.Hard, 3);
    EXPECT_EQ(s.Snowflake, "1_2");
    EXPECT_EQ(s.SceneOriginalColor, 1);
    EXPECT_EQ(s.ExistHardLevel, 1);
    EXPECT_FLOAT_EQ(s.BPM, 128.5f);
    EXPECT_EQ(s.MVUrl, "http://x");
    EXPECT_EQ(s.HP, 100);
    EXPECT_EQ(s.IsThai, 1);
    // No column sets this field, so it keeps the -1 that a new row starts with.
    EXPECT_FLOAT_EQ(s.downLoadProgress, -1.0f);
    EXPECT_EQ(s.RightUpTag, 1);
    EXPECT_EQ(s.CoverIndex, 3);
    EXPECT_EQ(s.Rank, 4);
    EXPECT_EQ(s.Reward, 6);
    EXPECT_EQ(s.Theme, 7);
    EXPECT_EQ(s.Scene, "sc");
    EXPECT_EQ(s.Volume, 8);
    EXPECT_EQ(s.Version, 9);
    EXPECT_EQ(s.EventUnlockNum, 10);
}

}  // namespace datatest
