#pragma once
// A multicast event: handlers are added and removed by token; raising it while handlers change is safe.
// A handler that throws is logged (with the event's name, when it has one) and the others still run.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Guard.h"

namespace engine {

template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    explicit Event(std::string name) : mName(std::move(name)) {}

    int Add(Handler handler) {
        int token = mNext++;
        mHandlers.push_back({token, std::make_shared<Handler>(std::move(handler))});
        return token;
    }
    void Remove(int token) {
        std::erase_if(mHandlers, [token](const Entry& e) { return e.token == token; });
    }
    void Clear() { mHandlers.clear(); }
    bool Empty() const { return mHandlers.empty(); }
    size_t Count() const { return mHandlers.size(); }

    void Invoke(Args... args) const {
        auto snapshot = mHandlers;
        for (auto& e : snapshot) {
            if (!Contains(e.token)) continue;
            Guarded([&] {
                return "Handler " + std::to_string(e.token) + " of " +
                       (mName.empty() ? std::string("an event") : "event '" + mName + "'");
            }, [&] { (*e.handler)(args...); });
        }
    }
    void operator()(Args... args) const { Invoke(args...); }

private:
    struct Entry {
        int token;
        std::shared_ptr<Handler> handler;
    };
    bool Contains(int token) const {
        for (auto& e : mHandlers)
            if (e.token == token) return true;
        return false;
    }
    std::vector<Entry> mHandlers;
    int mNext = 1;
    std::string mName;
};

}  // namespace engine
