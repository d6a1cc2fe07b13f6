// Manager start-up: local load, remote catalogue, merge, the 3-second cut-off and the list of downloads.
#include "ResKitFixture.h"
#include "engine/core/Time.h"

namespace {

using namespace Pelkan;
using namespace reskit_test;

const std::vector<FileEntry> kGame = {{"tables/a.txt", "aaa"}, {"tables/b.txt", "bbb"}, {"tables/d.txt", "ddd"}};
const std::vector<FileEntry> kRes = {{"notes/n.txt", "n"}};

class ResmgrNativeInitTest : public ResKitTest {
protected:
    void SetUp() override {
        ResKitTest::SetUp();
        Ship(4, 4, 4);
    }
    // Ships the catalogue (version `ver`) with game-111 (prefix "config/") and resources; the group files carry
    // their own list versions.
    void Ship(int ver, int gameListver, int resListver) {
        std::string game = GroupText(gameListver, kGame);
        std::string res = GroupText(resListver, kRes);
        PutShipped("config/game-111.ver.txt", game);
        PutShipped("resources.ver.txt", res);
        PutShipped("config/allver-111.ver.txt",
                   CatalogueText(ver, {{"game-111", "config/", game, 3}, {"resources", "", res, 1}}));
    }
    // Serves a remote catalogue of version `ver` with the given groups (name, prefix, files).
    struct RemoteGroup {
        std::string name, prefix;
        std::vector<FileEntry> files;
    };
    void Serve(int ver, const std::vector<RemoteGroup>& groups) {
        std::string catalogue = "Ver:" + std::to_string(ver) + "\n";
        for (auto& g : groups) {
            std::string text = GroupText(ver, g.files);
            PutRemote(g.prefix + g.name + ".ver.txt", text);
            catalogue += g.name + "|" + g.prefix + "|" + Hash(text) + "|" + std::to_string(g.files.size()) + "\n";
        }
        PutRemote("config/allver-111.ver.txt", catalogue);
    }
    // Starts the manager and counts the completion callbacks.
    void Begin(bool checkRemote, std::vector<std::string> groups = {"game-111", "resources"}) {
        mgr->RemoteMergedLate.Add([this] { ++lateMerges; });
        mgr->BeginInit(
            AWSUrl(),
            [this](const std::optional<std::string>& error) {
                ++calls;
                lastError = error;
                callFrame = engine::Time::frameCount();
            },
            std::move(groups), 5, checkRemote);
    }
    // Until the start-up callback ran and the queue is idle (the merge is done, whichever came first).
    void Settle() {
        PumpUntil([&] { return calls > 0 && mgr->runners.empty() && mgr->task.empty(); });
    }
    std::shared_ptr<ResInfo> Rec(const std::string& g, const std::string& n) { return mgr->GetResInfo(g, n); }
    bool Requested(const std::string& path) { return server.RequestCount("/Public/" + path) > 0; }

