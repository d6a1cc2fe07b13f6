/*
 * Builds the tab-separated table text and the surroundings that song-catalogue tests run in. Tests
 * describe rows with Song and Config, turn them into text with SongTable and ConfigTable, and hand
 * that text to the fixture's tables. CatalogueTest puts its own callbacks in place of the level
 * look-up and recomputation, so a test sets the level through a member and counts the
 * recomputations requested.
 */
#pragma once
// Helpers of the song-catalogue tests: song, song-config and card tables built from rows, the player's level
// under the test's control, and a fixed country.
#include <optional>
#include <string>
#include <vector>

#include "PlayerDataTestSupport.h"
#include "data/DataManager.h"
#include "data/UnlockLinks.h"
#include "platform/AndroidBridge.h"
#include "platform/JavaLocale.h"

namespace datatest {

// One song row; fields left alone keep the values shown.
struct Song {
    int id = 0;
    int sort = 0;
    int unlockType = 0;
    int level = 0;
    std::string name;
    // Kept as text, like the preview times, so that a test can write a cell that is not a plain
    // number.
    std::string unlockNum = "0";
    int cardType = 0;
    std::string tryStart = "5";
    std::string tryEnd = "30";

    // The setters return the object itself for chaining, as in S(1001).Lock(2).AtLevel(3). On a
    // temporary the reference ends with the full expression, so copy the result instead of binding
    // a reference to it.
    Song& Sort(int s) { sort = s; return *this; }
    Song& Lock(int type) { unlockType = type; return *this; }
    Song& AtLevel(int l) { level = l; return *this; }
    Song& Named(std::string n) { name = std::move(n); return *this; }
    Song& Unlock(std::string n) { unlockNum = std::move(n); return *this; }
    Song& Card(int c) { cardType = c; return *this; }
    Song& Preview(std::string start, std::string end) {
        tryStart = std::move(start);
        tryEnd = std::move(end);
        return *this;
    }
};

inline Song S(int id) {
    Song s;
    s.id = id;
    // The sort key follows the id, so rows have distinct sort values unless a test calls Sort.
    s.sort = id;
    s.name = "song" + std::to_string(id);
    return s;
}

// Two header lines come first, a descriptive one and then the column names. Cells are not escaped,
// so a tab or line break inside a value would shift the columns.
inline std::string SongTable(const std::vector<Song>& songs) {
    std::string text =
        "id\tsort\tname\tlevel\tlock\tunlock\tcard\ttry start\ttry end\tnote\tfile\n"
        "SongId\tSortId\tName\tLevel\tUnlockType\tUnlockNum\tCardType\tTryStart\tTryEnd\tNote\tFile\n";
    // S(1001) alone yields the cells 1001, 1001, song1001, 0, 0, 0, 0, 5, 30, note1001 and
    // file1001.
    for (const Song& s : songs) {
        text += std::to_string(s.id) + "\t" + std::to_string(s.sort) + "\t" + s.name + "\t" + std::to_string(s.level) +
                "\t" + std::to_string(s.unlockType) + "\t" + s.unlockNum + "\t" + std::to_string(s.cardType) + "\t" +
                s.tryStart + "\t" + s.tryEnd + "\tnote" + std::to_string(s.id) + "\tfile" + std::to_string(s.id) +
                "\n";
    }
    return text;
}

// One SongConfig row.
struct Config {
    // With no arguments this is an English row whose lists are empty; later arguments can be left
    // off.
    Config(std::string region_ = "English", std::string daily_ = "", std::string hot_ = "", std::string recList_ = "",
           std::string newList_ = "")
        : region(std::move(region_)),
          daily(std::move(daily_)),
          hot(std::move(hot_)),
          recList(std::move(recList_)),
          newList(std::move(newList_)) {}
    std::string region;
    std::string daily;
    std::string hot;
    std::string recList;
    std::string newList;
};

inline std::string ConfigTable(const std::vector<Config>& rows) {
    std::string text = "region\tdaily\thot\trec\tnew\nRegion\tDailyList\tHotList\tRecList\tNewList\n";
    for (const Config& c : rows)
        text += c.region + "\t" + c.daily + "\t" + c.hot + "\t" + c.recList + "\t" + c.newList + "\n";
    return text;
}

class CatalogueTest : public PlayerDataTest {
protected:
    void SetUp() override {
        PlayerDataTest::SetUp();
        // The callbacks capture this fixture. The third one, told about unlocked skins, stays
        // empty here, and a derived fixture can set the links again after calling this method.
        UnlockLinks::SetLinks({[this] { return mLevel; }, [this] { ++mRecalculations; }, {}});
        platform::JavaLocale::SetDefault(platform::JavaLocale("en", "US"));
        ::DataManager::SetLanguage("English");
    }
    void TearDown() override {
        // Drops the callbacks while the fixture still exists; left in place, they would point at a
        // destroyed object in the next test.
        UnlockLinks::SetLinks({});
        PlayerDataTest::TearDown();
    }

    // The country of the device locale, of the SIM card and of the network look-up.
    void Country(const std::string& device, const std::string& sim = "", const std::string& ip = "") {
        // The language is a dummy, so only the country part is meaningful. Omitted SIM and network
        // countries are reset to empty, so nothing remains from an earlier call.
        platform::JavaLocale::SetDefault(platform::JavaLocale("xx", device));
        platform::AndroidBridge::currentActivity()->SetSimCountryCode(sim);
        ::DataManager::CountryCodeByIp = ip;
    }

    int mLevel = 0;           // the player's level as the level manager would answer it
    int mRecalculations = 0;  // level recomputations asked for
};

}  // namespace datatest
