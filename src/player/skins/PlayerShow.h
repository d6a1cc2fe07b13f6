#pragma once
// PlayerShow: sits on the root of a character's shop preview template ("NewPlayer/<Model>_show") and owns
// what dresses the model: a weapon slot on `weaponPos` and a board slot on `skatePos` (both drawing on the
// "UI" layer), the colour components of the body and the avatar component.
//
//   show->SetColor(3);         // the body's modifiers, then its scheme, then the weapon and the board
//   show->SwitchWeapon(4002);
//   show->SwitchSkate(4001);
//   show->ReleaseSkin();       // before the model goes back to its pool
//
// The colour components are collected once (on enable, or on the first recolouring): every first modifier
// below the model except the effect copies named "ModifyColorEff(Clone)", every second modifier, and the
// scheme of `ModelTs`, inactive ones included. Components that are gone since are skipped.
#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "player/skins/AvatarController.h"
#include "player/skins/ColorTarget.h"
#include "player/skins/IAnimationDriver.h"
#include "player/skins/ISkinController.h"

class PlayerShow : public engine::Behaviour, public IAvatarGet, public IEffectHide {
public:
    engine::Ref<engine::Transform> ModelTs;  // set in the template: the body
    std::unique_ptr<ISkinController> weaponController, skateController;
    engine::Ref<AvatarController> _avatarController;
    engine::Ref<engine::Transform> weaponPos, skatePos;  // set in the template
    // Set in the template: the object carrying the model's animation driver (the player's PlayerController).
    engine::Ref<engine::GameObject> controller;
    std::vector<engine::Ref<ColorTarget>> modifyColorrrrrs, modifyColorrrrrs2, _colorSchemes;
    bool init_ed = false;
    int currentColor = 0;

    IAvatarChange* GetAvatar() override { return _avatarController.get(); }
    bool IsShowHideEffect() const override { return true; }

    void SetColor(int colorIndex);
    void SetOriginColor(int colorIndex);
    void SetWeaponColor(int colorIndex);
    void SetSkateColor(int colorIndex);
    void SwitchWeapon(int skinId);
    void SwitchSkate(int skinId);
    void ReleaseSkin();

    // The animator of the driver on `controller`, or null.
    engine::Animator* animator() const;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void CollectColors();
};
