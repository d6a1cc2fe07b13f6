#pragma once
// Scenes are built by registered builders. Loading a scene destroys every object that is not kept across
// loads, then runs the builder. Asked for inside a frame, the load happens at the end of that frame.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Event.h"

namespace engine {

class GameObject;

struct Scene {
    std::string name;
    int handle = 0;
    int buildIndex = -1;
    bool isLoaded = false;
};

class SceneManager {
public:
    using Builder = std::function<void()>;
    static void RegisterScene(std::string name, Builder builder);
    static bool HasScene(std::string_view name);
    static void LoadScene(std::string_view name);
    static Scene GetActiveScene();
    static int sceneCountInBuildSettings();
    // Moves a root object (and its subtree) into a scene: it is then unloaded with that scene. An object
    // that has a parent cannot move on its own (an error is logged).
    static void MoveGameObjectToScene(GameObject* root, const Scene& scene);
    // Raised after a scene's builder ran.
    static Event<const Scene&>& sceneLoaded();

    // Internal: called by the loop at the end of a frame.
    static void ProcessPendingLoad();
    static void ResetForTests();
};

}  // namespace engine
