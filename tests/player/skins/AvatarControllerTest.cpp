/*
 * Checks how avatar entries become textures on a renderer's material slots, and how an avatar is
 * picked from shipped table rows. The fixture builds one body whose renderer has two slots and
 * whose controller points at it. The first three tests hand that controller models built in
 * memory, while the fourth goes through tables, JSON assets and the IAvatarGet lookup. Results are
 * read back as resolved textures or as the controller's current model. The last test leaves the
 * fixture's body aside and follows the preload routine through its flag and its log line.
 */
#include "player/skins/AvatarController.h"

#include <gtest/gtest.h>

#include "data/AvatarManager.h"
#include "data/DataTestSupport.h"
#include "data/tables/ActorDataManager.h"
#include "engine/core/Routine.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace e = engine;

namespace {

// A character model that answers its avatar component (or none).
class Model : public IAvatarGet {
public:
    IAvatarChange* avatar = nullptr;
    // Counts the lookups, so a test can tell "asked and got nothing" from "never asked".
    int asked = 0;
    IAvatarChange* GetAvatar() override {
        ++asked;
        return avatar;
    }
};

// Empty on purpose: StartRoutine is called on a behaviour, and this is the plainest one to call it
// on.
class Host : public e::Behaviour {};

class AvatarControllerTest : public datatest::ShippedTest {
protected:
    void SetUp() override {
        ShippedTest::SetUp();
        // A and B are told apart by pointer, so their equal size does not matter.
        A = e::Texture2D::Create(2, 2);
        B = e::Texture2D::Create(2, 2);
        e::GameObject* body = e::GameObject::Create("Body");
        cloth = body->AddComponent<e::MeshRenderer>();
        // Two fresh materials give slots 0 and 1, the indices used by the entries below. No
        // texture is set on them, so one found later came from a controller.
        cloth->SetSharedMaterials({std::make_shared<e::Material>(), std::make_shared<e::Material>()});
        controller = body->AddComponent<AvatarController>();
        controller->clothRenderer = cloth;
    }

    // Each call makes a new model, so two calls with equal entries still give two different
    // assets. A test that needs the same asset twice has to keep the pointer.
    static std::shared_ptr<SkinAvatarModel> Avatar(std::vector<PlayerAvatarData> entries) {
        auto m = std::make_shared<SkinAvatarModel>();
        m->PlayerSkinDatas = std::move(entries);
        return m;
    }

