// A hostile content server: group-file lines that would alias, collide with a download's partial file or
// skip the checks, answers too long to hold, and redirects away from the content server. What counts is what
// the cache folder and the live catalogue hold afterwards.
#include <set>

#include "ResKitFixture.h"

namespace {

using namespace Pelkan;
using namespace reskit_test;
using testsupport::ServerFault;

class ResmgrNativeHostileTest : public ResKitTest {
protected:
    void SetUp() override {
        ResKitTest::SetUp();
        // Shipped: catalogue 4, game-111 (prefix "config/") with the channel table, resources with one chart.
        std::string game = GroupText(4, {{"tables/Channel.txt", "channel"}});
        std::string res = GroupText(4, {{"notes/n.txt", "n"}});
        PutShipped("config/game-111.ver.txt", game);
        PutShipped("resources.ver.txt", res);
        PutShipped("config/allver-111.ver.txt",
                   CatalogueText(4, {{"game-111", "config/", game, 1}, {"resources", "", res, 1}}));
        PutShipped("config/game-111/tables/Channel.txt", "channel");
    }
    // Serves catalogue 5 whose game-111 group file is `groupText` (its hash in the catalogue matches).
    void ServeGroup(const std::string& groupText) {
        PutRemote("config/game-111.ver.txt", groupText);
        PutRemote("config/allver-111.ver.txt", CatalogueText(5, {{"game-111", "config/", groupText, 1}}));
    }
    // Boots with the remote check and waits for the merge.
    void Boot() {
        bool answered = false;
        mgr->BeginInit(AWSUrl(), [&](const std::optional<std::string>& error) {
            answered = true;
            initError = error;
        }, {"game-111"}, 5, true);
        PumpUntil([&] { return answered && mgr->runners.empty() && mgr->task.empty(); });
    }
    // Downloads one file of game-111 by its record; its error, if any.
    std::optional<std::string> Fetch(const std::string& name) {
        bool done = false;
        std::optional<std::string> failure;
        mgr->Download("game-111", name, [&](const std::shared_ptr<ResInfo>&, const std::optional<std::string>& error) {
            done = true;
            failure = error;
        }, nullptr);
        PumpUntil([&] { return done; });
        return failure;
    }
    // Boots with the remote check, then downloads every file the merge marked, as the update driver would.
    void BootAndFetch() {
        Boot();
        int pending = 0;
        for (const auto& record : mgr->GetNeedDownloadRes({"game-111"})) {
            ++pending;
            mgr->Download("game-111", record->name, [&](const std::shared_ptr<ResInfo>&, const std::optional<std::string>&) {
                --pending;
            }, nullptr);
        }
        PumpUntil([&] { return pending == 0; });
    }
    std::set<std::string> Records() const {
        std::set<std::string> names;
        for (const auto& [name, record] : (*mgr->verLocal()->groups.Find("game-111"))->listfiles) names.insert(name);
        return names;
    }
    // Every file under the group's cache folder, relative to it.
    std::set<std::string> CachedFiles() const {
        std::set<std::string> files;
        std::error_code ec;
        const std::string root = Cache("config/game-111");
        for (std::filesystem::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec))
            if (!it->is_directory()) files.insert(std::filesystem::relative(it->path(), root).string());
        return files;
    }
    std::optional<std::string> initError;
};

// One group line: name|hash|size, the hash written as given.
std::string Line(const std::string& name, const std::string& hash, long long size) {
    return name + "|" + hash + "|" + std::to_string(size) + "\n";
}
std::string Good(const std::string& name, const std::string& body) { return Line(name, Hash(body), body.size()); }

struct LineCase {
    const char* name;
    std::string lines;                                        // after the header
    std::vector<std::pair<std::string, std::string>> served;  // file in the group -> body on the server
    std::set<std::string> records;                            // what game-111 lists afterwards
    std::vector<std::pair<std::string, std::string>> cached;  // file -> what the cache folder holds (exactly those)
};

