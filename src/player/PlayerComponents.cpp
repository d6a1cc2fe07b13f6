/*
 * Binds names used in template and animation data to C++ types, members and methods. Register
 * first lets the skin and planet modules add theirs, then adds the player's components with their
 * fields, and last the animation operations.
 */
#include "player/PlayerComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/SendMessage.h"
#include "engine/render/ParticleSystem.h"
#include "player/skins/ShowcaseComponents.h"
#include "player/Player.h"
#include "player/PlayerController.h"
#include "player/PlayerSkinMesh.h"
#include "player/PlayerStateBehaviours.h"
#include "player/planets/PlanetManager.h"
#include "player/skins/SkinComponents.h"

void PlayerComponents::Register() {
    using engine::ComponentRegistry;
    SkinComponents::Register();
    PlanetManager::Register();
    // The strings are the names the data uses, so renaming a C++ member must leave its string
    // alone.
    ComponentRegistry::Add<PlayerController>("PlayerController")
        .Field("animator", &PlayerController::animator)
        .Field("waitResetMoveDir", &PlayerController::waitResetMoveDir);
    // Only template-set members are listed; the skin controllers are made in Player::Awake and the
    // effect sets are filled by LoadExploadeEffect.
    ComponentRegistry::Add<Player>("Player")
        .Field("tail", &Player::tail)
        .Field("tempTails", &Player::tempTails)
        .Field("explodeParent", &Player::explodeParent)
        .Field("ModelTs", &Player::ModelTs)
        .Field("weaponPos", &Player::weaponPos)
        .Field("skatePos", &Player::skatePos)
        .Field("explodePos", &Player::explodePos);
    ComponentRegistry::Add<PlayerSkinMesh>("PlayerSkinMesh")
        .Field("material", &PlayerSkinMesh::material)
        .Field("target", &PlayerSkinMesh::target);
    RegisterPlayerStateBehaviours();

    // A static local is initialised on the first call only, so the messages are registered once
    // however often Register runs.
    static const bool kEvents = [] {
        using engine::ComponentMessages;
        using P = PlayerController;
        // The pointer type admits only methods that take no argument and return nothing, so
        // operations such as PlayAnim(name) can't be listed here.
        const std::pair<const char*, void (P::*)()> events[] = {
            {"PlayIdleNormal", &P::PlayIdleNormal}, {"ResetToRun", &P::ResetToRun},
            {"PlayHitAnim", &P::PlayHitAnim},       {"PlayHitUpAnim", &P::PlayHitUpAnim},
            {"PlayAttackUpNormal", &P::PlayAttackUpNormal}, {"PlayMoveLeftAnim", &P::PlayMoveLeftAnim},
            {"PlayMoveRightAnim", &P::PlayMoveRightAnim},   {"PlayRunAnim", &P::PlayRunAnim},
            {"PlayWinAnim", &P::PlayWinAnim},       {"PlayFailAnim", &P::PlayFailAnim},
            {"PlayIdleFail", &P::PlayIdleFail},     {"PlayIdleWin", &P::PlayIdleWin},
            {"PlayDieAnim", &P::PlayDieAnim},       {"PlayReviveAnim", &P::PlayReviveAnim},
        };
        for (auto& [name, method] : events) ComponentMessages::Register<P>(name, method);
        return true;
    }();
    (void)kEvents;
}
