#pragma once
#include "track/ISceneEvent.h"
#include "track/SceneEventAttribute.h"

// "uvMover_2": asks the in-song controller to play the scenery's one-shot mover in the player's colour.
class UVSceneMover : public ISceneEvent {
public:
    static inline const SceneEventAttribute kSceneEvent{"uvMover_2"};
    // Sends "PlayerUVMoverColor" (no data) at once; the index is not used.
    void Invoke(int colorIndex) override;
};
