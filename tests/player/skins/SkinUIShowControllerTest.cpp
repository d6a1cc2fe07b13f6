/*
 * Checks the shop showcase, which puts a weapon and a board on two stands, turns them by drag or
 * idle spin, and swaps them on equip messages. SetUp gives the Knife_A template an off-centre
 * blade and builds the stands under a root away from the origin. The tests then enter through the
 * tabs, the direct switches, the drag handlers or the Messenger, and read the slots' models and
 * transforms. A second fixture checks the cache of the vector assets that supply a board's angles.
 */
#include "player/skins/SkinUIShowController.h"

#include <gtest/gtest.h>

#include <string>

#include "PreviewTestSupport.h"
#include "engine/core/Messages.h"
#include "engine/core/Time.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Primitives.h"
#include "player/skins/WeaponDefaultColor.h"
#include "support/VectorExpect.h"

namespace e = engine;
using e::Quaternion;
using e::Vector3;
using skintest::RecordingColor;

namespace {

using testsupport::ExpectNear;

class SkinUIShowControllerTest : public skintest::PreviewTest {
protected:
    void SetUp() override {
        PreviewTest::SetUp();
        // Board_A's row names this asset in ShopRotate, so only board 4001 gets these angles.
        Ship("ConfigData/Shop/Tilted.json", R"({"x": 4500, "y": 9000, "z": -9000})");
        // Knife_A's visible middle is its blade, off the model's origin; its default colour is 7.
        e::GameObject* knife = DataManager::allWeapons["Knife_A"].get();
        // The blade and the two components go onto the template before anything is spawned, so
        // that the copies carry them.
        e::GameObject* blade = e::GameObject::Create("Blade", knife->transform());
        // The offset differs on each axis, so a centring that skips or swaps an axis is noticed.
        blade->transform()->SetLocalPosition({0.5f, 1, 0.25f});
        blade->AddComponent<e::MeshFilter>()->SetSharedMesh(e::Primitives::Create(e::PrimitiveType::Cube));
        blade->AddComponent<e::MeshRenderer>();
        knife->AddComponent<SkinModelCenter>()->CenterModel = blade->transform();
        knife->AddComponent<WeaponDefaultColor>()->defaultColor = 7;

        e::GameObject* root = e::GameObject::Create("SkinRootCtrl");
        // Away from the origin, local and world positions differ, so mixing them up makes the
        // position checks fail.
        root->transform()->SetPosition({2, 0, 5});
        e::GameObject* weapon = e::GameObject::Create("Weapon", root->transform());
        e::GameObject* board = e::GameObject::Create("Skate", root->transform());
        e::GameObject* pivot = e::GameObject::Create("Pivot", root->transform());
        showcase = root->AddComponent<SkinUIShowController>();
        showcase->weaponTrans = weapon->transform();
        showcase->skateTrans = board->transform();
        showcase->weaponRotateAround = pivot->transform();
        showcase = showcase->Self();
    }

    // A slot may hold no model, so that is checked before the name is read. Spawned copies carry
    // the template's name with "(Clone)" added.
    std::string Shown(ISkinController& slot) const {
        return slot.Model() ? slot.Model()->gameObject()->name() : "";
    }

