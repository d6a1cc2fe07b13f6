#include "player/skins/SkinComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "player/skins/AvatarController.h"
#include "player/skins/ShowcaseComponents.h"
#include "player/skins/WeaponDefaultColor.h"

void SkinComponents::Register() {
    using engine::ComponentRegistry;
    ComponentRegistry::Add<WeaponDefaultColor>("WeaponDefaultColor")
        .Field("defaultColor", &WeaponDefaultColor::defaultColor)
        .Field("animator", &WeaponDefaultColor::_animator);
    ComponentRegistry::Add<AvatarController>("AvatarController")
        .Field("clothRenderer", &AvatarController::clothRenderer);
    ComponentRegistry::Add<TailController>("TailController");
    ComponentRegistry::Add<RotateAnimation>("RotateAnimation")
        .Field("startRotation", &RotateAnimation::startRotation)
        .Field("offest", &RotateAnimation::offest)
        .Field("RotateSpeed", &RotateAnimation::RotateSpeed)
        .Field("delataTime", &RotateAnimation::delataTime);
    ComponentRegistry::Add<UIPlayer>("UIPlayer");
    ComponentRegistry::Add<SlotShowManager>("SlotShowManager");
}
