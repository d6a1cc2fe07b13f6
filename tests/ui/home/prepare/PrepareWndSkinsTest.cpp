// The preparation window's skin carousels: the first carousel and the tabs, centring a character and
// equipping, over the shipped skin tables with rewarded ads played by the scripted network.
#include "PrepareWndSkinsFixture.h"

#include <algorithm>
#include <array>
#include <set>
#include <vector>

#include "data/DataManager.h"
#include "data/tables/ActorData.h"
#include "data/tables/ActorDataManager.h"
#include "data/tables/ActorSkinData.h"
#include "data/tables/ActorSkinDataManager.h"
#include "data/tables/RingSkinData.h"
#include "data/tables/RingSkinDataManager.h"
#include "data/tables/WeaponData.h"
#include "data/tables/WeaponDataManager.h"
#include "engine/assets/Resources.h"
#include "engine/core/Random.h"
#include "engine/ui/Text.h"
#include "ui/widgets/ButtonItem.h"
#include "ui/widgets/ComListItem.h"
#include "ui/widgets/SnapScrollList.h"

namespace {

using preparetest::PrepareWndSkinsTest;

namespace e = engine;

// ---- The first carousel and the tabs ----

TEST_F(PrepareWndSkinsTest, ThePanelOpensOnALockedCharacterDrawnAtRandom) {
    // The tables are loaded once and the loop uses OpenReady, since OpenPanel would call Init
    // again in each round.
    Init();
    std::set<int> drawn;
    for (const int seed : {1, 2, 3, 4, 5, 6}) {
        SCOPED_TRACE(seed);
        // Seeded before the window opens, so the draw depends on the seed whether it is made at
        // the opening or at the click.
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
        // The two counts work as a pair: one preview in total, and one for the drawn id, so no
        // other character was shown on the way.
        EXPECT_EQ(Count("EquipNewActor"), 1) << "one centring, one preview";
        EXPECT_EQ(Count("EquipNewActor " + std::to_string(id)), 1);
        drawn.insert(id);
        wnd.Close();
        Frames(1);
    }
    // Six seeds may well repeat a character; two different ids among them are enough to show that
    // the choice is not fixed.
    EXPECT_GT(drawn.size(), 1u) << "the draw varies with the seed";
}

// UnlockAll runs before OpenPanel because the choice of the first carousel is made while the panel
// opens. With characters, weapons and boards used up, the locked rings are what remains, and the
// panel has to land on one of them.
TEST_F(PrepareWndSkinsTest, WithEveryCharacterWeaponAndBoardUnlockedThePanelOpensOnTheRings) {
    UnlockAll();
    PrepareWnd& wnd = OpenPanel();
    EXPECT_EQ(wnd.ShownKind(), PrepareWinType::Ring);
    EXPECT_TRUE(wnd.playerToggle->isOn()) << "no tab is switched for the rings";
    EXPECT_FALSE(wnd.ringToggle->isOn());
    // The carousels are indexed by kind: 3 is the rings' list here, as 0 is the characters' in the
    // centring test.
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
        // The channel is set before both reloads and before the opening, so the tables and the
        // window are read under the same channel.
        DataManager::SetChannel(c.channel);
        ActorDataManager::Instance()->Reload();
        ActorSkinDataManager::Instance()->Reload();
        PrepareWnd& wnd = OpenPanel();
        // The character tab is already on when the panel opens. Going to the weapons first makes
        // the return a real switch, which is what triggers the centring under test.
        wnd.weaponToggle->SetIsOn(true);
        Seconds(2.0f);
        EXPECT_EQ(wnd.ShownKind(), PrepareWinType::Weapon);
        wnd.playerToggle->SetIsOn(true);
        Seconds(2.0f);
        ASSERT_EQ(wnd.ShownKind(), PrepareWinType::Player);
        // The expected id is read from the window's own list, so the test fixes the row and not
        // which character the table puts there: row 0 without a channel, row 1 for 109_bot.
        EXPECT_EQ(DataManager::SelectedTempShowPlayerId(),
                  static_cast<ActorData*>(wnd.skinList[static_cast<size_t>(c.row)]->tableItem)->Id);
        EXPECT_EQ(wnd.playerAutoCenterIndex, c.row);
        wnd.Close();
        Frames(1);
    }
}

