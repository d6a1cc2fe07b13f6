#pragma once
// Helpers of the data tests: a shipped-resources folder of our own, filled per test.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "data/LanguagesManager.h"
#include "data/TableParser.h"
#include "engine/core/Application.h"
#include "engine/core/DateTime.h"
#include "engine/assets/Resources.h"
#include "support/TestSupport.h"

namespace datatest {

// The text of tests/data/fixtures/<name>.
inline std::string Fixture(const std::string& name) {
    std::ifstream in(std::string(RINGBEAT_TEST_SOURCE_DIR) + "/tests/data/fixtures/" + name, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}


// A table text: the field names serve as the display line too.
inline std::string TableText(const std::string& fields, const std::vector<std::string>& rows) {
    std::string text = fields + "\n" + fields + "\n";
    for (const std::string& row : rows) text += row + "\n";
    return text;
}

// The table parser reads its tables from `tables` (by name; a missing name is no table) until
// TableParser::ResetTextLoader.
inline void ReadTablesFrom(std::map<std::string, std::string>& tables) {
    TableParser::SetTextLoader([&tables](const std::string& name) -> std::optional<std::string> {
        auto it = tables.find(name);
        if (it == tables.end()) return std::nullopt;
        return it->second;
    });
}

// The UTC ticks of a local date and time.
inline int64_t LocalToUtcTicks(engine::DateTime local) {
    return engine::DateTime(local.Ticks(), engine::DateTimeKind::Local).ToUniversalTime().Ticks();
}

// An engine test whose shipped assets live in a fresh folder (Resources/ below it).
class ShippedTest : public testsupport::AssetsFolderTest {
protected:
    // Writes Resources/<relative> with the given text (folders made as needed); an asset loaded before and
    // no longer held is read afresh.
    void Ship(const std::string& relative, const std::string& text) {
        Write(relative, text);
        engine::Resources::UnloadUnusedAssets();
    }
};

// Shipped tests with the fixture language table; the language the player stored is `mStored`.
class LanguageTest : public ShippedTest {
protected:
    void SetUp() override {
        ShippedTest::SetUp();
        Ship("Tables/Languages.txt", Fixture("Languages.txt"));
        LanguagesManager::SetStoredLanguageSource([this] { return mStored; });
    }
    void TearDown() override {
        LanguagesManager::SetStoredLanguageSource(nullptr);
        ShippedTest::TearDown();
    }
    std::string mStored;
};

}  // namespace datatest
