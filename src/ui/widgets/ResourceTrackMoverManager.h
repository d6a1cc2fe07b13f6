#pragma once
// ResourceTrackMoverManager: the flights of reward icons to the counters that receive them. A batch launches
// `num` icons 0.15 s apart from a world point; each flies with its TrackMover to the kind's target, where the
// one arrival burst is moved and restarted, the kind's sound plays and `overSingleFunc` runs. The batch's
// `overEvent` runs once its last icon has landed (or was recycled unflown).
//
//   ResourceTrackMoverManager::Instance()->CreateDiamondOrReviveCoinTrackMover(0, 4, chest, onLanded, 270, {});
//
// Kinds: 0 diamonds to the bar's diamond icon, 1 revive coins to the bar's coin icon, 2 in-song diamonds to
// the bar's in-song anchor (silent), 3 results stars to the results window's planet icon, 4 stars to the
// planet map's current planet, 5 in-song stars to the display's first unlit star (silent); any other kind
// flies as 0. Kinds 0 to 2 come from pools, 3 to 5 are new copies.
//
// Each batch keeps its own state: it completes after its own last icon, whatever other batches do, and
// ClearAllTrackMover stops the batches running at that moment (the icons in flight are removed without their
// callbacks, and those batches complete) without touching batches started later. An icon without a target,
// or without the interface camera, is recycled at once, with no burst, sound or per-icon callback.
#include <functional>
#include <memory>
#include <vector>

#include "core/MonoSingleton.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace engine {
class Camera;
class GameObjectTemplate;
class Transform;
}  // namespace engine

class ResourceTrackMoverManager : public MonoSingleton<ResourceTrackMoverManager> {
public:
    using TemplatePtr = std::shared_ptr<engine::GameObjectTemplate>;

    // Loads the icon and burst templates and makes the star pool.
    void Init() override;

    void CreateDiamondOrReviveCoinTrackMover(int type, int num, engine::Vector3 pos, std::function<void()> overEvent,
                                             float startAngle, std::function<void()> overSingleFunc);
    // Stops the running batches and removes every icon in flight without its callbacks.
    void ClearAllTrackMover();

    static constexpr float kLaunchInterval = 0.15f;
    static constexpr int kStarPoolSize = 20;

    TemplatePtr diamondObj;
    TemplatePtr starObj;
    TemplatePtr ui_starObj;
    TemplatePtr reviveCoin;
    TemplatePtr star_3d;
    TemplatePtr snowflakeObj;
    TemplatePtr OverObj;
    // The one arrival burst, made at the first arrival.
    engine::Ref<engine::GameObject> diamondOverEffect;
    // The icons in flight.
    std::vector<engine::Ref<engine::GameObject>> allTrackObj;

private:
    struct Batch {
        bool isOver = false;
        bool isStop = false;
    };

    engine::Routine CreateMutipleDiamondTrackMover(std::shared_ptr<Batch> batch, int type, int num, engine::Vector3 pos,
                                                   std::function<void()> overEvent, float startAngle,
                                                   std::function<void()> overSingleFunc);
    void CreateDiamondTrackMover(const std::shared_ptr<Batch>& batch, int type, engine::Vector3 pos, bool last,
                                 float startAngle, const std::function<void()>& overSingleFunc);
    bool CreateTrackMover(engine::GameObject* icon, engine::Vector3 pos, engine::Transform* target, engine::Camera* camera,
                          float startAngle, std::function<void()> onArrive);
    void OnArrive(int type, engine::Vector3 targetPos);

    engine::GameObject* MakeIcon(int type) const;
    static engine::Transform* TargetOf(int type);

    // The batches started and not yet complete.
    std::vector<std::shared_ptr<Batch>> mBatches;
};
