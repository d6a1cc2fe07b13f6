#pragma once
// SceneModel: the scenery host. It loads and pools the scenery templates ("Scene/" + each scenery row's
// name), keeps exactly one scenery current under the camera, switches it when a tunnel or a restart moves the
// level to another scenery, and forwards the player's colour to it.
//
//   co_await SceneModel::Instance()->PreLoadAll();
//   SceneModel::Instance()->SetSceneMonoData("Scene_Planet");
//   SceneModel::Instance()->InitSceneColor(playerColor);
//
// The runner is the follow node: the current scenery's follow target (FollowTarget) follows it.
//
// A switched-out scenery goes back to its pool (inactive under the pool root); a later switch to it takes the
// same object, places it at the camera's origin and applies its render settings again.
#include <map>
#include <memory>
#include <string>

#include "core/MonoSingleton.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObjectTemplate;
}
class FollowTarget;
class ModifyUVColor;
class SceneMonoData;

class SceneModel : public MonoSingleton<SceneModel> {
public:
    using TemplatePtr = std::shared_ptr<engine::GameObjectTemplate>;

    // Scenery row name -> its template; rebuilt by PreLoadAll.
    static inline std::map<std::string, TemplatePtr> _sceneAsset;
    // False while the runner is inside a time tunnel.
    static inline bool isInTimeTuel = true;

    engine::Ref<SceneMonoData> m_SMD;
    engine::Ref<ModifyUVColor> modifySceneColor;
    engine::Ref<engine::Transform> followNode;
    // What follows `followNode`: the follow target of the current scenery (each scenery carries one that keeps
    // its near effects with the runner); a scenery without one leaves the last.
    engine::Ref<FollowTarget> f_target;
    // Where sceneries are placed; the main camera when unset.
    engine::Ref<engine::Transform> cameraNode;

    // Loads and pools the template of every scenery row, then waits one frame.
    engine::Routine PreLoadAll();
    // Spawns the named scenery from its pool under the camera, without making it current. Empty, with an
    // error logged, for a name with no template.
    SceneMonoData* LoadSceneMonoData(const std::string& sceneName);
    // Makes the scenery current: the previous one goes back to its pool. A missing scenery is refused with
    // an error and the current one stays.
    void SetSceneMonoData(SceneMonoData* smd);
    void SetSceneMonoData(const std::string& sceneName);
    SceneMonoData* Current() const { return m_SMD.get(); }

    // Keeps the node; the follow target, when there is one, follows it from now on.
    void SetFollowNode(engine::Transform* node);
    // isInit: the one-step wipe of a level's start; otherwise the colour changes at once.
    void ModifySceneColor(int colorIndex, bool isInit);
    void PlayerMoveOnce(int colorIndex);
    void InitSceneColor(int colorIndex);
    void SetBlackHoleScene(bool state);
    void PlaySceneAction(int colorIndex);

    // The host's follow node when a host exists (none is made for the question).
    static engine::Transform* FollowNodeIfAny();

protected:
    void OnDestroy() override;

private:
    const TemplatePtr* TemplateOf(const std::string& sceneName);
    engine::Transform* CameraNode() const;
};
