#pragma once
// SceneInitData: the level the level scene hands to the in-song controller (Gamer::m_SceneData): the scenery
// and audio names, the run speeds, the two chart names, the song row, the chart's notes and its perfect
// count. The controller's track points into `noteDataList`, so the list is replaced only through a rebuild.
// SceneStateData is what "ChangeSceneState" and "RestartSceneState" carry to the level scene.
#include <array>
#include <string>
#include <vector>

#include "rhythm/RingData.h"
#include "track/SceneStateData.h"

class SongData;

struct SceneInitData {
    std::string sceneName;   // the scenery row played
    std::string musicName;   // the song's audio file name
    std::string obstacleName;
    float playerSpeed = 0;   // the song's RunSpeed
    float groundSpeed = 0;   // RunSpeed - 10
    std::array<std::string, 2> notes;  // [0] the normal chart, [1] the hard chart
    SongData* playSong = nullptr;      // the song row (rows are owned by their table)
    std::vector<RingData> noteDataList;
    int perfectMaxCount = 0;
};
