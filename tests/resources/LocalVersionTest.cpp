// The live local catalogue: shipped copy read through the request queue, merged with the stored copy.
#include "ResKitFixture.h"
#include "platform/AndroidBridge.h"
#include "resources/LocalVersion.h"

namespace {

using namespace Pelkan;
using namespace reskit_test;

// Each test writes a shipped catalogue, and where needed a stored one in the cache, then runs Init
// and inspects the live LocalVersion, the saved files and the log.
class LocalVersionTest : public ResKitTest {
protected:
    // Ships "config/allver-111.ver.txt" with game-111 (prefix "config/") and resources (no prefix).
    void Ship(int ver, const std::vector<FileEntry>& game, const std::vector<FileEntry>& res) {
        // The group texts are made first because the catalogue lines are built from them: each
        // line carries the hash of the group text and its file count.
        std::string gameText = GroupText(ver, game);
        std::string resText = GroupText(ver, res);
        PutShipped("config/game-111.ver.txt", gameText);
        PutShipped("resources.ver.txt", resText);
        PutShipped("config/allver-111.ver.txt", CatalogueText(ver, {{"game-111", "config/", gameText, game.size()},
                                                                    {"resources", "", resText, res.size()}}));
    }
    // Loads a fresh LocalVersion and returns it once its callback has come. It is handed to the
    // manager before BeginInit starts the load. The three extra frames would reveal a second
    // callback, since calls must still be 1 after them.
    std::shared_ptr<LocalVersion> Init(std::vector<std::string> groups = {"game-111", "resources"}) {
        auto local = std::make_shared<LocalVersion>();
        mgr->SetverLocal(local);
        int calls = 0;
        local->BeginInit([&] { ++calls; }, std::move(groups));
        PumpUntil([&] { return calls > 0; });
        Frames(3);
        EXPECT_EQ(calls, 1);
        return local;
    }
    // Gives null when either the group or the record is missing, so callers that are not sure of
    // the record assert on the result before using it.
    std::shared_ptr<ResInfo> Rec(LocalVersion& l, const std::string& g, const std::string& n) {
        auto* group = l.groups.Find(g);
        if (!group) return nullptr;
        auto* r = (*group)->listfiles.Find(n);
        return r ? *r : nullptr;
    }
};

TEST_F(LocalVersionTest, WithoutStoredCopyTheShippedOneIsLiveAndSaved) {
    Ship(4, {{"tables/a.txt", "aaa"}, {"tables/b.txt", "bb"}}, {{"notes/n.txt", "n"}});
    auto local = Init();
    EXPECT_EQ(local->ver, 4);
    ASSERT_EQ(local->groups.size(), 2u);
    auto a = Rec(*local, "game-111", "tables/a.txt");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->state, ResState_UseLocal);
    // The full group name is the location prefix joined to the name: "config/" and "game-111".
    EXPECT_EQ(a->group(), "config/game-111");
    EXPECT_EQ(a->hash, Hash("aaa"));
    EXPECT_EQ((*local->groups.Find("resources"))->listverid, 4);
    EXPECT_TRUE(mLog.Contains("(ver)InitEmbedVer LoadFinish."));
    EXPECT_FALSE(mLog.Contains("不匹配"));

    std::string gameText = GroupText(4, {{"tables/a.txt", "aaa"}, {"tables/b.txt", "bb"}});
    // The catalogue is saved as name|location|hash|count. The resources group has no location,
    // which leaves the two bars side by side. The hash is that of the shipped group text, not of
    // the group file written beside it.
    EXPECT_EQ(ReadText(Cache("vercache.ver.txt")),
              "Ver:4\ngame-111|config/|" + Hash(gameText) + "|2\nresources||" +
                  Hash(GroupText(4, {{"notes/n.txt", "n"}})) + "|1\n");
    // A group file lies directly in the cache, without its "config/" prefix. Its lines read
    // name|hash|size|state, and 1 stands for a record in the state UseLocal.
    EXPECT_EQ(ReadText(Cache("game-111.ver.txt")), "Ver:4|FileCount:2\ntables/a.txt|" + Hash("aaa") + "|3|1\ntables/b.txt|" +
                                                       Hash("bb") + "|2|1\n");
}

