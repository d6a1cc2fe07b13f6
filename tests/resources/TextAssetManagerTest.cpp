// Table texts: name forms, the shipped-wins rule, group texts and the table parser reading through Load.
#include "AssetKitFixture.h"
#include "data/TableParser.h"
#include "resources/TextAssetManager.h"

namespace {

using namespace reskit_test;

struct Row {
    int Id = 0;
    std::string Name;
    static void RegisterFields(TableFields<Row>& f) {
        f.Add("Id", &Row::Id);
        f.Add("Name", &Row::Name);
    }
};

class TextAssetManagerTest : public AssetKitTest {
protected:
    void SetUp() override {
        AssetKitTest::SetUp();
        ShipAndStart({{"tables/Channel.txt", "group channel"}, {"tables/GroupOnly.txt", "Id\tName\nId\tName\n7\tseven\n"},
                      {"tables/Empty.txt", ""}},
                     {});
        PutResource("Tables/Channel.txt", "shipped channel");
    }
    void TearDown() override {
        TableParser::ResetTextLoader();
        AssetKitTest::TearDown();
    }
    TextAssetManager& M() { return *TextAssetManager::Instance(); }
};

TEST_F(TextAssetManagerTest, BothNameFormsGiveOneKeyAndTheShippedTableWins) {
    M().Preload({"tables/Channel", "Channel"}, Record());
    EXPECT_EQ(calls, (std::vector<int>{0, 1}));  // both at once
    ASSERT_EQ(M().mLoadedAssets.size(), 1u);
    EXPECT_EQ(M().mLoadedAssets.begin()->first, "Channel.txt");
    EXPECT_EQ(M().Load("Channel")->text(), "shipped channel");
    Frames(5);
    EXPECT_EQ(mgr->taskState().taskcount, 3);  // only the start-up's catalogue reads: the group was not asked

    // A second Preload answers from the cache without touching the shipped resources.
    std::filesystem::remove(mAssets.path() + "/Resources/Tables/Channel.txt");
    engine::Resources::Refresh();
    calls.clear();
    M().Preload({"Channel"}, Record());
    EXPECT_EQ(calls, (std::vector<int>{0}));
}

TEST_F(TextAssetManagerTest, GroupTextsArriveLaterAndAnEmptyOneCountsAsMissing) {
    M().Preload({"", "GroupOnly", "tables/Empty.txt", "Nowhere"}, Record());
    // At once: the empty entry, and the table the group has no record of.
    EXPECT_EQ(calls, (std::vector<int>{0, -1}));
    EXPECT_EQ(M().mLoadedAssets.size(), 0u);
    Frames(1);
    PumpUntil([&] { return calls.size() == 4; });
    std::sort(calls.begin() + 1, calls.end());
    EXPECT_EQ(calls, (std::vector<int>{0, -1, -1, 1}));
    EXPECT_TRUE(mLog.Contains("Load Tables error: Not Found Note in bundle: <color=magenta>[tables/Empty.txt-Empty.txt]</color>"));
    EXPECT_TRUE(mLog.Contains("[tables/Nowhere.txt-Nowhere.txt]"));
    EXPECT_FALSE(M().mLoadedAssets.contains("Empty.txt"));
    ASSERT_TRUE(M().Load("GroupOnly.txt"));
}

TEST_F(TextAssetManagerTest, LoadNeverAsksTheGroupAndTheParserReadsThroughIt) {
    EXPECT_FALSE(M().Load("GroupOnly"));  // only in the group: needs a Preload first
    EXPECT_TRUE(mLog.Contains("Load Notes error: Not Found Text: <color=magenta>[GroupOnly.txt]</color>"));
    EXPECT_FALSE(M().mLoadedAssets.contains("GroupOnly.txt"));

    TextAssetManager::InstallTableLoader();
    EXPECT_FALSE(TableParser::Parse<Row>("GroupOnly"));
    M().Preload({"GroupOnly"}, Record());
    PumpUntil([&] { return !calls.empty(); });
    auto rows = TableParser::Parse<Row>("GroupOnly");
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 1u);
    EXPECT_EQ((*rows)[0].Id, 7);
    EXPECT_EQ((*rows)[0].Name, "seven");

    // A shipped table with a byte-order mark parses the same through the installed loader.
    PutResource("Tables/Bom.txt", "\xEF\xBB\xBFId\tName\nId\tName\n3\tthree\n");
    auto bom = TableParser::Parse<Row>("Bom");
    ASSERT_TRUE(bom);
    EXPECT_EQ((*bom)[0].Id, 3);
}

}  // namespace
