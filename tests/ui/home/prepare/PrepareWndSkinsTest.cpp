// The preparation window's skin carousels, reward bar, skin-offer strip and ring offer, over the shipped
// skin tables, with rewarded ads played by the scripted network and the engine's random draws seeded.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

#include "core/AnalyticDataHelper.h"
#include "core/InMemoryAnalyticsTracker.h"
#include "data/DataManager.h"
#include "data/LanguagesManager.h"
#include "data/tables/ActorData.h"
#include "data/tables/ActorDataManager.h"
#include "data/tables/ActorSkinData.h"
#include "data/tables/ActorSkinDataManager.h"
#include "data/tables/CircleData.h"
#include "data/tables/CircleDataManager.h"
#include "data/tables/RewardData.h"
#include "data/tables/RewardDataManager.h"
#include "data/tables/RingSkinData.h"
#include "data/tables/RingSkinDataManager.h"
#include "data/tables/WeaponData.h"
#include "data/tables/WeaponDataManager.h"
#include "engine/assets/Resources.h"
#include "engine/core/Random.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/AdsManager.h"
#include "rhythm/RingData.h"
#include "track/ItemManager.h"
#include "ui/home/prepare/PrepareWndFixture.h"
#include "ui/widgets/ButtonItem.h"
#include "ui/widgets/ComListItem.h"
#include "ui/widgets/EventTriggerListener.h"
#include "ui/widgets/SnapScrollList.h"

namespace {

namespace e = engine;

// The shipped skin tables: characters 4002 (free, three skins), 4003, 3001, 3002, 3010; weapons 4001 (free),
// 4002 (3 ads), 4003 (500 diamonds), ...; boards 4001 (free), 4002, 4003 (600 diamonds); rings 9001 (free),
// 9002 (2 ads), 9003.
class PrepareWndSkinsTest : public preparetest::PrepareWndTest {
protected:
    void SetUp() override {
        PrepareWndTest::SetUp();
        for (const char* table : {"ActorData_backup", "ActorData_backup_107", "ActorSkinData", "ActorSkinData_107",
                                  "WeaponData", "BoardData", "RingSkinData", "RewardData_play_default", "Languages"})
            Write(std::string("Tables/") + table + ".txt",
                  testsupport::ReadText(std::string(RINGBEAT_TEST_ASSETS) + "/Resources/Tables/" + table + ".txt"));
        LanguagesManager::Instance()->InitLanguage();
        AdsManager::Instance();
        for (const char* name : {"EquipNewActor", "EquipNewWeapon", "EquipNewCircle", "RefreshShopActor"}) Record(name);
        e::Random::InitState(7);
    }
    void Init() { ActorSkinDataManager::Instance()->Init(); }

