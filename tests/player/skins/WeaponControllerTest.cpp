/*
 * Exercises WeaponController and SkateController on small templates that the fixture puts into
 * DataManager's maps. A controller gets an anchor, ChangeSkin spawns a pooled copy of the template
 * beneath it, ChangeColor passes an index to the colour components, and Clear gives the copy back.
 * Recording components on the templates note what they were told, so the tests can check the order
 * and number of calls as well as the result. Copies are reused through the pools, so whatever a
 * test changes on one can be seen by the next user of that template.
 */
#include "player/skins/WeaponController.h"

#include <gtest/gtest.h>

#include "SkinTestSupport.h"
#include "engine/animation/Animator.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/pool/ObjectPool.h"
#include "engine/render/LayerMask.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SortingGroup.h"
#include "engine/ui/Canvas.h"
#include "player/skins/SkinComponents.h"
#include "player/skins/WeaponDefaultColor.h"

namespace e = engine;
using skintest::RecordingColor;
using skintest::RecordingTwoState;

namespace {

// Skin 4001 shows Knife_A or Board_A and skin 4009 shows Knife_Shadow. The two knives differ on
// purpose: one has a default colour and a modifier, the other has a sorting group and no default
// colour.
class WeaponControllerTest : public skintest::SkinTest {
protected:
    void SetUp() override {
        SkinTest::SetUp();
        SkinComponents::Register();
        RecordingColor::Register();
        RecordingTwoState::Register();
        anchor = e::GameObject::Create("Anchor")->transform();
        // Knife_A: default colour 7, a modifier on a child, particles; Knife_Shadow: particles only.
        e::GameObject* knife = Template(DataManager::allWeapons, "Knife_A");
        knife->AddComponent<WeaponDefaultColor>()->defaultColor = 7;
        e::GameObject* blade = e::GameObject::Create("Blade", knife->transform());
        blade->AddComponent<RecordingColor>()->kindValue = static_cast<int>(ColorTargetKind::FirstModifier);
        Sparks(knife);
        e::GameObject* shadow = Template(DataManager::allWeapons, "Knife_Shadow");
        Sparks(shadow);
        e::GameObject::Create("Group", shadow->transform())->AddComponent<e::SortingGroup>();
        Template(DataManager::allCircle, "Board_A");
    }

    static void Sparks(e::GameObject* model) {
        e::GameObject* sparks = e::GameObject::Create("Sparks", model->transform());
        sparks->AddComponent<e::ParticleSystem>();
        // -7 is none of the orders the tests expect, so a renderer that the controller never
        // touched is noticed.
        sparks->AddComponent<e::ParticleSystemRenderer>()->SetSortingOrder(-7);
    }
    // Looks at the root object alone, so the recorder on the Blade child is not found here. The
    // kind check matters because an object may carry several recorders.
    static RecordingColor* Scheme(e::Transform* model) {
        for (auto* c : model->gameObject()->GetComponents<RecordingColor>())
            if (c->kind() == ColorTargetKind::Scheme) return c;
        return nullptr;
    }
    static int ParticleOrder(e::Transform* model) {
        auto* r = model->gameObject()->GetComponentInChildren<e::ParticleSystemRenderer>();
        // -100 stands for a missing renderer and differs from both the -7 of the template and the
        // orders expected.
        return r ? r->sortingOrder() : -100;
    }

