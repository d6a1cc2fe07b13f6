// The skin content the game ships: every weapon, board and avatar row has its template or avatar set. The
// templates use the interface's two-state widgets, so they are checked here, where those are linked.
#include <gtest/gtest.h>

#include "data/DataManager.h"
#include "data/tables/ActorSkinDataManager.h"
#include "data/tables/CircleDataManager.h"
#include "data/tables/WeaponDataManager.h"
#include "engine/assets/Resources.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "player/skins/SkinComponents.h"
#include "player/skins/SkinTemplates.h"
#include "player/skins/WeaponController.h"
#include "player/skins/WeaponDefaultColor.h"
#include "resources/SkinAvatarModel.h"
#include "support/TestSupport.h"
#include "ui/widgets/WidgetComponents.h"

namespace e = engine;

namespace {

// Component types are registered before any template is loaded, since the templates are built from
// them. TearDown empties the static weapon and board tables so that rows loaded here do not reach
// other tests.
class ShippedSkins : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SkinComponents::Register();
        WidgetComponents::Register();
    }
    void TearDown() override {
        DataManager::allWeapons.clear();
        DataManager::allCircle.clear();
        EngineTest::TearDown();
    }
};

// Checks that the model can really be drawn: at least one mesh renderer, each with a material and
// a mesh. The check for an empty list matters, because the loop would otherwise pass without
// testing anything. A failed ASSERT leaves this helper only, so the caller moves on to the next
// row.
void ExpectDrawnModel(e::Transform* model) {
    ASSERT_NE(model, nullptr);
    EXPECT_NE(model->gameObject()->GetComponent<WeaponDefaultColor>(), nullptr);
    auto renderers = model->gameObject()->GetComponentsInChildren<e::MeshRenderer>();
    ASSERT_FALSE(renderers.empty());
    for (auto* r : renderers) {
        EXPECT_NE(r->sharedMaterial(), nullptr);
        auto* filter = r->gameObject()->GetComponent<e::MeshFilter>();
        ASSERT_NE(filter, nullptr);
        EXPECT_NE(filter->sharedMesh(), nullptr);
    }
}

TEST_F(ShippedSkins, EveryWeaponAndBoardRowShowsItsModel) {
    SkinTemplates::PreloadWeapons();
    SkinTemplates::PreloadBoards();
    // Looked at right after both preloads, so a template that could not be prepared is reported
    // here even before its row is tried.
    EXPECT_FALSE(mLog.Contains(e::LogLevel::Warning, "SkinTemplates"));
    e::Transform* anchor = e::GameObject::Create("Anchor")->transform();
    WeaponController weapon(anchor);
    for (WeaponData& row : WeaponDataManager::Instance()->GetAllItem()) {
        SCOPED_TRACE(row.Model);
        // One controller goes through all rows, so each change also has to replace the model of
        // the row before.
        weapon.ChangeSkin(row.Id);
        ExpectDrawnModel(weapon.Model());
    }
    SkateController board(anchor);
    for (CircleData& row : CircleDataManager::Instance()->GetAllItem()) {
        SCOPED_TRACE(row.Model);
        board.ChangeSkin(row.Id);
        ExpectDrawnModel(board.Model());
        // The helper has already reported a null model but cannot stop the test, so this guard
        // prevents a crash on the next line. The height is stored in hundredths: a SceneY of 25
        // must give a y of 0.25.
        if (board.Model()) {
            EXPECT_FLOAT_EQ(board.Model()->localPosition().y, static_cast<float>(row.SceneY) / 100.0f);
        }
    }
}

struct Holder : IEffectHide {
    explicit Holder(bool show) : show(show) {}
    bool IsShowHideEffect() const override { return show; }
    bool show;
};

TEST_F(ShippedSkins, TheEffectWeaponShowsItsAuraOnlyWhereTheHolderAsksForEffects) {
    SkinTemplates::PreloadWeapons();
    // Zero stands for "not found". If no row uses the model, the ASSERT below stops the test
    // before a controller is asked for skin 0.
    int id = 0;
    for (WeaponData& row : WeaponDataManager::Instance()->GetAllItem())
        if (row.Model == "Sword_Flare") id = row.Id;
    ASSERT_NE(id, 0);
    e::Transform* anchor = e::GameObject::Create("Anchor")->transform();
    Holder runner(false), showcase(true);
    struct Case {
        IEffectHide* holder;
        bool aura;
    };
    // Without a holder the aura stays as authored (off); the runner's copy may be the showcase's, aura on.
    for (const Case& c : {Case{nullptr, false}, Case{&showcase, true}, Case{&runner, false}}) {
        SCOPED_TRACE(c.holder ? (c.aura ? "showcase" : "runner") : "no holder");
        WeaponController weapon(anchor, "UI", c.holder);
        weapon.ChangeSkin(id);
        ASSERT_NE(weapon.Model(), nullptr);
        e::Transform* aura = weapon.Model()->Find("Aura");
        ASSERT_NE(aura, nullptr);
        EXPECT_EQ(aura->gameObject()->activeSelf(), c.aura);
        // Gives the model up before the next controller is made, which lets the same copy come
        // round again with the aura state of the previous holder.
        weapon.Clear();
    }
}

TEST_F(ShippedSkins, EverySkinRowHasItsAvatarSet) {
    // A missing set or a wrong entry count ends the whole test, so rows after the first such
    // failure are not checked. The trace names the row at fault.
    for (auto& row : ActorSkinDataManager::Instance()->GetAllItem()) {
        SCOPED_TRACE(row.AvatarName);
        auto avatar = e::Resources::Load<SkinAvatarModel>("AvatarData/" + row.AvatarName);
        ASSERT_NE(avatar, nullptr);
        // Exactly two entries are required before the loop, so a short or empty list cannot pass
        // unnoticed.
        ASSERT_EQ(avatar->PlayerSkinDatas.size(), 2u);
        for (const PlayerAvatarData& entry : avatar->PlayerSkinDatas) EXPECT_NE(entry.modelTexture2D, nullptr);
    }
    EXPECT_NE(e::Resources::Load<SkinAvatarModel>("AvatarData"), nullptr);
}

}  // namespace
