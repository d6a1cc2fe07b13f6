/*
 * Launches groups of icons and tracks each group until it completes. The public entry starts one
 * routine per batch; the routine launches the icons one by one, and each launch picks an icon, a
 * target and a camera before handing the icon to its TrackMover. The mover's destroyEvent leads
 * back here for the landing. Routine and landings communicate only through the shared Batch flags:
 * isOver ends the final wait, isStop ends the launching too. The templates must be loaded by Init
 * before the first launch, since a kind without its template flies nothing.
 */
#include "ui/widgets/ResourceTrackMoverManager.h"

#include <algorithm>
#include <string>

#include "data/DataManager.h"
#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/pool/ObjectPool.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "game/GameWindows.h"
#include "player/planets/PlanetManager.h"
#include "resources/SoundManager.h"
#include "ui/widgets/TrackMover.h"
#include "ui/widgets/UIResourceBar.h"
#include "ui/widgets/WidgetHooks.h"

using engine::GameObject;
using engine::Vector3;

namespace {

ResourceTrackMoverManager::TemplatePtr LoadTemplate(const std::string& path) {
    return engine::Resources::Load<engine::GameObjectTemplate>(path);
}

// Null while the hook is unset, which leaves the kinds that fly to the bar without a target.
UIResourceBar* Bar() { return WidgetHooks::ResourceBar ? WidgetHooks::ResourceBar() : nullptr; }

}  // namespace

void ResourceTrackMoverManager::Init() {
    diamondObj = LoadTemplate("Effect/ReceivedFX1");
    starObj = LoadTemplate("Effect/ReceivedFX3");
    ui_starObj = LoadTemplate("Effect/ReceivedFX4");
    reviveCoin = LoadTemplate("Effect/ReceivedReviveCoinFX");
    star_3d = LoadTemplate("Effect/ReceivedFX5");
    snowflakeObj = LoadTemplate("Effect/ReceivedReviveCoinFX");
    OverObj = LoadTemplate("Effect/ReceivedFX2");
    // A failed load leaves starObj null, so the pool is made only from a loaded template.
    if (starObj) engine::ObjectPool::CreatePool(starObj, kStarPoolSize);
}

void ResourceTrackMoverManager::CreateDiamondOrReviveCoinTrackMover(int type, int num, Vector3 pos,
                                                                    std::function<void()> overEvent, float startAngle,
                                                                    std::function<void()> overSingleFunc) {
    auto batch = std::make_shared<Batch>();
    // Registered before the routine starts, so a ClearAllTrackMover right after this call already
    // finds the batch.
    mBatches.push_back(batch);
    StartRoutine(CreateMutipleDiamondTrackMover(batch, type, num, pos, std::move(overEvent), startAngle,
                                                std::move(overSingleFunc)));
}

void ResourceTrackMoverManager::ClearAllTrackMover() {
    // Only the flags are set here. Each routine sees its flag when it next resumes, erases its own
    // batch from mBatches and still runs its overEvent.
    for (auto& batch : mBatches) batch->isStop = true;
    for (auto& icon : allTrackObj) {
        if (!icon) continue;
        icon->SetActive(false);  // no further step of its mover before it goes at the end of the frame
        engine::Object::Destroy(icon.get());
    }
    // Emptied by hand, because the erase in destroyEvent does not happen for icons removed this
    // way.
    allTrackObj.clear();
}

// The parameters are taken by value because the routine outlives the call that starts it;
// references would dangle after the first co_await. Its own shared_ptr also keeps the batch alive
// until the end.
engine::Routine ResourceTrackMoverManager::CreateMutipleDiamondTrackMover(std::shared_ptr<Batch> batch, int type,
                                                                          int num, Vector3 pos,
                                                                          std::function<void()> overEvent,
                                                                          float startAngle,
                                                                          std::function<void()> overSingleFunc) {
    while (num > 0 && !batch->isStop) {
        // The icon launched at num == 1 carries the batch's completion: with num = 3 the `last`
        // argument is false, false, true. Landings are not counted.
        CreateDiamondTrackMover(batch, type, pos, num == 1, startAngle, overSingleFunc);
        // The pause follows the last icon too, so four icons start at about 0, 0.15, 0.30 and 0.45
        // s and overEvent cannot run before about 0.60 s.
        co_await engine::Seconds{kLaunchInterval};
        --num;
    }
    while (!batch->isOver && !batch->isStop) co_await engine::NextFrame{};
    // Removed before overEvent runs, so a callback that starts or clears batches no longer meets
    // this one.
    mBatches.erase(std::remove(mBatches.begin(), mBatches.end(), batch), mBatches.end());
    if (overEvent) overEvent();
}