    int calls = 0;
    int lateMerges = 0;
    long long callFrame = -1;
    std::optional<std::string> lastError;
};

TEST_F(ResmgrNativeInitTest, WithoutRemoteCheckTheCallbackComesOnceAfterTheLocalLoad) {
    Serve(5, {{"game-111", "config/", kGame}});
    Begin(false);
    PumpUntil([&] { return calls > 0; });
    Frames(240);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(lastError);
    EXPECT_TRUE(server.AllRequests().empty());
    EXPECT_TRUE(mgr->CheckFileExist("game-111", "tables/a.txt"));
}

TEST_F(ResmgrNativeInitTest, RemoteMergeMarksChangedAndNewFiles) {
    // Locally: resources already at list version 5 (unchanged remotely); one stored record still marked.
    Ship(4, 4, 5);
    PutCache("vercache.ver.txt", "Ver:4\ngame-111|config/|x|3\nresources||y|1\n");
    PutCache("game-111.ver.txt", "Ver:4|FileCount:3\ntables/a.txt|" + Hash("aaa") + "|3|17\ntables/b.txt|" + Hash("bbb") +
                                     "|3|1\ntables/d.txt|" + Hash("ddd") + "|3|2\n");
    PutCache("resources.ver.txt", "Ver:5|FileCount:1\nnotes/n.txt|" + Hash("n") + "|1|1\n");
    std::vector<FileEntry> remoteGame = {
        {"tables/a.txt", "aaa"},     // same, but still marked from an earlier failed download
        {"tables/b.txt", "BBB!"},    // changed
        {"tables/c.txt", "new"},     // new
        {"Thumbs.db", "junk"},       // never listed for download
    };                               // tables/d.txt is no longer listed: left alone
    Serve(5, {{"game-111", "config/", remoteGame},
              {"resources", "", {{"notes/n.txt", "changed"}}},
              {"extra", "", {{"x.bin", "x"}}}});
    Begin(true, {"game-111", "resources", "extra"});
    Settle();
    EXPECT_FALSE(lastError);
    EXPECT_EQ(calls, 1);

    EXPECT_TRUE(Requested("config/game-111.ver.txt"));
    EXPECT_FALSE(Requested("resources.ver.txt"));  // list version 5 == remote 5: not even fetched
    EXPECT_TRUE(mLog.Contains("(ver)group未改变:resources"));
    EXPECT_FALSE(Rec("resources", "notes/n.txt")->needupdate);

    EXPECT_TRUE(Rec("game-111", "tables/a.txt")->needupdate);
    auto b = Rec("game-111", "tables/b.txt");
    EXPECT_TRUE(b->needupdate);
    EXPECT_EQ(b->state, ResState_UseLocal);  // the old copy stays readable until the download replaces it
    auto c = Rec("game-111", "tables/c.txt");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->state, ResState_UseRemote);
    EXPECT_TRUE(c->needupdate);
    EXPECT_EQ(c->size, 3);
    EXPECT_FALSE(Rec("game-111", "tables/d.txt")->needupdate);
    EXPECT_EQ(Rec("game-111", "tables/d.txt")->state, ResState_UseDownloaded);
    auto& game = **mgr->verLocal()->groups.Find("game-111");
    EXPECT_EQ(game.listverid, 5);
    EXPECT_EQ(game.groupfilecount, 5);
    EXPECT_EQ(mgr->verLocal()->ver, 5);
    EXPECT_TRUE(mLog.Contains("(ver)Addcount:3,Updatecount:1"));

    // A group that only the server has: added with no location prefix.
    auto x = Rec("extra", "x.bin");
    ASSERT_TRUE(x);
    EXPECT_EQ(x->group(), "extra");
    EXPECT_EQ(x->state, ResState_UseRemote);

    auto need = mgr->GetNeedDownloadRes({"game-111", "nosuch"});
    std::vector<std::string> names;
    for (auto& r : need) names.push_back(r->name);
    EXPECT_EQ(names, (std::vector<std::string>{"tables/a.txt", "tables/b.txt", "tables/c.txt"}));
    EXPECT_TRUE(mLog.Contains("指定的Group:nosuch 不存在于版本库中"));

    // The merged state, marks included, is what the next start finds.
    std::string stored = ReadText(Cache("game-111.ver.txt"));
    // A changed record keeps the copy it has and carries what it must become (the download is checked
    // against that).
    EXPECT_EQ(b->hash, Hash("bbb"));
    EXPECT_EQ(b->size, 3);
    EXPECT_NE(stored.find("tables/b.txt|" + Hash("bbb") + "|3|17|" + Hash("BBB!") + "|4\n"), std::string::npos);
    EXPECT_NE(stored.find("tables/c.txt|" + Hash("new") + "|3|19\n"), std::string::npos);
    EXPECT_EQ(stored.rfind("Ver:5|FileCount:5\n", 0), 0u);
}

TEST_F(ResmgrNativeInitTest, LocalNewerThanServerIsNotDowngraded) {
    Ship(4, 6, 4);
    Serve(5, {{"game-111", "config/", {{"tables/a.txt", "other"}}}, {"resources", "", kRes}});
    Begin(true);
    Settle();
    EXPECT_FALSE(Requested("config/game-111.ver.txt"));
    EXPECT_TRUE(mLog.Contains("(ResmgrNative) Local version > Remote version game-111"));
    EXPECT_EQ((*mgr->verLocal()->groups.Find("game-111"))->listverid, 6);
    EXPECT_FALSE(Rec("game-111", "tables/a.txt")->needupdate);
}

