/*
 * Checks file helpers against a real temporary folder: writes, reads, deletions, renames,
 * listings, path rules and the log lines they leave. The fixture gives each test a data folder and
 * reads errors from the captured log, so many tests assert the answer, the state on disk and the
 * messages together. Cases that depend on file permissions go through RunWithPermissions, because
 * root would pass checks that stop an ordinary user. Such a case may run in a forked child, which
 * reports its answer and its errors as one string. The last test compares version strings and
 * needs no files.
 */
#include "core/FileUtility.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#include "core/BuildUtils.h"
#include "engine/core/Application.h"
#include "support/TestSupport.h"

namespace fs = std::filesystem;

namespace {

using testsupport::ReadText;
using testsupport::WriteText;

// Names in a folder that look like left-over temporary files of a replacing write.
int TempFilesIn(const std::string& dir) {
    int n = 0;
    // Only the folder itself is searched, not those below it, so callers pass the folder that held
    // the written file.
    for (auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().find(".tmp-") != std::string::npos) ++n;
    return n;
}

// One string holds both parts because that is what travels through the pipe from the child.
struct ChildResult {
    std::string output;  // "1" / "0" for the answer, then the error lines, one per line
};

// Runs `op` where file permissions apply: as root in a child process that drops to an unprivileged user,
// otherwise in-process. Answers what `op` returned and the error lines it logged.
ChildResult RunWithPermissions(const std::function<bool()>& op) {
    // The log capture is created inside the lambda, so it lives in the process that runs op. A
    // failed deletion yields "0", a line break and then the logged error.
    auto run = [&] {
        testsupport::LogCapture log;
        std::string out = op() ? "1" : "0";
        for (auto& text : log.Lines(engine::LogLevel::Error)) out += "\n" + text;
        return out;
    };
    // An ordinary user is already bound by file permissions, so no child process is needed.
    if (::geteuid() != 0) return {run()};
    int fds[2];
    // This text does not begin with 0 or 1, so callers that check the first character fail
    // visibly.
    if (::pipe(fds) != 0) return {"pipe failed"};
    // The child works on a copy of memory. Whatever op changes in captured variables is lost to
    // the parent; only files and the piped string remain.
    pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        // The group has to change first, because after setuid the process no longer has the right
        // to change it. Leaving here writes nothing, so the parent sees an empty output.
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(2);
        std::string out = run();
        ssize_t ignored = ::write(fds[1], out.data(), out.size());
        (void)ignored;
        ::_exit(0);
    }
    ::close(fds[1]);
    // The parent has closed its own write end, so the read loop ends once the child exits and
    // closes the last one.
    std::string out;
    char buf[512];
    ssize_t n;
    while ((n = ::read(fds[0], buf, sizeof buf)) > 0) out.append(buf, static_cast<size_t>(n));
    ::close(fds[0]);
    // The wait reaps the child. Its exit status is not examined, as a child that gave up early
    // already shows as empty output.
    int status = 0;
    ::waitpid(pid, &status, 0);
    return {out};
}

class FileUtilityTest : public testsupport::EngineTest {
protected:
    std::string Root() const { return mData.path(); }
    std::string P(const std::string& rel) const { return Root() + "/" + rel; }
    // Holds the error lines since the last clear, so tests that loop over cases clear the log
    // first.
    std::vector<std::string> Errors() const { return mLog.Lines(engine::LogLevel::Error); }
};

// The span points into the string without copying it. A temporary argument lives until the end of
// the full expression, which is long enough for the calls here, but the result must not be stored.
std::span<const std::uint8_t> AsBytes(const std::string& s) {
    return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

}  // namespace

// ---- Safe operations ----

