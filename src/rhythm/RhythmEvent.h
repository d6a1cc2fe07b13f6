#pragma once
// One event channel of a rhythm event provider: a list of callbacks and the count the driver consults to
// skip the work of channels nobody listens to.
#include <functional>

#include "engine/core/Event.h"

template <typename... Args>
class RhythmEvent {
public:
    using Callback = std::function<void(Args...)>;

    // Returns a token for RemoveListener.
    int AddListener(Callback callback) { return mEvent.Add(std::move(callback)); }
    void RemoveListener(int token) { mEvent.Remove(token); }
    int listenerCount() const { return static_cast<int>(mEvent.Count()); }
    void Invoke(Args... args) const { mEvent.Invoke(args...); }

private:
    engine::Event<Args...> mEvent;
};
