/*
 * Checks how UIPlayerShow builds, changes and removes a preview character, and how the
 * ModelScaleScreen classes turn the shape of a screen into a scale value. The fixture stores two
 * sets of ids, trial and owned, and the flag given to CreatePlayer picks between them. From there
 * the tests drive the preview with equip messages, Show and Clear, then read the outcome from the
 * model tree, the weapon and skate controllers and the stored ids. The chosen screen class and the
 * screen size are static, so a test that depends on them has to set the screen before their first
 * use.
 */
#include "player/skins/UIPlayerShow.h"

#include <gtest/gtest.h>

#include <any>

#include "PreviewTestSupport.h"
#include "data/tables/ActorDataManager.h"
#include "engine/core/Messages.h"
#include "engine/pool/ObjectPool.h"
#include "engine/render/LayerMask.h"
#include "core/Util.h"
#include "platform/ScreenInfo.h"

namespace e = engine;
using skintest::RecordingColor;

namespace {

// The trial ids (4003, 4001, 4001) and the owned ids (4002, 4009, 4002) differ in all three slots,
// so a model built from the wrong set shows up in the character, the weapon and the board alike.
class UIPlayerShowTest : public skintest::PreviewTest {
protected:
    void SetUp() override {
        PreviewTest::SetUp();
        parent = e::GameObject::Create("RoleParent")->transform();
        DataManager::SetSelectedTempShowPlayerId(4003);
        DataManager::SetSelectedTempShowWeaponId(4001);
        DataManager::SetSelectedTempShowCircleSkinId(4001);
        DataManager::SetSelectedPlayerId(4002);
        DataManager::SetSelectedWeaponId(4009);
        DataManager::SetSelectedCircleSkinId(4002);
        DataManager::SetLastPlayerColor(2);
        ActorDataManager::Instance()->GetItem(4002)->SetCurrentShowAvatar(61);
        ActorDataManager::Instance()->GetItem(4003)->SetCurrentShowAvatar(62);
        // Counts exits for the whole test. The listener is added before UIPlayerShow is touched,
        // so even a Clear with nothing shown is counted.
        exits = e::Messenger::AddListener("ExitEquipSkin", [this](const std::any&) { ++exitCount; });
        show = UIPlayerShow::Instance();
    }

    // Null means that no player is shown. Tests assert on it before they dereference the model,
    // because a failed build leaves _player empty.
    e::Transform* Model() const { return show->_player ? show->_player->transform() : nullptr; }
    std::string WeaponName() const {
        e::Transform* w = show->_player ? show->_player->weaponController->Model() : nullptr;
        return w ? w->gameObject()->name() : "";
    }
    std::string BoardName() const {
        e::Transform* b = show->_player ? show->_player->skateController->Model() : nullptr;
        return b ? b->gameObject()->name() : "";
    }
    // Walks the tree depth first and stops at the first object on another layer. The root counts
    // too, so a model whose children alone were moved fails.
    static bool AllOnLayer(e::Transform* t, int layer) {
        if (t->gameObject()->layer() != layer) return false;
        for (e::Transform* c : t->children())
            if (!AllOnLayer(c, layer)) return false;
        return true;
    }
    // Runs one frame before it reads the animator, so that a state requested by the preceding call
    // has been applied. An empty result means there is no player or no animator, which keeps that
    // case apart from "other", a wrong state.
    std::string State() {
        Frames(1);
        auto* animator = show->_player ? show->_player->animator() : nullptr;
        if (!animator) return "";
        return animator->GetCurrentAnimatorStateInfo(0).IsName("Idle01") ? "Idle01" : "other";
    }

