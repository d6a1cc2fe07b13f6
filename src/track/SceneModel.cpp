/*
 * Loads scenery templates into pools, spawns sceneries from them and keeps one of them current.
 * LoadSceneMonoData finds a template and spawns an instance, SetSceneMonoData recycles the
 * previous instance and puts the new one in its place, and the colour and tunnel calls are passed
 * on to whichever is current. The template cache and the tunnel flag are static, so they do not
 * belong to one host.
 */
#include "track/SceneModel.h"

#include "core/log/GameLog.h"
#include "data/DataManager.h"
#include "data/tables/SceneDataManager.h"
#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/core/Loop.h"
#include "engine/pool/ObjectPool.h"
#include "engine/render/Camera.h"
#include "track/ModifyColor.h"
#include "track/SceneMotions.h"
#include "track/SceneMonoData.h"

namespace {
std::string TemplatePath(const std::string& name) { return "Scene/" + name; }

// Engine::Reset (between tests) forgets the loaded sceneries and the tunnel flag, as a new process would.
void HookSceneryReset() {
    // Several functions ask for the hook, so this flag keeps it from being added more than once.
    static bool hooked = false;
    if (hooked) return;
    hooked = true;
    engine::Engine::AddResetHook([] {
        SceneModel::_sceneAsset.clear();
        SceneModel::isInTimeTuel = true;
    });
}
}  // namespace

engine::Routine SceneModel::PreLoadAll() {
    HookSceneryReset();
    _sceneAsset.clear();
    for (const SceneData& row : SceneDataManager::Instance()->GetAllItem()) {
        // Rows may share a scenery name; it is loaded and pooled only once.
        if (_sceneAsset.contains(row.Name)) continue;
        auto loaded = engine::Resources::Load<engine::GameObjectTemplate>(TemplatePath(row.Name));
        if (!loaded) {
            GameLog::Error("SceneModel: no scenery template \"{0}\"", TemplatePath(row.Name));
            // A missing template is logged and skipped, so the rest of the table still loads.
            continue;
        }
        engine::ObjectPool::CreatePool(loaded, 0);
        _sceneAsset.emplace(row.Name, loaded);
    }
    // The only suspension comes after the loop, so the whole table is loaded within a single
    // frame.
    co_await engine::NextFrame{};
}

// The result points into _sceneAsset, so it must not be kept across PreLoadAll or an engine reset,
// which clear the map.
const SceneModel::TemplatePtr* SceneModel::TemplateOf(const std::string& sceneName) {
    auto it = _sceneAsset.find(sceneName);
    if (it != _sceneAsset.end()) return &it->second;
    HookSceneryReset();
    // A scenery asked for before the preload (or missing from the table) is loaded on demand.
    if (!engine::Resources::Exists<engine::GameObjectTemplate>(TemplatePath(sceneName))) return nullptr;
    auto loaded = engine::Resources::Load<engine::GameObjectTemplate>(TemplatePath(sceneName));
    if (!loaded) return nullptr;
    engine::ObjectPool::CreatePool(loaded, 0);
    return &_sceneAsset.emplace(sceneName, loaded).first->second;
}

engine::Transform* SceneModel::CameraNode() const {
    if (engine::Transform* node = cameraNode.get()) return node;
    engine::Camera* main = engine::Camera::main();
    return main ? main->transform() : nullptr;
}

// The spawned scenery is not current yet; the caller has to hand it to SetSceneMonoData or recycle
// it.
SceneMonoData* SceneModel::LoadSceneMonoData(const std::string& sceneName) {
    const TemplatePtr* original = TemplateOf(sceneName);
    if (!original) {
        GameLog::Error("SceneModel: no scenery template \"{0}\"", TemplatePath(sceneName));
        return nullptr;
    }
    engine::GameObject* go = engine::ObjectPool::Spawn(*original, CameraNode());
    if (!go) return nullptr;
    auto* smd = go->GetComponent<SceneMonoData>();
    if (!smd) {
        GameLog::Error("SceneModel: the scenery \"{0}\" has no SceneMonoData", sceneName);
        // Gives the object back to the pool, since the caller gets null and could not do so
        // itself.
        engine::ObjectPool::Recycle(go);
    }
    return smd;
}

