// The texts of the catalogue and group files: reading (BOM, line ends, separators, state codes), writing,
// and the refusal of names that would leave the cache folder.
#include "resources/LocalVersion.h"
#include "resources/RemoteVersion.h"
#include "resources/VerInfo.h"
#include "resources/VersionText.h"
#include "ResKitFixture.h"

namespace {

using namespace Pelkan;
using reskit_test::FileEntry;
using reskit_test::GroupText;
using reskit_test::Hash;

// The reader refuses a server hash that is not a SHA-1, such as "h2", so the server's side needs a
// real digest. The copy's own hash is not held to that: "hashE=" and "h" are read as they stand.
const std::string kSha = Hash("the server's file");

std::vector<uint8_t> Bytes(const std::string& s) { return std::vector<uint8_t>(s.begin(), s.end()); }

// A live catalogue that knows the groups "game-111" (prefix "config/") and "resources" (no prefix).
std::shared_ptr<LocalVersion> Live() {
    auto live = std::make_shared<LocalVersion>();
    // A shipped group file is compared with this number: a header of "Ver:7" passes in silence,
    // while "Ver:6" is logged as a version mismatch.
    live->ver = 7;
    // The last argument is the catalogue's file count. It stays 2 when a group file claims another
    // number.
    live->groups.Set("game-111", std::make_shared<VerInfo>("game-111", "config/", "", 2));
    live->groups.Set("resources", std::make_shared<VerInfo>("resources", "", "", 2));
    return live;
}

TEST(VersionTextTest, LinesSplitAtEveryLineEndAndDropEmptyOnes) {
    const std::string bom = "\xEF\xBB\xBF";
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"a\nb\n", {"a", "b"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\rb", {"a", "b"}},
        {"a\n\n\r\nb\n\n", {"a", "b"}},
        {"", {}},
    };
    for (auto& [text, expected] : cases) {
        // Dropping empty lines also settles "\r\n": whether it counts as one line end or two, no
        // extra entry appears between "a" and "b".
        auto lines = VersionText::Lines(text);
        EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.end()), expected) << text;
    }
    EXPECT_EQ(VersionText::DropBom(bom + "Ver:1"), "Ver:1");
    EXPECT_EQ(VersionText::DropBom(bom + bom + "x"), bom + "x");  // one only
}

TEST(VersionTextTest, GroupHeaderParsing) {
    struct Case {
        const char* line;
        bool ok;
        int ver, count;
    };
    const Case cases[] = {
        {"Ver:3|FileCount:12", true, 3, 12},
        {"Ver:0|FileCount:0", true, 0, 0},
        {"Ver:3", false, 0, 0},
        {"Ver:x|FileCount:2", false, 0, 0},
        {"Ver:3|FileCount:", false, 0, 0},
    };
    for (auto& c : cases) {
        // Both start at -1, so the accepted header "Ver:0|FileCount:0" proves that zeros were
        // really written.
        int ver = -1, count = -1;
        EXPECT_EQ(VersionText::ParseGroupHeader(c.line, ver, count), c.ok) << c.line;
        // The outputs are compared only after success, so a caller should not count on their
        // values when the header is refused.
        if (c.ok) {
            EXPECT_EQ(ver, c.ver);
            EXPECT_EQ(count, c.count);
        }
    }
}

class VerInfoTest : public testsupport::EngineTest {};

