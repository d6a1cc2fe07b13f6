/*
 * Turns a level's unlock entries into cells under a creator and checks what they show, how they
 * answer taps and how they share templates and object pools. The tests take entries from the level
 * table the fixture writes, pass them to BuildDataList, then read the creator's _items and the
 * pool's counts. A list gives plain cells, while a single entry gives one reward cell. Taps go
 * through screen points, so layout and sibling order take part in the result.
 */
#include <gtest/gtest.h>

#include "LevelsFixture.h"
#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/pool/ObjectPool.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/PointerInput.h"
#include "ui/home/levels/LevelUnlockCreator.h"

using namespace levelstest;

namespace {

using CreateType = LevelUnlockCreator::CreateType;

class LevelUnlockCreatorTest : public LevelsTest {
protected:
    // A creator under the sub-window canvas, in the middle of the screen.
    LevelUnlockCreator* MakeCreator(int level) {
        e::GameObject* go = e::GameObject::CreateUI("Creator", Root().SafeLayer(ECanvasLayer::SubWindow));
        go->rectTransform()->SetSizeDelta({900, 420});
        auto* creator = go->AddComponent<LevelUnlockCreator>();
        creator->Level_id = level;
        return creator;
    }
    static const LevelData::UnlockList& Entries(int level) {
        return LevelManager::Instance()->GeLevelUnlockDatas(level);
    }
    static int LiveChildren(const LevelUnlockCreator& creator) {
        // Inactive children are left out, so a cell handed back to its pool does not count even if
        // it stays under the creator.
        int n = 0;
        for (int i = 0; i < creator.transform()->childCount(); ++i)
            n += creator.transform()->GetChild(i)->gameObject()->activeSelf() ? 1 : 0;
        return n;
    }
};

TEST_F(LevelUnlockCreatorTest, EveryTemplateCarriesTheCellOfItsKindWithEveryPart) {
    struct Case {
        const char* name;
        std::vector<std::string> parts;  // children the cell's fields point at
    };
    const Case cases[] = {
        {"Level/Song", {"bg", "icon", "txt"}},
        {"Level/Skin", {"bg", "icon", "txt"}},
        {"Level/Diamond", {"bg", "icon", "txt"}},
        {"Level/Reborn", {"bg", "icon", "txt"}},
        {"Level/HeadFrame", {"bg", "txt", "head"}},
        {"Level/Actor", {"bg", "icon", "txt"}},
        {"Level/RewardSong", {"bg", "icon", "txt", "playBtn"}},
        {"Level/RewardSkin", {"bg", "icon", "playBtn", "Attr"}},
        {"Level/RewardDiamond", {"bg", "icon", "txt"}},
        {"Level/RewardReborn", {"bg", "icon", "txt"}},
        {"Level/RewardHeadFrame", {"bg", "headItem", "headFrameTxt"}},
        {"Level/RewardActor", {"bg", "icon", "localNameTxt", "newFlag", "AddItem"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto original = e::Resources::Load<e::GameObjectTemplate>(c.name);
        ASSERT_TRUE(original);
        e::GameObject* go = original->Instantiate(Root().SafeLayer(ECanvasLayer::SubWindow));
        auto* cell = go->GetComponent<LevelUnlockItem>();
        ASSERT_TRUE(cell);
        EXPECT_TRUE(cell->bg);
        // These names are child objects looked up by Find, whereas the casts further down check
        // that the cell's own fields are filled; a template can pass one check and fail the other.
        for (const std::string& part : c.parts) EXPECT_TRUE(go->transform()->Find(part)) << part;
        // The cell's class and the template's name must agree on whether it is a reward cell:
        // Level/RewardSong has to cast, Level/Song must not.
        const bool reward = dynamic_cast<LevelUnlockRewardItem*>(cell) != nullptr;
        EXPECT_EQ(reward, std::string(c.name).find("Reward") != std::string::npos);
        if (auto* r = dynamic_cast<LevelUnlockRewardItem*>(cell)) {
            EXPECT_EQ(static_cast<bool>(r->playBtn), std::string(c.name) == "Level/RewardSong" ||
                                                         std::string(c.name) == "Level/RewardSkin");
        }
        if (auto* head = dynamic_cast<LevelUnlockHeadFrameItem*>(cell)) {
            EXPECT_TRUE(head->head);
        }
        if (auto* head = dynamic_cast<LevelUnlockRewardHeadFrameItem*>(cell)) {
            EXPECT_TRUE(head->headItem && head->headFrameTxt);
        }
        if (auto* actor = dynamic_cast<LevelUnlockRewardActorItem*>(cell)) {
            EXPECT_TRUE(actor->localNameTxt && actor->newFlag && actor->AddItem);
        }
        if (auto* skin = dynamic_cast<LevelUnlockRewardSkinItem*>(cell)) {
            EXPECT_TRUE(skin->attributeAddItem);
        }
        e::Object::Destroy(go);
    }
}

TEST_F(LevelUnlockCreatorTest, AGreyRowsCellNamesThePlanetOnATapAndAReachedRowsCellAnswersNothing) {
    struct Case {
        bool grey;
        std::vector<std::string> toasts;
    };
    // The toast is planet_unlock_tips with planet_name_2 filled in: "Light {0} to open this
    // planet" with "Pebble".
    for (const Case& c : {Case{true, {"Light Pebble to open this planet"}}, Case{false, {}}}) {
        SCOPED_TRACE(c.grey);
        toasts.clear();
        LevelUnlockCreator* creator = MakeCreator(2);
        creator->BuildDataList(Entries(2), c.grey);
        ASSERT_EQ(creator->_items.size(), 3u);
        Frames(1);
        LevelUnlockItem* cell = creator->_items[0].get();
        // Later siblings are drawn over earlier ones, so the last index puts the background on top
        // of the icon and text, and index 0 puts it behind them.
        const int last = cell->transform()->childCount() - 1;
        EXPECT_EQ(cell->bg->transform()->GetSiblingIndex(), c.grey ? last : 0) << "over the cell while grey";
        testsupport::PointerTap(CentreOf(cell->gameObject()));
        EXPECT_EQ(toasts, c.toasts);
        e::Object::Destroy(creator->gameObject());
        // The next case puts its creator at the same place, so this one is ended and a frame run
        // before the next tap.
        Frames(1);
    }
}

TEST_F(LevelUnlockCreatorTest, CellsShowTheirEntryAndARebuildGivesEveryEarlierCellBackToItsPool) {
    LevelUnlockCreator* creator = MakeCreator(3);
    creator->BuildDataList(Entries(3), false);  // 150 diamonds, 2 revive coins, three songs
    ASSERT_EQ(creator->_items.size(), 5u);
    EXPECT_EQ(creator->_items[0]->txt->text(), "150");
    EXPECT_EQ(creator->_items[1]->txt->text(), "2");
    EXPECT_EQ(creator->_items[2]->txt->text(), "Song 1002");
    EXPECT_EQ(creator->_items[4]->txt->text(), "Song 1004");
    EXPECT_EQ(LiveChildren(*creator), 5);
    auto songs = LevelUnlockCreator::CachedTemplate(CreateType::None, LevelUnlockType::Song);
    ASSERT_TRUE(songs);
    EXPECT_EQ(e::ObjectPool::CountSpawned(songs), 3);

    creator->BuildDataList(Entries(4), false);  // 3 revive coins
    ASSERT_EQ(creator->_items.size(), 1u);
    EXPECT_EQ(creator->_items[0]->txt->text(), "3");
    EXPECT_EQ(LiveChildren(*creator), 1) << "no stale cell";
    EXPECT_EQ(e::ObjectPool::CountSpawned(songs), 0);
    // Level 4 has no songs, so all three song cells go back. The idle count is a lower bound,
    // which leaves room for spare cells the pool may hold already.
    EXPECT_GE(e::ObjectPool::CountIdle(songs), 3);

    // The creator's cells go with it (the engine ends the children first); the pool forgets them.
    e::Object::Destroy(creator->gameObject());
    Frames(1);
    auto coins = LevelUnlockCreator::CachedTemplate(CreateType::None, LevelUnlockType::Reborn);
    EXPECT_EQ(e::ObjectPool::CountSpawned(coins), 0);
    LevelUnlockCreator* next = MakeCreator(4);
    // If the pool still held the destroyed cell, this build could be given a dead object instead
    // of a working one.
    next->BuildDataList(Entries(4), false);
    ASSERT_EQ(next->_items.size(), 1u);
    EXPECT_EQ(next->_items[0]->txt->text(), "3") << "the pool makes a new cell";
}

TEST_F(LevelUnlockCreatorTest, TheFirstCellOfAKindLoadsItsTemplateAndLaterOnesReuseIt) {
    // The template cache is reached without a creator and shared between them, so these checks
    // need a state in which no song cell has been built yet.
    EXPECT_FALSE(LevelUnlockCreator::CachedTemplate(CreateType::None, LevelUnlockType::Song));
    EXPECT_FALSE(LevelUnlockCreator::CachedTemplate(CreateType::Reward, LevelUnlockType::Song));
    LevelUnlockCreator* first = MakeCreator(3);
    first->BuildDataList(Entries(3), false);
    auto plain = LevelUnlockCreator::CachedTemplate(CreateType::None, LevelUnlockType::Song);
    ASSERT_TRUE(plain);
    EXPECT_TRUE(e::ObjectPool::HasPool(plain));
    EXPECT_FALSE(LevelUnlockCreator::CachedTemplate(CreateType::Reward, LevelUnlockType::Song))
        << "the reward cell is a template of its own";
    LevelUnlockCreator* second = MakeCreator(2);
    second->BuildDataList(Entries(2), true);
    EXPECT_EQ(LevelUnlockCreator::CachedTemplate(CreateType::None, LevelUnlockType::Song), plain);
    // Three song cells from level 3 and one from level 2. The second creator builds a grey row,
    // yet its cell comes from the same template and pool.
    EXPECT_EQ(e::ObjectPool::CountSpawned(plain), 4);
    EXPECT_EQ(LevelUnlockCreator::TemplateName(CreateType::Reward, LevelUnlockType::HeadFrame), "Level/RewardHeadFrame");
}

TEST_F(LevelUnlockCreatorTest, ARewardCellsPlayButtonCallsTheActionWithItsEntryAndACellWithoutOneIgnoresTaps) {
    // The entries are shared pointers, so this copy of the list holds the same objects, and the
    // check on the played entries can compare addresses instead of contents.
    const LevelData::UnlockList entries = Entries(2);  // diamonds, revive coins, song 1001
    std::vector<LevelUnlockData*> played;
    auto play = [&](const std::shared_ptr<LevelUnlockData>& entry) { played.push_back(entry.get()); };
    struct Case {
        size_t entry;
        bool hasButton;
    };
    for (const Case c : {Case{0, false}, Case{2, true}}) {
        SCOPED_TRACE(c.entry);
        played.clear();
        LevelUnlockCreator* creator = MakeCreator(2);
        // This call passes one entry rather than a list and builds a reward cell, hence the single
        // item and the cast below.
        creator->BuildDataList(entries[c.entry], false, play);
        ASSERT_EQ(creator->_items.size(), 1u);
        auto* cell = dynamic_cast<LevelUnlockRewardItem*>(creator->_items[0].get());
        ASSERT_TRUE(cell);
        Frames(1);
        EXPECT_EQ(static_cast<bool>(cell->playBtn), c.hasButton);
        // Without a button the tap goes to the middle of the cell itself. The action was passed in
        // all the same, so an empty list shows that such a tap does not reach it.
        testsupport::PointerTap(CentreOf(c.hasButton ? cell->playBtn.get() : cell->gameObject()));
        EXPECT_EQ(played, c.hasButton ? std::vector<LevelUnlockData*>{entries[c.entry].get()}
                                      : std::vector<LevelUnlockData*>{});
        e::Object::Destroy(creator->gameObject());
        Frames(1);
    }
}

TEST_F(LevelUnlockCreatorTest, ASongRewardCellTurnsItsCoverOnceAFillHoweverOftenItIsFilled) {
    const LevelData::UnlockList entries = Entries(2);
    LevelUnlockCreator* creator = MakeCreator(2);
    creator->BuildDataList(entries[2], false, {});
    Frames(1);
    LevelUnlockItem* cell = creator->_items[0].get();
    // The first fill has already started a turn. If the second added another on top, the cover
    // would go through 360 degrees in 2 s and read as 0 instead of 180.
    cell->SetData(entries[2]);  // a refill of the same cell
    Seconds(2.0f);
    const float half = cell->icon->transform()->localEulerAngles().z;
    // Adding 360 before the remainder makes both directions agree: -180 and 180 both give 180. At
    // 90 degrees a second one 1/60 s step is 1.5 degrees, so the tolerance is two steps.
    EXPECT_NEAR(std::fmod(half + 360.0f, 360.0f), 180.0f, 3.0f) << "one turn in 4 s";
}

}  // namespace
