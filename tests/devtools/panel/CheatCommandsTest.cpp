/*
 * Runs cheat texts through CheatCommands::Run against a counting panel and checks what each leaves
 * behind in account, settings, tables and stored values. The large table test is one sequence: its
 * cases share songs, toasts and settings, so a later case often relies on what an earlier one
 * left. Other tests cover the word that wipes storage and quits, the words that can be replaced by
 * a setting, the number parsing, and the values an engine reset brings back. Toasts and revenue
 * amounts reach the checks through callbacks that the fixture installs.
 */
#include "devtools/panel/CheatCommands.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/ConstantData.h"
#include "core/CryptoPrefs.h"
#include "core/GoldFingerManager.h"
#include "core/HintBoxWnd.h"
#include "core/log/GameLog.h"
#include "data/Account.h"
#include "data/DataManager.h"
#include "data/tables/ActorDataManager.h"
#include "data/tables/ActorSkinDataManager.h"
#include "data/tables/CircleDataManager.h"
#include "data/tables/SongDataManager.h"
#include "data/tables/WeaponDataManager.h"
#include "engine/core/Loop.h"
#include "engine/core/Prefs.h"
#include "engine/assets/Resources.h"
#include "support/TestSupport.h"
#include "ui/home/prepare/GuildWnd.h"

