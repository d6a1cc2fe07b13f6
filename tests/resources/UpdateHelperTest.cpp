// The hot-update driver: queues the main group's changed files and releases the game when the queue is empty
// or after 3 seconds, whichever comes first.
#include <algorithm>

#include "ResKitFixture.h"
#include "engine/core/DateTime.h"
#include "engine/core/Time.h"
#include "resources/DownloadBackoff.h"
#include "resources/UpdateHelper.h"

namespace {

using namespace Pelkan;
using namespace reskit_test;

class UpdateHelperTest : public ResKitTest {
protected:
    void SetUp() override {
        ResKitTest::SetUp();
        engine::Loop::RemoveHook(mHook);  // the driver ticks the manager itself
        mHook = 0;
        Ship(1, {{"tables/Channel.txt", "channel v1"}}, {{"notes/a.txt", "chart v1"}});
    }
    void Ship(int ver, const std::vector<FileEntry>& game, const std::vector<FileEntry>& res) {
        std::string g = GroupText(ver, game), r = GroupText(ver, res);
        PutShipped("config/game-111.ver.txt", g);
        PutShipped("resources.ver.txt", r);
        PutShipped("config/allver-111.ver.txt",
                   CatalogueText(ver, {{"game-111", "config/", g, game.size()}, {"resources", "", r, res.size()}}));
        for (auto& f : game) PutShipped("config/game-111/" + f.name, f.content);
        for (auto& f : res) PutShipped("resources/" + f.name, f.content);
    }
    void Serve(int ver, const std::vector<FileEntry>& game, const std::vector<FileEntry>& res) {
        std::string g = GroupText(ver, game), r = GroupText(ver, res);
        PutRemote("config/game-111.ver.txt", g);
        PutRemote("resources.ver.txt", r);
        PutRemote("config/allver-111.ver.txt",
                  CatalogueText(ver, {{"game-111", "config/", g, game.size()}, {"resources", "", r, res.size()}}));
        for (auto& f : game) PutRemote("config/game-111/" + f.name, f.content);
        for (auto& f : res) PutRemote("resources/" + f.name, f.content);
    }
    UpdateHelper* Begin(bool check) {
        auto* helper = UpdateHelper::Instance();
        helper->Released.Add([this] {
            ++releases;
            releaseFrame = engine::Time::frameCount();
        });
        startFrame = engine::Time::frameCount();
        helper->BeginUpdate(AWSUrl(), {"game-111", "resources"}, 5, check);
        return helper;
    }
    long long FramesToRelease() const { return releaseFrame - startFrame; }