    int Count(const std::string& prefix) const {
        return static_cast<int>(std::count_if(sent.begin(), sent.end(),
                                              [&](const std::string& s) { return s.rfind(prefix, 0) == 0; }));
    }
    // Opens the window and its panel and lets the first carousel settle on its row.
    PrepareWnd& OpenPanel() {
        Init();
        PrepareWnd& wnd = OpenReady();
        wnd.ClickSkinChangeBtn();
        Seconds(2.0f);
        return wnd;
    }
    // Shows a kind's carousel on a row and lets it settle.
    void Centre(PrepareWnd& wnd, PrepareWinType kind, int row) {
        wnd.SwitchList(kind, row);
        Seconds(2.0f);
    }
    template <typename Row>
    static int PositionOf(const PrepareWnd::Entries& list, int id) {
        for (size_t i = 0; i < list.size(); ++i)
            if (static_cast<Row*>(list[i]->tableItem)->Id == id) return static_cast<int>(i);
        return -1;
    }
    // Taps the action button and lets the scripted ad (one frame) come back.
    void TapAction(PrepareWnd& wnd) {
        ASSERT_TRUE(wnd.actorBtn && wnd.actorBtn->gameObject()->activeSelf());
        wnd.actorBtn->Click();
        Frames(3);
    }
    static bool Shown(const e::Ref<e::GameObject>& go) { return go && go->activeSelf(); }
    static void UnlockAll() {
        for (ActorData& row : ActorDataManager::Instance()->GetAllItem()) row.SetIsUnlock(1);
        for (WeaponData& row : WeaponDataManager::Instance()->GetAllItem()) row.SetIsUnlock(1);
        for (CircleData& row : CircleDataManager::Instance()->GetAllItem()) row.SetIsUnlock(1);
    }
    static std::string RingLook() { return ItemManager::Instance()->TemplateName(ItemType::ColorRing); }
};

// ---- The first carousel and the tabs ----

TEST_F(PrepareWndSkinsTest, ThePanelOpensOnALockedCharacterDrawnAtRandom) {
    Init();
    std::set<int> drawn;
    for (const int seed : {1, 2, 3, 4, 5, 6}) {
        SCOPED_TRACE(seed);
        e::Random::InitState(seed);
        sent.clear();
        PrepareWnd& wnd = OpenReady();
        wnd.ClickSkinChangeBtn();
        Seconds(2.0f);
        EXPECT_EQ(wnd.ShownKind(), PrepareWinType::Player);
        const int id = DataManager::SelectedTempShowPlayerId();
        const ActorData* actor = ActorDataManager::Instance()->GetItem(id);
        ASSERT_TRUE(actor);
        EXPECT_FALSE(actor->PrepareUnlock()) << id;
        EXPECT_EQ(Count("EquipNewActor"), 1) << "one centring, one preview";
        EXPECT_EQ(Count("EquipNewActor " + std::to_string(id)), 1);
        drawn.insert(id);
        wnd.Close();
        Frames(1);
    }
    EXPECT_GT(drawn.size(), 1u) << "the draw varies with the seed";
}

TEST_F(PrepareWndSkinsTest, WithEveryCharacterWeaponAndBoardUnlockedThePanelOpensOnTheRings) {
    UnlockAll();
    PrepareWnd& wnd = OpenPanel();
    EXPECT_EQ(wnd.ShownKind(), PrepareWinType::Ring);
    EXPECT_TRUE(wnd.playerToggle->isOn()) << "no tab is switched for the rings";
    EXPECT_FALSE(wnd.ringToggle->isOn());
    EXPECT_TRUE(Shown(wnd.scrollLists[3]));
    const RingSkinData* ring = RingSkinDataManager::Instance()->GetItem(DataManager::SelectedTempShowRingSkinId());
    ASSERT_TRUE(ring);
    EXPECT_FALSE(ring->IsUnlock());
    EXPECT_EQ(RingLook(), ring->ColorName) << "the rings on the track show the centred ring";
}

TEST_F(PrepareWndSkinsTest, TheCharacterTabCentresTheChannelsRow) {
    struct Case {
        const char* channel;
        int row;
    };
    for (const Case c : {Case{"", 0}, Case{"109_bot", 1}}) {
        SCOPED_TRACE(c.channel);
        DataManager::SetChannel(c.channel);
        ActorDataManager::Instance()->Reload();
        ActorSkinDataManager::Instance()->Reload();
        PrepareWnd& wnd = OpenPanel();
        wnd.weaponToggle->SetIsOn(true);
        Seconds(2.0f);
        EXPECT_EQ(wnd.ShownKind(), PrepareWinType::Weapon);
        wnd.playerToggle->SetIsOn(true);
        Seconds(2.0f);
        ASSERT_EQ(wnd.ShownKind(), PrepareWinType::Player);
        EXPECT_EQ(DataManager::SelectedTempShowPlayerId(),
                  static_cast<ActorData*>(wnd.skinList[static_cast<size_t>(c.row)]->tableItem)->Id);
        EXPECT_EQ(wnd.playerAutoCenterIndex, c.row);
        wnd.Close();
        Frames(1);
    }
}

TEST_F(PrepareWndSkinsTest, ATabSwitchedBeforeThePanelsFirstOpeningIsIgnored) {
    Init();
    PrepareWnd& wnd = OpenReady();
    sent.clear();
    wnd.weaponToggle->SetIsOn(true);
    Seconds(1.0f);
    EXPECT_EQ(wnd.ShownKind(), PrepareWinType::None);
    for (const auto& carousel : wnd.scrollLists) EXPECT_FALSE(Shown(carousel));
    EXPECT_EQ(Count("EquipNewWeapon"), 0);
    EXPECT_EQ(Count("ResetEquipSkin"), 0);
    EXPECT_EQ(DataManager::LastPrePareRedPoint(), 0) << "the red dot stays";
}

// ---- Centring a character ----

TEST_F(PrepareWndSkinsTest, CentringACharacterPreviewsItAndAimsTheCameraAtItsHeight) {
    Init();
    for (ActorData& actor : ActorDataManager::Instance()->GetAllItem()) actor.ViewHeigh = 150;
    PrepareWnd& wnd = OpenPanel();
    const int row = PositionOf<ActorData>(wnd.skinList, 4003);
    sent.clear();
    Centre(wnd, PrepareWinType::Player, row);
    EXPECT_EQ(DataManager::SelectedTempShowPlayerId(), 4003);
    EXPECT_EQ(Count("EquipNewActor"), 1);
    EXPECT_EQ(Count("EquipNewActor 4003"), 1);
    EXPECT_EQ(Count("RefreshShopActor 4003"), 1);
    EXPECT_GE(Count("CamMotionPlayer -1;1.5"), 1) << testing::PrintToString(sent);
    EXPECT_EQ(Count("CamMotionPlayer -1;1,5"), 0);
    EXPECT_TRUE(Shown(wnd.scrollLists[0]));

    // The equipped character with its worn skin: the mark, no button.
    Centre(wnd, PrepareWinType::Player, PositionOf<ActorData>(wnd.skinList, DataManager::SelectedPlayerId()));
    EXPECT_TRUE(Shown(wnd.equipedImg));
    EXPECT_FALSE(wnd.actorBtn->gameObject()->activeSelf());
    EXPECT_FALSE(Shown(wnd.actorNotEquip));
}

TEST_F(PrepareWndSkinsTest, TheHintShowsForAPreviewedSkinWhoseDefaultSkinIsLocked) {
    const std::string shipped =
        testsupport::ReadText(std::string(RINGBEAT_TEST_ASSETS) + "/Resources/Tables/ActorSkinData.txt");
    const std::string header = shipped.substr(0, shipped.find('\n', shipped.find('\n') + 1) + 1);
    // 4003 keeps a single skin that is not a default one; 4002 its three.
    Write("Tables/ActorSkinData.txt",
          header +
              "400201\t0\t0\tskin_4002_1\t1\tA\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t\t0\t0\tA\t4002\ts1\n"
              "400202\t2\t2\tskin_4002_2\t2\tB\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t\t1\t1\tB\t4002\ts2\n"
              "400203\t1\t300\tskin_4002_3\t3\tC\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t\t2\t1\tC\t4002\ts3\n"
              "400302\t2\t2\tskin_4003_2\t2\tD\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t\t1\t1\tD\t4003\ts4\n");
    struct Case {
        const char* name;
        int actor, preview;
        bool defaultUnlocked;
        bool hint, mark;
    };
    const Case cases[] = {
        {"one skin: never", 4003, 400302, false, false, false},
        {"three skins, locked default, another previewed", 4002, 400202, false, true, false},
        {"three skins, locked default previewed", 4002, 400201, false, false, true},
        {"three skins, default unlocked", 4002, 400203, true, false, false},
    };
    PrepareWnd& wnd = OpenPanel();
    sent.clear();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ActorSkinDataManager::Instance()->GetItem(400201)->SetIsUnlock(c.defaultUnlocked ? 1 : 0);
        DataManager::SetSelectedPlayerId(4002);
        ActorDataManager::Instance()->GetItem(4002)->SetCurrentAvatar(400201);
        Centre(wnd, PrepareWinType::Player, PositionOf<ActorData>(wnd.skinList, c.actor));
        wnd.OnSelectAvatar(c.preview);
        EXPECT_EQ(Shown(wnd.actorNotEquip), c.hint);
        EXPECT_EQ(Shown(wnd.equipedImg), c.mark);
        EXPECT_EQ(wnd.actorBtn->gameObject()->activeSelf(), !c.hint && !c.mark) << "the button unless hint or mark";
        EXPECT_EQ(Count("EquipNewActor " + std::to_string(c.actor)), 2) << "the centring and the variant";
        sent.clear();
    }
    // The hint box is as wide as its text and 200 more.
    const e::Text* text = wnd.actorNotEquipTxt.get();
    ASSERT_TRUE(text);
    EXPECT_NE(text->text().find("<color=#ffdf09>"), std::string::npos) << text->text();
    EXPECT_FLOAT_EQ(wnd.actorNotEquip->rectTransform()->sizeDelta().x, text->preferredWidth() + 200.0f);
    EXPECT_GT(text->preferredWidth(), 0.0f);
}

