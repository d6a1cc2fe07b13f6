#pragma once
// SceneStateData: the data of the scene-state messages ("ChangeSceneState", "RestartSceneState") that move the
// level scene's scenery state machine: the scenery row the new state belongs to, the track position at which
// it begins, and the end of the time tunnel that sent it (0 when none).
#include <string>

struct SceneStateData {
    std::string name;          // a scenery row's Name
    float Time = 0.0f;         // track position where the state begins
    float TimeTunnelEnd = 0.0f;
};