TEST_F(VerInfoTest, StoredGroupFileRoundTripsStateCodes) {
    auto live = Live();
    // The fields are name, hash, size and state code. Codes 18 and 2 both read as
    // ResState_UseDownloaded and differ in needupdate, so the extra 16 carries that flag. An entry
    // may end with two more fields, the hash and size of the server's file.
    const std::string text =
        "Ver:5|FileCount:5\n"
        "notes/1001.txt|hashA=|120|18\n"
        "notes/1002.txt|hashB=|7|2\n"
        "sounds/a|hashC=|1|1\n"
        "x.bin|hashD=|0|19\n"
        "notes/1003.txt|hashE=|9|18|" + kSha + "|11\n";
    // The group starts with a count of 0, so the 5 checked below comes from the header. Its name
    // must be known to the live catalogue, or reading fails.
    VerInfo group("resources", "", "", 0);
    ASSERT_TRUE(group.ReadStoredText(text, *live));
    EXPECT_EQ(group.listverid, 5);
    EXPECT_EQ(group.groupfilecount, 5);
    auto a = *group.listfiles.Find("notes/1001.txt");
    EXPECT_EQ(a->state, ResState_UseDownloaded);
    EXPECT_TRUE(a->needupdate);
    EXPECT_EQ(a->FileName, "1001.txt");
    EXPECT_EQ(a->PathList, (std::vector<std::string>{"notes", "1001.txt"}));
    EXPECT_EQ(a->size, 120);
    auto b = *group.listfiles.Find("notes/1002.txt");
    EXPECT_EQ(b->state, ResState_UseDownloaded);
    EXPECT_FALSE(b->needupdate);
    EXPECT_EQ((*group.listfiles.Find("x.bin"))->state, ResState_UseRemote);
    // Code 18 alone gives no update target: needupdate is set, but the line has no server hash and
    // size after it.
    EXPECT_FALSE(a->HasUpdateTarget());
    // A copy waiting for a different server file keeps its own hash and size and carries the server's after them.
    auto c = *group.listfiles.Find("notes/1003.txt");
    EXPECT_EQ(c->hash, "hashE=");
    EXPECT_EQ(c->size, 9);
    EXPECT_EQ(c->updatehash, kSha);
    EXPECT_EQ(c->updatesize, 11);
    // Writing must give back the same bytes, order included. The entry notes/1003.txt stands after
    // x.bin, so sorting by name would break this.
    EXPECT_EQ(group.ToStoredText(), text);
}

TEST_F(VerInfoTest, StoredGroupFileFailsWhole) {
    auto live = Live();
    // Each text has one fault, and that is enough to refuse the whole file. Two of them pass
    // elsewhere: shipped groups may use '@', and ParseGroupHeader accepts a count of 0.
    const std::pair<const char*, std::string> cases[] = {
        {"'@' separators", "Ver:1|FileCount:1\na.txt@h@3@2\n"},
        {"three fields", "Ver:1|FileCount:1\na.txt|h|3\n"},
        {"size not a number", "Ver:1|FileCount:1\na.txt|h|big|2\n"},
        {"bad header", "Ver:one|FileCount:1\na.txt|h|3|2\n"},
        {"no entries", "Ver:1|FileCount:0\n"},
        {"unsafe name", "Ver:1|FileCount:1\n../a.txt|h|3|2\n"},
        {"server file without a size", "Ver:1|FileCount:1\na.txt|h|3|18|" + kSha + "|\n"},
        {"server file size 0", "Ver:1|FileCount:1\na.txt|h|3|18|" + kSha + "|0\n"},
        {"server file hash not a SHA-1", "Ver:1|FileCount:1\na.txt|h|3|18|h2|5\n"},
    };
    for (auto& [name, text] : cases) {
        // A new group for each case keeps entries of an earlier text from affecting the result.
        VerInfo group("resources", "", "", 0);
        EXPECT_FALSE(group.ReadStoredText(text, *live)) << name;
    }
    // The text is sound here; only the group name is missing from the live catalogue.
    VerInfo unknown("nowhere", "", "", 0);
    EXPECT_FALSE(unknown.ReadStoredText("Ver:1|FileCount:1\na.txt|h|3|2\n", *live));
}

TEST_F(VerInfoTest, RecordsTakeTheirLocationFromTheLiveCatalogue) {
    auto live = Live();
    auto info = ResInfo::Create(*live, "game-111", "tables/Song.txt", "h", 3);
    ASSERT_TRUE(info);
    // The location is the catalogue's prefix followed by the group name: "config/" and "game-111".
    EXPECT_EQ(info->group(), "config/game-111");
    EXPECT_EQ(info->state, ResState_UseLocal);
    EXPECT_FALSE(info->needupdate);
    // An unknown group gives an empty pointer, so callers must test the result before using it.
    EXPECT_FALSE(ResInfo::Create(*live, "missing", "a.txt", "h", 3));
}

class LocalVersionFormatTest : public testsupport::EngineTest {};

