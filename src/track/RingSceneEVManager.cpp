/*
 * Builds the factory on first use when an event arrives before Init, so either call may come
 * first.
 */
#include "track/RingSceneEVManager.h"

void RingSceneEVManager::Init() {
    MonoSingleton<RingSceneEVManager>::Init();
    _factory = std::make_unique<RingSceneEVFactory>();
}

void RingSceneEVManager::InvokeEvent(const std::string& sceneEvent, int colorIndex) {
    if (!_factory) _factory = std::make_unique<RingSceneEVFactory>();
    _factory->DoAction(sceneEvent, colorIndex);
}
