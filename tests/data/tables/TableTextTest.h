#pragma once
// Table tests whose table texts are given in memory, by name.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "../DataTestSupport.h"
#include "data/TableParser.h"
#include "engine/core/DateTime.h"
#include "support/TestSupport.h"

namespace datatest {

class TableTextTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        testsupport::EngineTest::SetUp();
        ReadTablesFrom(mTables);
    }
    void TearDown() override {
        TableParser::ResetTextLoader();
        testsupport::EngineTest::TearDown();
    }
    // Table `name` with the tab-separated field names `fields` and the given rows (cells tab-separated).
    void Table(const std::string& name, const std::string& fields, const std::vector<std::string>& rows) {
        mTables[name] = TableText(fields, rows);
    }
    // The local clock stands at `local` (a local date and time) from now on.
    static void SetLocalNow(engine::DateTime local) {
        const int64_t utc = LocalToUtcTicks(local);
        engine::DateTime::SetClock([utc] { return utc; });
    }
    std::map<std::string, std::string> mTables;
};

}  // namespace datatest
