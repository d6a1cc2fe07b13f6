/*
 * Checks how the items of a multi-state toggle turn an index into something visible, and how a
 * group hands one index to its items. Sprite and text items are given a table of indices and
 * compared on the stored index and the shown result. The group is tested with recording items that
 * write to a common log.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/ConstantData.h"
#include "data/LocalizationText.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/TestSupport.h"
#include "ui/widgets/MulToggleItem.h"

using engine::Color;
using engine::GameObject;

namespace {

// Makes a distinct sprite covering a whole 2 x 2 texture. The tests compare sprites by pointer, so
// each call yields one that equals no other.
std::shared_ptr<engine::Sprite> MakeSprite(const std::string& name) {
    auto tex = std::make_shared<engine::Texture2D>(2, 2);
    auto sprite = engine::Sprite::Create(tex, engine::Rect(0, 0, 2, 2), {0.5f, 0.5f}, 100.0f);
    sprite->SetName(name);
    return sprite;
}

// An item that records each index it is given.
class RecordingItem : public MulToggleItem {
public:
    // Borrowed from the test and used without a null check, so it must be set before the item
    // receives an index.
    std::vector<std::string>* log = nullptr;
    std::string name;
    void SetDataIndex(int index) override {
        // The base call comes first, so the item keeps its normal behaviour and the log is only an
        // addition.
        MulToggleItem::SetDataIndex(index);
        log->push_back(name + std::to_string(index));
    }
};

}  // namespace

class MulToggleItemTest : public testsupport::EngineTest {};

TEST_F(MulToggleItemTest, SpriteItemClampsTheIndexToItsSprites) {
    auto* item = GameObject::CreateUI("hp")->AddComponent<MulSpriteToggleItem>();
    auto* img = item->gameObject()->AddComponent<engine::Image>();
    item->img = img;
    const std::vector<std::shared_ptr<engine::Sprite>> sprites{MakeSprite("s0"), MakeSprite("s1"), MakeSprite("s2")};
    const auto kept = MakeSprite("kept");
    struct Case {
        int index;
        bool withSprites;
        int stored;
        // With three sprites, 5 is cut to the last index 2 and -1 is raised to 0. With no sprites
        // there is no valid index: 0 is stored and the image keeps what it had.
        std::shared_ptr<engine::Sprite> shown;
    } cases[] = {
        {1, true, 1, sprites[1]}, {5, true, 2, sprites[2]}, {-1, true, 0, sprites[0]}, {2, false, 0, kept}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        item->toggleSprite = c.withSprites ? sprites : std::vector<std::shared_ptr<engine::Sprite>>{};
        // Resetting the image before each case ensures that the sprite seen afterwards comes from
        // this call and not from the previous case.
        img->SetSprite(kept);
        item->SetDataIndex(c.index);
        EXPECT_EQ(item->curIndex, c.stored);
        EXPECT_EQ(img->sprite(), c.shown);
    }
}

TEST_F(MulToggleItemTest, TextLangColoursAndKeysByDifficulty) {
    GameObject* go = GameObject::CreateUI("difficulty");
    auto* txt = go->AddComponent<engine::Text>();
    auto* loc = go->AddComponent<LocalizationText>();
    auto* item = go->AddComponent<MulToggleTextLang>();
    item->txt = txt;
    item->localizationText = loc;
    struct Case {
        int index;
        Color color;
        // Unlike the sprite item, this one stores an index beyond its known range as it is: 4
        // stays 4, and the key becomes empty. The cases must run in this order, since the last
        // relies on the colour set by index 3.
        const char* key;
    } cases[] = {{0, ConstantData::EasyColor, "easy"},
                 {1, ConstantData::HardColor, "hard"},
                 {2, ConstantData::ExpertColor, "expert"},
                 {3, ConstantData::ChallengeColor, "challenge"},
                 {4, ConstantData::ChallengeColor, ""}};  // colour kept from the case before
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        item->SetDataIndex(c.index);
        EXPECT_EQ(item->curIndex, c.index);
        EXPECT_EQ(txt->color(), c.color);
        EXPECT_EQ(loc->key, c.key);
    }
}

TEST_F(MulToggleItemTest, GroupStoresTheIndexAndPassesItToEachItemInOrder) {
    auto* group = GameObject::Create("group")->AddComponent<MulToggleGroup>();
    std::vector<std::string> log;
    // The names are out of alphabetical order on purpose, so the log tells list order from sorting
    // by name.
    for (const char* name : {"b", "a", "c"}) {
        auto* item = GameObject::Create(name)->AddComponent<RecordingItem>();
        item->log = &log;
        item->name = name;
        group->MulToggleItems.emplace_back(item);
    }
    group->SetDataIndex(2);
    EXPECT_EQ(group->curIndex, 2);
    EXPECT_EQ(log, (std::vector<std::string>{"b2", "a2", "c2"}));
}
