// Channel switches, the song-table choice and the song list's positions.
#include "PlayerDataTestSupport.h"
#include "core/CryptoPrefs.h"
#include "data/DataManager.h"

namespace datatest {

// The getter has two phases. Before IsInitChannel is set it returns the stored text, here none,
// and writes nothing, even though the table already has a row. Afterwards it takes the channel
// from the table and stores it.
TEST_F(DataManager, ChannelIsTheStoredTextUntilTheChannelTableIsLoaded) {
    mTables["Channel"] = ChannelTable({{"109_bot", "1", "1"}});
    EXPECT_EQ(::DataManager::OtherChannel(), "");
    EXPECT_FALSE(::DataManager::RoleChannel());
    EXPECT_FALSE(::CryptoPrefs::HasKey("OtherChannel"));

    ::DataManager::IsInitChannel = true;
    EXPECT_EQ(::DataManager::OtherChannel(), "109_bot");
    EXPECT_TRUE(::DataManager::RoleChannel());
    EXPECT_EQ(::CryptoPrefs::GetString("OtherChannel"), "109_bot");
}

TEST_F(DataManager, ChannelTestsCompareTheExactText) {
    struct Case {
        const char* channel;
        bool role, adv, hard;
    };
    // The columns after the code are the expected role, adv and hard answers. The upper-case row
    // fails all three because case counts.
    const Case cases[] = {
        {"109_bot", true, false, false},  {"1035_adv", false, true, false}, {"1013_hard", false, false, true},
        {"109_BOT", false, false, false}, {"", false, false, false},
    };
    for (const Case& c : cases) {
        ::DataManager::SetChannel(c.channel);
        EXPECT_EQ(::DataManager::RoleChannel(), c.role) << c.channel;
        EXPECT_EQ(::DataManager::IsAdvChannel(), c.adv) << c.channel;
        EXPECT_EQ(::DataManager::IsHardChannel(), c.hard) << c.channel;
    }
    ::CryptoPrefs::SetInt("IsForceHard", 1);
    // The loop leaves the channel empty, so the forced flag alone makes this true.
    EXPECT_TRUE(::DataManager::IsHardChannel());
}

// The getter ignores the stored value, while the setter still writes it under the key ChinaNative.
TEST_F(DataManager, ChinaSwitchIsAlwaysOffButItsAssignmentIsStored) {
    ::DataManager::SetIsChina(1);
    EXPECT_FALSE(::DataManager::IsChina());
    EXPECT_EQ(::CryptoPrefs::GetInt("ChinaNative"), 1);
}

TEST_F(DataManager, NamingAReplacementSongTableResetsTheNewSongSize) {
    EXPECT_EQ(::DataManager::ReloadSongDataTableName(), "SongData_Vorlen_VN");
    ::DataManager::SetSetNewSongSize(40);
    ::DataManager::SetReloadSongDataTableName("SongData_Test");
    EXPECT_EQ(::DataManager::ReloadSongDataTableName(), "SongData_Test");
    // The size of 40 belonged to the previous table. It is overwritten with 0 and its key stays,
    // which is why the key is checked as well.
    EXPECT_EQ(::DataManager::SetNewSongSize(), 0);
    EXPECT_TRUE(::CryptoPrefs::HasKey("SetNewSongSize"));
}

TEST_F(DataManager, EachSongListTabKeepsItsOwnPosition) {
    EXPECT_FLOAT_EQ(::DataManager::GetLastSongListPos(3), 0.0f);
    ::DataManager::SetLastSongListPos(3, 0.42f);
    EXPECT_FLOAT_EQ(::CryptoPrefs::GetFloat("lastSonglistPos_3"), 0.42f);
    EXPECT_FLOAT_EQ(::DataManager::GetLastSongListPos(3), 0.42f);
    // The tab number is the end of the key, so tab 13 must not pick up the value of tab 3.
    EXPECT_FLOAT_EQ(::DataManager::GetLastSongListPos(13), 0.0f);
    EXPECT_FLOAT_EQ(::DataManager::GetLastSongListPos(0), 0.0f);
}

}  // namespace datatest
