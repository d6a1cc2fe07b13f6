#pragma once
// Scenes are built by registered builders. Loading a scene destroys every object that is not kept across
// loads, then runs the builder. Asked for inside a frame, the load happens at the end of that frame.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Event.h"

namespace engine {

class GameObject;

// A scene load under way. It is done once the scene's builder has run (at the end of the frame it was asked
// in, or of the next frame when asked outside one); `progress` is 0 until then and 1 after. A routine waits
// for it with `co_await Until{[op] { return op->isDone; }}`.
enum class LoadSceneMode { Single };

struct AsyncOperation {
    bool isDone = false;
    float progress = 0.0f;
};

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
    // Starts loading the scene; null (logged) for an unknown scene. A later load asked for before this one ran
    // replaces it, and both operations are done when the later scene is built.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    // Makes the scene the active one. Only one scene is loaded at a time, so this holds for the loaded scene
    // (true) and is refused, logged, for any other (false).
    static bool SetActiveScene(const Scene& scene);
    static bool SetActiveScene(std::string_view name);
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