    std::shared_ptr<e::Texture2D> A, B;
    e::MeshRenderer* cloth = nullptr;
    AvatarController* controller = nullptr;
};

TEST_F(AvatarControllerTest, EachEntryDressesItsOwnSlotUnderItsPropertyAndAlbedo) {
    controller->ChangeAvatar(Avatar({{0, "_MainTex", A, AvatarPos::Cloth}, {1, "_MainTex", B, AvatarPos::Hair}}));
    EXPECT_EQ(cloth->ResolvedTexture(0, "_MainTex"), A);
    EXPECT_EQ(cloth->ResolvedTexture(1, "_MainTex"), B);
    // The entries name only _MainTex; the controller has to write the same texture under _Albedo
    // as well.
    EXPECT_EQ(cloth->ResolvedTexture(0, "_Albedo"), A);
    EXPECT_EQ(cloth->ResolvedTexture(1, "_Albedo"), B);
}

// Fails if property values carry over from one write to the next: slot 1 would then show A under
// _MainTex, left from entry 0, and slot 0 would show B under _EmissionMap, left from the other
// character.
TEST_F(AvatarControllerTest, NoEntryReceivesAnEarlierEntrysOrAvatarsTexture) {
    // Another character's avatar first, through another controller.
    e::GameObject* other = e::GameObject::Create("Other");
    auto* otherCloth = other->AddComponent<e::MeshRenderer>();
    otherCloth->SetSharedMaterials({std::make_shared<e::Material>()});
    AvatarController::SetAvatar(otherCloth, {0, "_EmissionMap", B, AvatarPos::None});

    controller->ChangeAvatar(Avatar({{0, "_MainTex", A, AvatarPos::Cloth}, {1, "_MaskTex", B, AvatarPos::Hair}}));
    EXPECT_EQ(cloth->ResolvedTexture(1, "_MaskTex"), B);
    EXPECT_EQ(cloth->ResolvedTexture(1, "_MainTex"), nullptr);
    EXPECT_EQ(cloth->ResolvedTexture(0, "_EmissionMap"), nullptr);
    // The source shows that the lookup fell through to the material, so no block on slot 1 carries
    // _MainTex, not even with a null texture.
    EXPECT_EQ(cloth->ResolvedSource(1, "_MainTex"), e::Renderer::PropertySource::Material);
}

TEST_F(AvatarControllerTest, TheSameAssetAgainTouchesNothingAndAMissingOneChangesNoTexture) {
    auto avatar = Avatar({{0, "_MainTex", A, AvatarPos::Cloth}});
    controller->ChangeAvatar(avatar);
    cloth->SetPropertyBlock(e::MaterialPropertyBlock{}, 0);  // wipe, to see whether it is written again
    controller->ChangeAvatar(avatar);
    // A second write would have put A back into the wiped slot, so null proves that the repeated
    // asset was skipped.
    EXPECT_EQ(cloth->ResolvedTexture(0, "_MainTex"), nullptr);

    controller->ChangeAvatar(Avatar({{0, "_MainTex", B, AvatarPos::Cloth}}));
    ASSERT_EQ(cloth->ResolvedTexture(0, "_MainTex"), B);
    controller->ChangeAvatar(nullptr);
    EXPECT_EQ(controller->model(), nullptr);
    // Passing null drops the model but restores nothing: the slot keeps B, the last texture
    // written.
    EXPECT_EQ(cloth->ResolvedTexture(0, "_MainTex"), B);
}

TEST_F(AvatarControllerTest, SetAvatarLoadsTheRowsEquippedOrTriedOnAvatar) {
    Ship("Tables/ActorData_backup.txt", datatest::TableText("Id\tUnlockType\tModel", {"4002\t0\tHero"}));
    Ship("Tables/ActorSkinData.txt",
         datatest::TableText("Id\tActorId\tAvatarType\tAvatarName", {"51\t4002\t0\tHero_Red", "52\t4002\t1\tHero_Blue",
                                                                    "53\t4002\t1\tHero_Gone"}));
    Ship("AvatarData/Hero_Red.json", R"({"PlayerSkinDatas": [{"matIndex": 0}]})");
    // Two entries here against one in Hero_Red, so the size of PlayerSkinDatas tells which asset
    // was loaded.
    Ship("AvatarData/Hero_Blue.json", R"({"PlayerSkinDatas": [{"matIndex": 1}, {"matIndex": 0}]})");
    ActorData* hero = ActorDataManager::Instance()->GetItem(4002);
    ASSERT_NE(hero, nullptr);
    hero->SetCurrentAvatar(51);
    // The two ids differ so that the flag of SetAvatar matters: false takes the equipped 51, true
    // the tried-on 52.
    hero->SetCurrentShowAvatar(52);

    Model model;
    model.avatar = controller;
    AvatarController::SetAvatar(&model, *hero, false);
    ASSERT_NE(controller->model(), nullptr);
    EXPECT_EQ(controller->model()->PlayerSkinDatas.size(), 1u);
    AvatarController::SetAvatar(&model, *hero, true);
    ASSERT_NE(controller->model(), nullptr);
    EXPECT_EQ(controller->model()->PlayerSkinDatas.size(), 2u);

    hero->SetCurrentShowAvatar(53);  // a row whose asset is missing: the component gets none
    mLog.Clear();
    AvatarController::SetAvatar(&model, *hero, true);
    // The previous model, Hero_Blue, must not linger when the new row's asset cannot be loaded.
    EXPECT_EQ(controller->model(), nullptr);

    hero->SetCurrentShowAvatar(99);  // no row: the model is not even asked
    int asked = model.asked;
    AvatarController::SetAvatar(&model, *hero, true);
    EXPECT_EQ(model.asked, asked);

    Model bare;  // no avatar component: asked, nothing applied
    AvatarController::SetAvatar(&bare, *hero, false);
    EXPECT_EQ(bare.asked, 1);
}

TEST_F(AvatarControllerTest, PreloadRunsOncePerRunAndLogsItsTime) {
    Ship("AvatarData.json", R"({"PlayerSkinDatas": []})");
    Host* host = e::GameObject::Create("Level")->AddComponent<Host>();
    auto first = host->StartRoutine(PreloadAvatars());
    // The flag is already set when StartRoutine returns, before a frame has passed, which is what
    // lets a later call see that the work was taken.
    EXPECT_TRUE(AvatarManager::This()->reloaded);
    ASSERT_TRUE(FramesUntil([&] { return !e::Routines::IsRunning(first); }));
    EXPECT_EQ(mLog.Count("加载耗时 ："), 1);

    mLog.Clear();
    auto second = host->StartRoutine(PreloadAvatars());
    // With the flag set, the second routine ends inside StartRoutine itself. The two frames after
    // it give a late log line the chance to appear.
    EXPECT_FALSE(e::Routines::IsRunning(second));
    Frames(2);
    EXPECT_TRUE(mLog.lines().empty());
}

}  // namespace