TEST_F(FileUtilityTest, SafeWritesCreateFoldersAndReplaceReadOnlyFiles) {
    std::string nested = P("a/b/c/out.txt");
    EXPECT_TRUE(FileUtility::SafeWriteAllText(nested, "héllo"));
    EXPECT_EQ(ReadText(nested), "héllo");

    WriteText(P("ro.bin"), "old");
    fs::permissions(P("ro.bin"), fs::perms::owner_read, fs::perm_options::replace);
    // A read-only target does not stop the write, and the file that replaces it is writable by its
    // owner again.
    EXPECT_TRUE(FileUtility::SafeWriteAllBytes(P("ro.bin"), AsBytes("new")));
    EXPECT_EQ(ReadText(P("ro.bin")), "new");
    EXPECT_NE(fs::status(P("ro.bin")).permissions() & fs::perms::owner_write, fs::perms::none);

    EXPECT_TRUE(FileUtility::SafeWriteAllLines(P("lines.txt"), {"one", "", "three"}));
    // Each line gets a newline, the last one included, and an empty entry becomes an empty line.
    EXPECT_EQ(ReadText(P("lines.txt")), "one\n\nthree\n");
    // A replacing write goes through a temporary file, and none may remain after success.
    EXPECT_EQ(TempFilesIn(Root()), 0);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(FileUtilityTest, EmptyPathsAndMissingSourcesAnswerWithoutLogging) {
    EXPECT_FALSE(FileUtility::SafeWriteAllText("", "x"));
    EXPECT_FALSE(FileUtility::SafeWriteAllBytes("", AsBytes("x")));
    EXPECT_FALSE(FileUtility::SafeWriteAllLines("", {"x"}));
    EXPECT_FALSE(FileUtility::SafeReadAllText(P("missing.txt")).has_value());
    EXPECT_FALSE(FileUtility::SafeReadAllBytes("").has_value());
    EXPECT_FALSE(FileUtility::SafeReadAllLines(P("missing.txt")).has_value());
    // Clearing or deleting something that is not there counts as success, because the wanted state
    // already holds. Reads, writes, renames and copies have nothing to work with and answer with a
    // failure value.
    EXPECT_TRUE(FileUtility::SafeClearDir(""));
    EXPECT_TRUE(FileUtility::SafeDeleteDir(P("no-such-dir")));
    EXPECT_TRUE(FileUtility::SafeDeleteFile(P("no-such-file")));
    EXPECT_FALSE(FileUtility::SafeRenameFile("", P("x")));
    EXPECT_FALSE(FileUtility::SafeCopyFile(P("missing.txt"), P("copy.txt")));
    EXPECT_FALSE(fs::exists(P("copy.txt")));
    EXPECT_TRUE(Errors().empty());
}

TEST_F(FileUtilityTest, ReadsSplitLinesAndSkipTheByteOrderMark) {
    // The literal is split after the mark because a hex escape takes as many hex digits as follow,
    // and the letter a would be read as one.
    WriteText(P("t.txt"), "\xEF\xBB\xBF" "a\r\nb\rc\n\nd\n");
    auto lines = FileUtility::SafeReadAllLines(P("t.txt"));
    ASSERT_TRUE(lines);
    // A pair of carriage return and line feed, a lone carriage return and a lone line feed each
    // end one line. The two line feeds after c leave an empty entry, while the final one adds
    // none.
    EXPECT_EQ(*lines, (std::vector<std::string>{"a", "b", "c", "", "d"}));
    EXPECT_EQ(FileUtility::SafeReadAllText(P("t.txt")), "a\r\nb\rc\n\nd\n");
    auto bytes = FileUtility::SafeReadAllBytes(P("t.txt"));
    ASSERT_TRUE(bytes);
    // Three bytes of mark and ten of text make 13; the two text readers above drop the mark.
    EXPECT_EQ(bytes->size(), 13u);  // the byte-order mark stays in the raw bytes

    WriteText(P("empty.txt"), "");
    // An empty file gives a present but empty list, which differs from the missing value returned
    // for an absent file.
    EXPECT_EQ(FileUtility::SafeReadAllLines(P("empty.txt")), std::vector<std::string>{});
    EXPECT_EQ(FileUtility::SafeReadAllText(P("empty.txt")), "");
}

TEST_F(FileUtilityTest, ClearDirLeavesTheFolderPresentAndEmpty) {
    WriteText(P("d/x.txt"), "1");
    WriteText(P("d/sub/deeper/y.txt"), "2");
    // A read-only file deep inside must not stop the clearing.
    fs::permissions(P("d/sub/deeper/y.txt"), fs::perms::owner_read, fs::perm_options::replace);
    EXPECT_TRUE(FileUtility::SafeClearDir(P("d")));
    EXPECT_TRUE(fs::is_directory(P("d")));
    EXPECT_TRUE(fs::is_empty(P("d")));
    // A folder that does not exist yet is created along with its parents, so the caller can count
    // on it being there.
    EXPECT_TRUE(FileUtility::SafeClearDir(P("fresh/folder")));
    EXPECT_TRUE(fs::is_directory(P("fresh/folder")));
}

TEST_F(FileUtilityTest, DeletingAFolderRemovesLinksWithoutFollowingThem) {
    WriteText(P("keep/precious.txt"), "keep me");
    WriteText(P("gone/a.txt"), "a");
    // If the deletion walked through this link, it would empty the keep folder, which lies outside
    // the folder being deleted.
    fs::create_directory_symlink(P("keep"), P("gone/link-to-keep"));
    EXPECT_TRUE(FileUtility::SafeDeleteDir(P("gone")));
    EXPECT_FALSE(fs::exists(P("gone")));
    EXPECT_EQ(ReadText(P("keep/precious.txt")), "keep me");
}

TEST_F(FileUtilityTest, LinksPlantedInTheDataFolderAreNeitherWrittenThroughNorMadeWritable) {
    // The folder lies beside the data folder, and the process id in its name keeps parallel test
    // runs apart.
    const std::string outside = Root() + "/../outside-" + std::to_string(::getpid());
    WriteText(outside + "/target.txt", "outside");
    // The target is read-only, so a helper that made it writable through the link would be noticed
    // even if the write itself failed.
    fs::permissions(outside + "/target.txt", fs::perms::owner_read, fs::perm_options::replace);
    WriteText(P("source.txt"), "source");
    struct Case {
        const char* what;
        std::function<bool()> op;
    };
    const Case cases[] = {
        {"text write", [&] { return FileUtility::SafeWriteAllText(P("link"), "new"); }},
        {"bytes write", [&] { return FileUtility::SafeWriteAllBytes(P("link"), AsBytes("new")); }},
        {"save", [&] { return FileUtility::SaveFile(std::string_view("new"), P("link"), true).has_value(); }},
        {"rename onto it", [&] { return FileUtility::SafeRenameFile(P("source.txt"), P("link")); }},
        {"rename of it", [&] { return FileUtility::SafeRenameFile(P("link"), P("moved.txt")); }},
        {"copy onto it", [&] { return FileUtility::SafeCopyFile(P("source.txt"), P("link")); }},
    };
    for (const Case& c : cases) {
        // Each case gets a new link. fs::remove takes away the link itself and leaves its target.
        fs::remove(P("link"));
        fs::create_symlink(outside + "/target.txt", P("link"));
        // Four things must hold for each operation: it reports failure, the link is still a link,
        // the target keeps its text, and the target stays read-only.
        EXPECT_FALSE(c.op()) << c.what;
        EXPECT_TRUE(fs::is_symlink(P("link"))) << c.what;
        EXPECT_EQ(ReadText(outside + "/target.txt"), "outside") << c.what;
        EXPECT_EQ(fs::status(outside + "/target.txt").permissions() & fs::perms::owner_write, fs::perms::none)
            << c.what;
    }
    // Two of the cases use this file as their source, and neither a refused rename nor a refused
    // copy may consume it.
    EXPECT_EQ(ReadText(P("source.txt")), "source");
    // A read through the link changes nothing, and a deletion removes the link alone.
    EXPECT_EQ(FileUtility::SafeReadAllText(P("link")).value_or(""), "outside");
    EXPECT_TRUE(FileUtility::SafeDeleteFile(P("link")));
    EXPECT_FALSE(fs::is_symlink(P("link")));
    EXPECT_EQ(fs::status(outside + "/target.txt").permissions() & fs::perms::owner_write, fs::perms::none);
    fs::permissions(outside + "/target.txt", fs::perms::owner_all, fs::perm_options::replace);
    // The folder is not below the data folder, so the test removes it itself.
    fs::remove_all(outside);
}

TEST_F(FileUtilityTest, DeleteFileLeavesAFolderOfThatNameAlone) {
    fs::create_directories(P("folder"));
    // The answer is true because there is no file of that name to delete, yet the folder must
    // survive.
    EXPECT_TRUE(FileUtility::SafeDeleteFile(P("folder")));
    EXPECT_TRUE(fs::is_directory(P("folder")));
    WriteText(P("f.txt"), "x");
    fs::permissions(P("f.txt"), fs::perms::owner_read, fs::perm_options::replace);
    EXPECT_TRUE(FileUtility::SafeDeleteFile(P("f.txt")));
    EXPECT_FALSE(fs::exists(P("f.txt")));
}

TEST_F(FileUtilityTest, RenameReplacesTheDestinationAndFailsForAMissingSource) {
    WriteText(P("part.temp"), "new");
    WriteText(P("final.bin"), "old");
    // An existing destination is replaced and the source name disappears, as when a finished
    // download takes its final name.
    EXPECT_TRUE(FileUtility::SafeRenameFile(P("part.temp"), P("final.bin")));
    EXPECT_EQ(ReadText(P("final.bin")), "new");
    EXPECT_FALSE(fs::exists(P("part.temp")));

    // A missing source is a failure and changes nothing.
    EXPECT_FALSE(FileUtility::SafeRenameFile(P("part.temp"), P("final.bin")));
    EXPECT_EQ(ReadText(P("final.bin")), "new");
    // The successful rename above logged nothing, so the one error belongs to the second call. A
    // missing source is logged here, while SafeCopyFile stays silent about one.
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_EQ(Errors()[0], "SafeRenameFile failed! path = " + P("part.temp") +
                               " with err: the source file does not exist");
}

TEST_F(FileUtilityTest, CopyCreatesTheFolderAndOverwrites) {
    WriteText(P("src.txt"), "copy me");
    WriteText(P("out/dst.txt"), "old");
    EXPECT_TRUE(FileUtility::SafeCopyFile(P("src.txt"), P("out/dst.txt")));
    EXPECT_EQ(ReadText(P("out/dst.txt")), "copy me");
    // Copying creates missing parent folders, which renaming does not do.
    EXPECT_TRUE(FileUtility::SafeCopyFile(P("src.txt"), P("new/deep/dst.txt")));
    EXPECT_EQ(ReadText(P("new/deep/dst.txt")), "copy me");
    EXPECT_EQ(ReadText(P("src.txt")), "copy me");
}

// Each failing Safe operation logs exactly one error line of its own form and keeps what was there.
TEST_F(FileUtilityTest, FailuresLogTheirFixedTexts) {
    // No folder can exist below a regular file, not even for root, so the cases using this path
    // fail without relying on permissions.
    WriteText(P("blocker"), "a file where a folder is expected");
    fs::create_directories(P("adir"));
    WriteText(P("src.txt"), "source");
    WriteText(P("kept.txt"), "kept");

    struct Case {
        const char* name;
        std::function<bool()> op;
        std::string expectedPrefix;
    };
    // The expected texts are matched literally, including the spelling formFile and the difference
    // between "err =" and "err:", so changing a log message means changing its row here.
    std::vector<Case> cases = {
        {"write bytes over a folder", [&] { return FileUtility::SafeWriteAllBytes(P("adir"), AsBytes("x")); },
         "SafeWriteAllBytes failed! path = " + P("adir") + " with err = "},
        {"write lines under a file", [&] { return FileUtility::SafeWriteAllLines(P("blocker/x.txt"), {"x"}); },
         "SafeWriteAllLines failed! path = " + P("blocker/x.txt") + " with err = "},
        {"write text under a file", [&] { return FileUtility::SafeWriteAllText(P("blocker/x.txt"), "x"); },
         "SafeWriteAllText failed! path = " + P("blocker/x.txt") + " with err = "},
        {"clear a folder under a file", [&] { return FileUtility::SafeClearDir(P("blocker/d")); },
         "SafeClearDir failed! path = " + P("blocker/d") + " with err = "},
        {"clear a path that is a file", [&] { return FileUtility::SafeClearDir(P("kept.txt")); },
         "SafeClearDir failed! path = " + P("kept.txt") + " with err = "},
        {"rename onto a folder", [&] { return FileUtility::SafeRenameFile(P("src.txt"), P("adir")); },
         "SafeRenameFile failed! path = " + P("src.txt") + " with err: "},
        {"rename into a missing folder", [&] { return FileUtility::SafeRenameFile(P("src.txt"), P("no/x.txt")); },
         "SafeRenameFile failed! path = " + P("src.txt") + " with err: "},
        {"copy onto a folder", [&] { return FileUtility::SafeCopyFile(P("src.txt"), P("adir")); },
         "SafeCopyFile failed! formFile = " + P("src.txt") + ", toFile = " + P("adir") + ", with err = "},
        {"copy under a file", [&] { return FileUtility::SafeCopyFile(P("src.txt"), P("blocker/c.txt")); },
         "SafeCopyFile failed! formFile = " + P("src.txt") + ", toFile = " + P("blocker/c.txt") + ", with err = "},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        mLog.Clear();
        EXPECT_FALSE(c.op());
        auto errors = Errors();
        // The assertion guards the access to errors[0], and a second message for the same failure
        // is rejected as well.
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_TRUE(errors[0].starts_with(c.expectedPrefix)) << errors[0];
        // Something must follow the fixed prefix, otherwise the log would not say why the
        // operation failed.
        EXPECT_GT(errors[0].size(), c.expectedPrefix.size()) << "the error's message is missing";
    }
    EXPECT_EQ(ReadText(P("src.txt")), "source");
    EXPECT_EQ(ReadText(P("kept.txt")), "kept");
    EXPECT_TRUE(fs::is_directory(P("adir")));
    // The failed write, rename and copy onto this folder must leave nothing inside it.
    EXPECT_TRUE(fs::is_empty(P("adir")));
    EXPECT_EQ(TempFilesIn(Root()), 0);
}

// Failures that need file permissions (as root they are checked from an unprivileged child process).
TEST_F(FileUtilityTest, PermissionFailuresLogTheirFixedTexts) {
    // The child runs as another user and needs to pass through this folder, so others may read and
    // enter it but not write.
    fs::permissions(Root(), fs::perms::all & ~fs::perms::group_write & ~fs::perms::others_write,
                    fs::perm_options::replace);
    WriteText(P("locked/file.txt"), "locked");
    WriteText(P("locked/sub/inner.txt"), "inner");
    WriteText(P("secret.txt"), "secret");
    // Adding or removing an entry needs write permission on the folder that holds it, so without
    // it both new files and deletions fail here.
    fs::permissions(P("locked"), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                     fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec,
                    fs::perm_options::replace);
    // With no permission bits at all, a user who is not the owner can neither read the file nor
    // grant access to it.
    fs::permissions(P("secret.txt"), fs::perms::none, fs::perm_options::replace);

    struct Case {
        const char* name;
        std::function<bool()> op;
        std::string expectedPrefix;
    };
    std::vector<Case> cases = {
        {"delete a file in a locked folder", [&] { return FileUtility::SafeDeleteFile(P("locked/file.txt")); },
         "SafeDeleteFile failed! path = " + P("locked/file.txt") + " with err: "},
        {"delete a locked folder", [&] { return FileUtility::SafeDeleteDir(P("locked")); },
         "SafeDeleteDir failed! path = " + P("locked") + " with err: "},
        {"read bytes of a file of someone else", [&] { return FileUtility::SafeReadAllBytes(P("secret.txt")).has_value(); },
         "SafeReadAllBytes failed! path = " + P("secret.txt") + " with err = "},
        {"read lines of a file of someone else", [&] { return FileUtility::SafeReadAllLines(P("secret.txt")).has_value(); },
         "SafeReadAllLines failed! path = " + P("secret.txt") + " with err = "},
        {"read text of a file of someone else", [&] { return FileUtility::SafeReadAllText(P("secret.txt")).has_value(); },
         "SafeReadAllText failed! path = " + P("secret.txt") + " with err = "},
        {"write into a locked folder", [&] { return FileUtility::SafeWriteAllText(P("locked/new.txt"), "x"); },
         "SafeWriteAllText failed! path = " + P("locked/new.txt") + " with err = "},
    };
    // The erase goes by position: entries 2, 3 and 4 are the three read cases. A case inserted
    // before them would shift what is removed.
    if (::geteuid() != 0) {
        // Reading a file of one's own needs only the permission change, which succeeds: drop that case.
        cases.erase(cases.begin() + 2, cases.begin() + 5);
    }
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The output starts with the answer, followed by the logged lines, for example "0", a line
        // break and one error.
        auto out = RunWithPermissions(c.op).output;
        ASSERT_FALSE(out.empty());
        EXPECT_EQ(out[0], '0') << out;
        auto lineStart = out.find('\n');
        ASSERT_NE(lineStart, std::string::npos) << "nothing logged";
        std::string line = out.substr(lineStart + 1);
        // Another line break in the rest would mean that a second error was logged.
        EXPECT_EQ(line.find('\n'), std::string::npos) << "more than one line: " << line;
        EXPECT_TRUE(line.starts_with(c.expectedPrefix)) << line;
    }
    EXPECT_EQ(ReadText(P("locked/file.txt")), "locked");
    EXPECT_EQ(ReadText(P("locked/sub/inner.txt")), "inner");
    // The owner gets write permission back so that the folder can be cleaned up afterwards.
    fs::permissions(P("locked"), fs::perms::owner_all, fs::perm_options::add);
}

