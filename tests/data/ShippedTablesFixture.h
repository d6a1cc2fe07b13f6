#pragma once
// What the tests of the shipped tables share: the resource folder, the song tables and a fixture that collects
// the error lines of each load and checks a table's columns against its row type.
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "data/ShippedText.h"
#include "data/TableFields.h"
#include "data/TableParser.h"
#include "engine/core/Log.h"
#include "support/TestSupport.h"

namespace shippedtables {

namespace fs = std::filesystem;

inline const fs::path kResources = fs::path(RINGBEAT_TEST_ASSETS) / "Resources";

// The tables whose texts name columns of another tool's format (the authoring tool's rows keep a "Remark").
inline const std::set<std::string> kForeignColumns = {"SongData_Orvel2_demo"};
// Song tables: the country variants, the developer switch's default table and the demo rows.
inline const std::vector<std::string> kSongTables = {"SongData_Orvel2",    "Songdata_Orvel2_es", "SongData_Orvel2_ru",
                                                     "Songdata_Orvel2_pt", "Songdata_Orvel2_ip", "SongData_Vorlen_VN",
                                                     "SongData_Orvel2_demo"};

class ShippedTables : public testsupport::EngineTest {
protected:
    // Error lines logged since the last call (a row skipped for a bad cell, a table missing or too short).
    std::vector<std::string> TakeErrors() {
        std::vector<std::string> errors = mLog.Lines(engine::LogLevel::Error);
        mLog.Clear();
        return errors;
    }
    static std::vector<std::string> FieldNames(const std::string& table) {
        std::optional<std::string> text = ShippedText::Load("Tables/" + table);
        if (!text) return {};
        std::vector<std::string_view> lines = TableParser::SplitLines(*text);
        if (lines.size() < 2) return {};
        return TableParser::ParseLine(lines[1]);
    }
    // Every column of the shipped table names a field of the row type (a misspelt column would be ignored).
    template <typename Row>
    void ExpectColumnsKnown(const std::string& table) {
        std::vector<std::string> names = FieldNames(table);
        EXPECT_FALSE(names.empty()) << table;
        for (const std::string& name : names) {
            EXPECT_NE(TableFields<Row>::Get().Find(name), nullptr) << table << ": column " << name;
        }
    }
    template <typename Manager>
    Manager* Load() {
        Manager* m = Manager::Instance();
        EXPECT_TRUE(m->IsLoaded()) << m->TableName();
        EXPECT_GT(m->GetAllCount(), 0) << m->TableName();
        return m;
    }
};

}  // namespace shippedtables