    e::Transform* parent = nullptr;
    UIPlayerShow* show = nullptr;
    int exits = 0;
    int exitCount = 0;
};

// Both cases run on the same UIPlayerShow, one after the other, with a Clear between them. The
// trial set stands at the origin with scale 1, while the owned set is moved and enlarged 600
// times, so the flag decides the placement as well as the ids.
TEST_F(UIPlayerShowTest, TrialOrOwnedChoicesAreShownUnderTheParentDressedAndOnTheInterfaceLayer) {
    struct Case {
        bool useTemp;
        const char* model;
        const char* weapon;
        const char* board;
        int colour;
        e::Vector3 position;
        float scale;
        const char* avatar;
    };
    const Case cases[] = {
        // Character 4003 always in colour 3; the others in the runner's last colour (2).
        {true, "Kite_show(Clone)", "Knife_A(Clone)", "Board_A(Clone)", 3, {0, 0, 0}, 1, "AvatarData/Kite_Red"},
        {false, "Hero_show(Clone)", "Knife_Shadow(Clone)", "Board_B(Clone)", 2, {-163, -445, -600}, 600,
         "AvatarData/Hero_Blue"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        show->CreatePlayer(parent, c.useTemp);
        ASSERT_NE(Model(), nullptr);
        EXPECT_EQ(Model()->gameObject()->name(), c.model);
        EXPECT_EQ(Model()->parent(), parent);
        EXPECT_EQ(Model()->localPosition(), c.position);
        EXPECT_EQ(Model()->localScale(), e::Vector3::one() * c.scale);
        EXPECT_EQ(WeaponName(), c.weapon);
        EXPECT_EQ(BoardName(), c.board);
        EXPECT_TRUE(AllOnLayer(Model(), e::LayerMask::NameToLayer("UI")));
        EXPECT_EQ(show->_player->currentColor, c.colour);
        auto* body = Model()->Find("Model/Body")->gameObject()->GetComponent<RecordingColor>();
        EXPECT_EQ(body->last(), c.colour);
        auto* avatar = Model()->gameObject()->GetComponentInChildren<AvatarController>(true);
        ASSERT_NE(avatar->model(), nullptr);
        // Compares the asset object itself and not its content, so a separately built avatar with
        // equal data would not pass.
        EXPECT_EQ(avatar->model(), e::Resources::Load<SkinAvatarModel>(c.avatar));
        show->Clear();
    }
    // One exit for each Clear in the loop. CreatePlayer adds none of its own, or the count would
    // be higher than the two cases.
    EXPECT_EQ(exitCount, 2);
}

// The trial character starts in colour 3 and is then set to 4 and 1. Reading 1 at the end
// therefore proves that the last call arrived, not just the colour given at creation.
TEST_F(UIPlayerShowTest, ColourReachesTheBodysModifiersButNotTheHitEffectCopies) {
    show->CreatePlayer(parent, true);
    ASSERT_NE(Model(), nullptr);
    PlayerShow* p = show->_player.get();
    EXPECT_EQ(p->modifyColorrrrrs.size(), 1u);
    EXPECT_EQ(p->modifyColorrrrrs2.size(), 1u);
    EXPECT_EQ(p->_colorSchemes.size(), 1u);
    p->SetColor(4);
    p->SetColor(1);  // collected once: the scheme is not added again
    EXPECT_EQ(p->_colorSchemes.size(), 1u);
    auto* effect = Model()->Find("Model/Body/ModifyColorEff(Clone)")->gameObject()->GetComponent<RecordingColor>();
    // The copy under the body has a recorder of its own, and its list is still empty after three
    // colours. It has to stay out of the collected lists, whose sizes are checked above.
    EXPECT_TRUE(effect->colors.empty());
    auto* head = Model()->Find("Model/Head")->gameObject()->GetComponent<RecordingColor>();
    EXPECT_EQ(head->last(), 1);
    auto* scheme = Model()->Find("Model")->gameObject()->GetComponent<RecordingColor>();
    EXPECT_EQ(scheme->last(), 1);
    // The weapon's scheme takes the index too (it shows its default colour until the index changes).
    auto* weaponScheme = p->weaponController->Model()->gameObject()->GetComponent<RecordingColor>();
    EXPECT_EQ(weaponScheme->last(), 1);
}

TEST_F(UIPlayerShowTest, EquipMessagesRebuildOrChangeOneSlotAndIdle) {
    show->CreatePlayer(parent, true);
    ASSERT_NE(Model(), nullptr);
    e::GameObject* kite = Model()->gameObject();
    // Changes the character alone: the weapon stays the trial Knife_A although the owned id is
    // 4009. The rebuild thus works from the ids the preview holds, not from the saved selection.
    e::Messenger::Send("EquipNewActor", 4002);
    ASSERT_NE(Model(), nullptr);
    EXPECT_EQ(Model()->gameObject()->name(), "Hero_show(Clone)");
    EXPECT_FALSE(kite->activeSelf());  // back in its pool
    EXPECT_EQ(WeaponName(), "Knife_A(Clone)");
    EXPECT_EQ(State(), "Idle01");

    e::GameObject* hero = Model()->gameObject();
    // Moves the animator away from idle and the model off the interface layer first. Without these
    // two steps the checks after the weapon change could pass on what the earlier build left
    // behind.
    show->_player->animator()->Play("Stand");
    Util::ChangeChildrenLayer(Model(), 0);
    e::Messenger::Send("EquipNewWeapon", 4009);
    EXPECT_EQ(Model()->gameObject(), hero);  // not rebuilt
    EXPECT_EQ(WeaponName(), "Knife_Shadow(Clone)");
    EXPECT_EQ(BoardName(), "Board_A(Clone)");
    EXPECT_TRUE(AllOnLayer(Model(), e::LayerMask::NameToLayer("UI")));
    EXPECT_EQ(State(), "Idle01");

    Util::ChangeChildrenLayer(Model(), 0);
    e::Messenger::Send("EquipNewCircle", 4002);
    EXPECT_EQ(BoardName(), "Board_B(Clone)");
    EXPECT_EQ(WeaponName(), "Knife_Shadow(Clone)");
    EXPECT_TRUE(AllOnLayer(Model(), e::LayerMask::NameToLayer("UI")));

    e::Messenger::Send("EquipNewWeapon", std::string("4001"));  // not an int: ignored
    // std::any keeps the exact type of its payload, so a float is not taken as an int even though
    // its value would convert.
    e::Messenger::Send("EquipNewActor", 4.0f);
    EXPECT_EQ(WeaponName(), "Knife_Shadow(Clone)");
    EXPECT_EQ(Model()->gameObject(), hero);
    // The ignored message must leave the stored id alone too, otherwise the wrong weapon would
    // appear at the next rebuild.
    EXPECT_EQ(show->_playerShowData.weaponId, 4009);
}

// Ids that arrive while nothing is shown are not lost. The weapon 4009 and board 4002 stored here
// are the ones worn when a character that can be built, 4002, finally arrives.
TEST_F(UIPlayerShowTest, WithoutAModelEquipMessagesOnlyStoreTheIds) {
    DataManager::SetSelectedTempShowPlayerId(4004);  // a row whose preview template is missing
    show->CreatePlayer(parent, true);
    EXPECT_EQ(Model(), nullptr);
    e::Messenger::Send("EquipNewWeapon", 4009);
    e::Messenger::Send("EquipNewCircle", 4002);
    EXPECT_EQ(show->_playerShowData.weaponId, 4009);
    EXPECT_EQ(show->_playerShowData.skateId, 4002);
    show->Show(0);  // nothing to show
    EXPECT_EQ(Model(), nullptr);
    e::Messenger::Send("EquipNewActor", 9999);  // no row either
    EXPECT_EQ(Model(), nullptr);
    e::Messenger::Send("EquipNewActor", 4002);
    EXPECT_EQ(WeaponName(), "Knife_Shadow(Clone)");
    EXPECT_EQ(BoardName(), "Board_B(Clone)");
}

// Tab 2 keeps the player but deactivates its object, while tab 0 builds the model again from the
// stored ids. That is how a weapon equipped while hidden comes into view.
TEST_F(UIPlayerShowTest, OtherTabsHideTheModelAndTheCharacterTabRebuildsIt) {
    show->CreatePlayer(parent, true);
    ASSERT_NE(Model(), nullptr);
    show->Show(2);
    ASSERT_NE(Model(), nullptr);
    EXPECT_FALSE(Model()->gameObject()->activeSelf());
    e::Messenger::Send("EquipNewWeapon", 4009);  // changed while hidden
    show->Show(0);
    ASSERT_NE(Model(), nullptr);
    EXPECT_TRUE(Model()->gameObject()->activeInHierarchy());
    EXPECT_EQ(WeaponName(), "Knife_Shadow(Clone)");
    // Scale 1 belongs to the trial choices. The rebuild must remember which set CreatePlayer was
    // given, since the owned set would come back at 600.
    EXPECT_EQ(Model()->localScale(), e::Vector3::one());
}

TEST_F(UIPlayerShowTest, ClearReturnsTheModelAndStopsListening) {
    show->Clear();  // nothing shown: the exit still goes out
    EXPECT_EQ(exitCount, 1);
    show->CreatePlayer(parent, true);
    show->CreatePlayer(parent, true);  // again without a Clear: still one listener each
    // Both pointers are taken before Clear, because Model() is null afterwards. They can still be
    // read then, since the objects are deactivated and kept in their pools.
    e::GameObject* model = Model()->gameObject();
    e::GameObject* weapon = show->_player->weaponController->Model()->gameObject();
    show->Clear();
    // One exit from the Clear at the top and one from this one. The second CreatePlayer replaced
    // the first preview without sending an exit.
    EXPECT_EQ(exitCount, 2);
    EXPECT_EQ(Model(), nullptr);
    EXPECT_FALSE(model->activeSelf());
    EXPECT_FALSE(weapon->activeSelf());  // the skins went back to their pools first
    // Had the repeated CreatePlayer added a second listener, a single removal would leave one
    // behind and this would still be true.
    EXPECT_FALSE(e::Messenger::HasListener("EquipNewWeapon"));
    e::Messenger::Send("EquipNewWeapon", 4009);
    e::Messenger::Send("EquipNewActor", 4002);
    EXPECT_EQ(show->_playerShowData.weaponId, 4001);
    EXPECT_EQ(Model(), nullptr);
}

// The diagonal in pixels divided by the density gives inches: 1536x2048 has a diagonal of 2560,
// and 2560 / 264 is about 9.7. The two square screens close in on the limit from both sides, with
// 1385.9 / 198 = 6.9997 and 1400.07 / 200 = 7.0004.
TEST(UIPlayerShow, ScreenClassByDiagonal) {
    struct Case {
        int w, h;
        float dpi;
        bool pad;
    };
    const Case cases[] = {
        {1536, 2048, 264, true},   // about 9.7 inches
        {1080, 2340, 400, false},  // about 6.4 inches
        {1536, 2048, 0, false},    // density unknown: a phone, not a division by zero
        {980, 980, 198, false},    // just under 7 inches
        {990, 990, 200, true},     // exactly 7
    };
    for (const Case& c : cases) EXPECT_EQ(UIPlayerShow::IsPadScreen(c.w, c.h, c.dpi), c.pad) << c.w << "x" << c.h;
}

// The choice is made by the first CreatePlayer and then held in a static member, so _screen must
// be unset when this test begins. The later switch to phone sizes has no effect, even after a
// Clear.
TEST_F(UIPlayerShowTest, TheScreenClassIsChosenOncePerRunAndKeptWithItsValues) {
    platform::ScreenInfo::SetScreen(1536, 2048, 264);
    show->CreatePlayer(parent, true);
    ASSERT_NE(dynamic_cast<ModelScaleScreenAxisPad*>(UIPlayerShow::_screen.get()), nullptr);
    EXPECT_EQ(UIPlayerShow::_viewPad.scale, 400);
    EXPECT_EQ(UIPlayerShow::_viewPad.targetScale, 500);
    EXPECT_EQ(UIPlayerShow::_viewPad.modely, -345);
    EXPECT_EQ(UIPlayerShow::_viewPad.targetY, -353);
    // With the trial choices the stored class ends with the scale values.
    EXPECT_EQ(UIPlayerShow::_screen->defaultFov, 400);
    EXPECT_EQ(UIPlayerShow::_screen->Fov, 500);
    platform::ScreenInfo::SetScreen(1080, 2340, 400);
    show->Clear();
    show->CreatePlayer(parent, true);
    EXPECT_NE(dynamic_cast<ModelScaleScreenAxisPad*>(UIPlayerShow::_screen.get()), nullptr);  // kept for the run

}

TEST_F(UIPlayerShowTest, OnAPhoneTheScaleValuesAreTheCameraFields) {
    show->CreatePlayer(parent, false);  // the desktop's stand-in phone
    auto* phone = UIPlayerShow::_screen.get();
    ASSERT_NE(phone, nullptr);
    EXPECT_EQ(dynamic_cast<ModelScaleScreenAxisPad*>(phone), nullptr);
    EXPECT_NE(dynamic_cast<ModelScaleScreenAxis*>(phone), nullptr);
    EXPECT_EQ(UIPlayerShow::_viewPad.scale, 400);
    EXPECT_EQ(UIPlayerShow::_viewPad.targetScale, 900);
    // Here targetScale is 900 but Fov remains 600, so the owned path copies nothing over it.
    EXPECT_EQ(phone->Fov, 600);  // the owned choices leave the class's own values
}

class ModelScaleScreenTest : public testsupport::EngineTest {};

// 1440 / 3216 is about 0.4478 and gives 600, while 1080 / 1920 = 0.5625 gives 400. The second
// SetScreen is not noticed because the size is already stored, but writing the static fields works
// at once, since Cal computes from them at each call.
TEST_F(ModelScaleScreenTest, TheScreenIsReadOnceOnFirstUse) {
    platform::ScreenInfo::SetScreen(1440, 3216, 400);
    ModelScaleScreen base;
    EXPECT_NEAR(base.Cal(), 600, 1e-3f);
    platform::ScreenInfo::SetScreen(1080, 1920, 400);
    EXPECT_NEAR(base.Cal(), 600, 1e-3f);
    ModelScaleScreen::screenWidth = 1080;  // as the shop does with its window's size
    ModelScaleScreen::screenHeight = 1920;
    EXPECT_NEAR(base.Cal(), 400, 1e-3f);
}

// Both classes give 400 at 0.5625 but run in opposite directions from there. The phone reaches 600
// on a narrower screen (0.4478), the pad on a wider one (1600 / 2560 = 0.625).
TEST_F(ModelScaleScreenTest, CalRunsFromTheBaseValueToThePivotValueWithTheAspect) {
    struct Case {
        const char* what;
        float w, h;
        bool pad;
        float expected;
    };
    const Case cases[] = {
        {"base screen", 1080, 1920, false, 400},
        {"pivot screen", 1440, 3216, false, 600},
        {"pad at the base screen", 1080, 1920, true, 400},
        {"pad pivot screen", 1600, 2560, true, 600},
    };
    for (const Case& c : cases) {
        // Forces the one read of the real screen to happen now. Left until Cal, that first read
        // could replace the sizes assigned below.
        ModelScaleScreen::EnsureScreen();
        ModelScaleScreen::screenWidth = c.w;
        ModelScaleScreen::screenHeight = c.h;
        // The second branch is turned into a base class pointer explicitly, which gives the
        // conditional one type that both branches fit.
        std::unique_ptr<ModelScaleScreen> s = c.pad ? std::make_unique<ModelScaleScreenAxisPad>()
                                                    : std::unique_ptr<ModelScaleScreen>(std::make_unique<ModelScaleScreenAxis>());
        EXPECT_NEAR(s->Cal(), c.expected, 1e-3f) << c.what;
    }
}

// The value is the default plus the slope times the distance from the default point. For 5 that is
// 10 + (5 - 1) * (30 - 10) / (3 - 1) = 50, and for 0 it is 10 - 10 = 0. Neither end is clamped.
TEST(ModelScaleScreen, CalFovIsLinearThroughBothPoints) {
    struct Case {
        float cur, defaultValue, defaultFov, pivotValue, pivotFov, expected;
    };
    const Case cases[] = {
        {0.5625f, 0.5625f, 400, 0.4478f, 600, 400},  // at the default point
        {0.4478f, 0.5625f, 400, 0.4478f, 600, 600},  // at the pivot
        {2, 1, 10, 3, 30, 20},                       // half way
        {5, 1, 10, 3, 30, 50},                       // past the pivot: extrapolated
        {0, 1, 10, 3, 30, 0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(ModelScaleScreen::CalFov(c.cur, c.defaultValue, c.defaultFov, c.pivotValue, c.pivotFov), c.expected,
                    1e-2f)
            << c.cur;
}

}  // namespace
