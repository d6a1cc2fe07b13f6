/*
 * Keeps the registered builders and the one active scene, and switches scenes by clearing the
 * world and running a builder. A request either loads at once or leaves its name in `pending`,
 * which ProcessPendingLoad picks up later; both paths end in DoLoad. All of them share the state
 * behind S().
 */
#include "engine/core/Scene.h"

#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/World.h"

namespace engine {
namespace {
struct SceneState {
    // std::less<> lets find take a string_view without building a string.
    std::map<std::string, SceneManager::Builder, std::less<>> builders;
    // Names in order of first registration; the position is the scene's build index.
    std::vector<std::string> order;
    // Handle 0 marks the state before any load; real scenes count from 1.
    Scene active{"", 0, -1, true};
    std::optional<std::string> pending;
    std::vector<std::shared_ptr<AsyncOperation>> pendingOps;  // done when the pending load runs
    int nextHandle = 1;
    Event<const Scene&> loaded;
};
SceneState& S() {
    static SceneState s;
    return s;
}

void DoLoad(const std::string& name) {
    auto& s = S();
    auto it = s.builders.find(name);
    // Checked before anything is destroyed, so an unknown name leaves the current scene standing.
    if (it == s.builders.end()) return;
    World::DestroyScene(false);
    Scene scene;
    scene.name = name;
    scene.handle = s.nextHandle++;
    for (size_t i = 0; i < s.order.size(); ++i)
        if (s.order[i] == name) scene.buildIndex = static_cast<int>(i);
    scene.isLoaded = true;
    // Set before the builder runs, so GetActiveScene() inside it already answers the new scene.
    s.active = scene;
    World::activeScene = scene.handle;
    // Called through a copy, as a builder may register its own name again and replace the stored
    // function while it runs.
    auto builder = it->second;
    builder();
    s.loaded.Invoke(s.active);
    // Completed last, so sceneLoaded handlers still see these operations as not done.
    for (auto& op : std::exchange(s.pendingOps, {})) {
        op->progress = 1.0f;
        op->isDone = true;
    }
}
}  // namespace

void SceneManager::RegisterScene(std::string name, Builder builder) {
    auto& s = S();
    // Registering a name again replaces its builder but keeps its build index.
    if (!s.builders.count(name)) s.order.push_back(name);
    s.builders[std::move(name)] = std::move(builder);
}

bool SceneManager::HasScene(std::string_view name) { return S().builders.find(name) != S().builders.end(); }

void SceneManager::LoadScene(std::string_view name) {
    if (!HasScene(name)) {
        Log::Error("Scene '" + std::string(name) + "' couldn't be loaded because it has not been added to the build settings.");
        return;
    }
    // Loading inside a frame would destroy objects while that frame is still using them.
    if (Loop::IsInFrame()) {
        S().pending = std::string(name);
    } else {
        DoLoad(std::string(name));
    }
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    if (!HasScene(name)) {
        Log::Error("Scene '" + std::string(name) + "' couldn't be loaded because it has not been added to the build settings.");
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    // Deferred even outside a frame, unlike LoadScene, so the operation is never done on return.
    S().pending = std::string(name);
    S().pendingOps.push_back(op);
    return op;
}

bool SceneManager::SetActiveScene(const Scene& scene) {
    // Matches the handle, not the name: after loading one scene twice, a copy with handle 1 is
    // refused while handle 2 is active.
    if (scene.isLoaded && scene.handle == S().active.handle && scene.handle != 0) return true;
    Log::Error("SetActiveScene: scene '" + scene.name + "' is not loaded");
    return false;
}

bool SceneManager::SetActiveScene(std::string_view name) {
    if (!name.empty() && name == S().active.name) return true;
    Log::Error("SetActiveScene: scene '" + std::string(name) + "' is not loaded");
    return false;
}

void SceneManager::ProcessPendingLoad() {
    auto& s = S();
    if (!s.pending) return;
    std::string name = *s.pending;
    // Cleared before the load, so a request made by the builder or a handler survives for the next
    // call.
    s.pending.reset();
    DoLoad(name);
}

void SceneManager::MoveGameObjectToScene(GameObject* root, const Scene& scene) {
    if (!root || root->IsDestroying()) return;
    if (root->transform()->parent()) {
        Log::Error("MoveGameObjectToScene: '" + root->name() + "' is not a root object");
        return;
    }
    World::MoveToScene(root, scene.handle);
}

Scene SceneManager::GetActiveScene() { return S().active; }
int SceneManager::sceneCountInBuildSettings() { return static_cast<int>(S().order.size()); }
Event<const Scene&>& SceneManager::sceneLoaded() { return S().loaded; }

// Builders, handlers and the handle counter stay, so a handle from before the reset is not given
// out again.
void SceneManager::ResetForTests() {
    auto& s = S();
    s.pending.reset();
    s.pendingOps.clear();
    s.active = Scene{"", 0, -1, true};
}

}  // namespace engine