// The toggle is switched without ClickSkinChangeBtn, so the panel has never been opened. The
// switch must then leave no trace: no kind chosen, no carousel shown, no message sent, and the red
// dot's mark still 0, the value at which the dot shows.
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
    // The height is given in hundredths: 150 must reach the camera message as 1.5. Each row gets
    // the same value, so the result does not hang on the shipped heights.
    for (ActorData& actor : ActorDataManager::Instance()->GetAllItem()) actor.ViewHeigh = 150;
    PrepareWnd& wnd = OpenPanel();
    const int row = PositionOf<ActorData>(wnd.skinList, 4003);
    // Opening the panel has already centred a drawn character and sent its preview; without this
    // the count of one below would include that one.
    sent.clear();
    Centre(wnd, PrepareWinType::Player, row);
    EXPECT_EQ(DataManager::SelectedTempShowPlayerId(), 4003);
    EXPECT_EQ(Count("EquipNewActor"), 1);
    EXPECT_EQ(Count("EquipNewActor 4003"), 1);
    EXPECT_EQ(Count("RefreshShopActor 4003"), 1);
    EXPECT_GE(Count("CamMotionPlayer -1;1.5"), 1) << testing::PrintToString(sent);
    // The same number with a decimal comma must not appear: the message text has to use a point
    // whatever the language settings are.
    EXPECT_EQ(Count("CamMotionPlayer -1;1,5"), 0);
    EXPECT_TRUE(Shown(wnd.scrollLists[0]));

    // The equipped character with its worn skin: the mark, no button.
    Centre(wnd, PrepareWinType::Player, PositionOf<ActorData>(wnd.skinList, DataManager::SelectedPlayerId()));
    EXPECT_TRUE(Shown(wnd.equipedImg));
    EXPECT_FALSE(wnd.actorBtn->gameObject()->activeSelf());
    EXPECT_FALSE(Shown(wnd.actorNotEquip));
}

// The skin table is replaced before OpenPanel, because Init reads it there. Afterwards the cases
// vary two things: whether skin 400201 is unlocked, and which skin is previewed.
TEST_F(PrepareWndSkinsTest, TheHintShowsForAPreviewedSkinWhoseDefaultSkinIsLocked) {
    const std::string shipped =
        testsupport::ReadText(std::string(RINGBEAT_TEST_ASSETS) + "/Resources/Tables/ActorSkinData.txt");
    // Keeps the first two lines of the shipped table. The inner find gives the first line break,
    // the outer one the second, and the final + 1 includes that break, so new rows can follow
    // directly.
    const std::string header = shipped.substr(0, shipped.find('\n', shipped.find('\n') + 1) + 1);
    // 4003 keeps a single skin that is not a default one; 4002 its three.
    Write("Tables/ActorSkinData.txt",
          header +
              "400201\t0\t0\tskin_4002_1\t1\tA\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t\t0\t0\tA\t4002\ts1\n"
              "400202\t2\t2\tskin_4002_2\t2\tB\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t\t1\t1\tB\t4002\ts2\n"
              "400203\t1\t300\tskin_4002_3\t3\tC\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t\t2\t1\tC\t4002\ts3\n"
              "400302\t2\t2\tskin_4003_2\t2\tD\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t\t1\t1\tD\t4003\ts4\n");
    // Only the hint and the mark are listed; the button is expected when both are false, as in the
    // first and last cases. At most one of the three shows at a time.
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
        // Each case starts from the same state, with 4002 equipped and wearing 400201, so nothing
        // leaks from the case before. Previewing 400202 with the default locked then gives the
        // hint, 400201 itself is the worn skin and gives the mark, and 400203 with the default
        // unlocked gives the button.
        ActorSkinDataManager::Instance()->GetItem(400201)->SetIsUnlock(c.defaultUnlocked ? 1 : 0);
        DataManager::SetSelectedPlayerId(4002);
        ActorDataManager::Instance()->GetItem(4002)->SetCurrentAvatar(400201);
        Centre(wnd, PrepareWinType::Player, PositionOf<ActorData>(wnd.skinList, c.actor));
        wnd.OnSelectAvatar(c.preview);
        EXPECT_EQ(Shown(wnd.actorNotEquip), c.hint);
        EXPECT_EQ(Shown(wnd.equipedImg), c.mark);
        EXPECT_EQ(wnd.actorBtn->gameObject()->activeSelf(), !c.hint && !c.mark) << "the button unless hint or mark";
        // Centre sends the first preview and OnSelectAvatar the second; clearing the messages at
        // the end of each round keeps the count at two.
        EXPECT_EQ(Count("EquipNewActor " + std::to_string(c.actor)), 2) << "the centring and the variant";
        sent.clear();
    }
    // The hint box is as wide as its text and 200 more.
    const e::Text* text = wnd.actorNotEquipTxt.get();
    ASSERT_TRUE(text);
    EXPECT_NE(text->text().find("<color=#ffdf09>"), std::string::npos) << text->text();
    EXPECT_FLOAT_EQ(wnd.actorNotEquip->rectTransform()->sizeDelta().x, text->preferredWidth() + 200.0f);
    // Guards the width check above it: an empty text would satisfy it too, with a box of 0 + 200.
    EXPECT_GT(text->preferredWidth(), 0.0f);
}