// Launches one icon, or settles at once that it cannot fly. In both cases the last icon must end
// up setting isOver, or the routine would go on waiting.
void ResourceTrackMoverManager::CreateDiamondTrackMover(const std::shared_ptr<Batch>& batch, int type, Vector3 pos,
                                                        bool last, float startAngle,
                                                        const std::function<void()>& overSingleFunc) {
    if (last) batch->isOver = false;
    GameObject* icon = MakeIcon(type);
    engine::Transform* target = TargetOf(type);
    engine::Camera* camera = WidgetHooks::UICamera ? WidgetHooks::UICamera() : nullptr;
    if (icon && target && camera) {
        // A handle instead of the raw pointer, because the target may be destroyed during the
        // flight. The burst and sound are then skipped, but the callback and the completion still
        // happen.
        const engine::Ref<engine::Transform> landing(target);
        // Weak, so an icon in flight does not prolong the batch's life; a landing after the batch
        // is gone finds nothing to mark.
        std::weak_ptr<Batch> owner = batch;
        // The flag is set after overSingleFunc, so the last icon's own callback comes before the
        // batch's overEvent.
        auto onArrive = [this, type, landing, overSingleFunc, last, owner] {
            if (landing) OnArrive(type, landing->position());
            if (overSingleFunc) overSingleFunc();
            if (auto b = owner.lock(); b && last) b->isOver = true;
        };
        if (CreateTrackMover(icon, pos, target, camera, startAngle, std::move(onArrive))) return;
    } else if (icon) {
        engine::ObjectPool::Recycle(icon);
    }
    // Reached only when no flight began. Without this the routine would wait for a landing that
    // never comes.
    if (last) batch->isOver = true;
}

// Returns true once the icon is flying. On false the icon has already been recycled, so the caller
// must not use it or recycle it again.
bool ResourceTrackMoverManager::CreateTrackMover(GameObject* icon, Vector3 pos, engine::Transform* target,
                                                 engine::Camera* camera, float startAngle,
                                                 std::function<void()> onArrive) {
    auto* mover = icon->GetComponent<TrackMover>();
    if (!mover) {
        engine::ObjectPool::Recycle(icon);
        return false;
    }
    icon->transform()->SetPosition(camera->ScreenToWorldPoint(camera->WorldToScreenPoint(pos)));
    // The list entry and destroyEvent are both in place before StartMove, so the icon can be
    // cleared and its arrival handled from the first step on.
    allTrackObj.emplace_back(icon);
    icon->transform()->SetRotation(engine::Quaternion::Euler(startAngle, 90.0f, 0.0f));
    mover->mCamera = camera;
    const engine::Ref<GameObject> self(icon);
    // Holds a handle to the icon to find its own entry in allTrackObj. Erasing is harmless if the
    // entry has already gone, for instance when the arrival callback cleared the list.
    mover->destroyEvent = [this, self, arrive = std::move(onArrive)] {
        arrive();
        allTrackObj.erase(std::remove(allTrackObj.begin(), allTrackObj.end(), self), allTrackObj.end());
    };
    mover->StartMove(target, EndType::UI_TF);
    return true;
}

void ResourceTrackMoverManager::OnArrive(int type, Vector3 targetPos) {
    // Made on first use, and made again if the earlier burst object has been destroyed.
    if (!diamondOverEffect && OverObj) diamondOverEffect = engine::Object::Instantiate(OverObj);
    if (diamondOverEffect) {
        diamondOverEffect->transform()->SetPosition(targetPos);
        if (auto* burst = diamondOverEffect->GetComponent<engine::ParticleSystem>()) {
            // Stop alone would leave the living particles on screen; clearing them lets a landing
            // shortly after another start the burst afresh at the new place.
            burst->Stop();
            burst->Clear();
            burst->Play();
        }
    }
    SoundManager* sound = SoundManager::Instance();
    switch (type) {
        case 0: sound->PlaySound("diamondfly", 0.0f, DataManager::SettleDiamondVol()); break;
        case 2:
        case 5: break;
        case 3:
        case 4: sound->PlaySound("diamondfly_settle", 0.0f, 0.5f); break;
        // Kind 1 is handled here together with the unlisted kinds.
        default: sound->PlaySound("diamondfly", 0.0f, 1.0f); break;
    }
}

// Kind 2 shares the diamond icon through the default case. A null result is allowed: the caller
// then skips the flight but still completes the batch.
GameObject* ResourceTrackMoverManager::MakeIcon(int type) const {
    switch (type) {
        case 1: return reviveCoin ? engine::ObjectPool::Spawn(reviveCoin) : nullptr;
        case 3: return ui_starObj ? engine::Object::Instantiate(ui_starObj) : nullptr;
        case 4: return starObj ? engine::Object::Instantiate(starObj) : nullptr;
        case 5: return star_3d ? engine::Object::Instantiate(star_3d) : nullptr;
        default: return diamondObj ? engine::ObjectPool::Spawn(diamondObj) : nullptr;
    }
}

// Looked up anew for each icon, so the target may appear or vanish between two launches of one
// batch. Null means there is nowhere to land now.
engine::Transform* ResourceTrackMoverManager::TargetOf(int type) {
    switch (type) {
        case 1: return Bar() ? Bar()->GetReviveTF() : nullptr;
        case 2: return Bar() ? Bar()->GetInGameTF() : nullptr;
        case 3: {
            ISettlementWnd* results = GameWindows::Settlement.Existing();
            return results ? results->GetDiamondTF() : nullptr;
        }
        case 4: {
            PlanetManager* map = PlanetManager::Instance();
            return map && map->curPlanet ? map->curPlanet->transform() : nullptr;
        }
        case 5: {
            IIngameWnd* display = GameWindows::Ingame.Existing();
            return display ? display->GetCurrentStarTransform() : nullptr;
        }
        default: return Bar() ? Bar()->GetDiamondTF() : nullptr;
    }
}