TEST_F(ResmgrNativeHostileTest, HostileGroupLinesLeaveOnlyCheckedFilesOnDisk) {
    const std::string good = "the good extra table";
    const std::string evil = "a body that claims another file's record";
    const std::string junk(4096, 'j');
    const LineCase cases[] = {
        {"a listed name equal to another file's partial file",
         Good("tables/Extra.txt", good) + Good("tables/Extra.txt.temp", evil) +
             Good("tables/Extra.txt.tmp-1-0", evil),
         {{"tables/Extra.txt", good}, {"tables/Extra.txt.temp", evil}, {"tables/Extra.txt.tmp-1-0", evil}},
         {"tables/Channel.txt", "tables/Extra.txt"},
         {{"tables/Extra.txt", good}}},
        {"alias names of one file",
         Good("tables/Extra.txt", good) + Good("tables//Extra.txt", evil) + Good("tables/./Extra.txt", evil) +
             Good("./tables/Extra.txt", evil) + Good("tables/", evil) + Good("tables/Channel.txt/", evil),
         {{"tables/Extra.txt", good}, {"tables//Extra.txt", evil}},
         {"tables/Channel.txt", "tables/Extra.txt"},
         {{"tables/Extra.txt", good}}},
        {"lines without a hash or a size",
         Line("tables/a.txt", "", 0) + Line("tables/b.txt", "", -1) + Line("tables/c.txt", Hash(junk), 0) +
             Line("tables/d.txt", "short=", 4096) + Line("tables/e.txt", Hash(junk).substr(1) + "!", 4096) +
             Line("tables/f.txt", "", 4096),
         {{"tables/a.txt", junk}, {"tables/b.txt", junk}, {"tables/c.txt", junk}, {"tables/d.txt", junk},
          {"tables/e.txt", junk}, {"tables/f.txt", junk}},
         {"tables/Channel.txt"},
         {}},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.name);
        RelaunchManager();
        std::filesystem::remove_all(Cache(""));
        std::string text = "Ver:5|FileCount:" + std::to_string(c.records.size()) + "\n" + c.lines;
        ServeGroup(text);
        for (const auto& [file, body] : c.served) PutRemote("config/game-111/" + file, body);
        mLog.Clear();
        BootAndFetch();
        EXPECT_FALSE(initError);
        EXPECT_EQ(Records(), c.records);
        std::set<std::string> expectedFiles;
        for (const auto& [file, body] : c.cached) {
            expectedFiles.insert(file);
            EXPECT_EQ(ReadText(Cache("config/game-111/" + file)), body) << file;
            auto record = mgr->GetResInfo("game-111", file);
            ASSERT_TRUE(record) << file;
            EXPECT_EQ(record->hash, Hash(body));
            EXPECT_EQ(record->size, static_cast<int>(body.size()));
        }
        EXPECT_EQ(CachedFiles(), expectedFiles);
        EXPECT_TRUE(mLog.Contains(engine::LogLevel::Error, "refused"));
    }
}

struct AnswerCase {
    const char* name;
    std::function<void(testsupport::LoopbackServer& other)> serve;
    bool catalogueFails;  // else the catalogue merges but game-111 is left as it was
    const char* logged;
};

TEST_F(ResmgrNativeHostileTest, AnswersTooLongOrFromElsewhereAreNotMerged) {
    // A catalogue far longer than any real one, every line of it well formed.
    std::string longCatalogue = "Ver:5\n";
    while (longCatalogue.size() < ResmgrNative::kMaxAnswerBytes + (1 << 20))
        longCatalogue += "junk" + std::to_string(longCatalogue.size()) + "||" + Hash("x") + "|1\n";
    std::string longGroup = "Ver:5|FileCount:1\n";
    while (longGroup.size() < ResmgrNative::kMaxAnswerBytes + (1 << 20))
        longGroup += Good("junk/" + std::to_string(longGroup.size()) + ".txt", "x");
    const std::string catalogue = "/Public/config/allver-111.ver.txt";
    const std::string groupFile = "/Public/config/game-111.ver.txt";
    const std::string evilGroup = GroupText(9, {{"tables/Evil.txt", "evil"}});
    const AnswerCase cases[] = {
        {"a catalogue over the limit, with a length", [&](auto&) { server.Put(catalogue, longCatalogue); }, true,
         "limit"},
        {"a catalogue over the limit, without a length",
         [&](auto&) {
             server.Put(catalogue, longCatalogue);
             server.SetFault(catalogue, ServerFault::NoLength());
         },
         true, "limit"},
        {"a group file over the limit", [&](auto&) { ServeGroup(longGroup); }, false,
         "group file of game-111 missing"},
        {"a catalogue redirected to another origin",
         [&](testsupport::LoopbackServer& other) {
             ServeGroup(GroupText(5, {{"tables/Channel.txt", "channel"}}));
             other.Put(catalogue, CatalogueText(9, {{"game-111", "config/", evilGroup, 1}}));
             other.Put(groupFile, evilGroup);
             server.SetFault(catalogue, ServerFault::Redirect(other.url(catalogue)));
         },
         true, "Redirect refused"},
        {"a group file redirected to another origin",
         [&](testsupport::LoopbackServer& other) {
             ServeGroup(evilGroup);
             other.Put(groupFile, evilGroup);
             server.SetFault(groupFile, ServerFault::Redirect(other.url(groupFile)));
         },
         false, "Redirect refused"},
    };
    for (const AnswerCase& c : cases) {
        SCOPED_TRACE(c.name);
        RelaunchManager();
        std::filesystem::remove_all(Cache(""));
        testsupport::LoopbackServer other;
        server.SetFault(catalogue, ServerFault::None());
        server.SetFault(groupFile, ServerFault::None());
        c.serve(other);
        mLog.Clear();
        BootAndFetch();
        EXPECT_EQ(initError.has_value(), c.catalogueFails);
        EXPECT_EQ(mgr->verLocal()->ver, c.catalogueFails ? 4 : 5);
        EXPECT_EQ(Records(), std::set<std::string>{"tables/Channel.txt"});
        EXPECT_EQ((*mgr->verLocal()->groups.Find("game-111"))->listverid, 4);
        EXPECT_TRUE(other.AllRequests().empty());
        EXPECT_TRUE(mLog.Contains(c.logged));
        // No log line carries the long answer.
        for (const auto& line : mLog.lines()) EXPECT_LT(line.text.size(), 4096u);
    }
}

