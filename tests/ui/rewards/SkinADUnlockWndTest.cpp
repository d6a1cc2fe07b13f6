// The skin ad-unlock window: what it shows per entry, the free and the ad take, the decline, and where the
// player goes after it (the level-up reward, the skin shop, the next song, a song of its own).
#include <gtest/gtest.h>

#include "RewardFlowFixture.h"
#include "data/LocalizationMember.h"
#include "data/tables/CircleDataManager.h"
#include "data/tables/WeaponDataManager.h"
#include "data/UILocalization.h"
#include "engine/pool/ObjectPool.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UIModelView.h"
#include "player/skins/WeaponController.h"
#include "ui/rewards/SkinADUnlockWnd.h"
#include "ui/rewards/shop/ShopNewWnd.h"

using namespace rewardtest;
using UI::InGame::ShopNewWnd;

namespace {

constexpr int kFreeWeapon = 4001;  // owned from the start, no bonus
constexpr int kAdWeapon = 4002;    // ad-unlocked, score bonus
constexpr int kSong = 1001;

class SkinADUnlockWndTest : public RewardFlowTest {
protected:
    // The entry is queued before the window opens, because the window takes what it shows from the
    // queue. Use this only for entries that keep the window open: the returned reference needs a
    // living instance.
    SkinADUnlockWnd& Open(LevelSkinType type, int id, bool newPlayer = false,
                          LevelUnlockType unlock = LevelUnlockType::Skin) {
        Queue(type, id, newPlayer, unlock);
        GlobalFunc::OpenWnd<SkinADUnlockWnd>();
        EXPECT_TRUE(SkinADUnlockWnd::Exist());
        return *SkinADUnlockWnd::Instance();
    }
    // Song entries are told apart by the unlock type; the skin kind is only a filler here. They
    // are queued as new player entries.
    SkinADUnlockWnd& OpenSong(int id) { return Open(LevelSkinType::Actor, id, true, LevelUnlockType::Song); }
    static void Decline(SkinADUnlockWnd& wnd) { Tap(wnd.noThanksRaycaster.get()); }
    static WeaponData* Weapon(int id) { return WeaponDataManager::Instance()->GetItem(id); }
    bool WentToShop() const { return loading.done != nullptr; }
};

TEST_F(SkinADUnlockWndTest, EveryOpeningCountsAndOddOnesInTheAdChannelGoToTheShop) {
    struct Case {
        const char* channel;
        bool song;
        bool shop;  // for the 1st, 2nd, 3rd opening
    };
    // The count runs on through all cases. Openings 1 and 3 are odd and go to the shop, 2 is even
    // and does not. Opening 4 is a song, and opening 5 is odd but has no ad channel, so it stays
    // away from the shop too.
    const Case cases[] = {{"1010_adv", false, true}, {"1010_adv", false, false}, {"1010_adv", false, true},
                          {"1010_adv", true, false}, {"", false, false},         {"", false, false}};
    int count = DataManager::AdSkinCount();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "'" << c.channel << "' opening " << count + 1 << (c.song ? " song" : ""));
        DataManager::SetChannel(c.channel);
        // Undoes what a trip to the shop in the round before left behind: the stored done action
        // and the closed results window.
        loading.done = nullptr;
        results.open = true;
        SkinADUnlockWnd& wnd = c.song ? OpenSong(kSong) : Open(LevelSkinType::Weapon, kFreeWeapon);
        // The count is raised by opening the window, before the player chooses anything, and songs
        // count as well.
        EXPECT_EQ(DataManager::AdSkinCount(), ++count);
        EXPECT_EQ(wnd.gotoMain, c.shop);
        Decline(wnd);
        EXPECT_FALSE(SkinADUnlockWnd::Exist());
        EXPECT_EQ(WentToShop(), c.shop);
        EXPECT_EQ(results.open, !c.shop) << "the trip to the shop closes the results";
        if (!c.shop) continue;
        EXPECT_EQ(loading.speed, 2.0f);
        ASSERT_TRUE(ShopNewWnd::Exist());
        loading.done();
        EXPECT_TRUE(ShopNewWnd::Instance()->skinTgs[2]->isOn()) << "the weapon section";
        ShopNewWnd::Instance()->Close();
    }
}