TEST_F(ResmgrNativeInitTest, SlowServerReleasesAfterThreeSecondsAndMergesLater) {
    Serve(5, {{"game-111", "config/", {{"tables/b.txt", "changed"}}}, {"resources", "", kRes}});
    server.SetFault("/Public/config/allver-111.ver.txt", testsupport::ServerFault::HoldBody());
    // The cut-off counts from the moment the remote catalogue is asked for, a few frames after the start-up
    // call (the local catalogues load first). On a busy machine the request may reach the server later
    // still, so measure from the call.
    long long begun = engine::Time::frameCount();
    Begin(true);
    PumpUntil([&] { return Requested("config/allver-111.ver.txt"); });
    while (calls == 0 && engine::Time::frameCount() < begun + 400) Frames(1);
    ASSERT_EQ(calls, 1);
    EXPECT_FALSE(lastError);
    EXPECT_GE(callFrame - begun, 180);
    EXPECT_LE(callFrame - begun, 190);
    EXPECT_FALSE(Rec("game-111", "tables/b.txt")->needupdate);

    server.Release("/Public/config/allver-111.ver.txt");
    PumpUntil([&] { return lateMerges > 0; });
    Frames(5);
    EXPECT_EQ(calls, 1);  // the start-up callback runs once
    EXPECT_EQ(lateMerges, 1);
    EXPECT_TRUE(Rec("game-111", "tables/b.txt")->needupdate);
}

TEST_F(ResmgrNativeInitTest, RemoteErrorsAnswerOnceAndAtOnce) {
    struct Case {
        const char* name;
        bool offline;
        const char* errorPart;
    };
    const Case cases[] = {{"server answers 404", false, "HTTP/1.1 404"}, {"offline", true, "Offline"}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        calls = 0;
        lastError.reset();
        if (c.offline) engine::Web::SetContentServer("");
        long long start = engine::Time::frameCount();
        Begin(true);
        PumpUntil([&] { return calls > 0; });
        // Before the 3 s cut-off (180 frames): the error answers, the timer does not. The frames between depend
        // on how fast the loopback answers on a loaded machine.
        EXPECT_LT(engine::Time::frameCount() - start, 170);
        ASSERT_TRUE(lastError);
        EXPECT_NE(lastError->find(c.errorPart), std::string::npos) << *lastError;
        Frames(240);  // past the cut-off: no second call
        EXPECT_EQ(calls, 1);
    }
}

TEST_F(ResmgrNativeInitTest, UnfetchedGroupFileKeepsTheGroupVersion) {
    Serve(5, {{"game-111", "config/", {{"tables/b.txt", "changed"}}}, {"resources", "", kRes}});
    server.SetFault("/Public/config/game-111.ver.txt", testsupport::ServerFault::Status(404));
    Begin(true);
    Settle();
    EXPECT_TRUE(mLog.Contains("config/game-111.ver.txt错误"));
    EXPECT_EQ((*mgr->verLocal()->groups.Find("game-111"))->listverid, 4);
    EXPECT_FALSE(Rec("game-111", "tables/b.txt")->needupdate);

    // Next start, with the group file back: the change is found.
    server.SetFault("/Public/config/game-111.ver.txt", testsupport::ServerFault::None());
    calls = 0;
    Begin(true);
    Settle();
    EXPECT_TRUE(Rec("game-111", "tables/b.txt")->needupdate);
    EXPECT_EQ((*mgr->verLocal()->groups.Find("game-111"))->listverid, 5);
}

TEST_F(ResmgrNativeInitTest, GroupFileNotMatchingItsCatalogueIsNotMerged) {
    Serve(5, {{"game-111", "config/", {{"tables/b.txt", "changed"}}}, {"resources", "", kRes}});
    PutRemote("config/game-111.ver.txt", GroupText(5, {{"tables/b.txt", "tampered"}}));
    Begin(true);
    Settle();
    EXPECT_TRUE(mLog.Contains("remote group file hash does not match the catalogue: game-111"));
    EXPECT_FALSE(Rec("game-111", "tables/b.txt")->needupdate);
    EXPECT_EQ((*mgr->verLocal()->groups.Find("game-111"))->listverid, 4);
}

}  // namespace