TEST_F(LocalVersionFormatTest, ShippedGroupAcceptsBothSeparatorsBomAndLineEnds) {
    auto live = Live();
    auto& group = **live->groups.Find("resources");
    const std::string ha = Hash("a"), hb = Hash("b"), hc = Hash("c");
    // One text mixes "\r\n", a lone "\r" and "\n". The b.txt line uses '@' and has a fourth field,
    // which is ignored, and the c.txt line uses both separators at once.
    const std::string text = "\xEF\xBB\xBFVer:7|FileCount:3\r\nnotes/a.txt|" + ha + "|10\rnotes/b.txt@" + hb +
                             "@20|extra\n\nc.txt|" + hc + "@30\r\n";
    // The hash covers the raw text with its BOM and line ends, so it must be taken before anything
    // is stripped or normalised.
    group.grouphash = Hash(text);
    group.groupfilecount = 3;
    live->ReadShippedGroup(group, Bytes(text));
    EXPECT_EQ(group.listverid, 7);
    ASSERT_EQ(group.listfiles.size(), 3u);
    EXPECT_EQ((*group.listfiles.Find("notes/b.txt"))->hash, hb);
    EXPECT_EQ((*group.listfiles.Find("notes/b.txt"))->size, 20);
    EXPECT_EQ((*group.listfiles.Find("c.txt"))->size, 30);
    // The three mismatch messages share this word, so its absence shows that hash, version and
    // file count all agreed.
    EXPECT_FALSE(mLog.Contains("不匹配"));
}

TEST_F(LocalVersionFormatTest, ShippedGroupMismatchesAreOnlyLogged) {
    auto live = Live();
    auto& group = **live->groups.Find("resources");
    group.grouphash = "not-the-hash";
    const std::string h1 = Hash("1"), h2 = Hash("2");
    // The header says version 6 against the catalogue's 7 and 5 files against its 2, and the hash
    // is wrong as well. The entries are still taken.
    live->ReadShippedGroup(group, Bytes("Ver:6|FileCount:5\na.txt|" + h1 + "|1\na.txt|" + h2 + "|2\n"));
    EXPECT_TRUE(mLog.Contains("(Ver)hash 不匹配:resources"));
    EXPECT_TRUE(mLog.Contains("版本不匹配:resources"));
    EXPECT_TRUE(mLog.Contains("文件数量不匹配:resources"));
    EXPECT_EQ(group.groupfilecount, 2);                            // the catalogue's count stays
    EXPECT_EQ((*group.listfiles.Find("a.txt"))->hash, h2);         // a repeated name replaces
    EXPECT_EQ(group.listfiles.size(), 1u);
}

TEST_F(LocalVersionFormatTest, HostileNamesAreRefusedAndLogged) {
    auto live = Live();
    auto& group = **live->groups.Find("resources");
    // Names that leave the folder, spell one file in a second way, or take a writer's temporary-file name.
    const std::string hostile[] = {"/etc/passwd", "../../x.txt", "notes/../../x.txt", "a..b", "notes\\x.txt",
                                   std::string("a\0b", 3), "notes//x.txt", "./x.txt", "notes/./x.txt", "notes/",
                                   "x.txt.temp", "notes/x.txt.tmp-12-0"};
    const std::string h = Hash("x");
    // In notes/ok.temp.txt the ".temp" is not at the end, so the name is kept, while x.txt.temp is
    // refused. The header's count of 7 does not limit how many lines are read.
    std::string text = "Ver:7|FileCount:7\nok.txt|" + h + "|1\nnotes/ok.temp.txt|" + h + "|1\n";
    // Appending std::string objects keeps the NUL inside "a\0b"; a C string would end there and
    // turn the name into a plain "a".
    for (auto& name : hostile) text += name + "|" + h + "|1\n";
    live->ReadShippedGroup(group, Bytes(text));
    ASSERT_EQ(group.listfiles.size(), 2u);
    EXPECT_TRUE(group.listfiles.Contains("ok.txt"));
    // One message for each of the twelve hostile names; a refused line does not stop the lines
    // after it.
    EXPECT_EQ(mLog.Count("refused unsafe file name"), 12);


    LocalVersion catalogue;
    // The fields are name, prefix, hash and file count. Name and prefix are both checked, as
    // together they form the folder: "../up/" and "a\b/" fail as prefixes, "/abs" as a name.
    catalogue.ReadShippedCatalogue("Ver:3\ngood||h|1\nbad|../up/|h|1\n/abs||h|1\nworse|a\\b/|h|1\n");
    EXPECT_EQ(catalogue.ver, 3);
    EXPECT_EQ(catalogue.groups.size(), 1u);
    EXPECT_TRUE(catalogue.groups.Contains("good"));
}