TEST_F(SkinADUnlockWndTest, AWaitingLevelUpWinsOverTheShopAndTheNextSong) {
    DataManager::SetChannel("1010_adv");
    for (bool take : {true, false}) {
        SCOPED_TRACE(take ? "take" : "decline");
        results.waitLevel = true;
        // Reset in both rounds. The opening raises the count to 1, so gotoMain is set and the
        // level-up really has something to win over.
        DataManager::SetAdSkinCount(0);  // this opening is the first: odd
        SkinADUnlockWnd& wnd = Open(LevelSkinType::Weapon, kFreeWeapon);
        ASSERT_TRUE(wnd.gotoMain);
        const int pops = results.levelPops;
        if (take)
            Tap(wnd.advBtnItem.get());
        else
            Decline(wnd);
        // Leaves time for steps that run after the window has closed, so that a late shop trip or
        // song start would be noticed by the checks below.
        Seconds(0.5f);
        EXPECT_EQ(results.levelPops, pops + 1);
        EXPECT_FALSE(WentToShop());
        EXPECT_EQ(gameLoads, 0);
    }
    // Checked after both rounds, so the decline that came second has not undone the selection.
    EXPECT_EQ(DataManager::SelectedWeaponId(), kFreeWeapon) << "the take still selected it";
}

TEST_F(SkinADUnlockWndTest, ATakeUnlocksSelectsAndPlaysTheNextSong) {
    // Kept because the take replaces PlaySong; the expected next song is worked out from the one
    // before it.
    const SongData* before = DataManager::PlaySong;
    SkinADUnlockWnd& wnd = Open(LevelSkinType::Weapon, kAdWeapon);
    // The weapon must start out locked, or the unlock checked at the end would prove nothing.
    ASSERT_FALSE(Weapon(kAdWeapon)->PrepareUnlock());
    EXPECT_TRUE(network->bannerShown) << "the banner shows while the window is active";
    EXPECT_EQ(wnd.advBtnItem->mBtnData->btnType, BtnType::Ad);
    EXPECT_EQ(wnd.advBtnItem->mBtnData->ad_position, std::to_string(kAdWeapon)) << "no window was active";
    EXPECT_EQ(wnd.advBtnItem->mBtnData->ad_position_type, "bonus");

    // The skipped ad goes first. The window has to stay open with its button still usable, since
    // the same button is tapped again for the paid ad.
    network->outcome = ScriptedAdNetwork::Outcome::Skip;
    Tap(wnd.advBtnItem.get());
    RunAd();
    EXPECT_TRUE(SkinADUnlockWnd::Exist()) << "an unpaid ad changes nothing";
    EXPECT_FALSE(Weapon(kAdWeapon)->PrepareUnlock());

    network->outcome = ScriptedAdNetwork::Outcome::Reward;
    Tap(wnd.advBtnItem.get());
    RunAd();
    EXPECT_FALSE(SkinADUnlockWnd::Exist());
    EXPECT_FALSE(network->bannerShown);
    EXPECT_TRUE(Weapon(kAdWeapon)->PrepareUnlock());
    EXPECT_EQ(DataManager::SelectedWeaponId(), kAdWeapon);
    EXPECT_EQ(DataManager::PlaySong, GlobalFunc::GetNextSong(before));
    EXPECT_EQ(gameLoads, 1);
}

// Ownership is granted by the opening, not by the button. Declining therefore only passes up the
// selection and the start of a song.
TEST_F(SkinADUnlockWndTest, ANewPlayerGiftIsOwnedAtOpeningAndDecliningKeepsIt) {
    // Selects another weapon first, so that an unwanted switch to the gift would be visible after
    // the decline.
    DataManager::SetSelectedWeaponId(kFreeWeapon);
    SkinADUnlockWnd& wnd = Open(LevelSkinType::Weapon, kAdWeapon, true);
    EXPECT_TRUE(Weapon(kAdWeapon)->PrepareUnlock());
    EXPECT_EQ(DataManager::NewPlayerPoped(), 2);
    EXPECT_TRUE(DataManager::IsNewPlayerReward());
    EXPECT_EQ(wnd.advBtnItem->mBtnData->btnType, BtnType::Normal) << "free";
    Decline(wnd);
    EXPECT_TRUE(Weapon(kAdWeapon)->PrepareUnlock());
    EXPECT_EQ(DataManager::SelectedWeaponId(), kFreeWeapon);
    EXPECT_EQ(gameLoads, 0) << "declining leaves the results window";
}