    e::Transform* anchor = nullptr;
};

// Colour 3 is stored before the weapon exists, yet the new model shows its default, 7. Asking for
// 3 again changes nothing, because the comparison is with the stored index and not with the colour
// on show. Only 4 is a change, which leaves the scheme with the list 7, 4.
TEST_F(WeaponControllerTest, WeaponShowsItsDefaultColourUntilTheIndexChanges) {
    WeaponController weapon(anchor);
    weapon.ChangeColor(3);  // nothing shown yet: only stored
    weapon.ChangeSkin(4001);
    ASSERT_NE(weapon.Model(), nullptr);
    RecordingColor* scheme = Scheme(weapon.Model());
    EXPECT_EQ(scheme->colors, std::vector<int>{7});
    weapon.ChangeColor(3);  // same index: nothing
    EXPECT_EQ(scheme->colors, std::vector<int>{7});
    weapon.ChangeColor(4);
    EXPECT_EQ(scheme->last(), 4);
    auto* blade = weapon.Model()->Find("Blade")->gameObject()->GetComponent<RecordingColor>();
    // The modifier has 4 as its single entry, so the default colour 7 went to the scheme alone.
    EXPECT_EQ(blade->colors, std::vector<int>{4});
    weapon.ChangeColor(4);
    EXPECT_EQ(scheme->colors.size(), 2u);
    // A negative index replaces the stored one without being passed to the model, so the scheme's
    // list keeps its two entries.
    weapon.ChangeColor(-1);  // stored, model left as it is
    EXPECT_EQ(weapon.colorIndex(), -1);
    EXPECT_EQ(scheme->colors.size(), 2u);
}

TEST_F(WeaponControllerTest, RecolouringReachesModifiersBeforeSchemes) {
    std::vector<int> journal;
    WeaponController weapon(anchor);
    weapon.ChangeSkin(4001);
    // All recorders write to one shared journal, since their separate lists could not show which
    // was called first. It is attached after ChangeSkin, which keeps the default colour out of it.
    for (auto* c : weapon.Model()->gameObject()->GetComponentsInChildren<RecordingColor>()) c->journal = &journal;
    weapon.ChangeColor(2);
    EXPECT_EQ(journal, (std::vector<int>{2, 1002}));
}

// Unlike the weapon, the board has no default colour to show first: the index 3 stored beforehand
// is the first and only colour its scheme receives.
TEST_F(WeaponControllerTest, BoardTakesTheStoredColourAtOnceAndSitsAtItsRowPlacement) {
    SkateController board(anchor);
    board.ChangeColor(3);
    board.ChangeSkin(4001);
    ASSERT_NE(board.Model(), nullptr);
    EXPECT_EQ(Scheme(board.Model())->colors, std::vector<int>{3});
    e::Vector3 p = board.Model()->localPosition();
    EXPECT_FLOAT_EQ(p.x, 1.5f);
    EXPECT_FLOAT_EQ(p.y, -0.2f);
    EXPECT_FLOAT_EQ(p.z, 0.0f);
    EXPECT_EQ(board.Model()->parent(), anchor);
}

// On the UI layer the particles take the order of the canvas above the anchor, 20, and on Default
// they start from 0 although the same canvas is there. Knife_Shadow adds one to its particles (21
// and 1), while its sorting group stays at the plain order.
TEST_F(WeaponControllerTest, ParticlesDrawAtTheCanvasOrderAndTheShadowKnifeOneAbove) {
    e::GameObject* canvasObject = e::GameObject::CreateUI("Canvas");
    canvasObject->AddComponent<e::Canvas>()->SetSortingOrder(20);
    e::Transform* uiAnchor = e::GameObject::Create("Anchor", canvasObject->transform())->transform();
    struct Case {
        const char* layer;
        int skin;
        int particles;
        int group;
    };
    for (Case c : {Case{"UI", 4009, 21, 20}, Case{"UI", 4001, 20, 20}, Case{"Default", 4009, 1, 0},
                   Case{"Default", 4001, 0, 0}}) {
        SCOPED_TRACE(std::string(c.layer) + " " + std::to_string(c.skin));
        WeaponController weapon(uiAnchor, c.layer);
        weapon.ChangeSkin(c.skin);
        ASSERT_NE(weapon.Model(), nullptr);
        EXPECT_EQ(ParticleOrder(weapon.Model()), c.particles);
        // Knife_A has no sorting group, so this check runs for skin 4009 alone.
        if (auto* g = weapon.Model()->gameObject()->GetComponentInChildren<e::SortingGroup>()) {
            EXPECT_EQ(g->sortingOrder(), c.group);
        }
        EXPECT_EQ(weapon.Model()->Find("Sparks")->gameObject()->layer(), e::LayerMask::NameToLayer(c.layer));
        weapon.Clear();
    }
}

TEST_F(WeaponControllerTest, TheFirstActiveAnimatorIsEnabled) {
    // The template is changed before the first ChangeSkin, because a copy spawned earlier would
    // lack these children.
    e::GameObject* knife = DataManager::allWeapons["Knife_A"].get();
    e::GameObject* hidden = e::GameObject::Create("Hidden", knife->transform());
    // The inactive child comes before the others, so a search that ignored activity would pick it.
    // Body is then the first active one, and Tail shows that the search stops there.
    hidden->SetActive(false);
    hidden->AddComponent<e::Animator>()->SetEnabled(false);
    e::GameObject::Create("Body", knife->transform())->AddComponent<e::Animator>()->SetEnabled(false);
    e::GameObject::Create("Tail", knife->transform())->AddComponent<e::Animator>()->SetEnabled(false);
    WeaponController weapon(anchor);
    weapon.ChangeSkin(4001);
    ASSERT_NE(weapon.Model(), nullptr);
    auto enabled = [&](const char* child) {
        return weapon.Model()->Find(child)->gameObject()->GetComponent<e::Animator>()->enabled();
    };
    EXPECT_FALSE(enabled("Hidden"));
    EXPECT_TRUE(enabled("Body"));
    EXPECT_FALSE(enabled("Tail"));
}

// With one idle copy in the pool, the order of steps can be seen. Returning first lets the same
// object come out again, with one spawned and none idle. Spawning first would need a second copy,
// and Model() would be a different object.
TEST_F(WeaponControllerTest, ChangeSkinRecyclesTheOldModelBeforeSpawning) {
    e::GameObject* knife = DataManager::allWeapons["Knife_A"].get();
    e::ObjectPool::CreatePool(knife, 1);
    WeaponController weapon(anchor);
    weapon.ChangeSkin(4001);
    e::Transform* first = weapon.Model();
    weapon.ChangeSkin(4001);  // the one idle copy is reused: the old one went back first
    EXPECT_EQ(weapon.Model(), first);
    EXPECT_EQ(e::ObjectPool::CountSpawned(knife), 1);
    EXPECT_EQ(e::ObjectPool::CountIdle(knife), 0);
    weapon.ChangeSkin(4009);
    EXPECT_EQ(e::ObjectPool::CountSpawned(knife), 0);
    EXPECT_EQ(e::ObjectPool::CountIdle(knife), 1);
}

TEST_F(WeaponControllerTest, MissingRowOrTemplateShowsNothingAndKeepsTheId) {
    e::GameObject* knife = DataManager::allWeapons["Knife_A"].get();
    for (int id : {4005, 12345}) {  // a row without a template, no row at all
        WeaponController weapon(anchor);
        // A proper weapon is shown first, so the failing id also has to send that model back. The
        // spawn count of 0 below checks this.
        weapon.ChangeSkin(4001);
        weapon.ChangeSkin(id);
        EXPECT_EQ(weapon.Model(), nullptr);
        EXPECT_EQ(weapon.DisplaySkiId(), id);
        EXPECT_EQ(e::ObjectPool::CountSpawned(knife), 0);
    }
}

// Clear may be called with nothing shown. It resets the skin id to 0 but leaves the colour index,
// so the next skin starts from the colour chosen before.
TEST_F(WeaponControllerTest, ClearForgetsTheModelButKeepsTheColour) {
    WeaponController empty(anchor);
    empty.ChangeColor(5);
    empty.Clear();
    EXPECT_EQ(empty.DisplaySkiId(), 0);
    EXPECT_EQ(empty.Model(), nullptr);
    EXPECT_EQ(empty.colorIndex(), 5);

    WeaponController weapon(anchor);
    weapon.ChangeSkin(4001);
    weapon.Clear();
    EXPECT_EQ(weapon.Model(), nullptr);
    EXPECT_EQ(e::ObjectPool::CountSpawned(DataManager::allWeapons["Knife_A"].get()), 0);
}

// Gives a fixed answer in place of a real owner. The controller receives it as a plain pointer, so
// it has to outlive the controllers built with it.
struct Holder : IEffectHide {
    explicit Holder(bool show) : show(show) {}
    bool IsShowHideEffect() const override { return show; }
    bool show;
};

TEST_F(WeaponControllerTest, TheHoldersIsShowHideEffectSwitchesTheWeaponsOnOffPart) {
    // Knife_A reaches its part through its WeaponDefaultColor, Knife_Shadow (without one) directly.
    for (const char* name : {"Knife_A", "Knife_Shadow"}) {
        DataManager::allWeapons[name]->AddComponent<RecordingTwoState>()->on = true;  // authored on
        // A part below the root is not the weapon's: it stays as authored.
        e::GameObject* child = DataManager::allWeapons[name]->transform()->GetChild(0)->gameObject();
        child->AddComponent<RecordingTwoState>()->on = true;
    }
    Holder runner(false), showcase(true);
    struct Case {
        IEffectHide* holder;
        std::vector<bool> writes;
        bool on;
    };
    // Without a holder the part is not written to at all and stays on as authored. With one,
    // exactly one write carries the holder's answer, even when that is true and the part is
    // already on.
    for (const Case& c : {Case{nullptr, {}, true}, Case{&runner, {false}, false}, Case{&showcase, {true}, true}}) {
        for (int id : {4001, 4009}) {
            SCOPED_TRACE(testing::Message() << "skin " << id << (c.holder ? "" : ", no holder"));
            WeaponController weapon(anchor, "UI", c.holder);
            weapon.ChangeSkin(id);
            ASSERT_NE(weapon.Model(), nullptr);
            auto* part = weapon.Model()->gameObject()->GetComponent<RecordingTwoState>();
            ASSERT_NE(part, nullptr);
            EXPECT_EQ(part->writes, c.writes);
            EXPECT_EQ(part->IsAtive(), c.on);
            auto* inner = weapon.Model()->GetChild(0)->gameObject()->GetComponent<RecordingTwoState>();
            EXPECT_TRUE(inner->writes.empty());
            // The copy goes back to the pool as it was authored, for the next case to reuse.
            part->writes.clear();
            part->on = true;
            weapon.Clear();
        }
    }
}

// The id comes from the saved selection, 4009, and not from the skin on show, 4001. DisplaySkiId
// is the one that follows ChangeSkin.
TEST_F(WeaponControllerTest, CurrentSkinReadsTheStoredWeapon) {
    DataManager::SetSelectedWeaponId(4009);
    WeaponController weapon(anchor);
    weapon.ChangeSkin(4001);
    EXPECT_EQ(weapon.CurrentSkin(), 4009);
}

}  // namespace
