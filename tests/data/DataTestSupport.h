#pragma once
// Helpers of the data tests: a shipped-resources folder of our own, filled per test.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/Application.h"
#include "engine/Resources.h"
#include "support/TestSupport.h"

namespace datatest {

// The text of tests/data/fixtures/<name>.
inline std::string Fixture(const std::string& name) {
    std::ifstream in(std::string(RINGBEAT_TEST_SOURCE_DIR) + "/tests/data/fixtures/" + name, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}


// An engine test whose shipped assets live in a fresh folder (Resources/ below it).
class ShippedTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        testsupport::EngineTest::SetUp();
        engine::Application::SetDataPath(mAssets.path());
    }
    void TearDown() override {
        engine::Application::SetDataPath("");
        testsupport::EngineTest::TearDown();
    }
    // Writes Resources/<relative> with the given text (folders made as needed).
    void Ship(const std::string& relative, const std::string& text) {
        std::filesystem::path p = std::filesystem::path(mAssets.path()) / "Resources" / relative;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
        engine::Resources::Refresh();
    }
    testsupport::TempDir mAssets;
};

}  // namespace datatest