TEST_F(FileUtilityTest, AFailedReplacingWriteKeepsTheOldFile) {
    WriteText(P("keep/data.bin"), "good old data");
    // A folder named like the temporary file cannot be created when the folder is not writable, so the
    // write has to fail before the rename; check in an unprivileged child when running as root.
    fs::permissions(Root(), fs::perms::all & ~fs::perms::group_write & ~fs::perms::others_write,
                    fs::perm_options::replace);
    fs::permissions(P("keep"), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                                   fs::perms::others_exec | fs::perms::group_read | fs::perms::group_exec,
                    fs::perm_options::replace);
    // The operation may run in a child, so its answer comes back as text and the file is inspected
    // by the parent once the child has ended.
    auto out = RunWithPermissions([&] {
        return FileUtility::SaveFile(std::string_view("half"), P("keep/data.bin"), true).has_value();
    }).output;
    EXPECT_EQ(out.substr(0, 1), "0") << out;
    EXPECT_NE(out.find("SaveFile failed! path = " + P("keep/data.bin")), std::string::npos) << out;
    fs::permissions(P("keep"), fs::perms::owner_all, fs::perm_options::add);
    EXPECT_EQ(ReadText(P("keep/data.bin")), "good old data");
    // The failed attempt must not leave a partial temporary file next to the old data.
    EXPECT_EQ(TempFilesIn(P("keep")), 0);
}