    int releases = 0;
    long long startFrame = 0, releaseFrame = -1;
};

TEST_F(UpdateHelperTest, WithNothingToFetchTheGameIsReleasedAtOnce) {
    Begin(false);
    PumpUntil([&] { return releases > 0; });
    EXPECT_LT(FramesToRelease(), 20);
    Frames(240);
    EXPECT_EQ(releases, 1);
    EXPECT_FALSE(UpdateHelper::Instance()->stats().releasedByTimer);
    EXPECT_TRUE(server.AllRequests().empty());
    EXPECT_TRUE(mLog.Contains("(ResmgrNative)Finish Update "));
}

TEST_F(UpdateHelperTest, ChangedMainGroupFilesAreFetchedBeforeTheRelease) {
    Serve(2, {{"tables/Channel.txt", "channel v2"}, {"tables/New.txt", "new table"}}, {{"notes/a.txt", "chart v2"}});
    auto* helper = Begin(true);
    PumpUntil([&] { return releases > 0; });
    EXPECT_LT(FramesToRelease(), 180);
    const auto& s = helper->stats();
    EXPECT_FALSE(s.releasedByTimer);
    EXPECT_EQ(s.queued, 2);
    EXPECT_EQ(s.downloaded, 2);
    // The two downloads run side by side, so they may finish in either order.
    auto fetched = s.fetched;
    std::sort(fetched.begin(), fetched.end());
    EXPECT_EQ(fetched, (std::vector<std::string>{"config/game-111/tables/Channel.txt", "config/game-111/tables/New.txt"}));
    EXPECT_EQ(ReadText(Cache("config/game-111/tables/Channel.txt")), "channel v2");
    EXPECT_EQ(mgr->GetResInfo("game-111", "tables/Channel.txt")->state, ResState_UseDownloaded);
    // The other group is not fetched at boot: its changed chart stays marked and is read from the old copy.
    EXPECT_EQ(server.RequestCount("/Public/resources/notes/a.txt"), 0);
    auto chart = mgr->GetResInfo("resources", "notes/a.txt");
    EXPECT_TRUE(chart->needupdate);
    EXPECT_EQ(chart->state, ResState_UseLocal);
}

TEST_F(UpdateHelperTest, ASlowServerReleasesAtThreeSecondsAndTheLateCatalogueIsStillFetched) {
    Serve(2, {{"tables/Channel.txt", "channel v2"}}, {{"notes/a.txt", "chart v1"}});
    server.SetFault("/Public/config/allver-111.ver.txt", testsupport::ServerFault::HoldBody());
    auto* helper = Begin(true);
    PumpUntil([&] { return releases > 0; }, 15);
    EXPECT_NEAR(static_cast<double>(FramesToRelease()), 180.0, 4.0);
    EXPECT_TRUE(helper->stats().releasedByTimer);
    EXPECT_EQ(helper->stats().queued, 0);

    server.Release("/Public/config/allver-111.ver.txt");
    PumpUntil([&] { return helper->stats().downloaded == 1; });
    EXPECT_EQ(ReadText(Cache("config/game-111/tables/Channel.txt")), "channel v2");
    EXPECT_EQ(releases, 1);
}

TEST_F(UpdateHelperTest, AFileLeftMarkedIsQueuedAgainAtTheNextBootWithoutARemoteCheck) {
    // An earlier run merged version 2 but its download failed: the stored copy carries the mark (1 + 16).
    PutCache("vercache.ver.txt", "Ver:2\ngame-111|config/|x|1\nresources||y|1\n");
    PutCache("game-111.ver.txt", "Ver:2|FileCount:1\ntables/Channel.txt|" + Hash("channel v2") + "|10|17\n");
    PutCache("resources.ver.txt", "Ver:2|FileCount:1\nnotes/a.txt|" + Hash("chart v1") + "|8|1\n");
    PutRemote("config/game-111/tables/Channel.txt", "channel v2");
    auto* helper = Begin(false);
    PumpUntil([&] { return releases > 0; });
    EXPECT_EQ(helper->stats().queued, 1);
    EXPECT_EQ(helper->stats().downloaded, 1);
    EXPECT_EQ(server.RequestCount("/Public/config/allver-111.ver.txt"), 0);
    EXPECT_FALSE(mgr->GetResInfo("game-111", "tables/Channel.txt")->needupdate);

    // And a download that fails again is reported, not taken for a success: the mark survives for next time.
    PutCache("game-111.ver.txt", "Ver:2|FileCount:1\ntables/Channel.txt|" + Hash("channel v3") + "|10|17\n");
    RelaunchManager();
    releases = 0;
    helper = Begin(false);
    PumpUntil([&] { return releases > 0; });
    EXPECT_EQ(helper->stats().failed, 1);
    EXPECT_EQ(helper->stats().downloaded, 0);
    EXPECT_NE(ReadText(Cache("game-111.ver.txt")).find("|17\n"), std::string::npos);
}

TEST_F(UpdateHelperTest, ADamagedCachedFileIsFetchedAgainAtTheNextOnlineBoot) {
    const std::string v2 = "channel v2";
    const std::pair<const char*, std::string> damage[] = {{"truncated", "chan"}, {"emptied", ""},
                                                          {"same size, other bytes", "channel v3"}};
    for (const auto& [what, copy] : damage) {
        SCOPED_TRACE(what);
        RelaunchManager();
        std::filesystem::remove_all(Cache(""));
        // An earlier run downloaded version 2 of the table; the copy in the cache folder has since been damaged.
        PutCache("vercache.ver.txt", "Ver:2\ngame-111|config/|x|1\nresources||y|1\n");
        PutCache("game-111.ver.txt", "Ver:2|FileCount:1\ntables/Channel.txt|" + Hash(v2) + "|10|2\n");
        PutCache("resources.ver.txt", "Ver:2|FileCount:1\nnotes/a.txt|" + Hash("chart v1") + "|8|1\n");
        PutCache("config/game-111/tables/Channel.txt", copy);
        Serve(2, {{"tables/Channel.txt", v2}}, {{"notes/a.txt", "chart v1"}});
        auto* helper = Begin(true);
        PumpUntil([&] { return releases > 0; });
        EXPECT_EQ(helper->stats().queued, 0);  // nothing changed on the server

        // The read does not pass the damaged copy on, and marks the record for download, on disk too.
        int calls = 0;
        std::string text = "unanswered";
        mgr->LoadTextAsset("game-111", "tables/Channel.txt", "", [&](const std::string& t, const std::string&) {
            ++calls;
            text = t;
        });
        PumpUntil([&] { return calls > 0; });
        EXPECT_EQ(text, "");
        EXPECT_TRUE(mgr->GetResInfo("game-111", "tables/Channel.txt")->needupdate);
        EXPECT_NE(ReadText(Cache("game-111.ver.txt")).find("|19\n"), std::string::npos);

        RelaunchManager();
        releases = 0;
        helper = Begin(true);
        PumpUntil([&] { return releases > 0; });
        EXPECT_EQ(helper->stats().downloaded, 1);
        EXPECT_EQ(ReadText(Cache("config/game-111/tables/Channel.txt")), v2);
        releases = 0;
    }
}

TEST_F(UpdateHelperTest, DownloadedCopiesStayReadableThroughServerChangesAndRestarts) {
    const std::string table = "/Public/config/game-111/tables/Channel.txt";
    const std::string chart = "/Public/resources/notes/a.txt";
    int64_t clockAt = 0;  // the wall clock of the boots, once a test step has moved it
    auto boot = [&](bool online) {
        RelaunchManager();
        if (clockAt != 0) engine::DateTime::SetClock([&clockAt] { return clockAt; });
        releases = 0;
        auto* helper = Begin(online);
        PumpUntil([&] { return releases > 0 && mgr->runners.empty() && mgr->task.empty(); });
        return helper->stats();
    };
    // The table as the tables manager reads it (never downloads), the chart as the level loader does (downloads
    // what it lacks).
    auto readTable = [&] {
        std::optional<std::string> text;
        mgr->LoadTextAsset("game-111", "tables/Channel.txt", "", [&](const std::string& t, const std::string&) { text = t; });
        PumpUntil([&] { return text.has_value(); });
        return *text;
    };
    auto readChart = [&] {
        std::optional<std::string> text;
        mgr->LoadAssetTextAsync("resources", "notes/a.txt", "", [&](const std::string& t, const std::string&) { text = t; },
                                nullptr);
        PumpUntil([&] { return text.has_value(); });
        return *text;
    };
    // The chart fetched ahead, as the song list does; the download's error, if any.
    auto fetchChart = [&] {
        std::optional<std::optional<std::string>> result;
        mgr->Download("resources", "notes/a.txt",
                      [&](const std::shared_ptr<ResInfo>&, const std::optional<std::string>& error) { result = error; }, nullptr);
        PumpUntil([&] { return result.has_value(); });
        return *result;
    };
    auto storedLine = [&](const std::string& group, const std::string& name) {
        std::string text = ReadText(Cache(group + ".ver.txt"));
        size_t at = text.find(name + "|");
        return at == std::string::npos ? std::string() : text.substr(at, text.find('\n', at) - at);
    };

    // Version 2: the table is fetched at boot, the chart ahead of its song.
    Serve(2, {{"tables/Channel.txt", "channel v2"}}, {{"notes/a.txt", "chart v2"}});
    EXPECT_EQ(boot(true).downloaded, 1);
    EXPECT_FALSE(fetchChart());
    EXPECT_EQ(readTable(), "channel v2");
    EXPECT_EQ(readChart(), "chart v2");

    // Version 3, and the table's download fails this time: both downloaded copies are still what is read.
    Serve(3, {{"tables/Channel.txt", "channel v3"}}, {{"notes/a.txt", "chart v3"}});
    server.SetFault(table, testsupport::ServerFault::Status(404));
    EXPECT_EQ(boot(true).failed, 1);
    const int chartRequests = server.RequestCount(chart);
    EXPECT_EQ(readTable(), "channel v2");
    EXPECT_EQ(readChart(), "chart v2");
    EXPECT_EQ(server.RequestCount(chart), chartRequests);  // read from the cache folder, not fetched
    auto record = mgr->GetResInfo("resources", "notes/a.txt");
    EXPECT_EQ(record->state, ResState_UseDownloaded);
    EXPECT_TRUE(record->needupdate);
    EXPECT_EQ(record->hash, Hash("chart v2"));
    EXPECT_EQ(record->updatehash, Hash("chart v3"));
    // The stored record: the copy it has, the update mark, and the server's file still to fetch.
    EXPECT_EQ(storedLine("resources", "notes/a.txt"),
              "notes/a.txt|" + Hash("chart v2") + "|8|18|" + Hash("chart v3") + "|8");

    // Offline: the same copies are read; the table's retry waits for its back-off and changes nothing.
    const auto offline = boot(false);
    EXPECT_EQ(offline.failed, 0);
    EXPECT_EQ(offline.deferred, 1);
    EXPECT_EQ(readTable(), "channel v2");
    EXPECT_EQ(readChart(), "chart v2");

    // Online again on the same server version (its group files are not even fetched): the server's file is
    // still known, so a body that is not it is refused and the old copy stays in use.
    server.SetFault(table, testsupport::ServerFault::None());
    PutRemote("resources/notes/a.txt", "chart v4");
    // Past the failed table's back-off, so this boot tries it again.
    clockAt = engine::DateTime::UtcNow().Ticks() + (DownloadBackoff::kFirstWaitSeconds + 60) * engine::DateTime::TicksPerSecond;
    EXPECT_EQ(boot(true).downloaded, 1);
    EXPECT_EQ(readTable(), "channel v3");
    EXPECT_TRUE(fetchChart());
    EXPECT_EQ(readChart(), "chart v2");
    PutRemote("resources/notes/a.txt", "chart v3");
    EXPECT_FALSE(fetchChart());
    EXPECT_EQ(readChart(), "chart v3");
    EXPECT_EQ(storedLine("resources", "notes/a.txt"), "notes/a.txt|" + Hash("chart v3") + "|8|2");
    EXPECT_EQ(storedLine("game-111", "tables/Channel.txt"), "tables/Channel.txt|" + Hash("channel v3") + "|10|2");

    // And the installed copies pass their check after an offline restart.
    boot(false);
    EXPECT_EQ(readTable(), "channel v3");
    EXPECT_EQ(readChart(), "chart v3");
    EXPECT_FALSE(mLog.Contains("it is fetched again"));
}

TEST_F(UpdateHelperTest, AFileTheServerNeverDeliversIsTriedAgainOnlyAfterAGrowingBackOff) {
    // The server lists a new table it never delivers; another one it does.
    Serve(2, {{"tables/Channel.txt", "channel v2"}, {"tables/Missing.txt", "never served"}}, {{"notes/a.txt", "chart v1"}});
    server.Remove("/Public/config/game-111/tables/Missing.txt");
    const std::string missing = "/Public/config/game-111/tables/Missing.txt";
    const int64_t start = engine::DateTime(2026, 3, 1, 12, 0, 0, 0, engine::DateTimeKind::Utc).Ticks();
    int64_t minutes = 0;
    // A boot `at` minutes after the first, as a new process on the same folders.
    auto boot = [&](int64_t at, bool relaunch = true) -> const UpdateHelper::Stats& {
        if (relaunch) RelaunchManager();
        minutes = at;
        engine::DateTime::SetClock([&] { return start + minutes * engine::DateTime::TicksPerMinute; });
        releases = 0;
        mLog.Clear();
        auto* helper = Begin(at == 0);
        PumpUntil([&] { return releases > 0 && !helper->waiting(); });
        return helper->stats();
    };
    const auto& first = boot(0, false);
    EXPECT_EQ(first.queued, 2);
    EXPECT_EQ(first.downloaded, 1);
    EXPECT_EQ(first.failed, 1);
    EXPECT_EQ(mLog.Count("(ResmgrNative) update: 1 of 2 files downloaded, 1 failed"), 1) << "one summary line";
    EXPECT_EQ(server.RequestCount(missing), 1);

    // Within the first wait the file stays marked but is left alone; after it, it is tried once more, and the
    // next wait is twice as long.
    const int64_t wait = DownloadBackoff::kFirstWaitSeconds / 60;
    struct Step {
        int64_t at;
        bool tried;
    };
    const Step steps[] = {{1, false}, {wait - 1, false}, {wait + 1, true}, {wait + 1 + wait + 1, false},
                          {wait + 1 + 2 * wait + 1, true}};
    int requests = 1;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.at);
        const auto& stats = boot(s.at);
        EXPECT_EQ(stats.queued, s.tried ? 1 : 0);
        EXPECT_EQ(stats.deferred, s.tried ? 0 : 1);
        if (s.tried) ++requests;
        EXPECT_EQ(server.RequestCount(missing), requests);
        EXPECT_TRUE(mgr->GetResInfo("game-111", "tables/Missing.txt")->needupdate);
    }
    EXPECT_NE(ReadText(Cache("vercache.retry.txt")).find("config/game-111/tables/Missing.txt|3|"), std::string::npos);

    // Once the server delivers it, the next due boot fetches it and the retry time is forgotten.
    PutRemote("config/game-111/tables/Missing.txt", "never served");
    const auto& fetched = boot(wait + 1 + 2 * wait + 1 + 4 * wait + 1);
    EXPECT_EQ(fetched.downloaded, 1);
    EXPECT_FALSE(mgr->GetResInfo("game-111", "tables/Missing.txt")->needupdate);
    EXPECT_EQ(ReadText(Cache("vercache.retry.txt")), "");
}

}  // namespace
