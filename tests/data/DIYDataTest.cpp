// The stored record of an own song.
#include "data/DIYData.h"

#include "CatalogueTestSupport.h"
#include "core/CryptoPrefs.h"

namespace datatest {

// The fixture has the same name as the class under test, so inside these tests the real class has
// to be written with a leading ::.
class DIYData : public CatalogueTest {};

TEST_F(DIYData, IdsComeFromTheNameAndAreNeverPositive) {
    struct Case {
        const char* name;
        int id;
    };
    // Two 33-multiply-xor chains over the UTF-16 units (a surrogate pair counts as two units).
    const Case cases[] = {{"", -371857150},          {"a", -372029373},          {"My Song", -555607867},
                          {"Café ☕", -526950504}, {"x\xF0\x9F\x8E\xB5y", -1547773304}};
    for (const Case& c : cases) EXPECT_EQ(::DIYData::SongIdOf(c.name), c.id) << c.name;
    // Each unit is mixed into the result so far, so the same letters in another order give another
    // id.
    EXPECT_NE(::DIYData::SongIdOf("ab"), ::DIYData::SongIdOf("ba"));
    EXPECT_EQ(::DIYData::SongIdOf(std::string("ab\0cd", 5)), ::DIYData::SongIdOf("ab"));  // a NUL ends the name
}

// Only the name and type keys are stored here. The fields filled in before the read show which of
// them a missing key clears (audioPath) and which it leaves alone (speed stays 15, videoId stays
// "v1").
TEST_F(DIYData, RecordReadsItsKeysAndKeepsFieldsWithoutOne) {
    const int id = ::DIYData::SongIdOf("Tune");
    const std::string n = std::to_string(id);
    ::CryptoPrefs::SetString("DIYnoteName" + n, "Tune");
    ::CryptoPrefs::SetInt("DIYtype" + n, 2);

    ::DIYData record;
    record.audioPath = "old";
    record.speed = 15;
    record.videoId = "v1";
    record.GetFromPresis("Tune");
    EXPECT_EQ(record.songId, id);
    EXPECT_EQ(record.songName, "Tune");
    EXPECT_EQ(record.audioPath, "");  // no key: empty, not kept
    EXPECT_EQ(record.noteName, "Tune");
    EXPECT_EQ(record.speed, 15);
    EXPECT_EQ(record.type, 2);
    EXPECT_EQ(record.videoId, "v1");
    // The minus sign is part of every key, because the id is appended to the key name as plain
    // decimal text.
    EXPECT_EQ(n.front(), '-');
}

TEST_F(DIYData, WrittenRecordReadsBackUnderItsNegativeId) {
    ::DIYData written;
    written.songName = "My Song";
    written.songId = ::DIYData::SongIdOf("My Song");
    written.audioPath = "file:///music/My Song.mp3";
    written.noteName = "My Song";
    written.speed = 20;
    written.type = 0;
    written.WriteToPresis();

    const std::string n = std::to_string(written.songId);
    ASSERT_EQ(n.front(), '-');
    // The defaults -1 and "unset" differ from the values written, so a key that was never stored
    // cannot pass for a stored 0 or an empty text.
    EXPECT_EQ(::CryptoPrefs::GetInt("DIYspeed" + n, -1), 20);
    EXPECT_EQ(::CryptoPrefs::GetInt("DIYtype" + n, -1), 0);
    EXPECT_EQ(::CryptoPrefs::GetString("DIYvideoId" + n, "unset"), "");

    ::DIYData read;
    read.GetFromPresis("My Song");
    EXPECT_EQ(read.songId, written.songId);
    EXPECT_EQ(read.audioPath, written.audioPath);
    EXPECT_EQ(read.noteName, "My Song");
    EXPECT_EQ(read.speed, 20);

    // The same name again overwrites the one record.
    written.audioPath = "file:///other/My Song.mp3";
    // The id depends on the name alone, so a song from another path lands on the same keys and
    // replaces the first record.
    written.WriteToPresis();
    read.GetFromPresis("My Song");
    EXPECT_EQ(read.audioPath, "file:///other/My Song.mp3");
}

}  // namespace datatest
