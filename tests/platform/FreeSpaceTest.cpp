/*
 * Checks that free space is positive for an existing folder and zero for a missing or empty path.
 */
#include "platform/FreeSpace.h"

#include <gtest/gtest.h>

#include "support/TestSupport.h"

TEST(FreeMegabytes, AnswersForAnExistingFolderAndZeroOtherwise) {
    testsupport::TempDir dir;
    EXPECT_GT(platform::FreeMegabytes(dir.path()), 0);
    EXPECT_EQ(platform::FreeMegabytes(dir.path() + "/missing/folder"), 0);
    EXPECT_EQ(platform::FreeMegabytes(""), 0);
}