// ---- Equipping ----

TEST_F(PrepareWndSkinsTest, AWeaponOfThreeAdsCountsEachRewardOnTheButtonAndTheThirdEquipsIt) {
    PrepareWnd& wnd = OpenPanel();
    WeaponData* weapon = WeaponDataManager::Instance()->GetItem(4002);
    ASSERT_FALSE(weapon->PrepareUnlock());
    sent.clear();
    Centre(wnd, PrepareWinType::Weapon, PositionOf<WeaponData>(wnd.weaponList, 4002));
    EXPECT_EQ(Count("EquipNewWeapon 4002"), 1);
    for (int view = 1; view <= 2; ++view) {
        TapAction(wnd);
        EXPECT_EQ(weapon->AdvCount(), view);
        EXPECT_EQ(wnd.actorBtn->mBtnData->btnTxt, std::to_string(view) + "/3");
        EXPECT_EQ(wnd.actorBtn->mBtnData->ad_position, "weapon");
        EXPECT_FALSE(weapon->PrepareUnlock());
    }
    TapAction(wnd);
    EXPECT_TRUE(weapon->PrepareUnlock());
    EXPECT_EQ(DataManager::SelectedWeaponId(), 4002);
    EXPECT_TRUE(Shown(wnd.equipedImg));
    EXPECT_FALSE(wnd.actorBtn->gameObject()->activeSelf());
}

