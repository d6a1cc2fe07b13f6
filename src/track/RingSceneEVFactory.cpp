/*
 * Fills the token map once, at construction, so running an event later is only a lookup.
 */
#include "track/RingSceneEVFactory.h"

#include "track/UVSceneMover.h"

RingSceneEVFactory::RingSceneEVFactory() {
    _invokeSceneEvents.reserve(5);
    CreateEvent<UVSceneMover>();
}

void RingSceneEVFactory::DoAction(const std::string& key, int colorIndex) {
    auto it = _invokeSceneEvents.find(key);
    if (it != _invokeSceneEvents.end()) it->second->Invoke(colorIndex);
}
