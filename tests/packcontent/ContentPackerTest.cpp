// The packaging tool: the trees it writes are what the game's catalogue readers expect.
#include "ContentPacker.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "engine/assets/AssetBundle.h"
#include "engine/web/Sha1.h"
#include "engine/assets/TextAsset.h"
#include "resources/LocalVersion.h"
#include "resources/VersionText.h"
#include "support/TestSupport.h"

namespace fs = std::filesystem;
using packcontent::ContentPacker;

namespace {

using testsupport::ReadText;
using testsupport::WriteText;
// Every file below `root`, by relative path.
std::map<std::string, std::string> Tree(const fs::path& root) {
    // Keyed by path, so two trees compare equal whatever order the file system lists their files
    // in. Folders themselves leave no entry: an extra empty folder goes unnoticed.
    std::map<std::string, std::string> out;
    for (auto& e : fs::recursive_directory_iterator(root))
        if (e.is_regular_file()) out[e.path().lexically_relative(root).generic_string()] = ReadText(e.path());
    return out;
}

class ContentPackerTest : public testsupport::EngineTest {
protected:
    fs::path Src(const std::string& rel) const { return fs::path(mSrc.path()) / rel; }
    fs::path Out(const std::string& rel) const { return fs::path(mOut.path()) / rel; }
    // A manifest's sources are looked up below mSrc and its groups written below mOut. `r` stays
    // null where a test looks only at the files written.
    bool Pack(const packcontent::Manifest& m, std::string& error, std::vector<packcontent::PackedGroup>* r = nullptr) {
        return ContentPacker::Pack(m, mSrc.path(), mOut.path(), r, error);
    }
    testsupport::TempDir mSrc, mOut;
};

TEST_F(ContentPackerTest, WritesACatalogueTheGameReadsWithoutComplaint) {
    WriteText(Src("game/tables/Channel.txt"), "Id\nId\n1\n");
    // Dot files and Thumbs.db are left out of the packed tree; the checks below look for both by
    // name.
    WriteText(Src("game/tables/.hidden"), "x");
    WriteText(Src("game/Thumbs.db"), "x");
    // b.txt is written before a.txt, so the sorted listing expected below doesn't merely repeat
    // the order of creation.
    WriteText(Src("res/notes/b.txt"), "bbbb");
    WriteText(Src("res/notes/a.txt"), "a");
    // The version comes first, then each group's name, output path and source folder. A group's
    // folder is path plus name: "config/" and "game-111" give config/game-111, while an empty path
    // puts resources at the top of the output.
    packcontent::Manifest m{7, {{"game-111", "config/", "game"}, {"resources", "", "res"}}};
    std::string error;
    ASSERT_TRUE(Pack(m, error)) << error;

    EXPECT_EQ(ReadText(Out("config/game-111/tables/Channel.txt")), "Id\nId\n1\n");
    EXPECT_FALSE(fs::exists(Out("config/game-111/tables/.hidden")));
    EXPECT_FALSE(fs::exists(Out("config/game-111/Thumbs.db")));
    // A group's listing stands beside its folder, not in it. The first line holds version and file
    // count, then each line has the path below the group's folder, the hash and the size in bytes:
    // "bbbb" ends in 4.
    const std::string res = ReadText(Out("resources.ver.txt"));
    EXPECT_EQ(res, "Ver:7|FileCount:2\nnotes/a.txt|" + engine::Sha1::HashBase64("a") + "|1\nnotes/b.txt|" +
                       engine::Sha1::HashBase64("bbbb") + "|4\n");

    // The game's own readers: catalogue lines, group hashes, counts and versions all agree.
    Pelkan::LocalVersion live;
    // The catalogue has to be read first: it creates the group entries that Find looks up and
    // ReadShippedGroup then fills from each group's own listing.
    live.ReadShippedCatalogue(ReadText(Out("config/allver-111.ver.txt")));
    EXPECT_EQ(live.ver, 7);
    for (auto& [name, path] : std::vector<std::pair<std::string, std::string>>{{"game-111", "config/"}, {"resources", ""}}) {
        SCOPED_TRACE(name);
        auto* g = live.groups.Find(name);
        ASSERT_TRUE(g);
        EXPECT_EQ((*g)->grouppath, path);
        std::string text = ReadText(Out(path + name + ".ver.txt"));
        live.ReadShippedGroup(**g, std::vector<uint8_t>(text.begin(), text.end()));
        EXPECT_EQ((*g)->listverid, 7);
        EXPECT_EQ(static_cast<int>((*g)->listfiles.size()), (*g)->groupfilecount);
        // The hash is computed again from the packed file on disk, so a listing that agrees with
        // itself but not with the bytes beside it fails here.
        for (auto& [file, info] : (*g)->listfiles)
            EXPECT_EQ(engine::Sha1::FileBase64(Out(path + name + "/" + file).string()), info->hash) << file;
    }
    // The text means "does not match". A single such line in the log fails the test, even if all
    // values above agree.
    EXPECT_FALSE(mLog.Contains("不匹配"));
}

TEST_F(ContentPackerTest, ABundleFolderBecomesOneZipAndStaleFilesGo) {
    // A folder ending in .bundle is packed as one file without the suffix, so these two sources
    // give the single entry sounds/1001_demo in the report.
    WriteText(Src("res/sounds/1001_demo.bundle/1001_demo.txt"), "inside");
    WriteText(Src("res/sounds/1001_demo.bundle/art/icon.txt"), "icon");
    // Packing owns the folder of each group: old.txt lies in resources/ and has no source, so it
    // goes. unrelated.txt lies outside the group's folder and has to survive.
    WriteText(Out("resources/old.txt"), "stale");
    WriteText(Out("unrelated.txt"), "kept");
    std::string error;
    std::vector<packcontent::PackedGroup> report;
    ASSERT_TRUE(Pack({1, {{"resources", "", "res"}}}, error, &report)) << error;
    ASSERT_EQ(report.size(), 1u);
    ASSERT_EQ(report[0].files.size(), 1u);
    EXPECT_EQ(report[0].files[0].name, "sounds/1001_demo");
    EXPECT_FALSE(fs::exists(Out("resources/old.txt")));
    EXPECT_EQ(ReadText(Out("unrelated.txt")), "kept");

    std::string why;
    auto bundle = engine::AssetBundle::LoadFromFile(Out("resources/sounds/1001_demo").string(), &why);
    ASSERT_TRUE(bundle) << why;
    // Names inside the bundle are relative to the .bundle folder. LoadAsset below finds
    // 1001_demo.txt by its name without the extension.
    EXPECT_EQ(bundle->GetAllAssetNames(), (std::vector<std::string>{"1001_demo.txt", "art/icon.txt"}));
    EXPECT_EQ(bundle->LoadAsset<engine::TextAsset>("1001_demo")->text(), "inside");
    EXPECT_EQ(report[0].files[0].size, fs::file_size(Out("resources/sounds/1001_demo")));

    // Packing again gives the same bytes.
    auto first = Tree(mOut.path());
    // The second run packs over the first one's output. As Tree compares contents, bytes in the
    // zip that differ from run to run would show up here.
    ASSERT_TRUE(Pack({1, {{"resources", "", "res"}}}, error)) << error;
    EXPECT_EQ(Tree(mOut.path()), first);
}

TEST_F(ContentPackerTest, RefusesWhatTheGameCouldNotReadSafely) {
    struct Case {
        const char* name;
        const char* file;  // a source file to create
        packcontent::Manifest manifest;
        // A part of the message the error must contain, not the whole text, so the wording around
        // it may change.
        const char* reason;
    };
    // Each row breaks one rule and keeps the others: "../" does end in a slash but leaves the
    // output folder, while "config" stays inside it but lacks the slash.
    const Case cases[] = {
        {"separator in a file name", "g/a|b.txt", {1, {{"g", "", "g"}}}, "a|b.txt"},
        {"@ in a file name", "g/a@b.txt", {1, {{"g", "", "g"}}}, "a@b.txt"},
        {"upper-case bundle", "g/Sounds/Song.bundle/x.txt", {1, {{"g", "", "g"}}}, "lower case"},
        {"group path leaving the tree", "g/x.txt", {1, {{"g", "../", "g"}}}, "group path"},
        {"group path without slash", "g/x.txt", {1, {{"g", "config", "g"}}}, "end in '/'"},
        {"slash in a group name", "g/x.txt", {1, {{"a/b", "", "g"}}}, "a/b"},
        {"group twice", "g/x.txt", {1, {{"g", "", "g"}, {"g", "", "g"}}}, "twice"},
        {"missing source", "g/x.txt", {1, {{"g", "", "nosuch"}}}, "not a folder"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, a|b.txt from the first row would still be there for the second, which
        // could then be refused for the wrong reason. On the first row there is nothing to remove,
        // which is no error.
        fs::remove_all(mSrc.path() + "/g");
        WriteText(Src(c.file), "x");
        std::string error;
        EXPECT_FALSE(Pack(c.manifest, error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
    // Checked once after all the rows: not one of the refused manifests may leave a catalogue
    // behind.
    EXPECT_FALSE(fs::exists(Out("config/allver-111.ver.txt")));
}

TEST_F(ContentPackerTest, ManifestErrorsAreNamed) {
    // Each text goes one step further than the last: wrong root type, no version, an empty group
    // list, a group without a source. An empty list is refused, not just an absent one.
    const std::pair<const char*, const char*> cases[] = {
        {"[]", "not a JSON object"},
        {R"({"groups": [{"name": "g", "source": "g"}]})", "version"},
        {R"({"version": 1, "groups": []})", "groups"},
        {R"({"version": 1, "groups": [{"name": "g"}]})", "source"},
    };
    for (auto& [text, reason] : cases) {
        SCOPED_TRACE(text);
        WriteText(Src("content.json"), text);
        // Manifest and error are new for each row, so a message left from the row before can't
        // satisfy the search.
        packcontent::Manifest m;
        std::string error;
        EXPECT_FALSE(ContentPacker::ReadManifest(Src("content.json").string(), m, error));
        EXPECT_NE(error.find(reason), std::string::npos) << error;
    }
    WriteText(Src("content.json"), R"({"version": 3, "groups": [{"name": "game-111", "path": "config/", "source": "g"}]})");
    packcontent::Manifest m;
    std::string error;
    ASSERT_TRUE(ContentPacker::ReadManifest(Src("content.json").string(), m, error)) << error;
    EXPECT_EQ(m.version, 3);
    ASSERT_EQ(m.groups.size(), 1u);
    EXPECT_EQ(m.groups[0].path, "config/");
}

// The shipped tree is the tool's output for content/: nothing in it is written by hand.
TEST_F(ContentPackerTest, ShippedStreamingAssetsMatchTheirSources) {
    const fs::path source = fs::path(RINGBEAT_TEST_SOURCE_DIR) / "content";
    packcontent::Manifest m;
    std::string error;
    ASSERT_TRUE(ContentPacker::ReadManifest((source / "content.json").string(), m, error)) << error;
    ASSERT_TRUE(ContentPacker::Pack(m, source.string(), mOut.path(), nullptr, error)) << error;
    const fs::path shipped = fs::path(RINGBEAT_TEST_ASSETS) / "StreamingAssets";
    // The comparison works both ways: a file changed, absent or added by hand under
    // StreamingAssets fails it.
    EXPECT_EQ(Tree(shipped), Tree(mOut.path()))
        << "assets/StreamingAssets is out of date: run cmake --build --preset dev --target ringbeat_content";
}

TEST_F(ContentPackerTest, RefusesAGroupFolderInsideAnother) {
    WriteText(Src("a/one.txt"), "1");
    WriteText(Src("b/two.txt"), "2");
    // It says version 1 while the manifests below say 2, so any rewrite by a refused run would
    // show in the text.
    WriteText(Out("config/allver-111.ver.txt"), "Ver:1\n");  // the catalogue packed before
    // "res/" plus "sub" gives res/sub, inside the folder of the group res. The rows put the outer
    // group first, then last, then two levels above the inner one, so the check can't depend on
    // manifest order or on direct parents alone.
    const packcontent::Manifest orders[] = {
        {2, {{"res", "", "a"}, {"sub", "res/", "b"}}},
        {2, {{"sub", "res/", "b"}, {"res", "", "a"}}},
        {2, {{"deep", "res/sub/", "b"}, {"res", "", "a"}}},
    };
    for (const auto& m : orders) {
        std::string error;
        EXPECT_FALSE(Pack(m, error));
        // The message names the outer group in all three orders.
        EXPECT_NE(error.find("lies inside the folder 'res' of the group 'res'"), std::string::npos) << error;
        EXPECT_EQ(ReadText(Out("config/allver-111.ver.txt")), "Ver:1\n");
    }
    // A shared leading folder is not nesting: "res" and "resources" stand side by side.
    std::string error;
    // "res" is the start of the text "resources" but not its parent folder, so the nesting check
    // has to compare whole folder names.
    EXPECT_TRUE(Pack({2, {{"res", "", "a"}, {"resources", "", "b"}}}, error)) << error;
    EXPECT_EQ(ReadText(Out("res/one.txt")), "1");
    EXPECT_EQ(ReadText(Out("resources/two.txt")), "2");
}

}  // namespace
