#pragma once
// The scene events by token. Construction registers every known kind; the map does not change afterwards.
#include <memory>
#include <string>
#include <unordered_map>

#include "track/ISceneEvent.h"
#include "track/SceneEventAttribute.h"

class RingSceneEVFactory {
public:
    RingSceneEVFactory();
    // Runs the event registered under `key` with the index; an unknown token does nothing.
    void DoAction(const std::string& key, int colorIndex);
    // Registers a new instance of T under its token, unless T declares none or the token is taken.
    template <typename T>
    void CreateEvent() {
        if constexpr (DeclaresSceneEvent<T>) {
            const std::string& token = T::kSceneEvent.SceneEventName();
            if (!_invokeSceneEvents.contains(token)) _invokeSceneEvents.emplace(token, std::make_unique<T>());
        }
    }
    bool Has(const std::string& key) const { return _invokeSceneEvents.contains(key); }
    size_t Count() const { return _invokeSceneEvents.size(); }

private:
    std::unordered_map<std::string, std::unique_ptr<ISceneEvent>> _invokeSceneEvents;
};
