#pragma once
// Internal: the set of live objects and the per-frame passes over them. Not for game code.
#include <memory>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class World {
public:
    static void Register(std::unique_ptr<GameObject> go);
    static void RegisterBehaviour(Behaviour* b);
    static void UnregisterBehaviour(Behaviour* b);
    static void QueueStart(Behaviour* b);

    static void RunStarts();
    static void RunFixedUpdate();
    static void RunUpdate();
    static void RunLateUpdate();
    // Raises OnApplicationPause / OnApplicationFocus / OnApplicationQuit on every active, enabled behaviour.
    static void SendApplicationPause(bool paused);
    static void SendApplicationFocus(bool focused);
    static void SendApplicationQuit();
    static void ProcessDestroys();
    // Frees what was destroyed this frame and packs the object lists.
    static void Compact();

    static void DestroyNow(Object* object);
    static void DestroyLater(Object* object, float delay);
    // Destroys every root object whose scene is not the keep-across-loads scene (all of them if `everything`).
    static void DestroyScene(bool everything);

    // Puts a root object into the scene with this handle.
    static void MoveToScene(GameObject* root, int sceneHandle) { root->mScene = sceneHandle; }

    static void UpdateHierarchyActive(GameObject* go, bool parentActive);
    static void RefreshActiveEnabled(Behaviour* b);

    static std::vector<GameObject*> All();
    static size_t ObjectCount();
    static int activeScene;
    static constexpr int kDontDestroyScene = -1;

private:
    static void DestroyComponentNow(Component* c);
    static void DestroyGameObjectNow(GameObject* go);
};

}  // namespace engine