// The kinds use separate tables, so id 4002 names a weapon in one part of this test and a board in
// another.
TEST_F(SkinADUnlockWndTest, EachSkinKindShowsItsModel) {
    // A character shows none, a weapon its model at once, a board its 3D view 0.2 s after opening.
    {
        SkinADUnlockWnd& actor = Open(LevelSkinType::Actor, 4003);
        EXPECT_FALSE(actor.wp);
        EXPECT_FALSE(Shown(actor.uiObjectSkate3D.get()));
        EXPECT_EQ(actor.ui3dRoot->transform()->childCount(), 0);
        actor.Close();
    }
    {
        SkinADUnlockWnd& weapon = Open(LevelSkinType::Weapon, kAdWeapon);
        ASSERT_TRUE(weapon.wp && weapon.wp->Model());
        EXPECT_EQ(weapon.wp->Model()->parent(), weapon.ui3dRoot->transform());
        EXPECT_EQ(weapon.wp->Model()->localScale(), engine::Vector3(600, 600, 600));
        EXPECT_EQ(weapon.wp->Model()->localPosition(), engine::Vector3(-150, -250, 0));
        EXPECT_FALSE(Shown(weapon.uiObjectSkate3D.get()));
        // The model object is fetched before closing, because the window that leads to it is gone
        // afterwards. The pool can still tell whether the object is in use.
        engine::GameObject* model = weapon.wp->Model()->gameObject();
        weapon.Close();
        EXPECT_FALSE(engine::ObjectPool::IsSpawned(model)) << "the model goes back to its pool";
    }
    SkinADUnlockWnd& board = Open(LevelSkinType::Skate, 4002);
    engine::UIModelView* view = board.uiObjectSkate3D.get();
    ASSERT_TRUE(view && Shown(view));
    ASSERT_TRUE(view->model);
    // The shown model is a pooled copy, so it is compared through the template it was made from,
    // which must be the preloaded one for this board.
    EXPECT_EQ(engine::ObjectPool::GetLiveTemplate(view->model->gameObject()),
              DataManager::allCircle[CircleDataManager::Instance()->GetItem(4002)->Model].get());
    // The view is already active but parked far to the left. After 0.2 seconds it moves to 0,
    // which the check at 0.25 seconds sees.
    EXPECT_EQ(view->transform()->localPosition().x, -10000.0f);
    Seconds(0.25f);
    EXPECT_EQ(view->transform()->localPosition().x, 0.0f);
    EXPECT_EQ(board.uiObject3DSkateimg->color(), engine::Color(1, 1, 1, 1));
}

// The first window closes 1 second into its wait of 2. A step that outlived it would fire about 1
// second into the second window, before the check at 1.5. The second window's own step is due at
// 2, and the last check comes at 2.1.
TEST_F(SkinADUnlockWndTest, TheDeclineTextShowsAfterTwoSecondsUnlessTheWindowClosedFirst) {
    SkinADUnlockWnd& first = Open(LevelSkinType::Weapon, kFreeWeapon);
    Seconds(1.0f);
    EXPECT_FALSE(Shown(first.m_noText.get()));
    first.Close();
    Frames(1);
    SkinADUnlockWnd& second = Open(LevelSkinType::Weapon, kAdWeapon);
    Seconds(1.5f);
    EXPECT_FALSE(Shown(second.m_noText.get())) << "the first window's step was stopped with it";
    Seconds(0.6f);
    EXPECT_TRUE(Shown(second.m_noText.get()));
}