TEST_F(LocalVersionTest, MergeWithStoredCopy) {
    struct Case {
        const char* name;
        int storedListver;
        bool storedWins;  // the record present in both keeps the stored one
    };
    const Case cases[] = {{"stored older", 3, false}, {"stored same", 4, true}, {"stored newer", 5, true}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(Cache(""));
        mLog.Clear();
        Ship(4, {{"tables/a.txt", "aaa"}}, {{"both.txt", "shipped"}, {"shipped-only.txt", "s"}});
        PutCache("vercache.ver.txt", "Ver:9\ngame-111|config/|x|1\nresources||y|2\n");
        PutCache("game-111.ver.txt", "Ver:4|FileCount:1\ntables/a.txt|" + Hash("aaa") + "|3|1\n");
        // The last field, 18, comes back as the state UseDownloaded with needupdate set, whereas
        // the plain 2 of stored-only.txt gives UseDownloaded. The shipped group has version 4: a
        // stored 3 loses the shared record, while 4 and 5 keep it, so a tie goes to the stored
        // copy.
        PutCache("resources.ver.txt", "Ver:" + std::to_string(c.storedListver) +
                                          "|FileCount:2\nboth.txt|storedhash|9|18\nstored-only.txt|oh|4|2\n");
        auto local = Init();
        auto& group = **local->groups.Find("resources");
        auto both = Rec(*local, "resources", "both.txt");
        ASSERT_TRUE(both);
        if (c.storedWins) {
            EXPECT_EQ(both->hash, "storedhash");
            EXPECT_EQ(both->state, ResState_UseDownloaded);
            EXPECT_TRUE(both->needupdate);
        } else {
            EXPECT_EQ(both->hash, Hash("shipped"));
            EXPECT_EQ(both->state, ResState_UseLocal);
            EXPECT_FALSE(both->needupdate);
        }
        // A file only in the stored copy (a downloaded addition) stays; one only shipped is added.
        ASSERT_TRUE(Rec(*local, "resources", "stored-only.txt"));
        EXPECT_EQ(Rec(*local, "resources", "stored-only.txt")->state, ResState_UseDownloaded);
        ASSERT_TRUE(Rec(*local, "resources", "shipped-only.txt"));
        // The merge is a union by name: both.txt, stored-only.txt and shipped-only.txt make three,
        // whichever side wins the shared one.
        EXPECT_EQ(group.groupfilecount, 3);
        EXPECT_EQ(group.listverid, std::max(4, c.storedListver));
        EXPECT_TRUE(mLog.Contains("(ver)覆盖Group: resources local ver " + std::to_string(c.storedListver) + " 4"));
        // The stored catalogue's own version changes nothing but a log line.
        EXPECT_EQ(local->ver, 4);
        EXPECT_TRUE(mLog.Contains("(ver)储存版本新，覆盖嵌入"));
    }
}

TEST_F(LocalVersionTest, ThreeFieldStoredLineGivesAnEmptyLocation) {
    Ship(2, {{"tables/a.txt", "aaa"}}, {{"n.txt", "n"}});
    // With three fields the line is read as name|hash|count, so "h" is the hash and not the
    // location. Versions are equal at 2, so the stored record wins.
    PutCache("vercache.ver.txt", "Ver:2\ngame-111|h|1\n");
    PutCache("game-111.ver.txt", "Ver:2|FileCount:1\ntables/a.txt|h|3|2\n");
    auto local = Init();
    auto& group = **local->groups.Find("game-111");
    EXPECT_EQ(group.grouppath, "");
    EXPECT_EQ(group.grouphash, "h");
    EXPECT_EQ(Rec(*local, "game-111", "tables/a.txt")->state, ResState_UseDownloaded);
}