// ---- files relative to the persistent data folder, and refused paths ----

TEST_F(FileUtilityTest, RelativeFilesLiveUnderThePersistentFolder) {
    EXPECT_EQ(FileUtility::GetWritablePath("loading/tip1"), P("loading/tip1"));
    auto saved = FileUtility::SaveFile(std::string_view("png"), "covers/c1.png");
    ASSERT_TRUE(saved);
    // SaveFile answers with the full path, although the caller passed a relative one.
    EXPECT_EQ(*saved, P("covers/c1.png"));
    EXPECT_EQ(ReadText(P("covers/c1.png")), "png");
    EXPECT_TRUE(FileUtility::IsFileExist("covers/c1.png"));
    // The second argument says that the path is already complete and must not be placed under the
    // persistent folder.
    EXPECT_TRUE(FileUtility::IsFileExist(P("covers/c1.png"), true));
    auto loaded = FileUtility::LoadFile("covers/c1.png");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(std::string(loaded->begin(), loaded->end()), "png");
    EXPECT_TRUE(FileUtility::DeleteFile("covers/c1.png"));
    EXPECT_FALSE(fs::exists(P("covers/c1.png")));

    EXPECT_FALSE(FileUtility::LoadFile("").has_value());
    EXPECT_FALSE(FileUtility::LoadFile("covers/none.png").has_value());
    EXPECT_FALSE(FileUtility::IsFileExist(""));
    // An empty name is turned down quietly, unlike a path with a parent step, which is logged.
    EXPECT_FALSE(FileUtility::SaveFile(std::string_view("x"), "").has_value());
    EXPECT_TRUE(Errors().empty());
}

