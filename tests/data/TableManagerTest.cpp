/*
 * Checks how table managers turn tab-separated text into rows, find them by key and replace them
 * on a reload. A test puts text into gTables under a table name, then calls Instance() or
 * Reload(), which ask the manager for its table name and read the text stored there. The text must
 * be in place before the first Instance() call, because creating a manager already loads it.
 * gTables and gItemTable are shared, so SetUp resets both before each test that uses the fixture.
 * Grouped rows, creation by type name and the JSON list of table names are covered as well.
 */
#include "data/TableManager.h"

#include <map>
#include <string>

#include "DataTestSupport.h"
#include "data/CollectionTableManager.h"
#include "data/TableList.h"
#include "data/TableManagerRegistry.h"

namespace {

struct ItemRow : ITableItem {
    int Id = 0;
    std::string Name;
    // The names given here must match the second header line that Table() writes, including the
    // case.
    static void RegisterFields(TableFields<ItemRow>& f) {
        f.Add("Id", &ItemRow::Id);
        f.Add("Name", &ItemRow::Name);
    }
    // The key is what GetItem looks up. 0 stands for "no key", and such rows are left out of the
    // index.
    int Key() const override { return Id; }
};

std::map<std::string, std::string> gTables;
// A variable, so that a test can change the table name between two loads and see whether Reload
// asks for it again.
std::string gItemTable = "Items";

// The manager passes itself to its base as a template argument, which lets the base call the
// static GetTableName() without a virtual function.
class ItemManager : public TableManager<ItemRow, ItemManager> {
public:
    static std::string GetTableName() { return gItemTable; }
};

class GroupManager : public CollectionTableManager<ItemRow, GroupManager> {
public:
    static std::string GetTableName() { return "Groups"; }
};

std::string Table(const std::vector<std::string>& rows) {
    std::string text = "id\tname\nId\tName\n";
    for (auto& r : rows) text += r + "\n";
    return text;
}

class TableManagerTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        testsupport::EngineTest::SetUp();
        gTables.clear();
        gItemTable = "Items";
        // The tests fill gTables after this call, so the reader has to look into the map itself
        // and not into a copy.
        datatest::ReadTablesFrom(gTables);
    }
    void TearDown() override {
        // The loader is global and still reads gTables, so it is reset here to keep it from
        // reaching later tests.
        TableParser::ResetTextLoader();
        testsupport::EngineTest::TearDown();
    }
};

}  // namespace

TEST_F(TableManagerTest, KeysIndexRowsExceptZeroAndLaterDuplicatesWin) {
    // Both rows with key 4 stay in the list, at indexes 1 and 3, but the lookup leads to the later
    // one.
    gTables["Items"] = Table({"0\tnone", "4\tfirst", "0\tnone2", "4\tsecond", "9\tnine"});
    ItemManager* m = ItemManager::Instance();
    EXPECT_EQ(m->GetAllCount(), 5);
    EXPECT_EQ(m->GetItem(0), nullptr);
    EXPECT_FALSE(m->ContainsItem(0));
    ASSERT_NE(m->GetItem(4), nullptr);
    EXPECT_EQ(m->GetItem(4)->Name, "second");
    EXPECT_EQ(m->GetAllItem()[1].Name, "first");
    EXPECT_EQ(m->GetItem(9), &m->GetAllItem()[4]);  // the same row object, not a copy
    EXPECT_EQ(m->GetItem(5), nullptr);
    EXPECT_EQ(m->TableData().size(), 5u);
    EXPECT_EQ(m->TableData()[4]->Key(), 9);
}

TEST_F(TableManagerTest, RowsWithKeyZeroOnlyAreReachableByListOnly) {
    gTables["Items"] = Table({"0\ta", "0\tb"});
    ItemManager* m = ItemManager::Instance();
    EXPECT_EQ(m->GetAllCount(), 2);
    EXPECT_EQ(m->GetItem(0), nullptr);
}

TEST_F(TableManagerTest, ReloadDropsKeysTheNewContentLacksAndOldRowsStayValid) {
    gTables["Items"] = Table({"1\tone", "2\ttwo"});
    ItemManager* m = ItemManager::Instance();
    // The pointer is kept across the reload below, so the manager must not destroy the old rows
    // when it takes new ones.
    ItemRow* heldByCaller = m->GetItem(2);
    ASSERT_NE(heldByCaller, nullptr);
    heldByCaller->Name = "changed";
    EXPECT_EQ(m->GetItem(2)->Name, "changed");  // a caller's change is seen by every later caller

    gTables["Items"] = Table({"1\tuno", "3\ttres"});
    m->Reload();
    EXPECT_FALSE(m->ContainsItem(2));
    EXPECT_EQ(m->GetItem(2), nullptr);
    // The new content comes in new row objects; changes made to the old ones are not carried over.
    EXPECT_EQ(m->GetItem(1)->Name, "uno");
    EXPECT_EQ(m->GetItem(3)->Name, "tres");
    EXPECT_EQ(heldByCaller->Name, "changed");  // still a live object (ASan would object otherwise)

    // Reload re-evaluates the table name.
    gItemTable = "Items_107";
    gTables["Items_107"] = Table({"7\tseven"});
    m->Reload();
    EXPECT_EQ(m->GetAllCount(), 1);
    EXPECT_TRUE(m->ContainsItem(7));
}

