/*
 * Binds each component class to the name templates use for it, and chosen members to the field
 * names their values are stored under. Members without a Field call, such as the slots and colour
 * lists of PlayerShow, are filled by the components themselves at run time.
 */
#include "player/skins/SkinComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "player/skins/AvatarController.h"
#include "player/skins/PlayerShow.h"
#include "player/skins/SkinUIShowController.h"
#include "player/skins/UIPlayerShow.h"
#include "player/skins/ShowcaseComponents.h"
#include "player/skins/WeaponDefaultColor.h"

void SkinComponents::Register() {
    using engine::ComponentRegistry;
    // The strings are the contract with the templates and the member pointers are not: "animator"
    // fills _animator, so a member can be renamed freely while its string stays.
    ComponentRegistry::Add<WeaponDefaultColor>("WeaponDefaultColor")
        .Field("defaultColor", &WeaponDefaultColor::defaultColor)
        .Field("animator", &WeaponDefaultColor::_animator);
    ComponentRegistry::Add<AvatarController>("AvatarController")
        .Field("clothRenderer", &AvatarController::clothRenderer);
    ComponentRegistry::Add<TailController>("TailController");
    // Field names keep the members' spelling, "offest" and "delataTime" included; a corrected
    // string would no longer match a template that uses the present one.
    ComponentRegistry::Add<RotateAnimation>("RotateAnimation")
        .Field("startRotation", &RotateAnimation::startRotation)
        .Field("offest", &RotateAnimation::offest)
        .Field("RotateSpeed", &RotateAnimation::RotateSpeed)
        .Field("delataTime", &RotateAnimation::delataTime);
    ComponentRegistry::Add<UIPlayer>("UIPlayer");
    ComponentRegistry::Add<PlayerShow>("PlayerShow")
        .Field("ModelTs", &PlayerShow::ModelTs)
        .Field("weaponPos", &PlayerShow::weaponPos)
        .Field("skatePos", &PlayerShow::skatePos)
        .Field("controller", &PlayerShow::controller);
    ComponentRegistry::Add<UIPlayerShow>("UIPlayerShow");
    ComponentRegistry::Add<SkinUIShowController>("SkinUIShowController")
        .Field("weaponTrans", &SkinUIShowController::weaponTrans)
        .Field("skateTrans", &SkinUIShowController::skateTrans)
        .Field("weaponRotateAround", &SkinUIShowController::weaponRotateAround)
        .Field("dragDeltaTime", &SkinUIShowController::dragDeltaTime);
    ComponentRegistry::Add<SkinModelCenter>("SkinModelCenter").Field("CenterModel", &SkinModelCenter::CenterModel);
    ComponentRegistry::Add<SlotShowManager>("SlotShowManager");
}
