#pragma once
// The weapon and board showcase of the skin shop: the item tried on stands alone on a stand that turns slowly
// by itself (50 degrees a second about the world up axis) and follows the player's drags.
//
//   auto* showcase = root->Find("SkinRootCtrl")->gameObject()->GetComponent<SkinUIShowController>()->Self();
//   showcase->SetScale(parentScaleX - 100);
//   showcase->Show(2);                 // the weapon tab: the trial weapon, centred on its visible middle
//   showcase->OnDragDownHandle(p);     // a drag pauses the idle spin ...
//   showcase->OnDragHandle(0.01f);     // ... and turns both stands by -500 x delta degrees
//   showcase->OnDragUpHandle(p);
//
// A weapon is placed so that the centre of its SkinModelCenter mark sits on the stand's origin, then tilted by
// the weapon row's ShopRotateZ about z; the stand turns around the pivot `weaponRotateAround`, kept on that
// middle. A board's stand takes the rotation of the board row's ShopRotate asset ("ConfigData/Shop/<name>",
// hundredths of a degree; (30, 90, -90) without one) and the model the scale ShopInScale / 100.
// From its start the showcase hears "EquipNewWeapon" and "EquipNewCircle" (int ids; other data is ignored).
#include <map>
#include <memory>
#include <string>

#include "core/Singleton.h"
#include "core/Vector.h"
#include "engine/core/Bounds.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/render/Renderer.h"
#include "player/skins/ISkinController.h"

// Marks, on a weapon template, the part whose centre is the weapon's visible middle.
class SkinModelCenter : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> CenterModel;  // set in the template
    // The world bounds of CenterModel's renderer (looked up again when the cached one is gone); a box of size
    // 0 at CenterModel (or at this object, without one) when it has no renderer.
    engine::Bounds renderer();

private:
    engine::Ref<engine::Renderer> _renderer;
};

// The showcase values of the shop, by name: "ConfigData/Shop/<key>" Vector assets.
class ConfigDataManager : public Singleton<ConfigDataManager> {
public:
    // The cached asset, else the one loaded now (cached when found); null when there is none (it is looked
    // for again at the next call) or for an empty key.
    std::shared_ptr<Vector> LoadVector(const std::string& key);

    std::map<std::string, std::shared_ptr<Vector>> _allConfigData;
};

class SkinUIShowController : public engine::Behaviour, public IEffectHide {
public:
    engine::Ref<engine::Transform> weaponTrans;         // set in the scene: the weapon stand
    engine::Ref<engine::Transform> skateTrans;          // set in the scene: the board stand
    engine::Ref<engine::Transform> weaponRotateAround;  // set in the scene: the weapon stand's pivot
    std::unique_ptr<ISkinController> weaponController, skateController;
    bool inited = false;
    bool dragStart = false;
    float dragDeltaTime = 1;

    bool IsShowHideEffect() const override { return true; }

    // Builds the slots when not yet done.
    SkinUIShowController* Self();
    void Init();
    void SetScale(float s);
    virtual void Show(int shopTab);
    void SwitchWeapon(int id);
    void SwitchSkate(int id);
    // Kind 3 (weapon) or 2 (board): the other slot is cleared; other kinds do nothing.
    void ShowSkin(int skinKind, int id);
    void ResetSkate() { SetCurrentSkateRotate(); }
    void ReleaseSkin();
    void ResetWeapon();
    void SetCurrentSkateRotate();

    void OnDragHandle(float delta) { Turn(-500.0f * delta); }
    void OnDragDownHandle(engine::Vector3) { dragStart = true; }
    void OnDragUpHandle(engine::Vector3) { dragStart = false; }

    static constexpr float kIdleDegreesPerSecond = 50;

protected:
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void Turn(float degrees);
    int mWeaponToken = 0, mCircleToken = 0;
};