TEST_F(ResmgrNativeHostileTest, JunkRecordsOfOneCatalogueGoWithTheNextAndShippedOrFetchedOnesStay) {
    // Version 5 lists a file that is then fetched, one that stays listed, and then far more junk names than a
    // group takes, none of them on the server; one carries terminal commands in its name.
    const std::string extra = "the extra table", later = "fetched some day";
    const std::string escName = "junk/\x1b]0;owned\x07\x1b[2J.txt";
    std::string lines = Good("tables/Extra.txt", extra) + Good("tables/Later.txt", later) + Good(escName, "x");
    const int junk = ResmgrNative::kMaxWaitingRecords + 1000;
    for (int i = 0; i < junk; ++i) lines += Good("junk/" + std::to_string(i) + ".txt", "x");
    ServeGroup("Ver:5|FileCount:" + std::to_string(junk + 3) + "\n" + lines);
    PutRemote("config/game-111/tables/Extra.txt", extra);
    mLog.Clear();
    Boot();
    ASSERT_FALSE(initError);
    const auto after5 = Records();
    EXPECT_EQ(after5.size(), 1u + ResmgrNative::kMaxWaitingRecords) << "the channel table and the records a group takes";
    EXPECT_TRUE(after5.count("tables/Extra.txt") && after5.count("tables/Later.txt") && after5.count(escName));
    EXPECT_EQ(mLog.Count("new files left out"), 1);
    // One summary, not a line per file.
    EXPECT_LT(mLog.lines().size(), 40u);
    EXPECT_TRUE(mLog.Contains("(ver)Addcount:" + std::to_string(ResmgrNative::kMaxWaitingRecords) + ",Updatecount:0"));
    EXPECT_FALSE(Fetch("tables/Extra.txt"));
    EXPECT_TRUE(Fetch(escName)) << "not on the server";

    // Version 6 lists the one that is still to come; a new process adopts it.
    const std::string clean = "Ver:6|FileCount:1\n" + Good("tables/Later.txt", later);
    PutRemote("config/game-111.ver.txt", clean);
    PutRemote("config/allver-111.ver.txt", CatalogueText(6, {{"game-111", "config/", clean, 1}}));
    RelaunchManager();
    mLog.Clear();
    Boot();
    ASSERT_FALSE(initError);
    // Shipped and downloaded files keep their records though the server no longer lists them; the junk it added
    // and never delivered is gone, from the stored catalogue too.
    EXPECT_EQ(Records(), (std::set<std::string>{"tables/Channel.txt", "tables/Extra.txt", "tables/Later.txt"}));
    EXPECT_EQ(mgr->GetResInfo("game-111", "tables/Extra.txt")->state, ResState_UseDownloaded);
    EXPECT_EQ(ReadText(Cache("config/game-111/tables/Extra.txt")), extra);
    EXPECT_TRUE(mLog.Contains("Dropcount:" + std::to_string(ResmgrNative::kMaxWaitingRecords - 2)));
    EXPECT_EQ(ReadText(Cache("game-111.ver.txt")).find("junk/"), std::string::npos);
    EXPECT_LT(mLog.lines().size(), 40u);
    RelaunchManager();
    StartManager();
    EXPECT_EQ(Records().size(), 3u);
}

TEST_F(ResmgrNativeHostileTest, NoLogLineCarriesTheTerminalCommandsOfAName) {
    // (A line break would end the group line; the lines split there.)
    const std::string name = "tables/\x1b]0;owned\x07\x1b[2J\xc2\x9bnew.txt";
    ServeGroup("Ver:5|FileCount:1\n" + Good("tables/Channel.txt", "channel") + Good(name, "x"));
    mLog.Clear();
    Boot();
    EXPECT_TRUE(Fetch(name)) << "not on the server";
    ASSERT_TRUE(mLog.Contains("tables/\\x1b]0;owned\\x07")) << "the name is logged, escaped";
    for (const auto& line : mLog.lines()) {
        EXPECT_EQ(line.text.find('\x1b'), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find("\xc2\x9b"), std::string::npos) << line.text;
    }
}

}  // namespace