TEST_F(LocalVersionTest, UnreadableStoredPartsFallBack) {
    // A stored group in the wrong form: the shipped group is used.
    Ship(2, {{"tables/a.txt", "aaa"}}, {{"n.txt", "n"}});
    PutCache("vercache.ver.txt", "Ver:2\ngame-111|config/|h|1\nresources||h|1\n");
    // The "@" separators make this group unreadable, but the damage stays within it: the resources
    // group next to it is still merged from its stored file.
    PutCache("game-111.ver.txt", "Ver:2|FileCount:1\ntables/a.txt@h@3@2\n");
    PutCache("resources.ver.txt", "Ver:2|FileCount:1\nn.txt|stored|1|2\n");
    auto local = Init();
    EXPECT_TRUE(mLog.Contains("Group读取失败:game-111"));
    EXPECT_EQ(Rec(*local, "game-111", "tables/a.txt")->state, ResState_UseLocal);
    EXPECT_EQ(Rec(*local, "resources", "n.txt")->hash, "stored");

    // A stored catalogue that cannot be read is written anew from the live state.
    PutCache("vercache.ver.txt", "Ver:2\nnot a catalogue line\n");
    mLog.Clear();
    auto again = Init();
    EXPECT_TRUE(mLog.Contains("MergeLocalVer---------------------Error"));
    // rfind with position 0 can match only at the start, so this checks how the rewritten file
    // begins.
    EXPECT_EQ(ReadText(Cache("vercache.ver.txt")).rfind("Ver:2\ngame-111|config/|", 0), 0u);
}

TEST_F(LocalVersionTest, LoadCompletesWithoutShippedGroups) {
    Ship(2, {{"tables/a.txt", "aaa"}}, {{"n.txt", "n"}});
    // A group name that the catalogue lacks does not hold up the load: the callback comes and both
    // shipped groups are there, but the finish message is not logged.
    auto local = Init({"other"});
    EXPECT_EQ(local->groups.size(), 2u);
    EXPECT_FALSE(mLog.Contains("(ver)InitEmbedVer LoadFinish."));

    std::filesystem::remove(Shipped("config/allver-111.ver.txt"));
    // Init returning at all shows that the callback also comes when there is no shipped catalogue
    // to read.
    auto empty = Init();
    EXPECT_TRUE(empty->groups.empty());
    EXPECT_TRUE(mLog.Contains(engine::LogLevel::Error, "(ver)shipped catalogue unreadable"));
}

TEST_F(LocalVersionTest, SaveIsRefusedWhenTheDiskIsNearlyFull) {
    Ship(2, {{"tables/a.txt", "aaa"}}, {{"n.txt", "n"}});
    // The limit is checked from both sides: with 10 MB free the save is refused, with 11 it goes
    // through. The refusal leaves the live catalogue in memory, so a later Save can still write
    // it.
    platform::AndroidBridge::currentActivity()->SetFreeDiskSpaceOverride(10);
    auto local = Init();
    EXPECT_TRUE(mLog.Contains(engine::LogLevel::Error, "VersionInfoLocal insufficient memory :10MB"));
    EXPECT_FALSE(Exists(Cache("vercache.ver.txt")));
    platform::AndroidBridge::currentActivity()->SetFreeDiskSpaceOverride(11);
    local->Save();
    EXPECT_TRUE(Exists(Cache("vercache.ver.txt")));
    EXPECT_TRUE(Exists(Cache("resources.ver.txt")));
}

TEST_F(LocalVersionTest, ResInfoListByFolder) {
    Ship(2, {{"tables/a.txt", "a"}, {"tables/sub/b.txt", "b"}, {"other/c.txt", "c"}}, {{"n.txt", "n"}});
    auto local = Init();
    auto names = [](const std::vector<std::shared_ptr<ResInfo>>& list) {
        std::vector<std::string> out;
        for (auto& r : list) out.push_back(r->name);
        return out;
    };
    // The first path segment picks the group and the rest selects records by folder, including
    // subfolders, so "tables" takes in tables/sub/b.txt but not other/c.txt. Backslashes work like
    // slashes, and the bare group name returns all three records.
    EXPECT_EQ(names(local->GetResInfoList("game-111/tables")), (std::vector<std::string>{"tables/a.txt", "tables/sub/b.txt"}));
    EXPECT_EQ(names(local->GetResInfoList("game-111\\tables\\sub")), (std::vector<std::string>{"tables/sub/b.txt"}));
    EXPECT_EQ(names(local->GetResInfoList("game-111")).size(), 3u);
    // An unknown group gives an empty list and a log line, not a failure.
    EXPECT_TRUE(local->GetResInfoList("nogroup/tables").empty());
    EXPECT_TRUE(mLog.Contains("path errnogroup/tables"));
}

}  // namespace
