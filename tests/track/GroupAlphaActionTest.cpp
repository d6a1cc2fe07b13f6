/*
 * Tests how flash messages reach a group of materials: SceneActionListen hears a message, the
 * GroupAlphaAction on the same object moves its progress over the following frames, and that
 * progress sets a tint alpha and a float property. The tests send messages or call UpdateAlpha
 * directly, then read progress and the materials, which the fixture shares with the group's lists.
 */
#include "track/GroupAlphaAction.h"

#include <gtest/gtest.h>

#include "engine/core/Messages.h"
#include "engine/render/MeshRenderer.h"
#include "support/TestSupport.h"

namespace e = engine;

namespace {

class GroupAlphaActionTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        go = e::GameObject::Create("flash");
        group = go->AddComponent<GroupAlphaAction>();
        tint = std::make_shared<e::Material>("Particles/Additive");
        tint->SetColor("_TintColor", {0.2f, 0.4f, 0.6f, 1});
        fade = std::make_shared<e::Material>("Unlit/TexturetWithModifyColor");
        // Alphas are given on a scale of 0 to 255, whereas the property limits in the next list
        // are used as they are.
        group->alphaActionList = {{tint, 10, 200}};
        group->propActionList = {{fade, "_UVYValue", 0.25f, 0.75f}};
        go->AddComponent<SceneActionListen>();
        Frames(1);  // the listener starts
    }
    float TintAlpha() const { return tint->GetColor("_TintColor").a; }
    e::GameObject* go = nullptr;
    GroupAlphaAction* group = nullptr;
    e::MaterialPtr tint, fade;
};

TEST_F(GroupAlphaActionTest, ProgressIsStoredAsGivenAndTheAlphasUseItClamped) {
    // Halfway gives 10 + 190 * 0.5 = 105 for the tint and 0.25 + 0.5 * 0.5 = 0.5 for the property.
    // Progress 1.5 and -1 stop at the upper and lower limits, although the stored progress keeps
    // the raw value.
    struct Case {
        float value, tint, prop;
    } cases[] = {{0.5f, 105 / 255.0f, 0.5f}, {1.5f, 200 / 255.0f, 0.75f}, {-1.0f, 10 / 255.0f, 0.25f}};
    for (const Case& c : cases) {
        group->UpdateAlpha(c.value);
        EXPECT_FLOAT_EQ(group->progress, c.value);
        EXPECT_FLOAT_EQ(TintAlpha(), c.tint) << c.value;
        EXPECT_FLOAT_EQ(fade->GetFloat("_UVYValue"), c.prop) << c.value;
        EXPECT_FLOAT_EQ(tint->GetColor("_TintColor").b, 0.6f);  // colour kept
    }
}

TEST_F(GroupAlphaActionTest, EachFlashTypeHearsOnlyItsMessages) {
    struct Case {
        EFlashType type;
        const char* message;
        bool reacts;
    } cases[] = {
        {EFlashType::ALL, "FlashEffect", true},       {EFlashType::ALL, "FlashStart", true},
        {EFlashType::Effect, "FlashEffect", true},    {EFlashType::Effect, "FlashStart", false},
        {EFlashType::AlwaysOn, "FlashEffect", false}, {EFlashType::AlwaysOn, "FlashStart", true},
    };
    for (const Case& c : cases) {
        // Progress has to be back at 0 here, or a rise left by the previous case would pass as a
        // reaction in this one.
        group->OnBreak();
        group->FlashType = c.type;
        e::Messenger::Send(c.message, 7);
        Frames(6);
        EXPECT_EQ(group->progress > 0, c.reacts) << c.message << " on type " << static_cast<int>(c.type);
    }
    // The end message is ignored by Effect groups too.
    group->FlashType = EFlashType::ALL;
    // Full progress is the starting point, because an ignored end message can only be told from a
    // handled one when there is something to fall from.
    group->UpdateAlpha(1);
    group->FlashType = EFlashType::Effect;
    e::Messenger::Send("FlashEnd");
    Frames(20);
    EXPECT_FLOAT_EQ(group->progress, 1);
    group->FlashType = EFlashType::AlwaysOn;
    e::Messenger::Send("FlashEnd");
    Frames(20);
    EXPECT_FLOAT_EQ(group->progress, 0);
}

