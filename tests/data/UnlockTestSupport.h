#pragma once
// Fixture of the unlockable-item tests: shipped tables written per test and a language table with the texts
// the items show.
#include <initializer_list>
#include <string>

#include "DataTestSupport.h"
#include "core/AnalyticDataHelper.h"
#include "core/InMemoryAnalyticsTracker.h"
#include "data/LanguagesManager.h"
#include "engine/core/DateTime.h"

namespace datatest {

class UnlockTest : public ShippedTest {
protected:
    void SetUp() override {
        ShippedTest::SetUp();
        Ship("Tables/Languages.txt",
             "display\tkey\tenglish\n"
             "Key\tEnglish\n"
             "language_name\tEnglish\n"
             "shop_unlock\t{0} unlocked!\n"
             "ring_neon\tNeon Ring\n");
        LanguagesManager::SetStoredLanguageSource([] { return std::string("English"); });
        LanguagesManager::Instance()->InitLanguage();
    }
    void TearDown() override {
        LanguagesManager::SetStoredLanguageSource(nullptr);
        ShippedTest::TearDown();
    }

    // Ships "Tables/<name>.txt".
    void ShipTable(const std::string& name, const std::string& fields, std::initializer_list<std::string> rows) {
        Ship("Tables/" + name + ".txt", TableText(fields, rows));
    }

    // Fixes the wall clock at `utcTicks` (UTC ticks).
    static void FixClock(int64_t utcTicks) {
        engine::DateTime::SetClock([utcTicks] { return utcTicks; });
    }

    static const std::deque<InMemoryAnalyticsTracker::Event>& Events() {
        return AnalyticDataHelper::DefaultTracker()->events();
    }
};

}  // namespace datatest