TEST_F(PrepareWndSkinsTest, EquippingARingWithdrawsTheOfferAndClosingThePanelShowsTheEquippedLookAgain) {
    PrepareWnd& wnd = OpenPanel();
    ASSERT_GT(DataManager::RandomSelectRingSkinId(), 0);
    Centre(wnd, PrepareWinType::Ring, PositionOf<RingSkinData>(wnd.ringList, 9002));
    TapAction(wnd);
    TapAction(wnd);
    EXPECT_EQ(DataManager::SelectedRingSkinId(), 9002);
    EXPECT_EQ(DataManager::RandomSelectRingSkinId(), -1);

    // Preview another ring, then close the panel: the equipped look comes back after the slide.
    Centre(wnd, PrepareWinType::Ring, PositionOf<RingSkinData>(wnd.ringList, 9003));
    EXPECT_EQ(RingLook(), RingSkinDataManager::Instance()->GetItem(9003)->ColorName);
    sent.clear();
    wnd.ClickListExitBtn();
    EXPECT_EQ(Count("ExitEquipSkin " + std::to_string(DataManager::SelectedWeaponId())), 1);
    EXPECT_EQ(Count("CamMotion -1"), 1);
    EXPECT_EQ(Count("CamMotionPlayer -1;0"), 1);
    Seconds(0.3f);
    EXPECT_EQ(RingLook(), RingSkinDataManager::Instance()->GetItem(9003)->ColorName);
    Seconds(0.4f);
    EXPECT_EQ(RingLook(), RingSkinDataManager::Instance()->GetItem(9002)->ColorName);
    EXPECT_FALSE(Shown(wnd.adRing)) << "the offer is gone";
    EXPECT_TRUE(wnd.line->activeSelf());
}

TEST_F(PrepareWndSkinsTest, ClosingTheWindowDuringTheCentringWaitTouchesNothing) {
    Init();
    PrepareWnd& wnd = OpenReady();
    wnd.ClickSkinChangeBtn();
    sent.clear();
    wnd.Close();
    Seconds(1.0f);
    EXPECT_EQ(Count("EquipNewActor"), 0);
    EXPECT_EQ(Count("CamMotionPlayer"), 0);
    EXPECT_EQ(DataManager::SelectedTempShowPlayerId(), DataManager::SelectedPlayerId());
    EXPECT_FALSE(PrepareWnd::Exist());
}