TEST_F(FileUtilityTest, PathsThatLeaveTheirFolderAreRefused) {
    // The name is built from that of the data folder, so the final check looks for a file that
    // only this test could have written.
    fs::path outside = fs::path(Root()).parent_path() / (fs::path(Root()).filename().string() + "-escaped.txt");
    std::string outsideRel = "../" + outside.filename().string();
    // The list covers parent steps at the start, in the middle and at the end, an absolute path,
    // and backslashes used as separators. "a/.." is refused although it would end up at the folder
    // itself.
    for (std::string bad : {outsideRel, std::string("/etc/passwd"), std::string("a/../../x"), std::string("a/.."),
                            std::string(".."), std::string("..\\x"), std::string("ok/\\..\\..\\x")}) {
        SCOPED_TRACE(bad);
        mLog.Clear();
        EXPECT_EQ(FileUtility::GetWritablePath(bad), "");
        EXPECT_FALSE(FileUtility::SaveFile(std::string_view("x"), bad).has_value());
        EXPECT_FALSE(FileUtility::LoadFile(bad).has_value());
        EXPECT_FALSE(FileUtility::IsFileExist(bad));
        EXPECT_EQ(FileUtility::GetPersistentDataPath(bad), "");
        EXPECT_EQ(FileUtility::GetPersistentFilePath(bad), "");
        EXPECT_EQ(FileUtility::GetStreamingAssetsFilePath(bad), "");
        EXPECT_FALSE(FileUtility::CheckPersistentFileExsits(bad));
        EXPECT_EQ(FileUtility::GetAssetBundleFileUrl(bad), "");
        // Nine calls above each log the refusal once, so adding or removing a call means changing
        // this number. GetAssetBundleFileUrl also logs just once, although it chooses between two
        // folders.
        EXPECT_EQ(mLog.Count("FileUtility refused a path that leaves its folder: " + bad), 9);
    }
    EXPECT_FALSE(fs::exists(outside));
    // Names that only look alike are fine.
    for (std::string good : {"a..b/c", "..x", "x..", "a/./b", "dots.../f"}) {
        SCOPED_TRACE(good);
        // Two dots matter only as a whole path segment. The accepted path is joined as written, so
        // "a/./b" is not shortened.
        EXPECT_EQ(FileUtility::GetWritablePath(good), P(good));
    }
    // The explicit length keeps the zero byte in the string; without it the text would end after
    // the a. A name with such a byte is refused.
    EXPECT_FALSE(FileUtility::JoinUnder("/root", std::string("a\0b", 3)).has_value());
    // A slash at the end of the root is not doubled, and an empty name gives the root itself.
    EXPECT_EQ(FileUtility::JoinUnder("/root/", "x"), "/root/x");
    EXPECT_EQ(FileUtility::JoinUnder("/root", ""), "/root");
}

