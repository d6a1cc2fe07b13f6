/*
 * Keeps at most one pooled model under an anchor. A change of id first sends the old copy back to
 * its pool, then the virtual SetSkin finds the id's table row, spawns the template that row names
 * and dresses the copy. The model handle is the shared state: it is empty after a recycle or a
 * failed spawn, and the sorting and colour steps then do nothing. The colour index is kept apart
 * from the model and outlives it.
 */
#include "player/skins/WeaponController.h"

#include "core/Util.h"
#include "data/DataManager.h"
#include "data/tables/CircleDataManager.h"
#include "data/tables/WeaponDataManager.h"
#include "engine/animation/Animator.h"
#include "engine/pool/ObjectPool.h"
#include "engine/render/LayerMask.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SortingGroup.h"
#include "engine/ui/Canvas.h"
#include "player/skins/ColorTarget.h"
#include "player/skins/ITwoState.h"
#include "player/skins/WeaponDefaultColor.h"

namespace e = engine;

WeaponController::WeaponController(e::Transform* parent, std::string layer, IEffectHide* holder)
    : mParent(parent), layerId(std::move(layer)), mHolder(holder) {}

e::Transform* WeaponController::Model() const {
    e::GameObject* m = mModel.get();
    return m ? m->transform() : nullptr;
}

int WeaponController::CurrentSkin() const { return DataManager::SelectedWeaponId(); }

void WeaponController::Recycle() {
    if (e::GameObject* m = mModel.get()) e::ObjectPool::Recycle(m);
    mModel = nullptr;
}

void WeaponController::ChangeSkin(int skinId) {
    Recycle();
    selectSkinId = skinId;
    SetSkin();
}

void WeaponController::Clear() {
    Recycle();
    selectSkinId = 0;
}

// The index is stored even with no model shown. After ChangeColor(3) and a weapon change, another
// ChangeColor(3) returns early and the new weapon keeps its default colour; ChangeColor(4)
// recolours it.
void WeaponController::ChangeColor(int colorIndex) {
    if (colorIndex == mColorIndex) return;
    mColorIndex = colorIndex;
    Recolour();
}

// A null template counts as a missing one. The handle is set only once a copy exists, so false
// leaves the slot empty.
template <typename Map>
bool WeaponController::SpawnFrom(const Map& templates, const std::string& modelName) {
    auto it = templates.find(modelName);
    if (it == templates.end() || !it->second) return false;
    e::GameObject* copy = e::ObjectPool::Spawn(it->second.get(), mParent.get());
    if (!copy) return false;
    mModel = copy;
    Util::ChangeChildrenLayer(copy->transform(), e::LayerMask::NameToLayer(layerId));
    return true;
}

// After ChangeSkin this second Recycle finds an empty handle and does nothing. An unknown id shows
// no model, yet selectSkinId still reports it.
void WeaponController::SetSkin() {
    Recycle();
    WeaponData* row = WeaponDataManager::Instance()->GetItem(selectSkinId);
    if (!row || !SpawnFrom(DataManager::allWeapons, row->Model)) return;
    ResetOrderInLayer();
    e::GameObject* m = mModel.get();
    auto* colour = m->GetComponent<WeaponDefaultColor>();
    if (colour) colour->Refresh();
    // The weapon's on/off effect part shows what the holder asks for; without a holder it keeps the
    // template's state.
    ITwoState* effect = colour ? colour->Toggle() : m->GetComponent<ITwoState>();
    if (effect && mHolder) effect->SetIsAtive(mHolder->IsShowHideEffect());
}

void WeaponController::ResetOrderInLayer() {
    e::GameObject* m = mModel.get();
    if (!m) return;
    int base = 0;
    if (layerId == "UI") {
        e::Canvas* canvas = mParent ? e::Canvas::NearestOf(mParent->gameObject()) : nullptr;
        if (canvas) base = canvas->sortingOrder();
    }
    if (auto* animator = m->GetComponentInChildren<e::Animator>()) animator->SetEnabled(true);
    // With a canvas order of 10, weapon 4009 gets particles at 11 and sorting groups at 10.
    int particleOrder = selectSkinId == kRaisedParticleSkin ? base + 1 : base;
    for (auto* r : m->GetComponentsInChildren<e::ParticleSystemRenderer>()) r->SetSortingOrder(particleOrder);
    for (auto* g : m->GetComponentsInChildren<e::SortingGroup>()) g->SetSortingOrder(base);
}

void WeaponController::Recolour() {
    e::GameObject* m = mModel.get();
    if (mColorIndex == -1 || !m) return;
    auto targets = m->GetComponentsInChildren<ColorTarget>();
    // Modifier targets take the index before the others; inactive or disabled targets are skipped
    // in both passes.
    for (bool modifiers : {true, false}) {
        for (ColorTarget* t : targets)
            if (t->isActiveAndEnabled() && t->isModifier() == modifiers) t->SetColor(mColorIndex);
    }
}

void SkateController::SetSkin() {
    Recycle();
    CircleData* row = CircleDataManager::Instance()->GetItem(selectSkinId);
    if (!row || !SpawnFrom(DataManager::allCircle, row->Model)) return;
    // The table gives hundredths of a unit.
    auto units = [](int hundredths) { return static_cast<float>(hundredths) / 100.0f; };
    // Dividing by 100.0f keeps the fraction: 150 becomes 1.5.
    model()->transform()->SetLocalPosition({units(row->SceneX), units(row->SceneY), units(row->SceneZ)});
    ResetOrderInLayer();
    Recolour();
}