TEST_F(PrepareWndSkinsTest, TheRefreshMessagesFillTheCellOfTheirRowAgain) {
    PrepareWnd& wnd = OpenPanel();
    Centre(wnd, PrepareWinType::Weapon, 0);
    SnapScrollList* weapons = wnd.CarouselOf(PrepareWinType::Weapon);
    ASSERT_TRUE(weapons && weapons->_cacheObject.size() == wnd.weaponList.size());
    ComListItem* cell = weapons->_cacheObject[2]->GetComponent<ComListItem>();
    cell->SetData(nullptr);
    e::Messenger::Send("RefreshShopWeapon", 999999);  // not a row of the list: nothing
    EXPECT_FALSE(cell->mData);
    e::Messenger::Send("RefreshShopWeapon", static_cast<WeaponData*>(wnd.weaponList[2]->tableItem)->Id);
    EXPECT_EQ(cell->mData, wnd.weaponList[2]);
}

TEST_F(PrepareWndSkinsTest, ACentringFillsTheCellsOfTheOldAndTheNewPreviewAgain) {
    PrepareWnd& wnd = OpenPanel();
    Centre(wnd, PrepareWinType::Weapon, 0);
    SnapScrollList* weapons = wnd.CarouselOf(PrepareWinType::Weapon);
    ASSERT_TRUE(weapons && weapons->_cacheObject.size() >= 4);
    auto cell = [&](int i) { return weapons->_cacheObject[static_cast<size_t>(i)]->GetComponent<ComListItem>(); };
    for (int i = 0; i < 4; ++i) cell(i)->SetData(nullptr);
    Centre(wnd, PrepareWinType::Weapon, 2);
    EXPECT_EQ(cell(0)->mData, wnd.weaponList[0]) << "the cell that showed the preview until now";
    EXPECT_EQ(cell(2)->mData, wnd.weaponList[2]) << "the new preview";
    EXPECT_FALSE(cell(1)->mData) << "a cell whose look does not change";
    EXPECT_FALSE(cell(3)->mData);
}

// ---- Reward bar ----

class PrepareWndRewardTest : public PrepareWndSkinsTest {
protected:
    // Writes the win-reward table, rows of (play, reward type, reward id), and loads it.
    void Rewards(const std::vector<std::array<int, 3>>& rows) {
        std::string text = "won\tkind\titem\tamount\tad\tpage\nplay\treward_type\treward_id\tamount\tadv\tpage\n";
        for (const auto& r : rows)
            text += std::to_string(r[0]) + "\t" + std::to_string(r[1]) + "\t" + std::to_string(r[2]) + "\t1\t0\t0\n";
        Write("Tables/RewardData_play_default.txt", text);
        e::Resources::UnloadUnusedAssets();  // the table's earlier text is cached
        RewardDataManager::Instance()->Reload();
    }
    // The bar's nodes by template name ("Count1+" for a won node).
    static std::vector<std::string> Bar(PrepareWnd& wnd) {
        std::vector<std::string> nodes;
        if (!wnd.mBack) return nodes;
        for (e::Transform* child : wnd.mBack->transform()->children()) {
            std::string name = child->gameObject()->name();
            for (const char* kind : {"Count1", "Count2", "Tiao1", "Tiao2"})
                if (name.rfind(kind, 0) == 0) name = kind;
            const e::GameObject* win = wnd.Control("Win", child->gameObject());
            if (win && win->activeSelf()) name += "+";
            nodes.push_back(name);
        }
        return nodes;
    }
};

