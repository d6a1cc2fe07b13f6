/*
 * Finds windows and buttons anew through Tappable on each call and holds no object between calls;
 * the only state is Tapper's countdown.
 */
#include "app/ScriptedPlayer.h"

#include "ui/framework/Tappable.h"

namespace app {

bool ScriptedPlayer::Shows(std::string_view window) { return Tappable::Shows(window); }

engine::GameObject* ScriptedPlayer::FindButton(std::string_view window, std::string_view button) {
    return Tappable::Find(window, button);
}

bool ScriptedPlayer::Tap(std::string_view window, std::string_view button) {
    return Tappable::TapNextFrame(Tappable::Find(window, button));
}

bool Tapper::BeforeFrame(std::initializer_list<std::pair<std::string_view, std::string_view>> buttons) {
    if (mWait > 0) {
        --mWait;
        return false;
    }
    for (const auto& [window, button] : buttons)
        if (ScriptedPlayer::Tap(window, button)) {
            // Only a tap that went out starts the wait: with a gap of 10, ten calls pass idle and
            // the eleventh may tap.
            mWait = mGap;
            return true;
        }
    return false;
}

}  // namespace app