// ---- Equipping ----

TEST_F(PrepareWndSkinsTest, AWeaponOfThreeAdsCountsEachRewardOnTheButtonAndTheThirdEquipsIt) {
    PrepareWnd& wnd = OpenPanel();
    // The pointer leads to the manager's own row, so the count and the unlocking that the taps
    // cause can be read through it later without fetching it again.
    WeaponData* weapon = WeaponDataManager::Instance()->GetItem(4002);
    ASSERT_FALSE(weapon->PrepareUnlock());
    sent.clear();
    Centre(wnd, PrepareWinType::Weapon, PositionOf<WeaponData>(wnd.weaponList, 4002));
    EXPECT_EQ(Count("EquipNewWeapon 4002"), 1);
    // Two of the three ads are played here: the button reads 1/3 and then 2/3 while the weapon
    // stays locked. The third tap stands outside the loop because it ends differently: the weapon
    // is unlocked and equipped at once, and the button gives way to the mark.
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
    // There must be an offered ring to begin with, or the -1 further down would prove nothing.
    ASSERT_GT(DataManager::RandomSelectRingSkinId(), 0);
    Centre(wnd, PrepareWinType::Ring, PositionOf<RingSkinData>(wnd.ringList, 9002));
    // Ring 9002 costs two ads, so the first tap only counts and the second unlocks and equips it.
    TapAction(wnd);
    TapAction(wnd);
    EXPECT_EQ(DataManager::SelectedRingSkinId(), 9002);
    EXPECT_EQ(DataManager::RandomSelectRingSkinId(), -1);

    // Preview another ring, then close the panel: the equipped look comes back after the slide.
    Centre(wnd, PrepareWinType::Ring, PositionOf<RingSkinData>(wnd.ringList, 9003));
    EXPECT_EQ(RingLook(), RingSkinDataManager::Instance()->GetItem(9003)->ColorName);
    sent.clear();
    wnd.ClickListExitBtn();
    // No time has passed since the click, so these three messages must go out at once, while the
    // ring look on the track waits for the slide.
    EXPECT_EQ(Count("ExitEquipSkin " + std::to_string(DataManager::SelectedWeaponId())), 1);
    EXPECT_EQ(Count("CamMotion -1"), 1);
    EXPECT_EQ(Count("CamMotionPlayer -1;0"), 1);
    Seconds(0.3f);
    // The look is checked on both sides of the change: after 0.3 seconds the previewed 9003 still
    // shows, after 0.7 in total the equipped 9002 is back. A shorter or much longer slide would
    // break one of the two checks.
    EXPECT_EQ(RingLook(), RingSkinDataManager::Instance()->GetItem(9003)->ColorName);
    Seconds(0.4f);
    EXPECT_EQ(RingLook(), RingSkinDataManager::Instance()->GetItem(9002)->ColorName);
    EXPECT_FALSE(Shown(wnd.adRing)) << "the offer is gone";
    EXPECT_TRUE(wnd.line->activeSelf());
}

// The click starts the wait for the centring, and the window closes before any frame has run. The
// second that follows gives a leftover routine time to act; if one did, it would send a preview or
// a camera message, or move the shown character away from the equipped one.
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
    // One cached cell for each row is what lets the test use the same index, 2, for the cell and
    // for its entry in the list.
    ASSERT_TRUE(weapons && weapons->_cacheObject.size() == wnd.weaponList.size());
    ComListItem* cell = weapons->_cacheObject[2]->GetComponent<ComListItem>();
    // Emptying the cell by hand makes a refill visible: its data is null until the message for its
    // own row arrives.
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
    // Four cells are emptied while row 0 is the preview, then row 2 is centred. Cells 0 and 2 must
    // be filled again, since their look changes; cells 1 and 3 serve as controls and stay empty,
    // which a refresh of the whole list would not leave them.
    for (int i = 0; i < 4; ++i) cell(i)->SetData(nullptr);
    Centre(wnd, PrepareWinType::Weapon, 2);
    EXPECT_EQ(cell(0)->mData, wnd.weaponList[0]) << "the cell that showed the preview until now";
    EXPECT_EQ(cell(2)->mData, wnd.weaponList[2]) << "the new preview";
    EXPECT_FALSE(cell(1)->mData) << "a cell whose look does not change";
    EXPECT_FALSE(cell(3)->mData);
}

}  // namespace
