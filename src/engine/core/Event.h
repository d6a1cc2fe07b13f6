#pragma once
// A multicast event: handlers are added and removed by token; raising it while handlers change is safe.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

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
            if (Contains(e.token)) (*e.handler)(args...);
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
};

}  // namespace engine