    SkinUIShowController* showcase = nullptr;
};

TEST_F(SkinUIShowControllerTest, SetScaleFollowsTheCharacterParent) {
    showcase->SetScale(600);
    EXPECT_EQ(showcase->weaponTrans->localScale(), Vector3::one() * 520);
    EXPECT_EQ(showcase->skateTrans->localScale(), Vector3::one() * 400);
    EXPECT_EQ(showcase->skateTrans->localPosition().y, 500);
}

TEST_F(SkinUIShowControllerTest, TabsSwitchTheStandsAndShowTheTrialItem) {
    DataManager::SetSelectedTempShowWeaponId(4009);
    DataManager::SetSelectedTempShowCircleSkinId(4002);
    struct Case {
        int tab;
        bool weaponStand, boardStand;
        const char* weapon;
        const char* board;
    };
    // The order of the cases matters, because they share one showcase and its slots keep their
    // models. Tab 2 comes first, when no board has been shown yet; tab 1 adds the board, and tabs
    // 0 and 3 hide both stands without emptying them.
    const Case cases[] = {
        {2, true, false, "Knife_Shadow(Clone)", ""},
        {1, false, true, "Knife_Shadow(Clone)", "Board_B(Clone)"},  // the weapon stays on its hidden stand
        {0, false, false, "Knife_Shadow(Clone)", "Board_B(Clone)"},
        {3, false, false, "Knife_Shadow(Clone)", "Board_B(Clone)"},
    };
    for (const Case& c : cases) {
        showcase->Show(c.tab);
        EXPECT_EQ(showcase->weaponTrans->gameObject()->activeSelf(), c.weaponStand) << c.tab;
        EXPECT_EQ(showcase->skateTrans->gameObject()->activeSelf(), c.boardStand) << c.tab;
        EXPECT_EQ(Shown(*showcase->weaponController), c.weapon) << c.tab;
        EXPECT_EQ(Shown(*showcase->skateController), c.board) << c.tab;
    }
}

TEST_F(SkinUIShowControllerTest, DragsTurnBothStandsAndPauseTheIdleSpin) {
    showcase->SwitchWeapon(4001);
    showcase->SwitchSkate(4001);
    e::Transform* board = showcase->skateController->Model();
    e::Transform* stand = showcase->weaponTrans.get();
    const Vector3 pivot = showcase->weaponRotateAround->position();

    showcase->OnDragDownHandle({});
    // The rotations are read after the press, when the idle spin is already paused, so the drag is
    // the only thing that changes them.
    const Quaternion boardBefore = board->rotation();
    const Quaternion standBefore = stand->rotation();
    const Vector3 standAt = stand->position();
    showcase->OnDragHandle(0.01f);
    // A drag of 0.01 turns by -5 degrees, opposite in sign to the drag. Multiplying from the left
    // applies the turn around the world's up axis, whatever tilt the object has.
    const Quaternion turn = Quaternion::AngleAxis(-5, Vector3::up());
    EXPECT_EQ(board->rotation(), turn * boardBefore);
    EXPECT_EQ(stand->rotation(), turn * standBefore);
    // An orbit around the pivot: the stand's offset from the pivot is turned, then the pivot is
    // added back.
    ExpectNear(stand->position(), pivot + turn * (standAt - pivot), "the stand turns around the pivot");

    const Quaternion held = board->rotation();
    Frames(3);
    EXPECT_EQ(board->rotation(), held);  // no idle spin while the drag lasts

    showcase->OnDragUpHandle({});
    Frames(1);
    const float dt = e::Time::deltaTime();
    // With a zero step the expected turn would be no turn at all, and the checks below would pass
    // without any spin.
    ASSERT_GT(dt, 0.0f);
    // The idle spin is 50 degrees per second around the world's up axis, for the one frame since
    // the release.
    EXPECT_EQ(board->rotation(), Quaternion::AngleAxis(50 * dt, Vector3::up()) * held);
    EXPECT_NEAR(Quaternion::Angle(board->rotation(), held), 50 * dt, 1e-2f);
}

TEST_F(SkinUIShowControllerTest, AWeaponStandsOnItsVisibleMiddleTiltedByItsRow) {
    showcase->OnDragDownHandle({});
    showcase->OnDragHandle(0.03f);  // the stand was turned: a new weapon puts it back
    showcase->SwitchWeapon(4001);
    // Placing a new weapon also ends a drag in progress.
    EXPECT_FALSE(showcase->dragStart);
    e::Transform* stand = showcase->weaponTrans.get();
    ExpectNear(stand->localPosition(), Vector3::zero(), "stand position");
    EXPECT_EQ(stand->localRotation(), Quaternion::identity());
    e::Transform* model = showcase->weaponController->Model();
    ASSERT_NE(model, nullptr);
    // The 35 is ShopRotateZ from Knife_A's row.
    EXPECT_NEAR(model->localEulerAngles().z, 35, 1e-3f);
    // Untilted, the blade's centre is on the pivot, and the pivot on the stand's upright axis.
    auto* mark = model->gameObject()->GetComponent<SkinModelCenter>();
    const Vector3 pivot = showcase->weaponRotateAround->position();
    // The tilt turns the model around its own origin, which carries the off-centre blade away from
    // the pivot, so it is removed before the centres are compared.
    model->SetLocalRotation(Quaternion::identity());
    ExpectNear(mark->renderer().center, pivot, "visible middle");
    // Only the blade's height of 1 shows in the pivot. Its sideways offsets, 0.5 and 0.25, are
    // made up for by shifting the model, so the weapon turns around its own middle.
    ExpectNear(pivot, stand->position() + Vector3{0, 1, 0}, "on the stand's axis");
    // The weapon shows its default colour.
    EXPECT_EQ(model->gameObject()->GetComponent<RecordingColor>()->last(), 7);

    showcase->OnDragDownHandle({});
    // The preview tables hold weapon rows 4001 and 4009 only, so the switch stops before the reset
    // and the drag begun above goes on.
    showcase->SwitchWeapon(4005);  // no template: nothing is placed
    EXPECT_TRUE(showcase->dragStart);
}

TEST_F(SkinUIShowControllerTest, ABoardStandsAtItsRowsAnglesAndScale) {
    struct Case {
        int board;
        Vector3 angles;
        // ShopInScale is a percentage: 80 in the first row gives 0.8, and 100 in the second gives
        // 1.
        float scale;
    };
    const Case cases[] = {
        {4001, {45, 90, -90}, 0.8f},  // the row's asset, in hundredths of a degree
        {4002, {30, 90, -90}, 1.0f},  // no asset named: the default angles
    };
    for (const Case& c : cases) {
        DataManager::SetSelectedTempShowCircleSkinId(c.board);
        // Tab 1 shows the trial board selected just above. The second pass also proves that the
        // first board's angles do not stay on the stand.
        showcase->Show(1);
        EXPECT_EQ(showcase->skateTrans->rotation(), Quaternion::Euler(c.angles)) << c.board;
        ASSERT_NE(showcase->skateController->Model(), nullptr);
        EXPECT_EQ(showcase->skateController->Model()->localScale(), Vector3::one() * c.scale) << c.board;
    }
}

TEST_F(SkinUIShowControllerTest, EquipMessagesShowOneKindAndClearTheOther) {
    Frames(1);  // started: listening
    showcase->SwitchWeapon(4001);
    showcase->SwitchSkate(4001);
    e::Messenger::Send("EquipNewWeapon", 4009);
    EXPECT_EQ(Shown(*showcase->weaponController), "Knife_Shadow(Clone)");
    EXPECT_EQ(Shown(*showcase->skateController), "");
    e::Messenger::Send("EquipNewCircle", 4002);
    EXPECT_EQ(Shown(*showcase->weaponController), "");
    EXPECT_EQ(Shown(*showcase->skateController), "Board_B(Clone)");
    // The weapon slot was emptied by the message before, so a payload of 4001.0 taken as an id
    // would show up here as Knife_A.
    e::Messenger::Send("EquipNewWeapon", 4001.0);  // not an int: ignored
    EXPECT_EQ(Shown(*showcase->weaponController), "");
    showcase->ShowSkin(1, 4002);  // a character kind: nothing
    EXPECT_EQ(Shown(*showcase->skateController), "Board_B(Clone)");

    // Destroyed at once and not at the end of the frame, so the listeners must be gone by the next
    // line.
    e::Object::DestroyImmediate(showcase->gameObject());
    EXPECT_FALSE(e::Messenger::HasListener("EquipNewWeapon"));
    EXPECT_FALSE(e::Messenger::HasListener("EquipNewCircle"));
}

class ConfigDataManagerTest : public datatest::ShippedTest {};

TEST_F(ConfigDataManagerTest, LoadVectorCachesWhatItFoundAndLooksAgainForWhatItDidNot) {
    Ship("ConfigData/Shop/Board.json", R"({"x": 100, "y": 200, "z": -300})");
    auto found = ConfigDataManager::Instance()->LoadVector("Board");
    ASSERT_NE(found, nullptr);
    // The file holds hundredths: 100, 200 and -300 read as 1, 2 and -3.
    EXPECT_EQ(found->Value(), (Vector3{1, 2, -3}));
    Ship("ConfigData/Shop/Board.json", R"({"x": 900, "y": 900, "z": 900})");
    // Compares pointers: once loaded, a name keeps its object, and a changed file is not read
    // again.
    EXPECT_EQ(ConfigDataManager::Instance()->LoadVector("Board"), found);  // the cached one

    // A miss is not remembered; otherwise the load after Later.json is shipped would still give
    // null.
    EXPECT_EQ(ConfigDataManager::Instance()->LoadVector("Later"), nullptr);
    EXPECT_EQ(ConfigDataManager::Instance()->LoadVector(""), nullptr);
    Ship("ConfigData/Shop/Later.json", R"({"x": 4500})");
    auto later = ConfigDataManager::Instance()->LoadVector("Later");
    ASSERT_NE(later, nullptr);
    // Fields absent from the file read as zero, so x alone gives (45, 0, 0).
    EXPECT_EQ(later->Value(), (Vector3{45, 0, 0}));
}

}  // namespace
