#pragma once
// The token a scene-event kind answers to. A kind declares it with a static member:
//
//   class UVSceneMover : public ISceneEvent {
//   public:
//       static inline const SceneEventAttribute kSceneEvent{"uvMover_2"};
//       ...
//   };
//
// A kind without that member has no token and is never registered.
#include <concepts>
#include <string>

struct SceneEventAttribute {
    std::string sceneEventName;
    const std::string& SceneEventName() const { return sceneEventName; }
};

template <typename T>
concept DeclaresSceneEvent = requires {
    { T::kSceneEvent } -> std::convertible_to<const SceneEventAttribute&>;
};