TEST_F(LocalVersionFormatTest, ShippedCatalogueLines) {
    LocalVersion catalogue;
    // The last line has three fields instead of four and is dropped, leaving two groups.
    catalogue.ReadShippedCatalogue("\xEF\xBB\xBFVer:12\r\ngame-111|config/|abc=|40\r\nresources||def=|3\nshort|x|1\n");
    EXPECT_EQ(catalogue.ver, 12);
    ASSERT_EQ(catalogue.groups.size(), 2u);
    auto g = *catalogue.groups.Find("game-111");
    EXPECT_EQ(g->group(), "config/game-111");
    EXPECT_EQ(g->grouphash, "abc=");
    EXPECT_EQ(g->groupfilecount, 40);
    // The catalogue line carries no list version, so this stays 0 after the catalogue alone has
    // been read.
    EXPECT_EQ(g->listverid, 0);
    EXPECT_EQ((*catalogue.groups.Find("resources"))->group(), "resources");
}

class RemoteVersionFormatTest : public testsupport::EngineTest {};

TEST_F(RemoteVersionFormatTest, CatalogueAndGroupFiles) {
    RemoteVersion remote;
    remote.ReadVerAll("\xEF\xBB\xBFVer:9\r\ngame-111|config/|gh|2\rresources||rh|1\nevil|../|h|1\n");
    EXPECT_EQ(remote.ver, 9);
    ASSERT_EQ(remote.groups.size(), 2u);
    // Find gives the group itself here, whereas in LocalVersion it points to a shared pointer,
    // hence the double dereference in the tests above.
    auto& g = *remote.groups.Find("game-111");
    EXPECT_EQ(g.group(), "config/game-111");
    EXPECT_EQ(g.hash, "gh");
    const std::string h = Hash("x");
    // Five lines leave two files: ../c.txt has an unsafe name, d.txt a size that is no number, and
    // e.txt neither hash nor size. The filecount keeps the header's 3, so it can differ from
    // files.size().
    g.Read("Ver:9|FileCount:3\r\ntables/a.txt|" + h + "|5\ntables/b.txt@" + h + "@6@x\n../c.txt|" + h +
           "|7\nd.txt|" + h + "|seven\ne.txt||0\n");
    EXPECT_EQ(g.ver, 9);
    EXPECT_EQ(g.filecount, 3);
    ASSERT_EQ(g.files.size(), 2u);
    EXPECT_EQ(g.files.Find("tables/b.txt")->length, 6);
    EXPECT_TRUE(mLog.Contains("refused unsafe file name in remote group game-111: ../c.txt"));
    EXPECT_TRUE(mLog.Contains("refused remote group line without a SHA-1 and a size in game-111: e.txt||0"));

    // A line must carry a SHA-1 and a size of at least 1, or nothing would check its download.
    mLog.Clear();
    // The log is cleared first because e.txt above has already left one such message, which would
    // spoil the count of 5.
    auto& res = *remote.groups.Find("resources");
    // The refused lines have no hash, a size of 0, a size of -3, a hash cut to 27 characters, and
    // those 27 with a '!' added. Only e.txt is complete.
    res.Read("Ver:9|FileCount:5\na.txt||0\nb.txt|" + h + "|0\nc.txt|" + h + "|-3\nd.txt|" + h.substr(0, 27) +
             "|5\nf.txt|" + h.substr(0, 27) + "!|5\ne.txt|" + h + "|5\n");
    ASSERT_EQ(res.files.size(), 1u);
    EXPECT_TRUE(res.files.Contains("e.txt"));
    EXPECT_EQ(mLog.Count("without a SHA-1 and a size"), 5);
}

}  // namespace
