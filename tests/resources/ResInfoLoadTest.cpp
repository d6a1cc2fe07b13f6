// Loads and downloads by record: routing by state, downloads checked against the catalogue, self-repair of a
// record whose copy is gone, and the manager's file-level operations built on them.
#include "AssetKitFixture.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/TextAsset.h"

namespace {

using namespace Pelkan;
using namespace reskit_test;


// Counts the calls as well as keeping the text, since an empty text alone could mean either no
// answer yet or an answer of none.
struct TextAnswer {
    int calls = 0;
    std::string text, tag;
};

// Sets up one record for each place a file can be: shipped, cached, on the server only, and not
// loadable. The tests then change state, hash or needupdate on a record to create the situation
// they need.
class ResInfoLoadTest : public ResKitTest {
protected:
    void SetUp() override {
        ResKitTest::SetUp();
        // Shipped: game-111 (prefix "config/") and resources, one list version 3.
        std::string game = GroupText(3, {{"tables/Channel.txt", "shipped channel"}, {"sounds/shared", BundleBytes({{"shared.txt", "S"}})}});
        std::string res = GroupText(3, {{"notes/local.txt", "local chart"}, {"notes/cached.txt", "old cached"},
                                        {"notes/remote.txt", "remote chart"}, {"notes/broken.txt", "x"}});
        PutShipped("config/game-111.ver.txt", game);
        PutShipped("resources.ver.txt", res);
        // The catalogue has to agree with the lists it names: it holds their text, and 2 and 4 are
        // the numbers of entries in them.
        PutShipped("config/allver-111.ver.txt",
                   CatalogueText(3, {{"game-111", "config/", game, 2}, {"resources", "", res, 4}}));
        PutShipped("config/game-111/tables/Channel.txt", "shipped channel");
        PutShipped("config/game-111/sounds/shared", BundleBytes({{"shared.txt", "S"}}));
        // Of the four charts just this one is shipped. One lies in the cache, one on the server,
        // and the broken one nowhere.
        PutShipped("resources/notes/local.txt", "local chart");
        PutCache("resources/notes/cached.txt", "old cached");
        PutRemote("resources/notes/remote.txt", "remote chart");
        // The files must be in place before the start, and the states are set after it because the
        // records do not exist earlier.
        StartManager();
        Rec("resources", "notes/cached.txt")->state = ResState_UseDownloaded;
        Rec("resources", "notes/remote.txt")->state = ResState_UseRemote;
        Rec("resources", "notes/broken.txt")->state = ResState_Error;
    }
    // Returns the catalogue's own record and not a copy, so a change made through it affects the
    // manager's later loads.
    std::shared_ptr<ResInfo> Rec(const std::string& g, const std::string& n) { return mgr->GetResInfo(g, n); }
    ResInfo::TextCallback Into(TextAnswer& a) {
        return [&a](const std::string& text, const std::string& tag) {
            ++a.calls;
            a.text = text;
            a.tag = tag;
        };
    }
    int Served(const std::string& path) { return server.RequestCount("/Public/" + path); }
};

TEST_F(ResInfoLoadTest, RecordReadsFollowTheState) {
    struct Case {
        const char* name;
        const char* file;
        const char* text;       // answered text
        ResState stateAfter;
    };
    const Case cases[] = {
        {"shipped copy", "notes/local.txt", "local chart", ResState_UseLocal},
        {"cached copy", "notes/cached.txt", "old cached", ResState_UseDownloaded},
        // Read directly, a remote-only record is looked for in the shipped folder; there is none.
        {"remote only, read directly", "notes/remote.txt", "", ResState_UseRemote},
        {"cannot load", "notes/broken.txt", "", ResState_Error},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TextAnswer a;
        // Reads through the record itself, which goes by its state and does not download.
        Rec("resources", c.file)->BeginLoadTextAsset("", Into(a));
        PumpUntil([&] { return a.calls > 0; });
        EXPECT_EQ(a.text, c.text);
        EXPECT_EQ(a.tag, std::string("resources/") + c.file);  // an empty tag is the record's location
        EXPECT_EQ(Rec("resources", c.file)->state, c.stateAfter);
    }
    EXPECT_TRUE(mLog.Contains(engine::LogLevel::Error, "这个资源不能加载"));
    // The remote chart is on the server, so its empty answer above came without asking for it.
    EXPECT_EQ(Served("resources/notes/remote.txt"), 0);

    // BeginLoadString answers only a text that is not empty.
    TextAnswer s, empty;
    Rec("resources", "notes/local.txt")->BeginLoadString("t", Into(s));
    PutShipped("resources/notes/empty.txt", "");
    // Made by hand and not listed in the group, to try an empty file without changing the
    // catalogue's counts.
    auto blank = ResInfo::Create(*mgr->verLocal(), "resources", "notes/empty.txt", "", 0);
    blank->BeginLoadString("e", Into(empty));
    PumpUntil([&] { return s.calls > 0; });
    // The empty text gives no callback to wait for, so some frames pass after the other answer
    // before the zero is checked.
    Frames(5);
    EXPECT_EQ(s.text, "local chart");
    EXPECT_EQ(empty.calls, 0);
}

TEST_F(ResInfoLoadTest, TableLoadsNeverDownloadWhileAsyncLoadsFetchFirst) {
    TextAnswer table;
    // The table route answers a record that is only on the server with an empty text inside the
    // call, so the caller is not left waiting for the network.
    mgr->LoadTextAsset("resources", "notes/remote.txt", "r", Into(table));
    EXPECT_EQ(table.calls, 1);  // at once
    EXPECT_EQ(table.text, "");
    TextAnswer missing;
    mgr->LoadTextAsset("resources", "notes/nosuch.txt", "m", Into(missing));
    EXPECT_EQ(missing.calls, 1);

    TextAnswer chart;
    // Same record as before, but this route downloads it first and then reads the copy.
    mgr->LoadAssetTextAsync("resources", "notes/remote.txt", "chart", Into(chart), nullptr);
    PumpUntil([&] { return chart.calls > 0; });
    EXPECT_EQ(chart.text, "remote chart");
    EXPECT_EQ(chart.tag, "chart");
    auto rec = Rec("resources", "notes/remote.txt");
    EXPECT_EQ(rec->state, ResState_UseDownloaded);
    EXPECT_FALSE(rec->needupdate);
    EXPECT_EQ(ReadText(Cache("resources/notes/remote.txt")), "remote chart");
    // Saved: the next start finds the downloaded copy.
    EXPECT_NE(ReadText(Cache("resources.ver.txt")).find("notes/remote.txt|" + Hash("remote chart") + "|12|2\n"),
              std::string::npos);

    // Now readable without a download, and from the cache.
    TextAnswer again;
    mgr->LoadTextAsset("resources", "notes/remote.txt", "again", Into(again));
    PumpUntil([&] { return again.calls > 0; });
    EXPECT_EQ(again.text, "remote chart");
    // Still one request after two reads, so the second was served from the cache.
    EXPECT_EQ(Served("resources/notes/remote.txt"), 1);

    // A group the catalogue lacks answers none at once.
    TextAnswer nogroup;
    mgr->LoadAssetTextAsync("nosuch", "notes/remote.txt", "x", Into(nogroup), nullptr);
    EXPECT_EQ(nogroup.calls, 1);
    EXPECT_EQ(nogroup.text, "");
}

// A cached copy that is gone or damaged turns its record to the server, and the read that found it waits for
// the copy fetched again: the boot that found the damage plays with the chart.
TEST_F(ResInfoLoadTest, ARecordWhoseCopyIsGoneOrDamagedRepairsItselfInTheSameRead) {
    PutRemote("resources/notes/cached.txt", "fresh");
    auto rec = Rec("resources", "notes/cached.txt");
    // The flipped copy has the right length, so just the hash can tell it from "fresh"; the short
    // one has 3 bytes in place of 5.
    const std::pair<const char*, const char*> damage[] = {{"gone", nullptr}, {"one byte flipped", "frEsh"},
                                                          {"cut short", "fre"}};
    // The server counts across all passes, so the expected number grows by one each time: 1, 2, 3.
    int served = 0;
    for (const auto& [name, copy] : damage) {
        SCOPED_TRACE(name);
        if (copy) PutCache("resources/notes/cached.txt", copy);
        else std::filesystem::remove(Cache("resources/notes/cached.txt"));
        rec->state = ResState_UseDownloaded;
        rec->needupdate = false;
        // The fixture's list describes "old cached". Without this hash and size the text fetched
        // from the server would itself be taken for damaged.
        rec->hash = Hash("fresh");  // the catalogue's description of the file
        rec->size = 5;
        TextAnswer first;
        mgr->LoadAssetTextAsync("resources", "notes/cached.txt", "c", Into(first), nullptr);
        PumpUntil([&] { return first.calls > 0; });
        // A read that both repaired the copy and answered the first failure would call back a
        // second time in these frames.
        Frames(3);
        EXPECT_EQ(first.calls, 1);
        EXPECT_EQ(first.text, "fresh");
        EXPECT_EQ(first.tag, "c");
        EXPECT_EQ(Served("resources/notes/cached.txt"), ++served);
        EXPECT_EQ(rec->state, ResState_UseDownloaded);
        EXPECT_FALSE(rec->needupdate);
        EXPECT_EQ(ReadText(Cache("resources/notes/cached.txt")), "fresh");
    }

    // When the fetch fails too the read answers none, once, and the record stays marked for the next try.
    PutCache("resources/notes/cached.txt", "frEsh");
    server.Remove("/Public/resources/notes/cached.txt");
    // Needed again because the copy has been damaged once more, this time with nothing on the
    // server to replace it.
    rec->state = ResState_UseDownloaded;
    TextAnswer failed;
    mgr->LoadAssetTextAsync("resources", "notes/cached.txt", "c", Into(failed), nullptr);
    PumpUntil([&] { return failed.calls > 0; });
    Frames(3);
    EXPECT_EQ(failed.calls, 1);
    EXPECT_EQ(failed.text, "");
    EXPECT_TRUE(rec->needupdate);
}

TEST_F(ResInfoLoadTest, AFailedDownloadIsReportedAndLeavesTheRecordMarked) {
    struct Case {
        const char* name;
        // The two cases fail at different points: one gets no file at all, the other gets a
        // complete file that does not match the record.
        testsupport::ServerFault fault;
        const char* served;  // what the server holds
    };
    const Case cases[] = {
        {"404", testsupport::ServerFault::Status(404), "new chart!"},
        {"content differs from the catalogue", testsupport::ServerFault::None(), "tampered!!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto rec = Rec("resources", "notes/local.txt");
        // Set in each pass, so that the second case does not depend on what the first one left
        // behind.
        rec->state = ResState_UseLocal;
        rec->needupdate = true;
        rec->hash = Hash("new chart!");  // what the remote merge said the file must become
        rec->size = 10;
        PutRemote("resources/notes/local.txt", c.served);
        server.SetFault("/Public/resources/notes/local.txt", c.fault);
        std::optional<std::string> error;
        int calls = 0;
        rec->Download([&](const std::shared_ptr<ResInfo>&, const std::optional<std::string>& e) {
            ++calls;
            error = e;
        }, nullptr, true);
        PumpUntil([&] { return calls > 0; });
        // An empty optional means success, so it must be ruled out before the text is read.
        ASSERT_TRUE(error);
        EXPECT_NE(error->find("下载失败"), std::string::npos) << *error;
        EXPECT_TRUE(rec->needupdate);
        // The record turns to the downloaded copy only after a download that passed the check;
        // until then it keeps pointing at the shipped one.
        EXPECT_EQ(rec->state, ResState_UseLocal);
        // The mismatching content must not stay under the final name, where a later load could
        // take it for the new chart.
        EXPECT_FALSE(Exists(Cache("resources/notes/local.txt")));

        // The old copy is what loads read meanwhile.
        TextAnswer a;
        mgr->LoadAssetTextAsync("resources", "notes/local.txt", "l", Into(a), nullptr);
        PumpUntil([&] { return a.calls > 0; });
        EXPECT_EQ(a.text, "local chart");
    }
    server.SetFault("/Public/resources/notes/local.txt", testsupport::ServerFault::None());
    PutRemote("resources/notes/local.txt", "new chart!");
    auto rec = Rec("resources", "notes/local.txt");
    // Starts with a text that neither outcome produces: success clears it and failure replaces it,
    // so the wait below ends in both cases.
    std::optional<std::string> error = "pending";
    rec->Download([&](const std::shared_ptr<ResInfo>&, const std::optional<std::string>& e) { error = e; }, nullptr, true);
    PumpUntil([&] { return !error || *error != "pending"; });
    EXPECT_FALSE(error);
    EXPECT_FALSE(rec->needupdate);
    EXPECT_EQ(rec->state, ResState_UseDownloaded);
    EXPECT_EQ(ReadText(Cache("resources/notes/local.txt")), "new chart!");
}

TEST_F(ResInfoLoadTest, DownloadByPathAddsARecordAndAMissingFileAnswersNone) {
    // Find gives a pointer to a shared pointer, hence the two dereferences. The reference lets the
    // count be read again after the loads.
    auto& res = **mgr->verLocal()->groups.Find("resources");
    int count = res.groupfilecount;
    PutRemote("resources/notes/extra.txt", "extra");
    TextAnswer extra, nothing;
    mgr->LoadAssetTextAsync("resources", "notes/extra.txt", "e", Into(extra), nullptr);
    mgr->LoadAssetTextAsync("resources", "notes/absent.txt", "a", Into(nothing), nullptr);
    PumpUntil([&] { return extra.calls > 0 && nothing.calls > 0; });
    EXPECT_EQ(extra.text, "extra");
    EXPECT_EQ(nothing.text, "");
    // Both unknown names add a record, also the one the server does not have.
    EXPECT_EQ(res.groupfilecount, count + 2);
    EXPECT_EQ(Rec("resources", "notes/extra.txt")->state, ResState_UseDownloaded);
    auto absent = Rec("resources", "notes/absent.txt");
    ASSERT_TRUE(absent);
    EXPECT_EQ(absent->state, ResState_UseRemote);
    // The absent file stays listed as remote and marked, so a later load can try the server again.
    EXPECT_TRUE(absent->needupdate);
}

TEST_F(ResInfoLoadTest, BundleLoadsAnswerOnceAndFallBackToTheMainGroup) {
    struct BundleAnswer {
        int calls = 0;
        engine::AssetBundlePtr bundle;
    };
    auto into = [](BundleAnswer& a) {
        return [&a](engine::AssetBundlePtr b, const std::string&) {
            ++a.calls;
            a.bundle = std::move(b);
        };
    };
    BundleAnswer viaOther, viaUnknown;
    // The bundle is listed in game-111 and not in resources, so it can be found only by falling
    // back to the main group.
    mgr->LoadAssetBundleAsync("resources", "sounds/shared", "shared", into(viaOther), nullptr);
    // "config/" is the prefix of the group game-111 and not part of its name, so this name matches
    // no group and takes the same fallback.
    mgr->LoadAssetBundleAsync("config/game-111", "sounds/shared", "shared", into(viaUnknown), nullptr);
    PumpUntil([&] { return viaOther.calls > 0 && viaUnknown.calls > 0; });
    // Looking in a second group must not lead to a second answer.
    Frames(3);
    EXPECT_EQ(viaOther.calls, 1);
    EXPECT_EQ(viaUnknown.calls, 1);
    ASSERT_TRUE(viaOther.bundle);
    ASSERT_TRUE(viaUnknown.bundle);
    EXPECT_EQ(viaOther.bundle->LoadAsset<engine::TextAsset>("shared")->text(), "S");

    // Bytes that are no bundle: none, and the record turns to the server.
    BundleAnswer junk;
    // A plain text file read as a bundle: the bytes load well, and turning them into a bundle is
    // what fails.
    mgr->GetResInfo("resources", "notes/local.txt")->BeginLoadAssetBundle("j", into(junk));
    PumpUntil([&] { return junk.calls > 0; });
    EXPECT_FALSE(junk.bundle);
    // The shipped copy proved useless, so the record no longer points at it.
    EXPECT_EQ(Rec("resources", "notes/local.txt")->state, ResState_UseRemote);
    EXPECT_TRUE(mLog.Contains("(Res) Failed create asset bundle from memory, tag: j"));
}

TEST_F(ResInfoLoadTest, AnInitSongsTagIsTakenFromTheShippedSongsFolderFirst) {
    // Names the tag as an initial song, which is what sends the load below to the songs folder.
    WriteText(mAssets.path() + "/Resources/Setting/DefineValueSetting.json", R"({"InitSongs": ["1001_demo"]})");
    PutShipped("songs/1001_demo", BundleBytes({{"1001_demo.txt", "shipped song"}}));
    int calls = 0;
    engine::AssetBundlePtr got;
    // The group does not exist and the path says "sounds/", so the bundle can come only from the
    // shipped file found by its tag, songs/1001_demo.
    mgr->LoadAssetBundleAsync("nosuch", "sounds/1001_demo", "1001_demo",
                              [&](engine::AssetBundlePtr b, const std::string&) {
                                  ++calls;
                                  got = std::move(b);
                              },
                              nullptr);
    EXPECT_EQ(calls, 1);  // synchronously, no catalogue involved
    ASSERT_TRUE(got);
    EXPECT_EQ(got->LoadAsset<engine::TextAsset>("1001_demo")->text(), "shipped song");
    EXPECT_TRUE(server.AllRequests().empty());
}

}  // namespace
