#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "support/Registration.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Keep test output readable: only warnings and errors reach stderr unless a test captures them.
    engine::Log::SetEchoLevel(engine::LogLevel::Warning);
    testsupport::RegisterLinkedLibraries();
    return RUN_ALL_TESTS();
}