TEST_F(PrepareWndRewardTest, TheBarShowsOneNodePerWinOfTheCurrentStage) {
    using Nodes = std::vector<std::string>;
    struct Case {
        const char* name;
        std::vector<std::array<int, 3>> rows;
        int wins;
        bool shown;
        Nodes nodes;
    };
    // Characters 3001, 3002 and 3010 are locked rewards; 4002 is the equipped, unlocked one.
    const Case cases[] = {
        {"3, 5, 10 with 7 won", {{3, 1, 3001}, {5, 1, 3002}, {10, 1, 3010}}, 7, true,
         Nodes{"Count1+", "Tiao1", "Count2+", "Tiao1", "Count2", "Tiao1", "Count2", "Tiao2"}},
        {"a stage of 2", {{3, 1, 3001}, {5, 1, 3002}}, 3, true, Nodes{"Count1", "Tiao1"}},
        {"a stage of 1", {{3, 1, 3001}, {4, 1, 3002}}, 3, true, Nodes{"Count1", "Tiao1"}},
        {"a stage of 4 with 1 won", {{4, 1, 3001}}, 1, true,
         Nodes{"Count1+", "Tiao1", "Count2", "Tiao1", "Count2", "Tiao2"}},
        {"wins at the last row", {{3, 1, 3001}, {5, 1, 3002}}, 5, false, Nodes{}},
        {"wins past the last row", {{3, 1, 3001}}, 9, false, Nodes{}},
        {"every reward ahead unlocked", {{3, 1, 3001}, {5, 1, 4002}, {10, 2, 4001}}, 3, false, Nodes{}},
    };
    Init();
    ActorDataManager::Instance()->GetItem(4002)->SetIsUnlock(1);
    CircleDataManager::Instance()->GetItem(4001)->SetIsUnlock(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rewards(c.rows);
        DataManager::SetGameWinCount(c.wins);
        PrepareWnd& wnd = OpenReady();
        EXPECT_EQ(Shown(wnd.mBack), c.shown);
        if (c.shown) {
            EXPECT_EQ(Bar(wnd), c.nodes);
        }
        wnd.Close();
        Frames(1);
    }
}