TEST_F(FileUtilityTest, AbsolutePathsAreTakenAsGiven) {
    // The second temporary folder lies outside the persistent one, so these calls work only
    // because the flag skips the joining.
    testsupport::TempDir other;
    std::string path = other.path() + "/f.bin";
    EXPECT_EQ(FileUtility::SaveFile(std::string_view("abs"), path, true), path);
    EXPECT_TRUE(FileUtility::IsFileExist(path, true));
    EXPECT_TRUE(FileUtility::DeleteFile(path, true));
    EXPECT_FALSE(fs::exists(path));
}

TEST_F(FileUtilityTest, SavesFromAWorkerThread) {
    // The path is worked out before the thread starts, so the worker receives a complete one and
    // does not have to ask for the data folder.
    std::string path = P("worker/out.bin");
    std::optional<std::string> result;
    std::thread([&] {
        std::string data = "from a worker";
        result = FileUtility::SaveFileOtherThread(AsBytes(data), path);
    }).join();
    // The join comes first, so the result can be read here without a lock.
    EXPECT_EQ(result, path);
    EXPECT_EQ(ReadText(path), "from a worker");
}

// ---- bundle paths ----

TEST_F(FileUtilityTest, BundlePathsPreferDownloadedFiles) {
    testsupport::TempDir assets;
    // The data path is global to Application, so the test puts it back to empty at the end.
    engine::Application::SetDataPath(assets.path());
    std::string streaming = assets.path() + "/StreamingAssets/AssetBundles/ui/main";
    EXPECT_EQ(FileUtility::GetStreamingAssetsFilePath(), assets.path() + "/StreamingAssets/AssetBundles");
    EXPECT_EQ(FileUtility::GetStreamingAssetsFilePath("ui/main"), streaming);
    EXPECT_EQ(FileUtility::GetStreamingAssetsDataPath("ui/main"), streaming);
    EXPECT_EQ(FileUtility::GetPersistentDataPath(), P("AssetBundles"));
    EXPECT_EQ(FileUtility::GetPersistentFilePath("ui/main"), "file://" + P("AssetBundles/ui/main"));
    // Nothing has been downloaded yet, so the bundled copy is chosen. Once the file exists in the
    // persistent folder, the same call answers with that one instead.
    EXPECT_EQ(FileUtility::GetAssetBundleFileUrl("ui/main"), streaming);
    EXPECT_FALSE(FileUtility::CheckPersistentFileExsits("ui/main"));
    WriteText(P("AssetBundles/ui/main"), "bundle");
    EXPECT_TRUE(FileUtility::CheckPersistentFileExsits("ui/main"));
    EXPECT_EQ(FileUtility::GetAssetBundleFileUrl("ui/main"), "file://" + P("AssetBundles/ui/main"));
    engine::Application::SetDataPath("");
}

TEST_F(FileUtilityTest, PlatformNames) {
    EXPECT_EQ(FileUtility::GetPlatformName(engine::RuntimePlatform::Android), "android");
    // An unsupported platform gives no name and logs an error, so callers have to handle the
    // missing value.
    EXPECT_FALSE(FileUtility::GetPlatformName(engine::RuntimePlatform::LinuxPlayer).has_value());
    EXPECT_TRUE(mLog.Contains(engine::LogLevel::Error, "Error platform!!!"));
}