void SceneModel::SetSceneMonoData(SceneMonoData* smd) {
    if (!smd) {
        GameLog::Error("SceneModel: no scenery to make current; the current one stays");
        return;
    }
    SceneMonoData* current = m_SMD.get();
    // Passing the current scenery again must not recycle it, as it is set up once more below.
    if (current && current != smd) engine::ObjectPool::Recycle(current->gameObject());
    m_SMD = smd;
    smd->DataApplication();
    smd->transform()->SetLocalPosition(engine::Vector3::zero());
    if (FollowTarget* follower = smd->GetComponentInChildren<FollowTarget>(true)) {
        f_target = follower;
        follower->target = followNode;
    }
    // Cleared first, so a scenery without this node does not leave ModifySceneColor working on the
    // previous one.
    modifySceneColor = nullptr;
    for (engine::Transform* child : smd->transform()->children()) {
        if (engine::Transform* uv = child->Find("ModifyUVColor")) {
            modifySceneColor = uv->GetComponent<ModifyUVColor>();
            // The first child with a node of that name ends the search, even if the node lacks the
            // component.
            break;
        }
    }
}

void SceneModel::SetSceneMonoData(const std::string& sceneName) {
    if (SceneMonoData* smd = LoadSceneMonoData(sceneName)) SetSceneMonoData(smd);
}

// Stores the node and also updates the present follower; SetSceneMonoData hands the stored node to
// a later one. The node and the scenery can therefore be set in either order.
void SceneModel::SetFollowNode(engine::Transform* node) {
    followNode = node;
    if (FollowTarget* follower = f_target.get()) follower->target = node;
}

void SceneModel::ModifySceneColor(int colorIndex, bool isInit) {
    if (ModifyUVColor* uv = modifySceneColor.get()) uv->ModifyColor(colorIndex, isInit ? 1 : -1);
}

void SceneModel::PlayerMoveOnce(int colorIndex) {
    if (SceneMonoData* smd = m_SMD.get()) smd->PlayerMoveOnce(colorIndex);
}

void SceneModel::InitSceneColor(int colorIndex) {
    if (SceneMonoData* smd = m_SMD.get()) smd->InitSceneColor(colorIndex);
    // Sends the present tunnel state again so that a newly set scenery receives it. The change
    // event fires too, so its listeners get calls in which the state has not changed.
    SetBlackHoleScene(isInTimeTuel);
}

void SceneModel::SetBlackHoleScene(bool state) {
    HookSceneryReset();
    // The flag is stored and the event raised even with no current scenery; InitSceneColor passes
    // the flag on later.
    isInTimeTuel = state;
    if (SceneMonoData* smd = m_SMD.get()) smd->SetBlackHoleScene(state);
    if (DataManager::TimeStateChangeEvent) DataManager::TimeStateChangeEvent(state);
}

void SceneModel::PlaySceneAction(int colorIndex) {
    if (SceneMonoData* smd = m_SMD.get()) smd->PlaySceneAction(colorIndex, false);
}

engine::Transform* SceneModel::FollowNodeIfAny() {
    // Looked up again only once the host known last is gone.
    static engine::Ref<SceneModel> host;
    // While no host exists, each call searches again.
    if (!host) host = engine::Object::FindObjectOfType<SceneModel>(true);
    return host ? host->followNode.get() : nullptr;
}

void SceneModel::OnDestroy() {
    MonoSingleton<SceneModel>::OnDestroy();
    // The scenery was spawned under the camera node, so it is destroyed explicitly and not left to
    // go with this object.
    if (SceneMonoData* smd = m_SMD.get()) engine::Object::Destroy(smd->gameObject());
    m_SMD = nullptr;
}
