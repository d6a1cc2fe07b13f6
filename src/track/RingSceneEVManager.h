#pragma once
// Runs the scene events named by a note's action tokens. Track items call
// RingSceneEVManager::Instance()->InvokeEvent(token, noteIndex) for each token of a note they act on.
#include <memory>
#include <string>

#include "core/MonoSingleton.h"
#include "track/RingSceneEVFactory.h"

class RingSceneEVManager : public MonoSingleton<RingSceneEVManager> {
public:
    // Makes a new factory; start-up calls it again, which replaces the factory with an identical one.
    void Init() override;
    // Runs the event registered under the token, if any.
    void InvokeEvent(const std::string& sceneEvent, int colorIndex = -1);
    const RingSceneEVFactory* factory() const { return _factory.get(); }

private:
    std::unique_ptr<RingSceneEVFactory> _factory;
};
