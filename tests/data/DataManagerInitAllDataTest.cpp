// The player data start-up over the shipped tables: a fresh install and a second launch on the same data.
#include <string>
#include <vector>

#include "core/CryptoPrefs.h"
#include "data/Account.h"
#include "data/AvatarManager.h"
#include "data/DataManager.h"
#include "data/LevelSceneColor.h"
#include "data/NewPlayerRewardManager.h"
#include "data/SkinQueueManager.h"
#include "data/TableList.h"
#include "data/TableManagerRegistry.h"
#include "data/tables/ActorDataManager.h"
#include "data/tables/ActorSkinDataManager.h"
#include "data/tables/HeadFrameDataManager.h"
#include "data/tables/SceneDataManager.h"
#include "data/tables/ShopInChina.h"
#include "data/tables/ShopSkinDataManager.h"
#include "engine/core/Application.h"
#include "engine/core/Loop.h"
#include "engine/core/Prefs.h"
#include "support/TestSupport.h"

namespace {

// Set only while the order test runs. It points to a vector local to that test, so it has to be
// null again before the test ends.
std::vector<std::string>* gCalls = nullptr;

// Stand-ins that record their Init calls, put in place of the single instances.
void Record(const char* name) {
    if (!gCalls) return;
    // An entry is the step's name followed by three flags, such as "AvatarManager +wallet +shop
    // -actor", where a minus means not built yet.
    std::string entry = name;
    // What the earlier steps had built when this one ran.
    entry += DataManager::mAccount ? " +wallet" : " -wallet";
    entry += DataManager::mshopInChina ? " +shop" : " -shop";
    entry += DataManager::SelectActorData ? " +actor" : " -actor";
    gCalls->push_back(entry);
}
class RecordingActorSkins : public ActorSkinDataManager {
public:
    void Init() override {
        Record("ActorSkinDataManager");
        // The call is recorded before the base class runs, so the flags show the state the step
        // found and not what it left behind.
        ActorSkinDataManager::Init();
    }
};
class RecordingAvatars : public AvatarManager {
public:
    void Init() override {
        Record("AvatarManager");
        AvatarManager::Init();
    }
};
class RecordingSceneColor : public LevelSceneColor {
public:
    // The base Init is not called here, so this step is recorded and does nothing else.
    void Init() override { Record("LevelSceneColor"); }
};
class RecordingSkinQueue : public SkinQueueManager {
public:
    void Init() override {
        Record("SkinQueueManager");
        SkinQueueManager::Init();
    }
};
class RecordingNewPlayer : public NewPlayerRewardManager {
public:
    void Init() override { Record("NewPlayerRewardManager"); }
};

// Tests call LoadTables first and DataManager::InitAllData second, because the wallet, shop and
// actor steps look up rows in the loaded tables.
class DataManagerInitAllDataTest : public testsupport::EngineTest {
protected:
    // What start-up does before the player data: the channel table first, every other manager the list names,
    // the channel-dependent reloads.
    void LoadTables() {
        std::optional<std::vector<std::string>> managers = TableList::Read(TableList::kManagers);
        // A failed ASSERT leaves only this function and the calling test goes on, so a missing
        // list is reported here first and may be followed by further failures.
        ASSERT_TRUE(managers.has_value());
        for (const std::string& type : *managers) {
            // The list may hold names that have no registered manager; those are skipped.
            if (TableManagerRegistry::Contains(type)) TableManagerRegistry::Create(type);
        }
        // Until this flag is set, OtherChannel returns only the stored text. It therefore has to
        // come before the reloads, which depend on the channel.
        DataManager::IsInitChannel = true;
        SceneDataManager::Instance()->Reload();
        HeadFrameDataManager::Instance()->Reload();
        ActorDataManager::Instance()->Reload();
        ActorSkinDataManager::Instance()->Reload();
    }
    std::vector<std::string> Errors() const { return mLog.Lines(engine::LogLevel::Error); }
};

}  // namespace

