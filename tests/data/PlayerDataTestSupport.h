#pragma once
// Helpers of the player-data tests: a local wall clock the test sets, the channel table given as text, the
// count of stored entries, and a restart that keeps the stored data but starts a new run.
#include <cstdint>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "data/TableParser.h"
#include "engine/core/Application.h"
#include "engine/core/DateTime.h"
#include "engine/core/Loop.h"
#include "engine/core/Prefs.h"
#include "DataTestSupport.h"
#include "support/TestSupport.h"

namespace datatest {

// A song as the perfect-rate rule sees it: only its displayed difficulty.
struct FakeSong {
    int hard = 0;
    int DisplayHard() const { return hard; }
};

class PlayerDataTest : public ShippedTest {
protected:
    void SetUp() override {
        ShippedTest::SetUp();
        mVersion = engine::Application::version();
        ReadTablesFrom(mTables);
    }
    void TearDown() override {
        TableParser::ResetTextLoader();
        engine::Application::SetVersion(mVersion);
        ShippedTest::TearDown();
    }

    // The wall clock shows this local time from now on (until the test sets another).
    void SetLocalNow(engine::DateTime local) {
        mClockTicks = LocalToUtcTicks(local);
        engine::DateTime::SetClock([this] { return mClockTicks; });
    }
    void AdvanceClock(int64_t seconds) { mClockTicks += seconds * engine::DateTime::TicksPerSecond; }

    // A new run of the game over the same stored data: the engine, the singletons and the run state start
    // afresh; the preference file is written and read back. The wall clock the test set stays.
    void Restart() {
        engine::PlayerPrefs::Save();
        const bool clockSet = mClockTicks != 0;
        Relaunch();
        if (clockSet) engine::DateTime::SetClock([this] { return mClockTicks; });
    }

    // Entries in the preference file once everything is saved.
    size_t StoredEntryCount() {
        engine::PlayerPrefs::Save();
        std::ifstream in(engine::PlayerPrefs::FilePath());
        if (!in) return 0;
        nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
        if (doc.is_discarded() || !doc.contains("values")) return 0;
        return doc["values"].size();
    }

    // Tables by name, as the table parser reads them.
    std::map<std::string, std::string> mTables;

    // The channel table text of (name, percent, percent of existing players) rows; ids count from 1.
    static std::string ChannelTable(std::initializer_list<std::tuple<const char*, const char*, const char*>> rows) {
        std::string text = "id\tname\tpercent\told users\nId\tName\tPercent\tPercentOldUser\n";
        int id = 1;
        for (const auto& [name, percent, old] : rows)
            text += std::to_string(id++) + "\t" + name + "\t" + percent + "\t" + old + "\n";
        return text;
    }

private:
    int64_t mClockTicks = 0;
    std::string mVersion;
};

// The fixture of every DataManager test (one type, so the suite can span several files). Tests live in
// namespace datatest and reach the store as ::DataManager.
class DataManager : public PlayerDataTest {};

}  // namespace datatest
