#pragma once
// TestSceneDataChange: every frame the space key goes down, plays the scene actions of each listed scenery, in
// order, in a random colour index from 0 to 4.
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"

class SceneMonoData;

class TestSceneDataChange : public engine::Behaviour {
public:
    std::vector<engine::Ref<SceneMonoData>> datas;

protected:
    void Update() override;
};