TEST_F(DataManagerInitAllDataTest, FreshInstallBuildsTheWalletShopRecordAndSelectedActor) {
    LoadTables();
    EXPECT_FALSE(DataManager::mAccount);
    DataManager::InitAllData();

    ASSERT_TRUE(DataManager::mAccount);
    EXPECT_EQ(DataManager::mAccount->Gem(), 200);  // the shipped defaults
    EXPECT_EQ(DataManager::mAccount->TotalGem(), 200);
    EXPECT_EQ(DataManager::mAccount->TotalStar(), 0);
    ShopSkinData* defaultSkin = ShopSkinDataManager::Instance()->GetItem(Account::defaultSkinId);
    ASSERT_NE(defaultSkin, nullptr);
    // The default skin has to be usable from the start, so building the wallet on a fresh install
    // leaves it both unlocked and owned.
    EXPECT_EQ(defaultSkin->IsUnlock(), 1);
    EXPECT_EQ(defaultSkin->IsOwn(), 1);

    ASSERT_TRUE(DataManager::mshopInChina);
    EXPECT_EQ(DataManager::mshopInChina->shopAdDatas, ShopInChina::DefaultList());
    // The default list is written on the first launch, so the next launch finds a record to read.
    EXPECT_TRUE(CryptoPrefs::HasKey("shopinchina"));

    EXPECT_EQ(DataManager::OtherChannel(), "") << "the shipped control group has no channel code";
    ASSERT_NE(DataManager::SelectActorData, nullptr);
    // Pointers are compared: the selected actor is the table's own row and not a copy, so a change
    // made through either one is seen through both.
    EXPECT_EQ(DataManager::SelectActorData, ActorDataManager::Instance()->GetItem(4002));
    EXPECT_TRUE(DataManager::SelectActorData->IsUnlock());  // the default actor is unlocked on its first read

    ASSERT_NE(ActorSkinDataManager::Instance()->GetActorAllAvatar(4002), nullptr);  // the skin map is built
    EXPECT_TRUE(AvatarManager::Instance()->IsInited());
    EXPECT_TRUE(SkinQueueManager::Instance()->init_ed);
    EXPECT_EQ(SkinQueueManager::Instance()->Count(), 0u);
    EXPECT_FALSE(NewPlayerRewardManager::Instance()->Received());
    // Comparing with an empty list, and not just counting, prints the unexpected error lines when
    // this fails.
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(DataManagerInitAllDataTest, ASecondLaunchKeepsWhatTheFirstStored) {
    LoadTables();
    DataManager::InitAllData();
    DataManager::mAccount->SetGem(350);
    // One view out of the four needed is not enough, hence false. After the relaunch the same
    // count reads "1/4".
    EXPECT_FALSE(DataManager::mshopInChina->AddAdTimes("diamond3"));
    // Selecting an actor and unlocking it are separate steps. Both are done so that the second
    // launch finds an actor the player can use.
    DataManager::SetSelectedPlayerId(4003);
    ActorDataManager::Instance()->GetItem(4003)->StartUnlock();
    engine::PlayerPrefs::Save();

    Relaunch();
    // Cleared so that the checks at the end see only what the second launch logged.
    mLog.Clear();
    EXPECT_FALSE(DataManager::mAccount);  // a new process starts without a wallet
    LoadTables();
    DataManager::InitAllData();
    EXPECT_EQ(DataManager::mAccount->Gem(), 350);
    EXPECT_EQ(DataManager::mAccount->TotalGem(), 350);
    EXPECT_EQ(DataManager::mshopInChina->GetAdTimes("diamond3"), "1/4");
    EXPECT_EQ(DataManager::OtherChannel(), "") << "the shipped control group has no channel code";
    ASSERT_NE(DataManager::SelectActorData, nullptr);
    EXPECT_EQ(DataManager::SelectActorData->Id, 4003);
    EXPECT_FALSE(mLog.Contains("catch shopchina error"));
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(DataManagerInitAllDataTest, StepsRunInOrderEachOnce) {
    LoadTables();
    std::vector<std::string> calls;
    gCalls = &calls;
    RecordingActorSkins skins;
    skins.SetInstance(&skins);
    RecordingAvatars avatars;
    avatars.SetInstance(&avatars);
    RecordingSceneColor sceneColor;
    sceneColor.SetInstance(&sceneColor);
    RecordingSkinQueue queue;
    queue.SetInstance(&queue);
    RecordingNewPlayer newPlayer;
    newPlayer.SetInstance(&newPlayer);

    DataManager::InitAllData();
    // Recording stops here, so an Init call made by a later check cannot add to the list.
    gCalls = nullptr;
    // Comparing the whole list checks the order and also that no step runs twice. The wallet and
    // shop exist before the first of these steps, and the actor is chosen after the last.
    EXPECT_EQ(calls, (std::vector<std::string>{
                         "ActorSkinDataManager +wallet +shop -actor",
                         "AvatarManager +wallet +shop -actor",
                         "LevelSceneColor +wallet +shop -actor",
                         "SkinQueueManager +wallet +shop -actor",
                         "NewPlayerRewardManager +wallet +shop -actor",
                     }));
    EXPECT_NE(DataManager::SelectActorData, nullptr);
    EXPECT_NE(skins.GetActorAllAvatar(4002), nullptr);
}

// A saved selection can outlive its table row. Start-up then logs a warning that names the id,
// selects actor 4002 and still finishes with a wallet, so SelectActorData is not left null.
TEST_F(DataManagerInitAllDataTest, ASelectedActorWithoutARowFallsBackToTheDefaultActor) {
    LoadTables();
    DataManager::SetSelectedPlayerId(777);  // say, an actor a later table no longer has
    DataManager::InitAllData();
    ASSERT_NE(DataManager::SelectActorData, nullptr);
    EXPECT_EQ(DataManager::SelectActorData->Id, 4002);
    EXPECT_TRUE(mLog.Contains(engine::LogLevel::Warning, "SelectedPlayer 777 has no actor row"));
    EXPECT_TRUE(DataManager::mAccount);
}
