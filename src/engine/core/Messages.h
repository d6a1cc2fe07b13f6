#pragma once
// The string-keyed message dispatcher. Delay 0 delivers at once to every listener in registration order;
// a positive delay delivers in a later frame once that much (unscaled) time has passed.
// Listeners may add or remove listeners (or clear them all) while a message is being delivered. The token
// AddListener answers is removed under the same name.
#include <any>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Messenger {
public:
    using Listener = std::function<void(const std::any&)>;

    static int AddListener(std::string_view name, Listener listener);
    static void RemoveListener(std::string_view name, int token);
    static void RemoveAllListeners(std::string_view name);
    static bool HasListener(std::string_view name);
    // Listeners of every message together (leak checks).
    static size_t ListenerCount();
    static void Send(std::string_view name, std::any data = {}, float delaySeconds = 0.0f);

    static void Clear();
};

}  // namespace engine