// The same weapon appears as an offer and as a gift, so the second case shows that the gift alone
// removes the line. The third has no bonus to show.
TEST_F(SkinADUnlockWndTest, TheBonusLineOnlyForAnOfferedSkinWithABonus) {
    struct Case {
        int weapon;
        bool gift;
        const char* key;
    } cases[] = {{kAdWeapon, false, "score_bonus"}, {kAdWeapon, true, ""}, {kFreeWeapon, false, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.weapon << (c.gift ? " gift" : ""));
        SkinADUnlockWnd& wnd = Open(LevelSkinType::Weapon, c.weapon, c.gift);
        LocalizationMember* line = wnd.SkinSpecialTxt.get();
        ASSERT_TRUE(line && line->text);
        EXPECT_EQ(line->key, c.key);
        // Both key and text are checked, because a cleared key could still leave the words of an
        // earlier offer on the label.
        if (*c.key)
            EXPECT_EQ(line->text->text(), UILocalization::Name("score_bonus", std::string("+10%")));
        else
            EXPECT_EQ(line->text->text(), "");
        wnd.Close();
    }
}

TEST_F(SkinADUnlockWndTest, ASongEntryPlaysItsSongAndAMissingSongDoesNothing) {
    DataManager::SetChannel("1010_adv");
    // Makes this opening the first, an odd one in the ad channel. A skin would lead to the shop
    // here, so only the entry being a song keeps gotoMain false.
    DataManager::SetAdSkinCount(0);
    SkinADUnlockWnd& wnd = OpenSong(kSong);
    EXPECT_FALSE(wnd.gotoMain) << "never the shop for a song";
    ASSERT_TRUE(Shown(wnd.cd.get()));
    EXPECT_EQ(wnd.cd->transform()->Find("songName")->gameObject()->GetComponent<engine::Text>()->text(),
              SongDataManager::Instance()->GetItem(kSong)->Name);
    const float angle = wnd.cd->transform()->Find("icon")->localEulerAngles().z;
    Seconds(1.0f);
    EXPECT_NE(wnd.cd->transform()->Find("icon")->localEulerAngles().z, angle) << "the cover turns";
    EXPECT_EQ(wnd.advBtnItem->mBtnData->btnType, BtnType::Normal);
    // Moves the current song away from 1001, so that finding 1001 afterwards can only come from
    // the take.
    DataManager::PlaySong = SongDataManager::Instance()->GetItem(7);
    Tap(wnd.advBtnItem.get());
    EXPECT_FALSE(SkinADUnlockWnd::Exist());
    // The song starts a moment after the window has closed, hence the wait before the load is
    // counted.
    Seconds(0.3f);
    EXPECT_EQ(DataManager::PlaySong, SongDataManager::Instance()->GetItem(kSong));
    EXPECT_EQ(gameLoads, 1);

    // An id without a row still opens the window with a free button. Taking it closes the window,
    // and the load count stays at the 1 from the first half.
    SkinADUnlockWnd& missing = OpenSong(987654);
    EXPECT_EQ(missing.advBtnItem->mBtnData->btnType, BtnType::Normal);
    Tap(missing.advBtnItem.get());
    EXPECT_FALSE(SkinADUnlockWnd::Exist());
    Seconds(0.3f);
    EXPECT_EQ(gameLoads, 1) << "nothing to play";
    EXPECT_FALSE(WentToShop());
}

TEST_F(SkinADUnlockWndTest, AnEmptyQueueOrASkinWithoutARowEndsInADecline) {
    // Opened directly, as Open would queue an entry. With nothing to show the window closes itself
    // before the opening is counted.
    GlobalFunc::OpenWnd<SkinADUnlockWnd>();
    EXPECT_FALSE(SkinADUnlockWnd::Exist());
    EXPECT_EQ(DataManager::AdSkinCount(), 0) << "no opening counted";

    // A waiting level-up makes the decline visible: it is popped when the window is left, while no
    // song is loaded.
    results.waitLevel = true;
    // There is no weapon 777. The button is free, and tapping it ends as a decline would, since
    // there is nothing to unlock or select.
    SkinADUnlockWnd& wnd = Open(LevelSkinType::Weapon, 777);
    EXPECT_EQ(wnd.advBtnItem->mBtnData->btnType, BtnType::Normal);
    Tap(wnd.advBtnItem.get());
    EXPECT_FALSE(SkinADUnlockWnd::Exist());
    EXPECT_EQ(results.levelPops, 1) << "declined";
    EXPECT_EQ(gameLoads, 0);
}

}  // namespace