namespace {

// What the commands did to the panel.
struct RecordingPanel : ICheatPanel {
    void HidePanel() override { ++hides; }
    void ClosePanel() override { ++closes; }
    void ShowHiddenPart() override { ++hiddenPart; }
    void ShowShakeView() override { ++shakeView; }
    // Counters rather than flags, so a command that hides or closes twice fails as well as one
    // that does not do it.
    int hides = 0, closes = 0, hiddenPart = 0, shakeView = 0;
};

// The shipped tables; the wallet of a fresh install; toasts and revenue reports recorded.
class CheatCommandsTest : public testsupport::EngineTest {
protected:
    // The base setup runs first, then the account is replaced, so gem and star totals start from a
    // new Account. Both callbacks capture this fixture and are therefore installed again for each
    // test.
    void SetUp() override {
        EngineTest::SetUp();
        DataManager::mAccount = std::make_shared<Account>();
        HintBoxWnd::SetPresenter([this](const std::string& message, int) { toasts.push_back(message); });
        CheatCommands::RevenueReport = [this](double amount) { revenue.push_back(amount); };
    }
    // Each call gets a new panel, so the returned counts belong to this one command. Default
    // CheatWords are passed, which keeps these tests independent of any setting file.
    RecordingPanel Run(const std::string& text) {
        RecordingPanel panel;
        CheatCommands::Run(text, panel, CheatWords{});
        return panel;
    }
    static std::vector<SongData>& Songs() { return SongDataManager::Instance()->GetAllItem(); }
    // The n-th song that a stored 0 keeps locked (songs open by the player's level read unlocked anyway).
    static SongData& LockableSong(int n) {
        // Probes each song by storing 0 and reading it back: a song that still reads unlocked is
        // open for another reason and is skipped. The value read before is written back either
        // way. n drops only on lockable songs, because && skips n-- for the others; n = 1
        // therefore passes over one lockable song and returns the second.
        for (SongData& song : Songs()) {
            const int was = song.IsUnLock();
            song.SetIsUnLock(0);
            const bool lockable = song.IsUnLock() == 0;
            song.SetIsUnLock(was);
            if (lockable && n-- == 0) return song;
        }
        // ADD_FAILURE marks the test failed but does not stop it, so a reference must still be
        // returned.
        ADD_FAILURE() << "too few lockable songs";
        return Songs().front();
    }
    template <typename Manager>
    static bool AllUnlocked() {
        // Stops at the first row that is still locked; an empty table would count as unlocked.
        for (auto& row : Manager::Instance()->GetAllItem())
            if (!row.PrepareUnlock()) return false;
        return true;
    }
    std::vector<std::string> toasts;
    std::vector<double> revenue;
};

TEST_F(CheatCommandsTest, EachCommandChangesItsValueAndHidesOrClosesThePanel) {
    GoldFingerManager& gold = *GoldFingerManager::Instance();
    ASSERT_GE(Songs().size(), 3u);
    SongData& first = LockableSong(0);
    SongData& second = LockableSong(1);
    // Read before any command runs, because zs@ and addstar@ add to the total: 25 gems are checked
    // as gems + 25, not as 25.
    const int gems = DataManager::mAccount->Gem();
    const int stars = DataManager::mAccount->TotalStar();
    struct Case {
        std::string text;
        std::function<void()> before;
        std::function<void()> check;
        int hides, closes, shakeView;
    };
    // Order matters here. shake@4_5 expects the x of 1 left by shake@1_2_3, and the second
    // SHO@Decor needs the first one's entry.
    const std::vector<Case> cases = {
        {"shake@1_2_3", nullptr,
         [] {
             EXPECT_FLOAT_EQ(DataManager::shakeMemeber().x, 1);
             EXPECT_FLOAT_EQ(DataManager::shakeMemeber().y, 2);
             EXPECT_FLOAT_EQ(DataManager::shakeMemeber().z, 3);
         },
         1, 0, 1},
        {"shake@4_5", nullptr, [] { EXPECT_FLOAT_EQ(DataManager::shakeMemeber().x, 1) << "fewer than 3 parts"; },
         0, 0, 0},
        {"unlockskin@1", [&] { first.SetIsUnLock(0); },
         [&] {
             // Has to come before unlockskin@0, which unlocks the weapons this check expects to
             // find partly locked.
             EXPECT_NE(first.IsUnLock(), 1);
             EXPECT_FALSE(AllUnlocked<WeaponDataManager>());
         },
         0, 0, 0},
        {"unlockskin@0", nullptr,
         [] {
             for (SongData& song : Songs()) EXPECT_EQ(song.IsUnLock(), 1) << song.SongId;
             EXPECT_TRUE(AllUnlocked<CircleDataManager>());
             EXPECT_TRUE(AllUnlocked<ActorDataManager>());
             EXPECT_TRUE(AllUnlocked<WeaponDataManager>());
             EXPECT_TRUE(AllUnlocked<ActorSkinDataManager>());
         },
         1, 0, 0},
        {"sxall@",
         [&] {
             // The case before unlocked every song, so the stored values are cleared and the pair
             // is set up again: one unlocked, one locked.
             CryptoPrefs::DeleteAll();
             first.SetIsUnLock(1);
             second.SetIsUnLock(0);
         },
         [&] {
             EXPECT_EQ(first.StarNum(), 3);
             EXPECT_EQ(second.StarNum(), 0) << "only songs unlocked before";
         },
         0, 0, 0},
        {"sx@" + std::to_string(second.SongId), [&] { second.SetStarNum(0); },
         [&] {
             // The sxall@ case stored 0 for this song, so reading 1 here shows that sx@ with an id
             // unlocks as well as giving three stars.
             EXPECT_EQ(second.IsUnLock(), 1);
             EXPECT_EQ(second.StarNum(), 3);
         },
         0, 1, 0},
        {"sx@999999", nullptr, [this] { EXPECT_EQ(toasts, (std::vector<std::string>{"咋回事儿啊，没这首歌啊。"})); }, 0, 1, 0},
        {"player@4", nullptr, [] { EXPECT_EQ(DataManager::Data_SelectedPlayerId(), 3002); }, 0, 1, 0},
        {"player@-1", nullptr, [] { EXPECT_EQ(DataManager::Data_SelectedPlayerId(), 3000); }, 0, 1, 0},
        {"bndelay@500", nullptr,
         [&] {
             // The text also ends in "delay@500", which is a command of its own. The music delay
             // still at -90 shows that only the banner value was taken; the next case then sets
             // it, with 120.9 cut to 120.
             EXPECT_EQ(gold.DefalutBannerHideDelayTime(), 500);
             EXPECT_EQ(DataManager::MusicDelayTime(), -90) << "the music delay stays";
         },
         0, 1, 0},
        {"delay@120.9", nullptr, [] { EXPECT_EQ(DataManager::MusicDelayTime(), 120); }, 0, 1, 0},
        {"zd@0.5", nullptr, [&] { EXPECT_FLOAT_EQ(gold.vibrateInterval, 0.5f); }, 0, 1, 0},
        {"ZD@0.7", nullptr, [&] { EXPECT_FLOAT_EQ(gold.vibrateInterval, 0.5f) << "closes, then does not parse"; }, 0,
         1, 0},
        {"lag", nullptr, [&] { EXPECT_EQ(gold.NeedLag, 0); }, 0, 1, 0},
        {"lag@7", nullptr, [&] { EXPECT_EQ(gold.NeedLag, 7); }, 0, 1, 0},
        {"fps", [&] { gold.SetShowFps(false); }, [&] { EXPECT_TRUE(gold.showFps()); }, 1, 0, 0},
        {"fps@30", nullptr,
         [&] {
             // The plain fps case left the display on, so a toggle here would turn it off.
             EXPECT_EQ(gold.FPSMin(), 30);
             EXPECT_TRUE(gold.showFps()) << "not toggled";
         },
         0, 0, 0},
        {"AdRevenue@abc", nullptr, [this] { EXPECT_EQ(revenue, (std::vector<double>{0.0})); }, 0, 0, 0},
        {"AdRevenue@0.25", [this] { revenue.clear(); },
         [this] { EXPECT_EQ(revenue, (std::vector<double>{0.25})); }, 0, 0, 0},
        {"logshow", nullptr,
         [] {
             EXPECT_EQ(GameLog::DebugLevel(), EDebugLevel::Debug);
             EXPECT_EQ(DataManager::DebugLevel(), 1);
         },
         1, 0, 0},
        {"starTimes@9", nullptr,
         [] {
             // 20 is the starting value, and it holds only until vibf@35 runs further down.
             EXPECT_EQ(DataManager::SettleStarTimes(), 9);
             EXPECT_EQ(ConstantData::Vibrate_Time_Fierce, 20);
         },
         1, 0, 0},
        {"starTimes@9x", [] { DataManager::SetSettleStarTimes(8); },
         [] { EXPECT_EQ(DataManager::SettleStarTimes(), 8) << "ends before hiding"; }, 0, 0, 0},
        {"vibf@35", nullptr, [] { EXPECT_EQ(ConstantData::Vibrate_Time_Fierce, 35); }, 0, 0, 0},
        {"vib_f@90", nullptr, [] { EXPECT_EQ(ConstantData::Vibrate_Time_Fierce2, 90); }, 1, 0, 0},
        {"zs@25", nullptr, [gems] { EXPECT_EQ(DataManager::mAccount->Gem(), gems + 25); }, 1, 0, 0},
        {"addstar@4", nullptr, [stars] { EXPECT_EQ(DataManager::mAccount->TotalStar(), stars + 4); }, 0, 0, 0},
        {"speedsong@1.5", nullptr, [] { EXPECT_FLOAT_EQ(DataManager::SpeedRate(), 1.5f); }, 0, 1, 0},
        {"SHO@Decor", nullptr, [&] { EXPECT_EQ(gold.sceneHideObjs, (std::vector<std::string>{"Decor"})); }, 0, 0, 0},
        {"SHO@Decor", [this] { toasts.clear(); },
         [&] {
             // The toast list was emptied just before this run, since the unknown song id had left
             // a message in it. A repeated name adds neither an entry nor a toast.
             EXPECT_EQ(gold.sceneHideObjs.size(), 1u) << "added once";
             EXPECT_TRUE(toasts.empty());
         },
         0, 0, 0},
        {"SHOClear", nullptr, [&] { EXPECT_TRUE(gold.sceneHideObjs.empty()); }, 1, 0, 0},
        {"arrow_off", nullptr, [] { EXPECT_FALSE(DataManager::IsOpenArrow); }, 0, 1, 0},
        {"wqtz", nullptr, [&] { EXPECT_TRUE(gold.isCheatInGame); }, 1, 0, 0},
        {"maxhp", nullptr, [] { EXPECT_EQ(DataManager::MaxHp(), 999); }, 0, 1, 0},
    };
    // The check runs before the panel counts are compared, and both use EXPECT, so one failing
    // command does not keep the later ones from running.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        if (c.before) c.before();
        const RecordingPanel panel = Run(c.text);
        c.check();
        EXPECT_EQ(panel.hides, c.hides);
        EXPECT_EQ(panel.closes, c.closes);
        EXPECT_EQ(panel.shakeView, c.shakeView);
    }
}