TEST_F(TableManagerTest, ReloadByNameKeepsThatContent) {
    gTables["Items"] = Table({"1\tone"});
    gTables["SongData_test"] = Table({"5\tfive"});
    ItemManager* m = ItemManager::Instance();
    m->Reload("SongData_test");
    EXPECT_TRUE(m->ContainsItem(5));
    EXPECT_FALSE(m->ContainsItem(1));
    // A name without the "SongData_" prefix gets it added, as the log text shows, while
    // "SongData_test" above was used as it stands.
    m->Reload("Other");
    EXPECT_TRUE(mLog.Contains(engine::LogLevel::Error, "Table paser err: SongData_Other is null."));
    // A failed reload also drops the rows loaded before, so the manager ends up empty and not with
    // old data.
    EXPECT_EQ(m->GetAllCount(), 0);
    EXPECT_FALSE(m->IsLoaded());
}

TEST_F(TableManagerTest, MissingOrBrokenTablesNeverThrow) {
    ItemManager* m = nullptr;
    EXPECT_NO_THROW(m = ItemManager::Instance());
    EXPECT_TRUE(mLog.Contains(engine::LogLevel::Error, "Table paser err: Items is null."));
    EXPECT_EQ(m->GetAllCount(), 0);
    EXPECT_EQ(m->GetItem(1), nullptr);
    EXPECT_TRUE(m->TableData().empty());

    // A bad cell costs its row, not the manager.
    gTables["Items"] = Table({"1\tone", "2.5\tbad", "3\tthree"});
    m->Reload();
    EXPECT_TRUE(m->IsLoaded());
    // 2.5 does not fit the integer Id, so that row is dropped and the other two remain.
    EXPECT_EQ(m->GetAllCount(), 2);
    EXPECT_TRUE(m->ContainsItem(3));
    EXPECT_TRUE(mLog.Contains("Table Items: line 4 (row 4) skipped: field Id"));
}

TEST_F(TableManagerTest, ManagerCreatedByTypeNameIsTheInstance) {
    gTables["Items"] = Table({"1\tone"});
    TableManagerRegistry::Register<ItemManager>("ItemManager");
    EXPECT_TRUE(TableManagerRegistry::Contains("ItemManager"));
    EXPECT_FALSE(TableManagerRegistry::Contains("itemmanager"));
    EXPECT_EQ(TableManagerRegistry::Create("NoSuchManager"), nullptr);

    ITableManager* created = TableManagerRegistry::Create("ItemManager");
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->TableName(), "Items");
    // Create returns the interface, so the instance is cast to it before the addresses are
    // compared. Both ways must lead to one object, or two copies of the table would exist and
    // could drift apart.
    EXPECT_EQ(static_cast<ITableManager*>(ItemManager::Instance()), created);
    EXPECT_EQ(ItemManager::Instance()->GetItem(1)->Name, "one");
}

TEST_F(TableManagerTest, CollectionsGroupConsecutiveEqualKeys) {
    // The last row has key 5 again but does not touch the first two, so it starts a third group.
    // GetCollection(5) finds that later group with "d"; the first one can be reached through
    // GetAllCollection().
    gTables["Groups"] = Table({"5\ta", "5\tb", "7\tc", "5\td"});
    GroupManager* m = GroupManager::Instance();
    ASSERT_EQ(m->GetAllCollection().size(), 3u);
    EXPECT_EQ(m->GetAllCollection()[0].size(), 2u);
    const auto* five = m->GetCollection(5);
    ASSERT_NE(five, nullptr);
    ASSERT_EQ(five->size(), 1u);
    EXPECT_EQ((*five)[0]->Name, "d");
    EXPECT_EQ(m->GetCollection(7)->front()->Name, "c");
    EXPECT_EQ(m->GetCollection(8), nullptr);
}

TEST(TableList, ParsesArraysOfNamesOnly) {
    std::string error;
    auto names = TableList::Parse(R"(["Channel", "SongData", "Languages"])", error);
    ASSERT_TRUE(names);
    EXPECT_EQ(*names, (std::vector<std::string>{"Channel", "SongData", "Languages"}));
    // An empty array is a valid list, so the result holds a value that is just empty.
    EXPECT_TRUE(TableList::Parse("[]", error));
    struct Case {
        const char* json;
        const char* error;
    };
    // Entries are counted from 0 in the messages, so the 3 after "a" is entry 1. An empty name is
    // refused as well.
    const Case bad[] = {{"{\"a\": 1}", "not a JSON array"}, {"[\"a\", 3]", "entry 1"}, {"[\"\"]", "entry 0"},
                        {"[\"a\"", "not valid JSON"}};
    for (const auto& c : bad) {
        SCOPED_TRACE(c.json);
        // Cleared so that a message from the case before cannot satisfy the search below.
        error.clear();
        EXPECT_FALSE(TableList::Parse(c.json, error));
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

namespace {

// Counts the calls to GetTableName(), since a name can depend on settings that change between two
// calls.
int gNameCalls = 0;

class CountedManager : public TableManager<ItemRow, CountedManager> {
public:
    static std::string GetTableName() {
        ++gNameCalls;
        return "Counted";
    }
};

}  // namespace

TEST_F(TableManagerTest, TheTableNameIsAskedOncePerLoad) {
    gNameCalls = 0;
    gTables["Counted"] = Table({"1\tone"});
    CountedManager* m = CountedManager::Instance();
    EXPECT_EQ(gNameCalls, 1);
    m->Reload();
    EXPECT_EQ(gNameCalls, 2);
    gTables.erase("Counted");
    m->Reload();  // the error text names the table without asking again
    EXPECT_EQ(gNameCalls, 3);
    EXPECT_TRUE(mLog.Contains(engine::LogLevel::Error, "Table paser err: Counted is null."));
    m->Reload("Elsewhere");
    // Reload with a given name does not ask the manager for one, so the count stays at 3.
    EXPECT_EQ(gNameCalls, 3);
}
