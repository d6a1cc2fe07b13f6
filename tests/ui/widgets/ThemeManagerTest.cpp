/*
 * Checks how themed UI elements pick and apply a look. An element built by the fixture goes to
 * work as it is activated: it subscribes to the manager's change event and takes its gradient and
 * sprite for the current style, so the assertions can follow at once without running a frame. The
 * first fixture works on the game's own theme data, the second on a folder in which a test writes
 * its own JSON. The selected theme is shared state outside the fixture, so the tests set it before
 * they make an element or raise a change.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "data/DataManager.h"
#include "data/tables/GroupThemeDataManager.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIGradient.h"
#include "game/GlobalFunc.h"
#include "support/TestSupport.h"
#include "ui/widgets/ThemeManager.h"

using engine::GameObject;

namespace {

// Two keys of one colour give a flat gradient at full opacity, which can be told from another by
// its colour alone.
engine::Gradient OneColour(engine::Color c) {
    engine::Gradient g;
    g.SetKeys({{c, 0.0f}, {c, 1.0f}}, {{1.0f, 0.0f}, {1.0f, 1.0f}});
    return g;
}

// Compares the number of colour keys and their colours in order. Key times and alpha keys are left
// out, so gradients that differ only there count as the same.
bool SameGradient(const engine::Gradient& a, const engine::Gradient& b) {
    if (a.colorKeys().size() != b.colorKeys().size()) return false;
    for (size_t i = 0; i < a.colorKeys().size(); ++i)
        if (!(a.colorKeys()[i].color == b.colorKeys()[i].color)) return false;
    return true;
}

}  // namespace

// The game's own theme asset and theme groups (1 -> 0, 2 -> 1, 3 -> 0, 4 -> 1).
class ThemeChangedTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        manager = ThemeManager::Instance();
        ASSERT_TRUE(manager);
        texture = engine::Texture2D::Create(8, 8);
        // Sprites 0 and 1 are the ones for styles 0 and 1; sprite 2 is kept out of the elements'
        // lists and marks the old look.
        for (int i = 0; i < 3; ++i) sprites.push_back(engine::Sprite::Create(texture, {0, 0, 8, 8}, {0.5f, 0.5f}));
    }

    // A themed element of `type`; the fields are set before it wakes, as a template does.
    ThemeChanged* Make(ThemeType type) {
        GameObject* go = GameObject::CreateUI("themed");
        // Activation sets the element going, so the object has to be inactive before ThemeChanged
        // is added; otherwise it would run with its fields still empty.
        go->SetActive(false);
        image = go->AddComponent<engine::Image>();
        // This sprite is not in mSprites, so finding it later proves that the element left the
        // image alone.
        image->SetSprite(sprites[2]);
        gradient = go->AddComponent<engine::UIGradient>();
        gradient->SetGradient(oldLook);
        auto* themed = go->AddComponent<ThemeChanged>();
        themed->mThemeType = type;
        themed->mImage = image;
        themed->mSprites = {sprites[0], sprites[1]};
        // Only the Bottom type gets overlays here. They start inactive, so an active overlay in a
        // test was switched on by the element itself.
        if (type == ThemeType::Bottom) {
            GameObject* fader = GameObject::CreateUI("fader", go->transform());
            fader->SetActive(false);
            themed->faderImage = fader->AddComponent<engine::Image>();
            themed->faderGradient = fader->AddComponent<engine::UIGradient>();
            GameObject* check = GameObject::CreateUI("check", go->transform());
            check->SetActive(false);
            themed->checkFader = check->AddComponent<engine::Image>();
        }
        // From here the element is live: when Make returns, the theme has already been applied.
        go->SetActive(true);
        return themed;
    }

    std::shared_ptr<ThemeManager> manager;
    std::shared_ptr<engine::Texture2D> texture;
    std::vector<std::shared_ptr<engine::Sprite>> sprites;
    engine::Gradient oldLook = OneColour({0.2f, 0.3f, 0.4f, 1.0f});
    // Both pointers belong to the element of the latest Make call. A second call moves them on
    // while the first element stays alive.
    engine::Image* image = nullptr;
    engine::UIGradient* gradient = nullptr;
};

TEST_F(ThemeChangedTest, StyleComesFromTheSelectedGroupUnlessItsEntryIsZeroOrMissing) {
    // With the current theme at 1, a fallback gives 1 and can be told from group 3's theme 0.
    GlobalFunc::SetCurrentTheme(1);
    struct Case {
        std::vector<int> groups;
        int selected;
        int style;
    } cases[] = {
        {{}, 0, 1},         // no groups: the current theme
        {{0, 2}, 0, 1},     // entry 0: the current theme
        {{0, 3}, 1, 0},     // group 3's theme
        {{0, 2}, 1, 1},     // group 2's theme
        {{0, 3}, 2, 1},     // selection past the list
    };
    for (const Case& c : cases) {
        GlobalFunc::GroupSort = c.groups;
        DataManager::SetSelectedTheme(c.selected);
        EXPECT_EQ(ThemeManager::CurrentStyle(), c.style) << "selected " << c.selected;
    }
}

TEST_F(ThemeChangedTest, CurrentThemeIsReadOnceFromTheDefaultGroup) {
    EXPECT_EQ(GlobalFunc::currentTheme(), GroupThemeDataManager::Instance()->DefaultThemeId());
    GlobalFunc::SetCurrentTheme(1);
    EXPECT_EQ(GlobalFunc::currentTheme(), 1);
    // A stored -1 does not come back as it is: the getter answers 0.
    GlobalFunc::SetCurrentTheme(-1);
    EXPECT_EQ(GlobalFunc::currentTheme(), 0);
}

TEST_F(ThemeChangedTest, EachTypeTakesItsOwnListAndTheSpriteOfTheStyle) {
    GlobalFunc::SetCurrentTheme(1);
    ThemeChanged* top = Make(ThemeType::Top);
    // The expected gradient is read from the manager rather than written out, so the test holds
    // when the colours in the asset change.
    EXPECT_TRUE(SameGradient(gradient->gradient(), manager->GetTopTheme(1)->gradient));
    EXPECT_EQ(image->sprite(), sprites[1]);
    (void)top;

    // Now `image` and `gradient` refer to this second element. Its type changes the sprite only.
    Make(ThemeType::Theme);
    EXPECT_TRUE(SameGradient(gradient->gradient(), oldLook));  // the gradient stays
    EXPECT_EQ(image->sprite(), sprites[1]);

    // A later change reaches every live element.
    GlobalFunc::SetCurrentTheme(0);
    // The number is set before the event is raised, because the elements look up the style while
    // they handle it: style 0 picks sprites[0].
    manager->ChangeTheme();
    EXPECT_EQ(image->sprite(), sprites[0]);
}

TEST_F(ThemeChangedTest, BottomCrossFadesFromTheOldLookOverOneSecond) {
    GlobalFunc::SetCurrentTheme(1);
    ThemeChanged* themed = Make(ThemeType::Bottom);
    // The new look is on the element itself from the start. The fade is done by overlays that
    // carry the old look and go from opaque to clear, so the old values must be copied before they
    // are replaced.
    EXPECT_TRUE(SameGradient(gradient->gradient(), manager->GetTheme(1)->gradient));
    EXPECT_EQ(image->sprite(), sprites[1]);
    // The overlays show the old gradient and sprite at full opacity.
    EXPECT_TRUE(SameGradient(themed->faderGradient->gradient(), oldLook));
    EXPECT_EQ(themed->checkFader->sprite(), sprites[2]);
    for (engine::Image* overlay : {themed->faderImage.get(), themed->checkFader.get()}) {
        EXPECT_TRUE(overlay->gameObject()->activeSelf());
        EXPECT_FLOAT_EQ(overlay->alpha(), 1.0f);
    }
    // Thirty frames at 60 a second are half a second, so the alpha must lie strictly between the
    // two ends.
    Frames(30);
    EXPECT_GT(themed->faderImage->alpha(), 0.0f);
    EXPECT_LT(themed->faderImage->alpha(), 1.0f);
    EXPECT_TRUE(themed->checkFader->gameObject()->activeSelf());
    // Together that makes 62 frames, about 1.03 seconds, just past the end of the fade. By then
    // the overlays must be switched off as well as transparent.
    Frames(32);
    for (engine::Image* overlay : {themed->faderImage.get(), themed->checkFader.get()}) {
        EXPECT_FLOAT_EQ(overlay->alpha(), 0.0f);
        EXPECT_FALSE(overlay->gameObject()->activeSelf());
    }
}

TEST_F(ThemeChangedTest, NegativeStyleKeepsGradientAndSpriteButBottomStillFades) {
    // A negative style has no entry in the lists or in mSprites, so there is nothing to apply. The
    // overlays are still switched on, which shows that the fade does not depend on a theme being
    // found.
    GlobalFunc::SetCurrentTheme(-3);
    ThemeChanged* themed = Make(ThemeType::Bottom);
    EXPECT_TRUE(SameGradient(gradient->gradient(), oldLook));
    EXPECT_EQ(image->sprite(), sprites[2]);
    EXPECT_TRUE(themed->faderImage->gameObject()->activeSelf());
    EXPECT_TRUE(themed->checkFader->gameObject()->activeSelf());
}

TEST_F(ThemeChangedTest, DestroyedElementsLeaveTheEventAndChangeThemeWithNoneAliveDoesNothing) {
    ThemeChanged* themed = Make(ThemeType::Top);
    EXPECT_FALSE(manager->OnThemeChangeHandler.Empty());
    // DestroyImmediate works within the call, so the event can be examined on the next line
    // without a frame in between.
    engine::Object::DestroyImmediate(themed->gameObject());
    EXPECT_TRUE(manager->OnThemeChangeHandler.Empty());
    manager->ChangeTheme();
}

TEST_F(ThemeChangedTest, ShippedAssetHasStylesZeroAndOneWithThreeKeyBackgrounds) {
    for (const auto* list : {&manager->ThemeList, &manager->TopList, &manager->BackList}) {
        ASSERT_GE(list->size(), 2u);
        // With index equal to position, a style number names the same entry whether it is searched
        // for or used as a subscript.
        for (size_t i = 0; i < list->size(); ++i) EXPECT_EQ((*list)[i].index, static_cast<int>(i));
    }
    for (const ThemeData& back : manager->BackList) EXPECT_GE(back.gradient.colorKeys().size(), 3u);
    // Every theme a group names has its background.
    std::set<int> used;
    // The set folds repeated themes together: groups 1 and 3 name 0, groups 2 and 4 name 1, which
    // leaves {0, 1}.
    for (const auto& row : GroupThemeDataManager::Instance()->GetAllItem()) used.insert(row.ThemeId);
    EXPECT_EQ(used, (std::set<int>{0, 1}));
    for (int style : used) EXPECT_NE(manager->GetBackTheme(style), nullptr);
}

class ThemeManagerTest : public testsupport::AssetsFolderTest {};

TEST_F(ThemeManagerTest, WithoutTheAssetElementsNeitherSubscribeNorChange) {
    EXPECT_EQ(ThemeManager::Instance(), nullptr);
    GameObject* go = GameObject::CreateUI("themed");
    go->SetActive(false);
    auto* image = go->AddComponent<engine::Image>();
    auto* themed = go->AddComponent<ThemeChanged>();
    themed->mImage = image;
    // There is a sprite at index 0 that could be applied, so an image that stays empty is not due
    // to an empty list.
    themed->mSprites = {engine::Sprite::Create(engine::Texture2D::Create(4, 4), {0, 0, 4, 4}, {0.5f, 0.5f})};
    go->SetActive(true);
    // A handler of 0 means that no subscription was made.
    EXPECT_EQ(themed->handler, 0);
    EXPECT_EQ(image->sprite(), nullptr);
}

TEST_F(ThemeManagerTest, ReadsTheListsAndAnswersNothingOutOfRange) {
    // The file has to be written before the first Instance() call, which loads it. Only BackList
    // is given; the lists left out come up empty and do not fail the load.
    Write("Theme/ThemeManager.json", R"({"BackList": [
        {"index": 0, "gradient": {"colorKeys": [{"color": "#FF0000", "time": 0}, {"color": "#00FF00", "time": 0.5},
                                                {"color": "#0000FF", "time": 1}]}}]})");
    auto manager = ThemeManager::Instance();
    ASSERT_TRUE(manager);
    EXPECT_TRUE(manager->ThemeList.empty());
    ASSERT_NE(manager->GetBackTheme(0), nullptr);
    EXPECT_EQ(manager->GetBackTheme(0)->gradient.colorKeys().size(), 3u);
    // The list holds one entry, so 1 is just past its end and -1 just before its start. Both
    // answer null, as does a lookup in the empty ThemeList.
    EXPECT_EQ(manager->GetBackTheme(1), nullptr);
    EXPECT_EQ(manager->GetBackTheme(-1), nullptr);
    EXPECT_EQ(manager->GetTheme(0), nullptr);
}

TEST_F(ThemeManagerTest, AnEntryWithoutItsGradientFailsTheLoad) {
    // Declared ahead of the load so that it is in force while the file is read.
    testsupport::LogCapture log;
    Write("Theme/ThemeManager.json", R"({"ThemeList": [{"index": 0}]})");
    // One bad entry costs the whole asset: there is no manager with the entry skipped.
    EXPECT_EQ(ThemeManager::Instance(), nullptr);
}