TEST_F(CheatCommandsTest, TheWipeTakesTheWordAloneDeletingEveryStoredValueAndQuitting) {
    // Writes by three routes: CryptoPrefs directly, a DataManager setter, and the engine's
    // PlayerPrefs. The wipe has to reach all of them.
    auto store = [] {
        CryptoPrefs::SetInt("hasOpenCheatGUI", 1);
        DataManager::SetMusicDelayTime(33);
        engine::PlayerPrefs::SetInt("Gem", 500);
    };
    // MusicDelayTime4 is the key behind SetMusicDelayTime. A change of that key must be made here
    // too, or the check fails.
    auto kept = [] {
        return CryptoPrefs::HasKey("hasOpenCheatGUI") && CryptoPrefs::HasKey("MusicDelayTime4") &&
               engine::PlayerPrefs::HasKey("Gem");
    };
    // Stored once for all the near misses, so a loss caused by any of them shows up at that text.
    store();
    // The word inside a longer one, with a capital, with a trailing space, and at the end of a
    // real command.
    for (const char* text : {"unclear", "Clear", "clear ", "SHOClear"}) {
        Run(text);
        EXPECT_TRUE(kept()) << text;
        EXPECT_FALSE(engine::Loop::quitRequested()) << text;
    }
    Run("clear");
    EXPECT_FALSE(CryptoPrefs::HasKey("hasOpenCheatGUI"));
    EXPECT_FALSE(CryptoPrefs::HasKey("MusicDelayTime4"));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("Gem"));
    EXPECT_TRUE(engine::Loop::quitRequested());
}

