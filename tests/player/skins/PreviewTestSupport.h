#pragma once
// Fixture of the shop preview and showcase tests: characters, weapons and boards shipped as tables, live
// templates in the template maps, and preview templates built like the shipped "<Model>_show" ones.
#include <string>
#include <vector>

#include "SkinTestSupport.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "player/PlayerComponents.h"
#include "player/PlayerController.h"
#include "player/skins/AvatarController.h"
#include "player/skins/PlayerShow.h"

namespace skintest {

class PreviewTest : public SkinTest {
protected:
    void SetUp() override {
        SkinTest::SetUp();
        PlayerComponents::Register();
        RecordingColor::Register();
        Template(DataManager::allWeapons, "Knife_A");
        Template(DataManager::allWeapons, "Knife_Shadow");
        Template(DataManager::allCircle, "Board_A");
        Template(DataManager::allCircle, "Board_B");
        Preview("Hero_show");
        Preview("Kite_show");
    }
    void ShipTables() override {
        Ship("Tables/WeaponData.txt", datatest::TableText("Id\tModel\tShopRotateZ",
                                                          {"4001\tKnife_A\t35", "4009\tKnife_Shadow\t-10"}));
        Ship("Tables/BoardData.txt",
             datatest::TableText("Id\tModel\tSceneX\tSceneY\tSceneZ\tShopRotate\tShopInScale",
                                 {"4001\tBoard_A\t0\t0\t0\tTilted\t80", "4002\tBoard_B\t0\t0\t0\t\t100"}));
        Ship("Tables/ActorData_backup.txt",
             datatest::TableText("Id\tUnlockType\tModel", {"4002\t0\tHero", "4003\t0\tKite", "4004\t0\tNobody"}));
        Ship("Tables/ActorSkinData.txt",
             datatest::TableText("Id\tActorId\tAvatarType\tAvatarName", {"61\t4002\t1\tHero_Blue", "62\t4003\t1\tKite_Red"}));
        Ship("AvatarData/Hero_Blue.json", R"({"PlayerSkinDatas": [{"matIndex": 1}]})");
        Ship("AvatarData/Kite_Red.json", R"({"PlayerSkinDatas": [{"matIndex": 0}]})");
    }

    // Colour components of a preview, as kinds: a first modifier on the body, one on a hit-effect copy (left
    // out), a second modifier on the head, the scheme on the model's root.
    static RecordingColor* Colour(engine::GameObject* on, ColorTargetKind kind) {
        auto* c = on->AddComponent<RecordingColor>();
        c->kindValue = static_cast<int>(kind);
        return c;
    }

    // A preview template: PlayerShow and PlayerController on the root; the body "Model" with its animator
    // (states "Stand" then "Idle01"), avatar component, colour components and anchors.
    engine::GameObject* Preview(const std::string& name) {
        namespace e = engine;
        e::GameObject* root = e::GameObject::Create(name);
        root->SetActive(false);
        e::GameObject* model = e::GameObject::Create("Model", root->transform());
        auto controller = std::make_shared<e::AnimatorController>("Show");
        controller->AddLayer("Base Layer");
        controller->AddState(0, "Stand", nullptr);
        controller->AddState(0, "Idle01", nullptr);
        auto* animator = model->AddComponent<e::Animator>();
        animator->SetRuntimeAnimatorController(controller);
        Colour(model, ColorTargetKind::Scheme);
        e::GameObject* body = e::GameObject::Create("Body", model->transform());
        auto* cloth = body->AddComponent<e::MeshRenderer>();
        cloth->SetSharedMaterials({std::make_shared<e::Material>(), std::make_shared<e::Material>()});
        Colour(body, ColorTargetKind::FirstModifier);
        Colour(e::GameObject::Create("ModifyColorEff(Clone)", body->transform()), ColorTargetKind::FirstModifier);
        e::GameObject* head = e::GameObject::Create("Head", model->transform());
        head->SetActive(false);  // inactive ones count too
        Colour(head, ColorTargetKind::SecondModifier);
        model->AddComponent<AvatarController>()->clothRenderer = cloth;
        e::GameObject* weaponPos = e::GameObject::Create("weaponPos", model->transform());
        e::GameObject* skatePos = e::GameObject::Create("skatePos", model->transform());
        auto* show = root->AddComponent<PlayerShow>();
        show->ModelTs = model->transform();
        show->weaponPos = weaponPos->transform();
        show->skatePos = skatePos->transform();
        show->controller = root;
        root->AddComponent<::PlayerController>()->animator = animator;
        DataManager::allPlayers[name] = root;
        return root;
    }
};

}  // namespace skintest
