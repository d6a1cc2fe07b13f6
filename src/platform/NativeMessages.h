#pragma once
// Messages from the native side (the activity, the ad connectors) to the game: a scene object's name, a
// method name and one text. They may be posted from any thread; each is delivered on the main thread at the
// next frame step (the frame loop's PreUpdate), through GameObject::Find and engine::SendMessage with the
// text as a std::string. A message whose object is missing, or whose object has no such method, is logged
// and dropped. Engine::Reset drops what is undelivered.
#include <any>
#include <cstddef>
#include <string>

namespace platform {

class NativeMessages {
public:
    static void Post(std::string object, std::string method, std::string text);
    static std::size_t pendingCount();
    // Delivers what is queued now (the frame step does it; tests may too).
    static void Deliver();
    // The text a receiving method was given ("" when it got no text).
    static std::string TextOf(const std::any& argument) {
        const std::string* text = std::any_cast<std::string>(&argument);
        return text ? *text : std::string();
    }
};

}  // namespace platform