TEST_F(PrepareWndRewardTest, TheStageSkipsGivenAndUnlockedRowsAndGrantsNothing) {
    struct Case {
        const char* name;
        int rewardIndex;
        std::vector<int> unlocked;  // characters
        int wins;
        int current, target, row;  // row: the due row's play, 0 for none
    };
    const Case cases[] = {
        {"the first row", -1, {}, 1, 1, 3, 3},
        {"rows up to RewardIndex skipped", 1, {}, 1, 1, 3, 10},
        {"an unlocked reward skipped", -1, {3002}, 4, 1, 2, 10},
        {"a missing row counts as locked", -1, {3010}, 6, 1, 5, 20},
        {"the threshold reached: the next stage", -1, {}, 5, 0, 5, 10},
    };
    Init();
    Rewards({{3, 1, 3001}, {5, 1, 3002}, {10, 1, 3010}, {20, 1, 777}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (ActorData& actor : ActorDataManager::Instance()->GetAllItem())
            actor.SetIsUnlock(std::count(c.unlocked.begin(), c.unlocked.end(), actor.Id) ? 1 : 0);
        DataManager::SetRewardIndex(c.rewardIndex);
        DataManager::SetGameWinCount(c.wins);
        int current = -9, target = -9;
        RewardData* row = nullptr;
        PrepareWnd::GetRewardData(current, target, row);
        EXPECT_EQ(current, c.current);
        EXPECT_EQ(target, c.target);
        EXPECT_EQ(row ? row->play : 0, c.row);

        // The window only shows the stage: the due reward stays locked and RewardIndex as stored.
        PrepareWnd& wnd = OpenReady();
        EXPECT_EQ(DataManager::RewardIndex(), c.rewardIndex);
        if (row && row->reward_id != 777) {
            EXPECT_FALSE(ActorDataManager::Instance()->GetItem(row->reward_id)->IsUnlock());
        }
        wnd.Close();
        Frames(1);
    }
}

// ---- Skin-offer strip ----

TEST_F(PrepareWndRewardTest, TheStripMarksThePassedSongsAndTheNextStep) {
    struct Case {
        int passed;
        bool point1, point2;
        int arrow;  // 1..3, 0 for none
        float slider;
    };
    Init();
    for (const Case c : {Case{0, false, false, 1, 0.0f}, Case{1, true, false, 2, 0.25f}, Case{2, true, true, 3, 0.75f},
                         Case{3, true, true, 0, 1.0f}}) {
        SCOPED_TRACE(c.passed);
        DataManager::SetSettleThreedStarCount(c.passed);
        PrepareWnd& wnd = OpenReady();
        ASSERT_TRUE(Shown(wnd.rewardNode)) << "a diamond weapon is still locked";
        EXPECT_EQ(wnd.PointToggle1->IsAtive(), c.point1);
        EXPECT_EQ(wnd.PointToggle2->IsAtive(), c.point2);
        EXPECT_EQ(wnd.arrowCompoent1->IsAtive(), c.arrow == 1);
        EXPECT_EQ(wnd.arrowCompoent2->IsAtive(), c.arrow == 2);
        EXPECT_EQ(wnd.arrowCompoent3->IsAtive(), c.arrow == 3);
        EXPECT_FLOAT_EQ(wnd._sliderCompoent->value(), c.slider) << "kept within the slider's range";
        wnd.Close();
        Frames(1);
    }
    // No diamond weapon or board left to offer: no strip.
    for (WeaponData& row : WeaponDataManager::Instance()->GetAllItem())
        if (row.UnlockType == 1) row.SetIsUnlock(1);
    EXPECT_TRUE(Shown(OpenReady().rewardNode)) << "a diamond board is still locked";
    PrepareWnd::Instance()->Close();
    Frames(1);
    for (CircleData& row : CircleDataManager::Instance()->GetAllItem())
        if (row.UnlockType == 1) row.SetIsUnlock(1);
    EXPECT_FALSE(Shown(OpenReady().rewardNode));
}

// ---- Ring offer ----

TEST_F(PrepareWndRewardTest, TheRingOfferIsDrawnAtEveryOpeningUntilNoRingIsLeft) {
    Init();
    std::set<int> offered;
    for (int i = 0; i < 8; ++i) {
        DataManager::SetTodayOpenGame(0);  // the day's third opening would open the panel over the offer
        PrepareWnd& wnd = OpenReady();
        const int id = DataManager::RandomSelectRingSkinId();
        const RingSkinData* ring = RingSkinDataManager::Instance()->GetItem(id);
        ASSERT_TRUE(ring) << id;
        EXPECT_FALSE(ring->IsUnlock());
        EXPECT_TRUE(Shown(wnd.adRing));
        offered.insert(id);
        wnd.Close();
        Frames(1);
    }
    EXPECT_GT(offered.size(), 1u) << "redrawn at every opening";

    for (RingSkinData& ring : RingSkinDataManager::Instance()->GetAllItem()) ring.SetIsUnlock(1);
    EXPECT_FALSE(Shown(OpenReady().adRing));
    EXPECT_EQ(DataManager::RandomSelectRingSkinId(), -1);
    PrepareWnd::Instance()->Close();
    Frames(1);
    RingSkinDataManager::Instance()->GetItem(9003)->SetIsUnlock(0);
    EXPECT_FALSE(Shown(OpenReady().adRing));
    EXPECT_EQ(DataManager::RandomSelectRingSkinId(), -1) << "no offer any more";
}

TEST_F(PrepareWndRewardTest, TheRingOffersAdUnlocksAndEquipsTheDrawnRingOnce) {
    for (const bool unlockedElsewhere : {false, true}) {
        SCOPED_TRACE(unlockedElsewhere);
        Init();
        DataManager::SetRandomSelectRingSkinId(0);
        for (RingSkinData& ring : RingSkinDataManager::Instance()->GetAllItem()) ring.SetIsUnlock(ring.Id == 9001);
        PrepareWnd& wnd = OpenReady();
        const int id = DataManager::RandomSelectRingSkinId();
        ASSERT_GT(id, 0);
        RingSkinData* ring = RingSkinDataManager::Instance()->GetItem(id);
        if (unlockedElsewhere) ring->StartUnlock();
        AnalyticDataHelper::DefaultTracker()->Clear();
        e::PointerEventData tap;
        EventTriggerListener::Get(wnd.adRingBtn.get())->onPointerClick(wnd.adRingBtn.get(), tap);
        EXPECT_EQ(AdsManager::Instance()->currentAdPosition, "ring_ready");
        Frames(3);
        EXPECT_TRUE(ring->IsUnlock());
        EXPECT_EQ(DataManager::SelectedRingSkinId(), id);
        EXPECT_EQ(DataManager::RandomSelectRingSkinId(), -1);
        EXPECT_EQ(RingLook(), ring->ColorName);
        EXPECT_FALSE(Shown(wnd.adRing));
        int unlocks = 0;
        for (const auto& ev : AnalyticDataHelper::DefaultTracker()->events()) unlocks += ev.name == "unlock_ring";
        EXPECT_EQ(unlocks, unlockedElsewhere ? 0 : 1) << "never unlocked twice";
        wnd.Close();
        Frames(1);
    }
}

}  // namespace
