/*
 * Passes colours and skin ids on to the body's colour targets and to the weapon and board slots.
 * Awake builds both slots, and until then the calls that go to a slot do nothing. A recolouring
 * can come before the first enable, so it collects the colour targets itself when init_ed is still
 * false.
 */
#include "player/skins/PlayerShow.h"

#include "player/skins/WeaponController.h"

namespace e = engine;

void PlayerShow::Awake() {
    weaponController = std::make_unique<WeaponController>(weaponPos.get(), "UI", this);
    skateController = std::make_unique<SkateController>(skatePos.get(), "UI");
    _avatarController = GetComponentInChildren<AvatarController>(true);
}

void PlayerShow::OnEnable() {
    if (modifyColorrrrrs.empty()) CollectColors();
}

void PlayerShow::CollectColors() {
    ColorTarget::CollectModifiers(gameObject(), modifyColorrrrrs, modifyColorrrrrs2);
    // The body's scheme is kept once, however often the targets are collected again.
    if (ModelTs)
        if (ColorTarget* scheme = ColorTarget::SchemeOf(ModelTs->gameObject()))
            ColorTarget::AppendOnce(_colorSchemes, scheme);
    init_ed = true;
}

void PlayerShow::SetColor(int colorIndex) {
    currentColor = colorIndex;
    SetOriginColor(colorIndex);
}

// The body takes colorIndex, while the slots take currentColor. The two agree when the call comes
// through SetColor, which stores the index first; a direct call recolours the body and gives the
// slots the last stored index again.
void PlayerShow::SetOriginColor(int colorIndex) {
    if (!init_ed) CollectColors();
    for (auto* list : {&modifyColorrrrrs, &modifyColorrrrrs2, &_colorSchemes})
        for (auto& target : *list)
            if (target) target->SetColor(colorIndex);
    if (weaponController) weaponController->ChangeColor(currentColor);
    if (skateController) skateController->ChangeColor(currentColor);
}

void PlayerShow::SetWeaponColor(int colorIndex) {
    if (weaponController) weaponController->ChangeColor(colorIndex);
}

void PlayerShow::SetSkateColor(int colorIndex) {
    if (skateController) skateController->ChangeColor(colorIndex);
}

void PlayerShow::SwitchWeapon(int skinId) {
    if (weaponController) weaponController->ChangeSkin(skinId);
}

void PlayerShow::SwitchSkate(int skinId) {
    if (skateController) skateController->ChangeSkin(skinId);
}

void PlayerShow::ReleaseSkin() {
    if (weaponController) weaponController->Clear();
    if (skateController) skateController->Clear();
}

// The driver is found by its interface, so the concrete component type does not matter here. One
// that is being destroyed is passed over, and the first live one decides the result.
e::Animator* PlayerShow::animator() const {
    if (!controller) return nullptr;
    for (auto& c : controller->components())
        if (auto* driver = dynamic_cast<IAnimationDriver*>(c.get()); driver && !c->IsDestroying())
            return driver->DrivenAnimator();
    return nullptr;
}
