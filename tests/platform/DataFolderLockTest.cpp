/*
 * Drives platform::DataFolderLock against temporary folders and, through fork, a real second
 * process. The lock cases read the outcome from held(), busy() and message(); the cleanup case
 * fills a folder with look-alike names and checks which of them RemoveStaleTemps takes. A lock
 * lives as long as its object, so the scopes in the first test decide when the folder is free
 * again.
 */
#include "platform/DataFolderLock.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/TestSupport.h"

namespace fs = std::filesystem;

namespace {

// Runs `body` in a forked child and answers its exit code.
template <typename Body>
int InChild(Body body) {
    const pid_t pid = ::fork();
    // _exit ends the child here with the body's result and runs none of the exit handlers copied
    // by the fork. The body has to report by number, since an EXPECT that failed in the child
    // would not reach the parent's test result.
    if (pid == 0) ::_exit(body());
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A child ended by a signal has no exit code; -1 cannot be mistaken for one, as those run from
    // 0 to 255.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void Touch(const fs::path& path) { std::ofstream(path) << "x"; }

}  // namespace

TEST(DataFolderLock, ASecondProcessOnTheFolderIsRefusedUntilTheFirstEnds) {
    testsupport::TempDir data;
    {
        platform::DataFolderLock first(data.path());
        ASSERT_TRUE(first.held()) << first.message();
        // Within the process the lock is shared, so the game and a command it runs both hold it.
        platform::DataFolderLock again(data.path() + "/");
        EXPECT_TRUE(again.held());

        // Another process is told at once who holds the folder; a forked child does not inherit the hold.
        const int refused = InChild([&] {
            platform::DataFolderLock second(data.path());
            const std::string expected = "in use by another ringbeat (process " + std::to_string(::getppid()) + ")";
            // The codes tell the steps apart in the parent: 10 means the lock was granted, 11
            // refused but not busy, 12 a message without the parent's process id.
            if (second.held()) return 10;
            if (!second.busy()) return 11;
            return second.message().find(expected) != std::string::npos ? 0 : 12;
        });
        EXPECT_EQ(refused, 0);
    }
    // Released with the last holder.
    EXPECT_EQ(InChild([&] { return platform::DataFolderLock(data.path()).held() ? 0 : 1; }), 0);
}

TEST(DataFolderLock, APlantedLinkIsNeverLockedThrough) {
    testsupport::TempDir data;
    testsupport::TempDir elsewhere;
    const fs::path target = fs::path(elsewhere.path()) / "victim";
    Touch(target);
    fs::create_symlink(target, fs::path(data.path()) / platform::DataFolderLock::kFileName);
    platform::DataFolderLock lock(data.path());
    EXPECT_FALSE(lock.held());
    // Not busy, because the link itself is the reason for the refusal and nobody holds the folder.
    EXPECT_FALSE(lock.busy());
    EXPECT_NE(lock.message().find("cannot open the lock file"), std::string::npos) << lock.message();
    std::ifstream in(target);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "x");
}

TEST(DataFolderLock, StaleTempsOfStoppedRunsAreRemovedAndNothingElse) {
    testsupport::TempDir data;
    const fs::path root = data.path();
    fs::create_directories(root / "cache" / "game-111");
    const std::string own = "notifications.json.tmp-" + std::to_string(::getpid()) + "-0";
    const char* stale[] = {"notifications.json.tmp-99999999-3", "prefs.json.tmp", "cache/game-111/a.txt.tmp-12-0"};
    // Near misses: one number instead of two, a letter for the first number, an empty second
    // number, a bare .tmp below cache, and a suffix that does not end the name.
    const char* kept[] = {"notifications.json", "prefs.json",           "a.tmp-12",
                          "b.tmp-x-1",          "c.tmp-1-",             "cache/prefs.json.tmp",
                          "song,with.tmp-1-2.mp3"};
    for (const char* name : stale) Touch(root / name);
    for (const char* name : kept) Touch(root / name);
    Touch(root / own);
    // A link is removed as a name, never followed.
    testsupport::TempDir elsewhere;
    Touch(fs::path(elsewhere.path()) / "victim.tmp-5-5");
    fs::create_symlink(elsewhere.path(), root / "linked");
    fs::create_symlink(fs::path(elsewhere.path()) / "victim.tmp-5-5", root / "planted.tmp-7-1");

    // Four are the three stale names and the planted link.
    EXPECT_EQ(platform::DataFolderLock::RemoveStaleTemps(root.string()), 4);
    for (const char* name : stale) EXPECT_FALSE(fs::exists(root / name)) << name;
    for (const char* name : kept) EXPECT_TRUE(fs::exists(root / name)) << name;
    EXPECT_TRUE(fs::exists(root / own)) << "this process's own temp may be in use";
    // symlink_status looks at the link itself, while a plain exists() would answer for its target.
    EXPECT_FALSE(fs::exists(fs::symlink_status(root / "planted.tmp-7-1")));
    // Both links lead to this file, so its survival shows that neither was followed.
    EXPECT_TRUE(fs::exists(fs::path(elsewhere.path()) / "victim.tmp-5-5"));
}
