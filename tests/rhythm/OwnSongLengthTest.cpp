/*
 * Checks the length cap on a player's own songs: where the cap comes from, which files are refused
 * under it, and how lengths are written as clock text. The cap is a setting in minutes that the
 * tests overwrite in the shared game settings, so the fixture saves it before each test and
 * restores it afterwards. Refusals are tried on real WAV files generated in the test's data
 * folder.
 */
#include "rhythm/OwnSongLength.h"

#include <gtest/gtest.h>

#include <string>

#include "core/DefineValueSetting.h"
#include "core/Utils.h"
#include "support/AudioFixtures.h"
#include "support/TestSupport.h"

namespace {

class OwnSongLengthTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        testsupport::EngineTest::SetUp();
        if (auto setting = Utils::DefineValueTools()) mShipped = setting->OwnSongMaxMinutes;
    }
    void TearDown() override {
        if (auto setting = Utils::DefineValueTools()) setting->OwnSongMaxMinutes = mShipped;
        testsupport::EngineTest::TearDown();
    }
    std::string Tone(const std::string& name, double seconds) {
        const std::string path = mData.path() + "/" + name;
        const int rate = 8000;
        // The sample count follows from the length, so 4.0 s at 8000 Hz gives 32000 mono samples.
        // The check is an EXPECT because gtest's ASSERT macros cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(testsupport::WriteSoundFile(path, testsupport::MakeTone(static_cast<int>(seconds * rate), 1, rate),
                                                1, rate, SF_FORMAT_WAV | SF_FORMAT_PCM_16));
        return path;
    }
    float mShipped = 20.0f;
};

TEST_F(OwnSongLengthTest, TheCapComesFromTheGameSettings) {
    EXPECT_DOUBLE_EQ(OwnSongLength::MaxSeconds(), 20.0 * 60.0);
    auto setting = Utils::DefineValueTools();
    ASSERT_TRUE(setting);
    setting->OwnSongMaxMinutes = 0.5f;
    EXPECT_DOUBLE_EQ(OwnSongLength::MaxSeconds(), 30.0);
    // A setting that caps nothing is no setting.
    for (float unset : {0.0f, -3.0f}) {
        setting->OwnSongMaxMinutes = unset;
        EXPECT_DOUBLE_EQ(OwnSongLength::MaxSeconds(), 20.0 * 60.0) << unset;
    }
}

TEST_F(OwnSongLengthTest, ALongerFileIsRefusedWithItsLengthAndTheCap) {
    Utils::DefineValueTools()->OwnSongMaxMinutes = 0.05f;  // 3 s
    const auto refusal = OwnSongLength::Refusal(Tone("Long Song.wav", 4.0));
    ASSERT_TRUE(refusal);
    // The message names the song without its folder or extension.
    EXPECT_EQ(*refusal, "Long Song is 0:04 long; own songs may be at most 0:03");
    EXPECT_FALSE(OwnSongLength::Refusal(Tone("Short Song.wav", 2.0)));
    EXPECT_FALSE(OwnSongLength::Refusal("file://" + Tone("Url Song.wav", 2.5)));
    // What cannot be opened is the decoder's to report.
    EXPECT_FALSE(OwnSongLength::Refusal(mData.path() + "/missing.mp3"));
    // A folder is treated like a missing file and gives no refusal.
    EXPECT_FALSE(OwnSongLength::Refusal(mData.path()));
}

TEST(OwnSongLength, ClockText) {
    // Seconds are rounded before they are split, so 59.6 becomes 60 and reads 1:00. Hours appear
    // only from 3600 s on, with the minutes then padded: 3723 is 3600 + 2 * 60 + 3. Negative
    // lengths read as zero.
    const std::pair<double, const char*> cases[] = {{0, "0:00"}, {59.6, "1:00"}, {1200, "20:00"}, {3723, "1:02:03"},
                                                   {-5, "0:00"}, {7200.4, "2:00:00"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(OwnSongLength::Clock(seconds), text) << seconds;
}

}  // namespace
