// Settings, device class and tuning values.
#include <cmath>
#include <functional>
#include <optional>
#include <string>

#include "PlayerDataTestSupport.h"
#include "core/CryptoPrefs.h"
#include "core/GoldFingerManager.h"
#include "data/DataManager.h"
#include "data/LanguagesManager.h"
#include "engine/text/SystemLanguage.h"
#include "platform/DeviceInfo.h"
#include "platform/JavaLocale.h"
#include "platform/ScreenInfo.h"

namespace datatest {

using engine::SystemLanguage;

namespace {

// A language table with these language columns (each row fills every column).
std::string LanguageTable(const std::vector<std::string>& languages) {
    // For {"English", "French"} the first line becomes display, key, English, French and the third
    // becomes language_name, English-name, French-name, with tabs between the cells. The first
    // line starts with two fixed cells, the others with one.
    std::string line1 = "display\tkey", line2 = "Key", line3 = "language_name", line4 = "tap_to_start";
    for (const std::string& l : languages) {
        line1 += "\t" + l;
        line2 += "\t" + l;
        line3 += "\t" + l + "-name";
        line4 += "\t" + l + "-tap";
    }
    return line1 + "\n" + line2 + "\n" + line3 + "\n" + line4 + "\n";
}

}  // namespace

// A stored choice is answered without looking at the supported list, hence Klingon. Otherwise the
// system language decides: both simplified and generic Chinese become ChineseSimplified, and a
// language without a column in the loaded table becomes English. The device locale matters only
// when the system language is Unknown, and then only for Hindi.
TEST_F(DataManager, LanguageFollowsTheStoredChoiceElseTheDeviceWithinTheSupportedList) {
    Ship("Tables/WithChinese.txt", LanguageTable({"English", "French", "ChineseSimplified", "Hindi"}));
    Ship("Tables/Plain.txt", LanguageTable({"English", "French"}));

    struct Case {
        const char* label;
        // Empty text stands for no stored choice: the loop then skips SetLanguage and expects the
        // key to be missing.
        const char* stored;
        SystemLanguage system;
        std::optional<platform::JavaLocale> locale;  // nullopt: the locale call fails
        const char* table;                           // nullptr: no language texts loaded
        const char* expected;
    };
    const platform::JavaLocale hindi("hin", "IN"), french("fr", "FR");
    // Most rows carry the French locale to show that it has no influence. Even with an unknown
    // system language and a table that has a French column, the answer is English.
    const Case cases[] = {
        {"stored, unsupported", "Klingon", SystemLanguage::French, french, "Plain", "Klingon"},
        {"stored, supported", "French", SystemLanguage::English, french, "Plain", "French"},
        {"simplified Chinese", "", SystemLanguage::ChineseSimplified, french, "WithChinese", "ChineseSimplified"},
        {"generic Chinese", "", SystemLanguage::Chinese, french, "WithChinese", "ChineseSimplified"},
        {"generic Chinese, unsupported", "", SystemLanguage::Chinese, french, "Plain", "English"},
        {"traditional Chinese", "", SystemLanguage::ChineseTraditional, french, "WithChinese", "English"},
        {"supported system language", "", SystemLanguage::French, french, "Plain", "French"},
        {"unsupported system language", "", SystemLanguage::German, french, "Plain", "English"},
        {"unknown, Hindi locale", "", SystemLanguage::Unknown, hindi, "WithChinese", "Hindi"},
        {"unknown, Hindi unsupported", "", SystemLanguage::Unknown, hindi, "Plain", "English"},
        {"unknown, other locale", "", SystemLanguage::Unknown, french, "Plain", "English"},
        {"unknown, locale fails", "", SystemLanguage::Unknown, std::nullopt, "WithChinese", "English"},
        {"no language texts", "", SystemLanguage::French, french, nullptr, "English"},
    };
    for (const Case& c : cases) {
        // Gives each case a run without the texts loaded by the previous one; the last case
        // depends on that, since it skips Initialize. Stored entries survive a restart, so the
        // Language key is deleted separately at the end of the loop.
        Restart();
        if (*c.stored) ::DataManager::SetLanguage(c.stored);
        engine::SystemLanguages::SetCurrent(c.system);
        if (c.locale) platform::JavaLocale::SetDefault(*c.locale);
        else platform::JavaLocale::SetFailing(true);
        if (c.table) LanguagesManager::Instance()->Initialize(c.table, "English");

        EXPECT_EQ(::DataManager::Language(), c.expected) << c.label;
        // A language worked out from the device is not written back, so a later change of the
        // device language still takes effect.
        EXPECT_EQ(::CryptoPrefs::GetString("Language", "<none>"), *c.stored ? c.stored : "<none>") << c.label;
        ::CryptoPrefs::DeleteKey("Language");
    }
}

TEST_F(DataManager, SystemLanguageIsTheLanguageAsAValueWithEnglishForOtherNames) {
    // Language() can answer Hindi, but as a value it comes out as English, so code that must tell
    // the two apart needs the name.
    const std::pair<const char*, SystemLanguage> cases[] = {
        {"ChineseSimplified", SystemLanguage::ChineseSimplified},
        {"Arabic", SystemLanguage::Arabic},
        {"Hindi", SystemLanguage::English},
        {"english", SystemLanguage::English},
    };
    for (const auto& [name, expected] : cases) {
        ::DataManager::SetLanguage(name);
        EXPECT_EQ(::DataManager::SystemLanguage(), expected) << name;
    }
}

TEST_F(DataManager, LocaleCodesComeFromThePlatformOrReadError) {
    platform::JavaLocale::SetDefault(platform::JavaLocale("pt", "BR"));
    EXPECT_EQ(::DataManager::GetISOLanguage(), "pt");
    EXPECT_EQ(::DataManager::GetISOCountryCode(), "BR");
    // A failing locale call is reported as the text Error, so callers get neither an exception nor
    // an empty code.
    platform::JavaLocale::SetFailing(true);
    EXPECT_EQ(::DataManager::GetISOLanguage(), "Error");
    EXPECT_EQ(::DataManager::GetISOCountryCode(), "Error");

    // The codes taken as Hindi all begin with lower-case "hi". "h" is too short and "HI" differs
    // in case, so both read as English.
    const std::pair<const char*, const char*> codes[] = {
        {"hin", "Hindi"}, {"hi", "Hindi"}, {"hi_IN", "Hindi"}, {"h", "English"},
        {"HI", "English"}, {"en", "English"}, {"", "English"},
    };
    for (const auto& [code, expected] : codes) EXPECT_EQ(::DataManager::ISOToString(code), expected) << code;
}

TEST_F(DataManager, LowEndDeviceIsDecidedByMemoryOncePerRunUntilAssigned) {
    // 3499 is the largest whole value that counts as low end; 3500, used after the restart, no
    // longer does.
    platform::DeviceInfo::SetSystemMemorySizeOverride(3499);
    EXPECT_TRUE(::DataManager::IsLowLevel());
    EXPECT_TRUE(mLog.Contains("3499"));
    // The measured result is kept in memory only. Storing it would make it look like an assigned
    // choice, and later runs would stop measuring.
    EXPECT_FALSE(::CryptoPrefs::HasKey("IsLowLevel"));
    platform::DeviceInfo::SetSystemMemorySizeOverride(8000);
    EXPECT_TRUE(::DataManager::IsLowLevel());  // kept for the run

    // Without a new run the answer found with 3499 would still be given and the new size would not
    // be looked at.
    Restart();
    platform::DeviceInfo::SetSystemMemorySizeOverride(3500);
    EXPECT_FALSE(::DataManager::IsLowLevel());

    ::DataManager::SetIsLowLevel(false);
    // The default of -1 separates a stored 0 from a missing key.
    EXPECT_EQ(::CryptoPrefs::GetInt("IsLowLevel", -1), 0);
    // The setter also passes the choice on to GoldFingerManager: the emission rate is 32 for an
    // ordinary device and 12 for a low-end one.
    EXPECT_EQ(GoldFingerManager::Instance()->ColorRingParticleEmissionRateOverTime(), 32);
    ::DataManager::SetIsLowLevel(true);
    EXPECT_TRUE(::DataManager::IsLowLevel());
    EXPECT_EQ(GoldFingerManager::Instance()->ColorRingParticleEmissionRateOverTime(), 12);

    Restart();
    platform::DeviceInfo::SetSystemMemorySizeOverride(16000);
    EXPECT_TRUE(::DataManager::IsLowLevel());  // the stored choice wins over the memory
}

TEST_F(DataManager, TabletIsDecidedByTheScreenDiagonalUnlessAssigned) {
    struct Case {
        int width, height;
        float dpi;
        bool pad;
    };
    // The diagonal in pixels is divided by the density, and 7 inches or more is a tablet. For 1536
    // x 2048 it is 2560 pixels, and 2560 / 264 is about 9.7. A width of 0 makes the diagonal equal
    // the height, so 2100 / 300 hits the limit exactly and 2099 falls just below. Density 0 counts
    // as no tablet.
    const Case cases[] = {
        {1080, 1920, 420.0f, false},  // 5.2 inches
        {1536, 2048, 264.0f, true},   // 9.7 inches
        {0, 2100, 300.0f, true},      // exactly 7 inches
        {0, 2099, 300.0f, false},
        {1536, 2048, 0.0f, false},    // unknown density
    };
    for (const Case& c : cases) {
        platform::ScreenInfo::SetScreen(c.width, c.height, c.dpi);
        // Each case is measured anew within one run; unlike IsLowLevel, this answer is not kept.
        EXPECT_EQ(::DataManager::isPad(), c.pad) << c.width << "x" << c.height << "@" << c.dpi;
    }
    EXPECT_FALSE(::CryptoPrefs::HasKey("IsPad"));

    // Each assigned value contradicts the screen set before the read: a phone screen with true,
    // then a tablet screen with false.
    platform::ScreenInfo::SetScreen(1080, 1920, 420.0f);
    ::DataManager::SetIsPad(true);
    EXPECT_TRUE(::DataManager::isPad());
    platform::ScreenInfo::SetScreen(1536, 2048, 264.0f);
    ::DataManager::SetIsPad(false);
    EXPECT_FALSE(::DataManager::isPad());
    EXPECT_EQ(::CryptoPrefs::GetInt("IsPad", -1), 0);
}

TEST_F(DataManager, PerfectRateFollowsTheDisplayedDifficulty) {
    // The rate is 1 minus the perfect area in percent, so 0.6, 0.7 and 0.8 correspond to areas of
    // 40, 30 and 20. A difficulty without an area gives 0.
    const std::pair<int, float> cases[] = {{1, 0.6f}, {2, 0.7f}, {3, 0.8f}, {4, 0.0f}, {0, 0.0f}};
    for (const auto& [hard, rate] : cases) {
        EXPECT_FLOAT_EQ(::DataManager::PerfectRateOfDifficulty(hard), rate) << hard;
        const FakeSong song{hard};
        EXPECT_FLOAT_EQ(::DataManager::SongDataPerfectRate(&song), rate) << hard;
    }
    // No song at all gives 0.1, which differs from the 0 given for a song of unknown difficulty.
    EXPECT_FLOAT_EQ(::DataManager::SongDataPerfectRate<FakeSong>(nullptr), 0.1f);
}

TEST_F(DataManager, SetPerfectAreaChangesTheRateAtOnceAndAfterRestart) {
    ::DataManager::SetPerfectArea(2, 50);
    EXPECT_FLOAT_EQ(::DataManager::PerfectRateOfDifficulty(2), 0.5f);
    EXPECT_EQ(::CryptoPrefs::GetInt("perfectArea_2"), 50);
    ::DataManager::SetPerfectArea(4, 10);  // a difficulty of its own
    EXPECT_FLOAT_EQ(::DataManager::PerfectRateOfDifficulty(4), 0.9f);

    ::CryptoPrefs::SetInt("perfectArea_1", 0);  // the map of this run is not read again
    // Writing the key directly goes past the map that SetPerfectArea updates, so the new area 0
    // shows only after the restart, as 1 - 0 / 100 = 1.
    EXPECT_FLOAT_EQ(::DataManager::PerfectRateOfDifficulty(1), 0.6f);

    Restart();
    EXPECT_FLOAT_EQ(::DataManager::PerfectRateOfDifficulty(2), 0.5f);
    EXPECT_FLOAT_EQ(::DataManager::PerfectRateOfDifficulty(1), 1.0f);
    EXPECT_FLOAT_EQ(::DataManager::PerfectRateOfDifficulty(4), 0.0f);  // only 1 to 3 are read from the store
}

TEST_F(DataManager, BattleCameraArgsStoresTheNegatedValue) {
    EXPECT_FLOAT_EQ(::DataManager::BattleCameraArgs(), -0.1f);
    ::DataManager::SetBattleCameraArgs(0.3f);
    // Only the setter changes the sign; the getter returns the stored number. Passing a read value
    // back therefore flips it: -0.3 would be stored as 0.3.
    EXPECT_FLOAT_EQ(::DataManager::BattleCameraArgs(), -0.3f);
    EXPECT_FLOAT_EQ(::CryptoPrefs::GetFloat("BattleCameraArgs"), -0.3f);
}

TEST_F(DataManager, FirstPermissionIsTrueOncePerInstall) {
    EXPECT_FLOAT_EQ(::DataManager::GameChangeTime(), 0.03f);
    // The read that answers true also writes the entry, so the question can be asked only once,
    // and a restart does not bring the answer back.
    EXPECT_TRUE(::DataManager::IsFirstGetPermission());
    EXPECT_FALSE(::DataManager::IsFirstGetPermission());
    Restart();
    EXPECT_FALSE(::DataManager::IsFirstGetPermission());
    EXPECT_FLOAT_EQ(::DataManager::GameChangeTime(), 0.03f);
}

TEST_F(DataManager, CameraShakeIsOnByDefaultOnlyForItsChannel) {
    EXPECT_EQ(::DataManager::IsCameraShake(), 0);
    ::DataManager::SetChannel("Shakeon");
    EXPECT_EQ(::DataManager::IsCameraShake(), 1);
    ::DataManager::SetIsCameraShake(0);
    // The channel only chooses the default. A stored 0 wins over the 1 that this channel would
    // give.
    EXPECT_EQ(::DataManager::IsCameraShake(), 0);
}

TEST_F(DataManager, OneBitSettingsAreTrueOnlyForAStoredOne) {
    struct Case {
        const char* key;
        std::function<bool()> get;
        bool fresh;
    };
    // PlayerTrailActive is true while its key is missing, yet a stored 2, -1 or 0 reads as false.
    // The default covers only the missing key, not other values.
    const Case cases[] = {
        {"AutoMoveSetting", ::DataManager::AutoMoveSetting, false},
        {"PlayerTrailActive", ::DataManager::PlayerTrailActive, true},
        {"IsSpecBlocker", ::DataManager::IsUseSpecBlocker, false},
        {"UseReloadSongDataTable", ::DataManager::UseReloadSongDataTable, false},
        {"HasShowRate", ::DataManager::HasShowRate, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.get(), c.fresh) << c.key;
        for (int stored : {2, -1, 0}) {
            ::CryptoPrefs::SetInt(c.key, stored);
            EXPECT_FALSE(c.get()) << c.key << " " << stored;
        }
        ::CryptoPrefs::SetInt(c.key, 1);
        EXPECT_TRUE(c.get()) << c.key;
    }
    // Flags are answered as stored.
    ::CryptoPrefs::SetInt("IsSoundOn", 2);
    EXPECT_EQ(::DataManager::IsSoundOn(), 2);
}

}  // namespace datatest
