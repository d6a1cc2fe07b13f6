#pragma once
// Where track items hand a note's action tokens: the scene-event runner registered by the scenery (it runs the
// scene event registered under the token, if any). Nothing runs while none is registered.
#include <functional>
#include <string>

class NoteEvents {
public:
    using Handler = std::function<void(const std::string& key, int noteIndex)>;

    static void Invoke(const std::string& key, int noteIndex);
    // Installs the runner; an empty handler removes it. An engine reset removes it too.
    static void SetHandler(Handler handler);
};
