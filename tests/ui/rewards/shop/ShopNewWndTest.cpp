/*
 * Runs the skin shop window on a full interface root: opening it from the main menu, choosing
 * rows, scrolling between sections, paying for rows and hiding it. Characters, boards, weapons and
 * rings form four sections of one scrolling list with one cell per row. A tap on a cell makes its
 * row the preview, records it in ShopSelect and sends an equip message, and the action button then
 * unlocks or equips that row. The outcome is read from the window's parts, the static selection in
 * DataManager and the recorded messages, which tests clear first when only the next step counts.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ShopFixture.h"
#include "data/tables/ActorDataManager.h"
#include "data/tables/ActorSkinData.h"
#include "data/tables/ActorSkinDataManager.h"
#include "data/tables/CircleDataManager.h"
#include "data/tables/LevelManager.h"
#include "data/tables/RingSkinDataManager.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Selectable.h"
#include "game/GameWindows.h"
#include "game/PostEvent.h"
#include "player/skins/ShowcaseComponents.h"
#include "ui/framework/WindowOpener.h"
#include "ui/rewards/SkinADUnlockWnd.h"
#include "ui/rewards/ThreeRewardWnd.h"
#include "ui/rewards/shop/AttributeAddItem.h"
#include "ui/rewards/shop/AvatarListItem.h"
#include "ui/rewards/shop/ShopItem.h"
#include "ui/rewards/shop/ShopNewWnd.h"
#include "ui/rewards/shop/ShopWnd.h"
#include "ui/widgets/ButtonItem.h"
#include "ui/widgets/UIMainMenu.h"
#include "ui/widgets/UIResourceBar.h"

namespace e = engine;
using UI::InGame::ShopNewWnd;
using UI::InGame::ShopType;

namespace {

// Counts how often its object was switched on.
class EnableCounter : public e::Behaviour {
public:
    // Adding the component may already count once, so tests compare with a starting value and not
    // with zero.
    int enables = 0;

protected:
    void OnEnable() override { ++enables; }
};

class ShopNewWndTest : public shoptest::ShopTest {
protected:
    // The base set-up registers the components and loads the tables, so it runs before the root
    // and its shared parts are created.
    void SetUp() override {
        ShopTest::SetUp();
        CreateRoot();
    }
    // Gives the window two frames to settle. The reference is good only while the window exists.
    ShopNewWnd& Open() {
        GlobalFunc::OpenWnd<ShopNewWnd>();
        Frames(2);
        return *ShopNewWnd::Instance();
    }
    // The cell object of entry i of a section (cells are made section by section, in table order).
    static e::GameObject* Cell(ShopNewWnd& shop, ShopType section, int i) {
        // Adds up the sizes of the sections in front of the wanted one. With 5 characters and 3
        // boards, weapon 1 is cell 5 + 3 + 1 = 9. The index has to be a valid one of its section.
        size_t offset = 0;
        for (const auto* list : {&shop.skinList, &shop.skateList, &shop.weaponList, &shop.ringSkinList}) {
            // Lists are told apart by address, so two sections of equal size or content cannot be
            // mixed up.
            if (list == &Section(shop, section)) break;
            offset += list->size();
        }
        return shop.ActorList.at(offset + static_cast<size_t>(i))->gameObject();
    }
    // Has to return a reference to the window's own list: Cell compares its address, and a copy
    // would never match. Characters are the default case.
    static const ShopNewWnd::Entries& Section(ShopNewWnd& shop, ShopType section) {
        switch (section) {
            case ShopType::Skate: return shop.skateList;
            case ShopType::Weapon: return shop.weaponList;
            case ShopType::RingSkin: return shop.ringSkinList;
            default: return shop.skinList;
        }
    }
    // Ids are unique only within a section, since 4003 is a character, a board and a weapon, so
    // the search needs both. It gives -1 when the section has no such row.
    static int IndexOf(ShopNewWnd& shop, ShopType section, int id) {
        const auto& list = Section(shop, section);
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i]->tableItem->Key() == id) return static_cast<int>(i);
        return -1;
    }
    void TapRow(ShopNewWnd& shop, ShopType section, int id) { Tap(Cell(shop, section, IndexOf(shop, section, id))); }
    // Counts the cell objects really present under the four grids, so that cells left behind by a
    // rebuild would show up beside the window's own list.
    static int GridCells(ShopNewWnd& shop) {
        int count = 0;
        for (const char* grid : {"RoleScrollViewPlus", "SkateScrollViewPlus", "WeaponScrollViewPlus", "RingScrollViewPlus"})
            count += shop.Control(grid)->transform()->childCount();
        return count;
    }
    // Taps the action button and lets the rewarded ad (if any) play.
    void PressAction(ShopNewWnd& shop) {
        // The click either acts at once or starts an ad of one frame; three frames are enough for
        // both.
        shop.actionButton()->Click();
        Frames(3);
    }
};

TEST_F(ShopNewWndTest, TheShopTabOpensTheShopWhichPreviewsTheEquippedCharacter) {
    // Starts from another tab, so the value 2 checked below has to come from this switch.
    IMainMenu::WindowToggle = 0;
    UIRoot::Instance()->MainMenu()->SetToggle(2, true);
    ASSERT_TRUE(ShopNewWnd::Exist());
    Frames(2);
    ShopNewWnd& shop = *ShopNewWnd::Instance();
    EXPECT_EQ(IMainMenu::WindowToggle, 2);
    EXPECT_TRUE(GameWindows::ShopNew.Existing());
    EXPECT_EQ(ShopItem::ActiveWindowName(), "UI.InGame.ShopNewWnd");

    const int equipped = DataManager::SelectedPlayerId();
    ASSERT_FALSE(SentIds("EquipNewActor").empty());
    // The first message sent on opening has to name the equipped character, whatever follows it.
    EXPECT_EQ(SentIds("EquipNewActor").front(), equipped);
    // A character's code is its plain id, without the offset the other sections add.
    EXPECT_EQ(DataManager::ShopSelect, equipped);
    EXPECT_EQ(shop._shopStyle, ShopType::Role);
    EXPECT_TRUE(shop.skinTgs[0]->isOn());
    // Its cell is the highlighted one.
    EXPECT_EQ(shop.currentSelectItem->RowId(), equipped);
    EXPECT_TRUE(shop.currentSelectItem->animation->spinning());

    shop.Close();
    EXPECT_FALSE(GameWindows::ShopNew.Registered());
}

TEST_F(ShopNewWndTest, TheSkinShopUsesTheShopTemplateAndRunsTheIdleAdTimer) {
    // Both shops are opened by their class names; the skin shop's template is "ShopWnd", which is on the
    // idle-ad list, so the timer counts while it is the active window.
    EXPECT_EQ(ShopNewWnd::WindowPrefab.PrefabeName(), "ShopWnd");
    EXPECT_EQ(SkinADUnlockWnd::WindowPrefab.PrefabeName(), "SkinADWnd");
    // Puts the timer into its disabled state first, so that leaving this state can only come from
    // what happens afterwards.
    PostEvent::Instance()->DisableCheck();
    ShopNewWnd& shop = Open();
    EXPECT_EQ(shop.PrefabName(), "ShopWnd");
    EXPECT_NE(shop.Control("AllSkinScrollView"), nullptr) << "the skin shop's own tree";
    EXPECT_NE(PostEvent::Instance()->progress(), PostEvent::CheckProgress::DisableCheck) << "the timer counts";
    shop.Close();

    // The name picks the window class and not the template: "ShopWnd" opens ShopWnd, although
    // ShopNewWnd uses a template of that name.
    GlobalFunc::OpenWnd("ShopWnd");
    EXPECT_TRUE(ShopWnd::Exist());
    EXPECT_FALSE(ShopNewWnd::Exist());
    GlobalFunc::OpenWnd("ShopNewWnd");
    EXPECT_TRUE(ShopNewWnd::Exist());
}

TEST_F(ShopNewWndTest, OneCellPerRowIsMadeOnceAndSelectionsOnlyRebindThem) {
    ShopNewWnd& shop = Open();
    const size_t rows = shop.skinList.size() + shop.skateList.size() + shop.weaponList.size() + shop.ringSkinList.size();
    EXPECT_EQ(shop.ActorList.size(), rows);
    EXPECT_EQ(GridCells(shop), static_cast<int>(rows));
    EXPECT_EQ(shop.allSkinDataList.size(), rows);
    auto* counter = shop.Control("SwitchEffect")->AddComponent<EnableCounter>();
    // The starting count is taken after the component is added, so only later switches of the
    // effect are measured.
    const int enables = counter->enables;

    // A newly chosen row switches the effect on exactly once.
    TapRow(shop, ShopType::Role, 3001);
    EXPECT_EQ(counter->enables, enables + 1);
    EXPECT_EQ(DataManager::SelectedTempShowPlayerId(), 3001);
    sent.clear();
    TapRow(shop, ShopType::Role, 3001);  // the previewed cell again: sent again, no new effect
    EXPECT_EQ(SentIds("EquipNewActor"), (std::vector<int>{3001}));
    EXPECT_EQ(counter->enables, enables + 1);

    const ShopType sections[] = {ShopType::Skate, ShopType::Weapon, ShopType::RingSkin, ShopType::Role};
    // Ten taps go round the four sections and the first three entries of each, so every section
    // needs at least three rows. The last tap, i = 9, lands on weapon entry 0.
    for (int i = 0; i < 10; ++i) Tap(Cell(shop, sections[i % 4], i % 3));
    EXPECT_EQ(shop.ActorList.size(), rows);
    EXPECT_EQ(GridCells(shop), static_cast<int>(rows));
    // Only the last tapped cell keeps the highlight.
    int spinning = 0;
    // Counts over all cells and not just the selected one, because a highlight left on in another
    // section is the failure looked for.
    for (auto& cell : shop.ActorList) spinning += cell->animation->spinning() ? 1 : 0;
    EXPECT_EQ(spinning, 1);
}

TEST_F(ShopNewWndTest, SelectingPreviewsEachSectionWithItsCodeAndMessage) {
    ShopNewWnd& shop = Open();
    struct Case {
        ShopType section;
        int id;
        int shopSelect;
        const char* message;
    };
    // The code adds 10000 for boards, 20000 for weapons and 30000 for rings, so ring 9002 becomes
    // 39002, while the message carries the plain id 9002.
    const Case cases[] = {{ShopType::Skate, 4003, 14003, "EquipNewCircle"},
                          {ShopType::Weapon, 4005, 24005, "EquipNewWeapon"},
                          {ShopType::RingSkin, 9002, 39002, "EquipNewRing"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        sent.clear();
        TapRow(shop, c.section, c.id);
        EXPECT_EQ(DataManager::ShopSelect, c.shopSelect);
        EXPECT_EQ(SentIds(c.message), (std::vector<int>{c.id}));
        // Choosing a skin is for characters alone, so the row of skin cells is hidden in these
        // three sections.
        EXPECT_FALSE(Shown(shop.avatarList()->gameObject()));
        EXPECT_TRUE(Shown(shop.Control("Guide")));
        EXPECT_EQ(Shown(shop.Control("RingSkinDisplay")), c.section == ShopType::RingSkin);
        EXPECT_EQ(shop.actionButton()->mBtnData->ad_position_type,
                  c.section == ShopType::Skate ? "board" : c.section == ShopType::Weapon ? "weapon" : "ring");
    }
    EXPECT_EQ(DataManager::SelectedTempShowCircleSkinId(), 4003);
    EXPECT_EQ(DataManager::SelectedTempShowWeaponId(), 4005);
    // The ring case ran last, so its picture is still the one on show.
    auto* ring = shop.Control("RingSkinDisplayImg")->GetComponent<e::Image>();
    EXPECT_EQ(ring->sprite()->name(), "icon_ring_9002");
    // The weapon's bonus shows beside the character's: the badges follow the previewed rows.
    int badges = 0;
    for (auto& badge : shop._attributeAddItems) badges += badge->transform()->parent()->gameObject()->activeSelf() ? 1 : 0;
    // Each badge is switched through its parent object, and there have to be as many visible ones
    // as there are unlockItems.
    EXPECT_EQ(badges, static_cast<int>(shop.unlockItems.size()));
    EXPECT_GE(badges, 2);
}

TEST_F(ShopNewWndTest, SectionBandsCountEmptySectionsAndTheShortWeaponBand) {
    ShopNewWnd& shop = Open();
    struct Case {
        const char* label;
        size_t actors, boards, weapons;
        float skate, weapon, rings;  // where the bands start, from StartOffest
    };
    // With the shipped sizes the bands are 960, 520 and 520 long. A section without boards still
    // takes 80, from 960 to 1040. Three weapons or one leave the weapon band 80, and no weapons
    // give -360, so the rings start at 1120, before the weapon start of 1480.
    const Case cases[] = {
        {"shipped sizes", 5, 3, 6, 960, 1480, 2000},
        {"no boards", 5, 0, 6, 960, 1040, 1560},
        {"three weapons", 5, 3, 3, 960, 1480, 1560},
        {"one weapon", 5, 3, 1, 960, 1480, 1560},
        {"no weapons", 5, 3, 0, 960, 1480, 1120},
    };
    const float start = ShopNewWnd::StartOffest;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Only the sizes matter here. Growing the boards from 0 back to 3 adds entries made by
        // default and not table rows, so nothing in this loop may read them.
        shop.skinList.resize(c.actors);
        shop.skateList.resize(c.boards);
        shop.weaponList.resize(c.weapons);
        EXPECT_FLOAT_EQ(shop.SectionStart(1) - start, c.skate);
        EXPECT_FLOAT_EQ(shop.SectionStart(2) - start, c.weapon);
        EXPECT_EQ(shop.SectionAt(start + c.skate - 1), 0);
        // A start belongs to the band it opens, and one unit before it still belongs to the band
        // in front, which is why each edge is probed on both sides.
        EXPECT_EQ(shop.SectionAt(start + c.skate), c.weapon > c.skate ? 1 : 2);
        EXPECT_EQ(shop.SectionAt(start + c.weapon - 1), c.weapon > c.skate ? 1 : 0);
        // Without weapons the probe is 1119, which lies in front of the weapon start of 1480 and
        // so counts as a board.
        EXPECT_EQ(shop.SectionAt(start + c.rings - 1), c.rings > c.weapon ? 2 : 1);
        // The larger of the two starts is taken because without weapons the rings would begin at
        // 1120, yet positions up to 1480 still count as boards.
        EXPECT_EQ(shop.SectionAt(start + std::max(c.rings, c.weapon)), 3);
    }
}

TEST_F(ShopNewWndTest, SectionButtonsScrollAndTheListLightsTheirToggles) {
    ShopNewWnd& shop = Open();
    const float start = ShopNewWnd::StartOffest;
    Tap(shop.Control("skateBtn"));
    // The five characters take 960, so the boards begin that far below the start offset.
    EXPECT_FLOAT_EQ(shop.content()->anchoredPosition().y, start + 960);
    Frames(1);  // the scroll listener runs on the list's change
    EXPECT_TRUE(shop.skinTgs[1]->isOn());
    EXPECT_FALSE(shop.skinTgs[0]->isOn());
    EXPECT_TRUE(shop.skinTgcs[1]->IsAtive());

    Tap(shop.Control("ringSkinBtn"));
    Frames(1);
    // The last section scrolls to the very end of the list, where the normalized position is 0,
    // the top being 1.
    EXPECT_FLOAT_EQ(shop.scroll()->verticalNormalizedPosition(), 0.0f);
    EXPECT_FLOAT_EQ(shop.GetVerProgress(0), 1.0f);
    EXPECT_FLOAT_EQ(shop.GetVerProgress(3), 0.0f);
    const float height = shop.content()->rect().height;
    // The height is a divisor in the next check, so zero has to stop the test here.
    ASSERT_GT(height, 0.0f);
    // Progress runs from 1 at the top down to 0 and leaves out the start offset: in a content 2400
    // high, the boards at 960 would be at 1 - 0.4 = 0.6.
    EXPECT_FLOAT_EQ(shop.GetVerProgress(1), 1.0f - 960.0f / height);
}

TEST_F(ShopNewWndTest, ShowSkinSwitchesTheSkinsSectionAndIgnoresKindsWithoutOne) {
    ShopNewWnd& shop = Open();
    shop.ShowSkin(SkinQueueManager::SkinData(LevelSkinType::Skate, 4002));
    Frames(1);
    EXPECT_TRUE(shop.skinTgs[1]->isOn());
    EXPECT_FLOAT_EQ(shop.content()->anchoredPosition().y, ShopNewWnd::StartOffest + 960);
    // The value 5 has no section in the shop. The request must leave the list and its toggles as
    // they were and only log a warning.
    shop.ShowSkin(SkinQueueManager::SkinData(static_cast<LevelSkinType>(5), 1));
    EXPECT_TRUE(shop.skinTgs[1]->isOn());
    EXPECT_TRUE(mLog.Contains(e::LogLevel::Warning, "has no section"));
}

TEST_F(ShopNewWndTest, AThreeAdSkinCountsItsAdsThenUnlocksAndEquipsTheCharacter) {
    // The fixture: character 4003's default skin takes three ads.
    Table::ActorSkinData* skin = ActorSkinDataManager::Instance()->GetItem(400301);
    // Changes the shared row before the window opens, so that the shop binds these values from the
    // start.
    skin->UnlockType = 2;
    skin->UnlockNum = "3";
    skin->UnlockValue = -1;
    ShopNewWnd& shop = Open();
    TapRow(shop, ShopType::Role, 4003);
    // Each label is read before its press. The third ad completes the count, so " 3 / 3 " is never
    // expected: the button is gone by then.
    for (const char* label : {" 0 / 3 ", " 1 / 3 ", " 2 / 3 "}) {
        SCOPED_TRACE(label);
        ASSERT_TRUE(Shown(shop.actionButton()->gameObject()));
        EXPECT_EQ(shop.actionButton()->mBtnData->btnTxt, label);
        EXPECT_EQ(shop.actionButton()->mBtnData->ad_position, "character");
        // Cleared on each round, so after the loop only the messages of the third press remain,
        // and that is the press that equips.
        sent.clear();
        PressAction(shop);
    }
    // The last ad has to unlock both the skin that carried the price and the character it belongs
    // to.
    EXPECT_TRUE(skin->PrepareUnlock());
    EXPECT_TRUE(ActorDataManager::Instance()->GetItem(4003)->PrepareUnlock());
    EXPECT_EQ(DataManager::SelectedPlayerId(), 4003);
    EXPECT_EQ(SentIds("EquipNewActor"), (std::vector<int>{4003}));
    EXPECT_TRUE(Shown(shop.Control("actorEquip")));
    EXPECT_FALSE(Shown(shop.actionButton()->gameObject()));
    EXPECT_TRUE(Shown(shop.currentSelectItem->usedObj));
}

// On the shipped tables a character's default skin carries the character's price: previewing a locked character
// and pressing its button pays what the character costs (ads, diamonds or a planet level), never nothing.
TEST_F(ShopNewWndTest, OnTheShippedTablesALockedCharacterCostsWhatItsRowAsks) {
    // Both means are too small on purpose: 200 diamonds against a price of 800, and planet level 0
    // where a higher one is asked.
    DataManager::mAccount->SetGem(200);
    LevelManager::Instance()->level = 0;
    ShopNewWnd& shop = Open();
    struct Case {
        int actor;
        BtnType type;
    };
    const Case cases[] = {{4003, BtnType::Ad}, {3001, BtnType::Diamond}, {3002, BtnType::Level}, {3010, BtnType::Level}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.actor);
        ActorData* actor = ActorDataManager::Instance()->GetItem(c.actor);
        ASSERT_TRUE(actor);
        // The case proves something only for a character that is still locked.
        ASSERT_FALSE(actor->PrepareUnlock());
        TapRow(shop, ShopType::Role, c.actor);
        ASSERT_TRUE(Shown(shop.actionButton()->gameObject()));
        EXPECT_EQ(shop.actionButton()->mBtnData->btnType, c.type);
        sent.clear();
        PressAction(shop);  // one ad of three, 200 diamonds of 800, level 0
        EXPECT_FALSE(actor->PrepareUnlock());
        // Skin and character have to stay in step: a press that does not pay in full unlocks
        // neither.
        EXPECT_FALSE(actor->DefaultAvatarData()->PrepareUnlock());
        EXPECT_NE(DataManager::SelectedPlayerId(), c.actor);
        EXPECT_TRUE(SentIds("EquipNewActor").empty());
    }
    // No failed press may have taken a part payment.
    EXPECT_EQ(DataManager::mAccount->Gem(), 200);

    // Paid in full, the character and its default skin are owned and equipped.
    DataManager::mAccount->SetGem(1000);
    TapRow(shop, ShopType::Role, 3001);
    PressAction(shop);
    EXPECT_TRUE(ActorDataManager::Instance()->GetItem(3001)->PrepareUnlock());
    // The 1000 diamonds less the price of 800 leave 200.
    EXPECT_EQ(DataManager::mAccount->Gem(), 200);
    EXPECT_EQ(DataManager::SelectedPlayerId(), 3001);
    // Level 2 is enough for character 3002; a level is a condition to meet, not something that is
    // spent.
    LevelManager::Instance()->level = 2;
    TapRow(shop, ShopType::Role, 3002);
    PressAction(shop);
    EXPECT_TRUE(ActorDataManager::Instance()->GetItem(3002)->PrepareUnlock());
    EXPECT_EQ(DataManager::SelectedPlayerId(), 3002);

    // A character won by another road (a reward) owns its default skin: the shop offers it for use, not for sale.
    ActorData* won = ActorDataManager::Instance()->GetItem(3010);
    // Unlocking the character row directly has to carry over to its default skin, or the shop
    // would still ask a price for it.
    won->StartUnlock();
    EXPECT_TRUE(won->DefaultAvatarData()->PrepareUnlock());
    TapRow(shop, ShopType::Role, 3010);
    ASSERT_TRUE(Shown(shop.actionButton()->gameObject()));
    // The normal type has no price: pressing the button just equips the character.
    EXPECT_EQ(shop.actionButton()->mBtnData->btnType, BtnType::Normal);
    PressAction(shop);
    EXPECT_EQ(DataManager::SelectedPlayerId(), 3010);
}

TEST_F(ShopNewWndTest, TooFewDiamondsOrALowPlanetLevelChangeNothing) {
    struct Case {
        const char* label;
        int board;
    };
    // Each board fails on another condition, so both ways of refusing are tried with the same
    // wallet and level.
    const Case cases[] = {{"600 diamonds with 200", 4003}, {"planet level 5 at level 0", 4002}};
    DataManager::mAccount->SetGem(200);
    LevelManager::Instance()->level = 0;
    ShopNewWnd& shop = Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        TapRow(shop, ShopType::Skate, c.board);
        sent.clear();
        PressAction(shop);
        // Board 4001 stays equipped throughout.
        EXPECT_EQ(DataManager::SelectedCircleSkinId(), 4001);
        EXPECT_FALSE(CircleDataManager::Instance()->GetItem(c.board)->IsUnlock());
        EXPECT_EQ(DataManager::mAccount->Gem(), 200);
        EXPECT_TRUE(SentIds("EquipNewCircle").empty());
        // The button has to stay, so that the player can try again later.
        EXPECT_TRUE(Shown(shop.actionButton()->gameObject()));
    }
    // A free row equips at once.
    DataManager::SetSelectedRingSkinId(9002);
    // Another ring was equipped just before, because a row already in use shows the equipped mark
    // and no button.
    TapRow(shop, ShopType::RingSkin, 9001);
    ASSERT_TRUE(Shown(shop.actionButton()->gameObject()));
    PressAction(shop);
    EXPECT_EQ(DataManager::SelectedRingSkinId(), 9001);
    EXPECT_TRUE(Shown(shop.Control("actorEquip")));
}

TEST_F(ShopNewWndTest, ASkinThatNeedsTheDefaultSkinShowsTheNoteInsteadOfTheButton) {
    ShopNewWnd& shop = Open();
    TapRow(shop, ShopType::Role, 4003);  // locked, its default skin too
    e::GameObject* note = shop.Control("actorNotEquip");
    EXPECT_FALSE(Shown(note));
    // This skin depends on the default one, which is still locked, so it can be previewed but not
    // bought.
    Tap(shop.avatarList()->skinItems[1].get());  // the yellow skin
    EXPECT_EQ(ActorDataManager::Instance()->GetItem(4003)->CurrentShowAvatar(), 400302);
    // The message names the character and not the skin; the chosen skin is read from the
    // character's CurrentShowAvatar.
    EXPECT_EQ(SentIds("EquipNewActor").back(), 4003);
    ASSERT_TRUE(Shown(note));
    EXPECT_FALSE(Shown(shop.actionButton()->gameObject()));
    EXPECT_FALSE(Shown(shop.Control("actorEquip")));
    auto* text = shop.Control("txt", note)->GetComponent<e::Text>();
    EXPECT_EQ(text->text(), "Unlock <color=#ffdf09>Kite</color> first");
    // The note is fitted to its text: the text box takes the preferred width and the frame around
    // it 200 more, so a text 300 wide gives a note of 500.
    const float width = text->preferredWidth();
    EXPECT_FLOAT_EQ(text->gameObject()->rectTransform()->sizeDelta().x, width);
    EXPECT_FLOAT_EQ(note->rectTransform()->sizeDelta().x, width + 200);

    Tap(shop.avatarList()->skinItems[0].get());  // back to the default skin: the button again
    EXPECT_FALSE(Shown(note));
    EXPECT_TRUE(Shown(shop.actionButton()->gameObject()));
}

TEST_F(ShopNewWndTest, ACharacterWithoutSkinRowsShowsNoChoiceAndNoButton) {
    ShopNewWnd& shop = Open();
    // The rows go missing after the window has opened, so the tap itself has to cope with a
    // character that has none. The preview message is still sent.
    ActorSkinDataManager::Instance()->ActorSkinDatas.erase(3001);  // a broken table
    TapRow(shop, ShopType::Role, 3001);
    EXPECT_EQ(SentIds("EquipNewActor").back(), 3001);
    for (auto& cell : shop.avatarList()->skinItems) EXPECT_FALSE(cell->activeSelf());
    EXPECT_FALSE(Shown(shop.actionButton()->gameObject()));
    EXPECT_FALSE(Shown(shop.Control("actorEquip")));
    EXPECT_TRUE(mLog.Contains(e::LogLevel::Warning, "has no skin rows"));
}

TEST_F(ShopNewWndTest, HidingPutsThePreviewsBackButKeepsTheRingSkinPreview) {
    ShopNewWnd& shop = Open();
    // Remembered up front, because the tap below moves the preview to another character.
    const int actor = DataManager::SelectedPlayerId();
    TapRow(shop, ShopType::Role, 3001);
    TapRow(shop, ShopType::Skate, 4003);
    TapRow(shop, ShopType::Weapon, 4002);
    TapRow(shop, ShopType::RingSkin, 9003);
    // Drops the messages of the four taps, so that only what Hide sends is judged.
    sent.clear();
    shop.Hide();
    EXPECT_FALSE(shop.Visible());
    EXPECT_EQ(DataManager::SelectedTempShowPlayerId(), actor);
    EXPECT_EQ(DataManager::SelectedTempShowCircleSkinId(), DataManager::SelectedCircleSkinId());
    EXPECT_EQ(DataManager::SelectedTempShowWeaponId(), DataManager::SelectedWeaponId());
    // The ring alone keeps its previewed id; the other three go back to what is equipped.
    EXPECT_EQ(DataManager::SelectedTempShowRingSkinId(), 9003);
    // Hide sends the equipped character once, so that listeners drop the previewed one.
    EXPECT_EQ(SentIds("EquipNewActor"), (std::vector<int>{actor}));
}

TEST_F(ShopNewWndTest, ThePlusButtonsOpenTheFreeResourcesOnce) {
    Open();
    UIResourceBar& bar = *UIRoot::Instance()->ResourceBar();
    // The button belongs to the shared resource bar and not to the shop, so it is looked up there.
    Tap(bar.Control("btnAdd"));
    ASSERT_TRUE(ThreeRewardWnd::Exist());
    ASSERT_TRUE(GameWindows::ThreeReward.Existing()->Visible());
    ThreeRewardWnd* first = ThreeRewardWnd::Instance().get();
    Tap(bar.Control("btnAdd"));  // ignored while it is on screen
    // Comparing the address shows that the second tap neither replaced the window nor opened
    // another.
    EXPECT_EQ(ThreeRewardWnd::Instance().get(), first);
    Tap(first->closeRaycast.get());  // a tap on its background closes it (it takes no back key)
    EXPECT_FALSE(ThreeRewardWnd::Exist());
}

}  // namespace
