#pragma once
// WeaponController / SkateController: turn a weapon or board skin id into a model under an anchor.
//
//   WeaponController weapon(anchor, "UI", this);   // this: the holder, an IEffectHide
//   weapon.ChangeSkin(4009);                        // the row's template, spawned from its pool under anchor
//   weapon.ChangeColor(3);
//   weapon.Clear();                                 // back to the pool before the holder goes
//
// The template comes from DataManager::allWeapons / allCircle by the row's Model; the copy is taken from the
// template's object pool and goes back to it on every change, so a slot never shows two skins. The copy is
// put on the controller's render layer; its particles and sorting groups draw at the order of the nearest
// canvas above the anchor when the layer is "UI" (0 otherwise), the particles of weapon 4009 one above.
// A weapon shows its template's default colour when spawned and takes the controller's colour index at
// the next change of index; a board takes the index at once. A weapon's on/off effect part (a two-state
// widget on its root) is set to the holder's IsShowHideEffect; without a holder it stays as authored.
//
// A plain object owned by its holder; main thread only.
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "player/skins/ISkinController.h"

class WeaponController : public ISkinController {
public:
    explicit WeaponController(engine::Transform* parent, std::string layer = "Default", IEffectHide* holder = nullptr);
    WeaponController(engine::Transform* parent, IEffectHide* holder) : WeaponController(parent, "Default", holder) {}
    ~WeaponController() override = default;

    void ChangeSkin(int skinId) override;
    void Clear() override;
    void ChangeColor(int colorIndex) override;
    void SetMode(int mode) override { currentLayer = mode; }
    engine::Transform* Model() const override;
    int DisplaySkiId() const override { return selectSkinId; }
    // The player's stored weapon, whatever is shown.
    int CurrentSkin() const override;

    // Re-applies the sorting orders of the shown model (nothing when none is shown).
    void ResetOrderInLayer();

    int colorIndex() const { return mColorIndex; }
    int mode() const { return currentLayer; }

    // The weapon of 4009 draws its particles one order above the rest of the model.
    static constexpr int kRaisedParticleSkin = 4009;

protected:
    virtual void SetSkin();
    // Spawns the template named `modelName` of `templates` under the anchor, on the layer; false when the
    // name is not in the map.
    template <typename Map>
    bool SpawnFrom(const Map& templates, const std::string& modelName);
    void Recycle();
    void Recolour();

    engine::Transform* parent() const { return mParent.get(); }
    engine::GameObject* model() const { return mModel.get(); }

    int selectSkinId = 0;
    int currentLayer = 0;
    bool hideEffect = true;

private:
    engine::Ref<engine::Transform> mParent;
    std::string layerId;
    IEffectHide* mHolder;
    engine::Ref<engine::GameObject> mModel;
    int mColorIndex = -1;
};

// The board slot: shows BoardData rows at their own local placement.
class SkateController : public WeaponController {
public:
    explicit SkateController(engine::Transform* parent, std::string layer = "Default")
        : WeaponController(parent, std::move(layer)) {}
    // The board shown (no stored choice is read for boards).
    int CurrentSkin() const override { return selectSkinId; }

protected:
    void SetSkin() override;
};