TEST_F(FileUtilityTest, BundleNamesFromAssetPaths) {
    // The package prefix and the last extension go, the space is dropped, letters become lower
    // case and the remaining dot turns into an underscore: "UI/Main Menu.Big.bytes" ends as
    // "ui/mainmenu_big".
    EXPECT_EQ(FileUtility::AssetBundlePathToAssetBundleName("Assets/AssetsPackage/UI/Main Menu.Big.bytes"),
              "ui/mainmenu_big");
    EXPECT_TRUE(mLog.lines().empty());
    // A path outside the package is reported but still converted, with its leading folders kept.
    EXPECT_EQ(FileUtility::AssetBundlePathToAssetBundleName("Assets/Other/x.png"), "assets/other/x");
    EXPECT_EQ(mLog.Count("Asset path is not a package path!"), 1);
    // The cut is made at the last dot of the whole path, even one in a folder name, so "/File" is
    // lost too. A dot in first position is not cut but replaced.
    EXPECT_EQ(FileUtility::AssetBundlePathToAssetBundleName("Folder.v2/File"), "folder");
    EXPECT_EQ(FileUtility::AssetBundlePathToAssetBundleName(".hidden"), "_hidden");
    EXPECT_FALSE(FileUtility::AssetBundlePathToAssetBundleName("").has_value());

    EXPECT_EQ(FileUtility::AssetsPathToPackagePath("Assets/AssetsPackage/a/b.png"), "a/b.png");
    EXPECT_EQ(FileUtility::PackagePathToAssetsPath("a/b.png"), "Assets/AssetsPackage/a/b.png");
    EXPECT_TRUE(FileUtility::IsPackagePath("Assets/AssetsPackage/x"));
    // The prefix comparison is case-sensitive.
    EXPECT_FALSE(FileUtility::IsPackagePath("assets/assetspackage/x"));
}

// ---- formatting ----

TEST_F(FileUtilityTest, PathFormatting) {
    EXPECT_EQ(FileUtility::FormatToKestraPath("a\\b\\c"), "a/b/c");
    EXPECT_EQ(FileUtility::FormatToSysFilePath("a/b/c"), "a\\b\\c");
    struct Ext {
        const char* path;
        const char* ext;
    };
    // Only the part after the last separator counts, so the dot in "dir.v2/file" gives no
    // extension. The result is in lower case, and a dot with nothing after it gives an empty text.
    for (auto [path, ext] : {Ext{"dir/File.TXT", ".txt"}, Ext{"dir.v2/file", ""}, Ext{"a/b.tar.GZ", ".gz"},
                             Ext{"noext", ""}, Ext{"trailing.", ""}, Ext{"win\\x.Png", ".png"}}) {
        EXPECT_EQ(FileUtility::GetFileExtension(path), ext) << path;
    }
    engine::Application::SetDataPath("/game/data");
    EXPECT_EQ(FileUtility::FullPathToAssetPath("/game/data/Tex/a.png"), "Assets/Tex/a.png");
    // Separators are unified before the data path is compared, so the backslash form gives the
    // same result.
    EXPECT_EQ(FileUtility::FullPathToAssetPath("\\game\\data\\Tex\\a.png"), "Assets/Tex/a.png");
    EXPECT_FALSE(FileUtility::FullPathToAssetPath("/elsewhere/a.png").has_value());
    engine::Application::SetDataPath("");
}

// ---- listing ----

TEST_F(FileUtilityTest, ListingFiltersByExtensionAndPattern) {
    WriteText(P("songs/A.TXT"), "");
    WriteText(P("songs/b.txt"), "");
    WriteText(P("songs/sub/c.mp3"), "");
    WriteText(P("songs/sub/deep/README"), "");
    // Directory order is not specified, so the names are sorted before comparing. A missing list
    // makes value() throw and fails the test.
    auto names = [](std::optional<std::vector<std::string>> files) {
        std::vector<std::string> out;
        for (auto& f : files.value()) out.push_back(fs::path(f).filename().string());
        std::sort(out.begin(), out.end());
        return out;
    };
    using V = std::vector<std::string>;
    EXPECT_EQ(names(FileUtility::GetAllFilesInFolder(P("songs"))), (V{"A.TXT", "README", "b.txt", "c.mp3"}));
    EXPECT_EQ(names(FileUtility::GetSpecifyFilesInFolder(P("songs"), V{".txt"})), (V{"A.TXT", "b.txt"}));
    // The extension of the file is lowered before comparing but the given one is not, so ".txt"
    // finds A.TXT while ".TXT" finds nothing.
    EXPECT_EQ(names(FileUtility::GetSpecifyFilesInFolder(P("songs"), V{".TXT"})), V{});
    // The flag turns the filter around and keeps the files whose extension is not listed,
    // including one without an extension.
    EXPECT_EQ(names(FileUtility::GetSpecifyFilesInFolder(P("songs"), V{".txt"}, true)), (V{"README", "c.mp3"}));
    // The pattern asks for exactly one character before the dot, which leaves README out. Patterns
    // respect case, so "*E*" below finds README alone.
    EXPECT_EQ(names(FileUtility::GetSpecifyFilesInFolder(P("songs"), "?.*")), (V{"A.TXT", "b.txt", "c.mp3"}));
    EXPECT_EQ(names(FileUtility::GetSpecifyFilesInFolder(P("songs"), "*E*")), (V{"README"}));
    // The returned paths begin with the folder as it was passed in.
    EXPECT_EQ(FileUtility::GetAllFilesInFolder(P("songs"))->front().rfind(P("songs/"), 0), 0u);

    auto dirs = FileUtility::GetAllDirsInFolder(P("songs"));
    ASSERT_TRUE(dirs);
    std::sort(dirs->begin(), dirs->end());
    EXPECT_EQ(*dirs, (V{P("songs/sub"), P("songs/sub/deep")}));

    EXPECT_FALSE(FileUtility::GetAllFilesInFolder("").has_value());
    EXPECT_FALSE(FileUtility::GetAllDirsInFolder("").has_value());
    EXPECT_TRUE(Errors().empty());
    // A folder that does not exist gives an empty list and a log line, while an empty path gives
    // no list and no message.
    auto missing = FileUtility::GetAllFilesInFolder(P("DIYNotes"));
    ASSERT_TRUE(missing);
    EXPECT_TRUE(missing->empty());
    EXPECT_EQ(mLog.Count("GetAllFilesInFolder failed! path = " + P("DIYNotes")), 1);
}

