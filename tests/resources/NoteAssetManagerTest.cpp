// Charts: preloaded from the shipped resources or the group "resources" (downloading what is new), read back
// only from the cache; own-song charts read from the data folder.
#include "AssetKitFixture.h"
#include "engine/core/Application.h"
#include "resources/NoteAssetManager.h"

namespace {

using namespace reskit_test;

// Gives each test two charts that need no server: one in the group's shipped files and one among
// the built-in resources.
class NoteAssetManagerTest : public AssetKitTest {
protected:
    void SetUp() override {
        AssetKitTest::SetUp();
        ShipAndStart({}, {{"notes/shipped_in_group.txt", "group chart"}});
        PutResource("Notes/builtin.txt", "builtin chart");
    }
    NoteAssetManager& M() { return *NoteAssetManager::Instance(); }
    std::string DIY(const std::string& name) const { return engine::Application::persistentDataPath() + "/DIYNotes/" + name + ".txt"; }
};

TEST_F(NoteAssetManagerTest, LoadAnswersOnlyPreloadedCharts) {
    EXPECT_FALSE(M().Load("builtin"));  // shipped, but never preloaded
    M().Preload({"notes/builtin"}, Record());
    // Checked before a frame is pumped: a built-in chart is answered inside Preload itself.
    EXPECT_EQ(calls, (std::vector<int>{0}));
    // Preloaded as "notes/builtin" but read as "builtin.txt": folder and extension do not matter
    // when the cached chart is looked up.
    EXPECT_EQ(M().Load("builtin.txt")->text(), "builtin chart");

    PutRemote("resources/notes/new_on_server.txt", "downloaded chart");
    M().Preload({"shipped_in_group", "new_on_server", "nowhere"}, Record());
    // One earlier answer plus three names makes 4. The chart found nowhere is answered too;
    // otherwise this wait would not end.
    PumpUntil([&] { return calls.size() == 4; });
    EXPECT_EQ(M().Load("shipped_in_group")->text(), "group chart");
    EXPECT_EQ(M().Load("new_on_server")->text(), "downloaded chart");
    EXPECT_FALSE(M().Load("nowhere"));
    EXPECT_TRUE(mLog.Contains("Load Notes error: Not Found Note in bundle: <color=magenta>[notes/nowhere.txt-nowhere.txt]</color>"));
    EXPECT_EQ(ReadText(Cache("resources/notes/new_on_server.txt")), "downloaded chart");

    M().UnloadAll();
    EXPECT_FALSE(M().Load("shipped_in_group"));
}

TEST_F(NoteAssetManagerTest, OwnSongChartsAreReadAndReplaced) {
    WriteText(DIY("My Song"), "first text");
    int failed = 0;
    M().PreLoadDIY("My Song", [&] { ++failed; });
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(M().Load("My Song", true)->text(), "first text");
    // The file changes under the same name, so a preload that kept its first text would be caught
    // by the next Load.
    WriteText(DIY("My Song"), "second text");
    M().PreLoadDIY("My Song", [&] { ++failed; });
    EXPECT_EQ(M().Load("My Song", true)->text(), "second text");
    EXPECT_EQ(M().LoadDIY("My Song"), "second text");

    // Missing, or a name that would leave the folder: onFailed, and Load gives an asset without text.
    WriteText(engine::Application::persistentDataPath() + "/outside.txt", "secret");
    // The second name leads from DIYNotes to the file just written, which does exist. Its failure
    // therefore comes from the name and not from a missing file.
    for (const char* name : {"missing", "../outside"}) {
        SCOPED_TRACE(name);
        failed = 0;
        M().PreLoadDIY(name, [&] { ++failed; });
        EXPECT_EQ(failed, 1);
        auto asset = M().Load(name, true);
        // Unlike a group chart that was not preloaded, which gives null, a failed own-song chart
        // gives an asset, so callers can read its text without a null check.
        ASSERT_TRUE(asset);
        EXPECT_EQ(asset->text(), "");
    }
    EXPECT_TRUE(mLog.Contains(engine::LogLevel::Error, "bucunzai note"));
    // Deleting applies the same rule to names as reading does, so the file outside the folder must
    // survive.
    M().DeleteDIYNote("../outside");
    EXPECT_TRUE(Exists(engine::Application::persistentDataPath() + "/outside.txt"));
    M().DeleteDIYNote("My Song");
    EXPECT_FALSE(Exists(DIY("My Song")));
    EXPECT_EQ(M().Load("My Song", true)->text(), "second text");  // the text read stays
}

TEST_F(NoteAssetManagerTest, PredownChecksTheMainGroupAndSoAlwaysPreloads) {
    M().Predown("shipped_in_group");
    // Predown is called without a callback, so the cache itself is watched. Its key carries the
    // ".txt" that the caller left out.
    PumpUntil([&] { return M().mLoadedAssets.contains("shipped_in_group.txt"); });
}

}  // namespace
