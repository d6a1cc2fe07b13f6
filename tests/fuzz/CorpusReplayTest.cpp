// Replays every seed and every crash input kept under tests/fuzz/corpus/<target>/ through its fuzz target, so
// the parsers are run on them in every test run (no fuzzing engine needed).
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "fuzz/FuzzTarget.h"
#include "support/TestSupport.h"

namespace fs = std::filesystem;

namespace {

using FuzzCorpus = testsupport::EngineTest;

TEST_F(FuzzCorpus, EveryTargetRunsOverItsCorpus) {
    const fs::path corpus = fs::path(RINGBEAT_TEST_SOURCE_DIR) / "tests" / "fuzz" / "corpus";
    ASSERT_FALSE(fuzz::Targets().empty());
    for (const auto& [name, entry] : fuzz::Targets()) {
        SCOPED_TRACE(name);
        std::vector<fs::path> files;
        std::error_code ec;
        for (const auto& file : fs::directory_iterator(corpus / name, ec))
            if (file.is_regular_file()) files.push_back(file.path());
        EXPECT_FALSE(files.empty()) << "no seed corpus for " << name;
        std::sort(files.begin(), files.end());
        for (const auto& file : files) {
            std::ifstream in(file, std::ios::binary);
            std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
            EXPECT_EQ(entry(bytes.data(), bytes.size()), 0) << file;
        }
    }
}

}  // namespace