TEST_F(FileUtilityTest, WildcardMatch) {
    struct Case {
        const char* name;
        const char* pattern;
        bool match;
    };
    // A star matches a run of characters, an empty one included, and a question mark exactly one.
    // In "mississippi" the match for "sip" begins with "sis" and breaks off, so the star must be
    // able to try again further along.
    for (auto c : {Case{"a.txt", "*.txt", true}, Case{"a.txt", "*.TXT", false}, Case{"abc", "a?c", true},
                   Case{"ac", "a?c", false}, Case{"", "*", true}, Case{"x", "", false}, Case{"aXbXc", "a*b*c", true},
                   Case{"aXbX", "a*b*c", false}, Case{"mississippi", "*sip*", true}}) {
        EXPECT_EQ(FileUtility::WildcardMatch(c.name, c.pattern), c.match) << c.name << " ~ " << c.pattern;
    }
}

// ---- folders ----

TEST_F(FileUtilityTest, FoldersAreCreatedOnDemand) {
    FileUtility::CheckFileAndCreateDirWhenNeeded(P("x/y/file.txt"));
    EXPECT_TRUE(fs::is_directory(P("x/y")));
    // Only the parent folders are made; the last part is taken as a file name and left alone.
    EXPECT_FALSE(fs::exists(P("x/y/file.txt")));
    FileUtility::CheckDirAndCreateWhenNeeded(P("p/q"));
    EXPECT_TRUE(fs::is_directory(P("p/q")));
    FileUtility::CheckDirAndCreateWhenNeeded("");
    FileUtility::CheckFileAndCreateDirWhenNeeded("");
    EXPECT_TRUE(FileUtility::DeleteDirectory(P("p")));
    EXPECT_FALSE(fs::exists(P("p")));
    // A missing folder is a logged failure here, whereas SafeDeleteDir answers true for one.
    EXPECT_FALSE(FileUtility::DeleteDirectory(P("never")));
    EXPECT_EQ(mLog.Count("DeleteDirectory failed! path = " + P("never")), 1);
}

// ---- versions ----

TEST(BuildUtils, CheckIsNewVersion) {
    struct Case {
        const char* source;
        const char* target;
        bool newer;
        bool logs;
    };
    // Parts are compared from left to right and the first difference decides, so 1.2.9 is not
    // newer than 1.3.0 despite its last part. Fewer than three parts answer false without a
    // message. A part that is empty, not a number or too large for an int answers false and logs.
    // A leading space or plus sign is accepted.
    for (auto c : {Case{"1.2.3", "1.2.4", true, false}, Case{"1.3.0", "1.2.9", false, false},
                   Case{"1.2", "1.2.4", false, false}, Case{"1.2.3", "2", false, false},
                   Case{"1.2.3", "1.x.4", false, true}, Case{"1..3", "1.2.3", false, true},
                   Case{"1.2.3.9", "1.2.3", false, false}, Case{"1.2.3", "1.2.3", false, false},
                   Case{"1.9.9", "2.0.0", true, false}, Case{"2.0.0", "1.9.9", false, false},
                   Case{"1.2.3", "1.3.0", true, false}, Case{" 1.2.3", "1.2.+4", true, false},
                   Case{"1.2.3", "1.2.99999999999", false, true}}) {
        testsupport::LogCapture log;
        SCOPED_TRACE(std::string(c.source) + " -> " + c.target);
        EXPECT_EQ(BuildUtils::CheckIsNewVersion(c.source, c.target), c.newer);
        // The doubled backslash stands for a real backslash followed by n in the message, not for
        // a line break.
        EXPECT_EQ(log.Contains(engine::LogLevel::Error, std::string("parse version error. clientversion: ") +
                                                              c.source + " serverversion: " + c.target + "\\n "),
                  c.logs);
    }
}