// Uses the assets folder fixture because the words are read from a setting file that the test
// writes itself.
class CheatWordsTest : public testsupport::AssetsFolderTest {};

TEST_F(CheatWordsTest, TheWordsComeFromTheSettingWithTheBuiltInOnesAsFallBack) {
    EXPECT_EQ(CheatWords::Load().debugLock, "tulvoPEX") << "without a setting";
    Write("Setting/DevPanel.json", R"({"debugLockWord": "openSesame", "songUnlockWord": "allsongs"})");
    // The first Load ran before the file existed, so the resources are refreshed before the words
    // are loaded again.
    engine::Resources::Refresh();
    const CheatWords words = CheatWords::Load();
    EXPECT_EQ(words.debugLock, "openSesame");
    // The file does not name this word, so the fallback works word by word and not for the file as
    // a whole.
    EXPECT_EQ(words.hiddenMode, "wqtz");
    EXPECT_EQ(words.songUnlock, "allsongs");
    RecordingPanel panel;
    CheatCommands::Run("tulvoPEX", panel, words);
    // A replaced word stops working: the built-in one neither shows the hidden part nor stores the
    // flag. The same panel is used for both runs, so the later count of 1 comes from the new word
    // alone.
    EXPECT_EQ(panel.hiddenPart, 0);
    EXPECT_EQ(CryptoPrefs::GetInt("hasOpenCheatGUI", 0), 0);
    CheatCommands::Run("openSesame", panel, words);
    EXPECT_EQ(panel.hiddenPart, 1);
    EXPECT_EQ(CryptoPrefs::GetInt("hasOpenCheatGUI", 0), 1);
}

TEST_F(CheatCommandsTest, ValuesParseOnlyAsWholeNumbers) {
    struct Case {
        const char* text;
        std::optional<int> asInt;
        std::optional<float> asFloat;
    };
    // The whole text must be the number: spaces, trailing letters and a decimal comma give no
    // value, and neither does "nan". 99999999999 is beyond the range of a 32-bit int but still
    // fits a float, so only ParseInt refuses it.
    const Case cases[] = {
        {"42", 42, 42.0f},   {"-7", -7, -7.0f},      {"+3", 3, 3.0f},          {"0.5", std::nullopt, 0.5f},
        {"", std::nullopt, std::nullopt},             {"12a", std::nullopt, std::nullopt},
        {" 5", std::nullopt, std::nullopt},           {"nan", std::nullopt, std::nullopt},
        {"1,5", std::nullopt, std::nullopt},          {"99999999999", std::nullopt, 99999999999.0f},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CheatCommands::ParseInt(c.text), c.asInt) << c.text;
        EXPECT_EQ(CheatCommands::ParseFloat(c.text), c.asFloat) << c.text;
    }
    // Both occurrences go, not just the leading one.
    EXPECT_EQ(CheatCommands::RemoveAll("lag@5lag@", "lag@"), "5");
}

TEST_F(CheatCommandsTest, RunValuesTheCommandsChangeGoBackWithAnEngineReset) {
    Run("vibf@35");
    Run("vib_f@90");
    // Set directly, not by a command, so the reset is also checked for a value changed in code.
    ConstantData::gameSpeed = 40;
    Run("ga@0.2");
    // Confirms that the command took effect; otherwise the 0.7 expected after the relaunch would
    // prove nothing.
    EXPECT_FLOAT_EQ(GuildWnd::GMAlpha, 0.2f);
    Relaunch();
    EXPECT_EQ(ConstantData::Vibrate_Time_Fierce, 20);
    EXPECT_EQ(ConstantData::Vibrate_Time_Fierce2, 80);
    EXPECT_FLOAT_EQ(ConstantData::gameSpeed, 15);
    EXPECT_FLOAT_EQ(GuildWnd::GMAlpha, 0.7f);
}

}  // namespace