TEST_F(GroupAlphaActionTest, APulseRisesHoldsAndFallsBackToRest) {
    e::Messenger::Send("FlashEffect");
    // The highest value is tracked frame by frame, since after 40 frames the pulse is back at rest
    // and its top could no longer be seen.
    float peak = 0;
    for (int i = 0; i < 40; ++i) {
        Frames(1);
        peak = std::max(peak, group->progress);
    }
    EXPECT_FLOAT_EQ(peak, 1);
    EXPECT_FLOAT_EQ(group->progress, 0);
    EXPECT_FLOAT_EQ(TintAlpha(), 10 / 255.0f);
    EXPECT_FALSE(group->IsFading());
}

TEST_F(GroupAlphaActionTest, AStartDuringAPulseRisesFromWhereItWas) {
    e::Messenger::Send("FlashEffect");
    Frames(22);  // past the top and the hold, falling
    const float reached = group->progress;
    // These bounds make sure the pulse is caught partway down: above rest, so that a restart from
    // 0 would show, and below 1, so that there is room to rise.
    ASSERT_GT(reached, 0.1f);
    ASSERT_LT(reached, 0.95f);
    e::Messenger::Send("FlashStart");
    Frames(1);
    EXPECT_GT(group->progress, reached);
    Frames(30);
    EXPECT_FLOAT_EQ(group->progress, 1);  // no fall: the pulse was stopped
}

TEST_F(GroupAlphaActionTest, EnablingReturnsToRestAndAListenerWithoutGroupDoesNothing) {
    group->UpdateAlpha(1);
    go->SetActive(false);
    // Enabling the object again resets progress and also writes the resting alpha to the material.
    go->SetActive(true);
    EXPECT_FLOAT_EQ(group->progress, 0);
    EXPECT_FLOAT_EQ(TintAlpha(), 10 / 255.0f);

    // This object has a listener but no group, so the message must pass it without harm.
    e::GameObject::Create("lonely")->AddComponent<SceneActionListen>();
    Frames(1);
    e::Messenger::Send("FlashStart");
    Frames(2);
    EXPECT_GT(group->progress, 0);  // the real group still heard it
}

TEST_F(GroupAlphaActionTest, DestroyedListenersStopListening) {
    // go and group dangle from here on, so the test asks only the messenger. No other listener for
    // these names may exist, or the check would fail.
    e::Object::DestroyImmediate(go);
    Frames(1);
    for (const char* m : {"FlashEffect", "FlashStart", "FlashEnd"}) EXPECT_FALSE(e::Messenger::HasListener(m)) << m;
}

TEST_F(GroupAlphaActionTest, AutoMaterialsListEachSharedMaterialOnce) {
    auto* child = e::GameObject::Create("part");
    child->transform()->SetParent(go->transform());
    auto* r1 = child->AddComponent<e::MeshRenderer>();
    auto* r2 = go->AddComponent<e::MeshRenderer>();
    auto other = std::make_shared<e::Material>("Particles/Additive");
    // Two renderers name the same two materials in opposite order, four references in total. The
    // result follows the parent's order, tint before other, although the child's renderer was
    // added first.
    r2->SetSharedMaterials({tint, other});
    r1->SetSharedMaterials({other, tint});
    group->SetAutoMat();
    ASSERT_EQ(group->alphaActionList.size(), 2u);
    EXPECT_EQ(group->alphaActionList[0].mat, tint);
    EXPECT_EQ(group->alphaActionList[1].mat, other);
    EXPECT_EQ(group->alphaActionList[1].outAlpha, 0);
}

}  // namespace
