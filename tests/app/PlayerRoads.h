#pragma once
// Roads through the game's windows as a player takes them, for tests that play whole sessions: each taps only
// named buttons that show and are not covered (ScriptedPlayer.h), waits between taps as a person does, and
// runs frames with the step it is given (a headless frame, or a drawn window's).
#include <functional>

#include "app/ScriptedPlayer.h"
#include "track/RunResult.h"

namespace roads {

using Step = std::function<void()>;

inline bool StepUntil(const Step& step, const std::function<bool()>& done, int budget) {
    for (int i = 0; i < budget && !done(); ++i) step();
    return done();
}

// Taps the first of `buttons` that can be tapped, again after `gap` frames, until `done` holds.
inline bool TapUntil(const Step& step, const std::function<bool()>& done,
                     std::initializer_list<std::pair<std::string_view, std::string_view>> buttons, int budget,
                     int gap = 30) {
    app::Tapper tapper(gap);
    for (int frame = 0; frame < budget && !done(); ++frame) {
        tapper.BeforeFrame(buttons);
        step();
    }
    return done();
}

// Starts the level waiting behind the preparation window: the rating prompt and the challenge guide closed if
// they show, the tip's Go
// when it shows, else the tap to start, again while the window's opening steps ignore taps.
inline bool StartWaitingLevel(const Step& step) {
    return TapUntil(step, [] { return RunResults::Live() != nullptr; },
                    {{"RateUsWnd", "Close"}, {"RateUsWnd", "CloseRaycast"}, {"GuildWnd", "CloseBtn"}, {"TutorialWnd", "CommonBtnItem"}, {"PrepareWnd", "startBtn"},
                     {"PrepareWnd", "exitList"}, {"PrepareWnd", "skinChangeBtn"}},
                    60 * 30);
}

// Nobody steers: the run fails, and the revive offer's give-up ends it with its results, credited.
inline bool GiveUpToTheResults(const Step& step) {
    const long long before = RunResults::Serial();
    auto offered = [] { return RunResults::Live() && RunResults::Live()->reviveOffers > RunResults::Live()->revives; };
    if (!StepUntil(step, offered, 60 * 90)) return false;
    return TapUntil(step, [&] { return RunResults::Serial() != before && RunResults::Last()->settlement; },
                    {{"ReviveWnd", "btn_back"}}, 600);
}

// From the results to the home screen: each offer that shows over the results is declined (its no-thanks, or
// a tap beside it), then the results' Home, tapped again while the window's sequence ignores it. When the
// run's stars reached the next planet the results go to the planet first: it is lit up, and the menu's song
// tab goes home.
inline bool GoHome(const Step& step) {
    return TapUntil(step, [] { return app::ScriptedPlayer::FindButton("SongListWnd", "listener") != nullptr; },
                    {{"SkinADWnd", "noThanksRaycaster"}, {"SkinADWnd", "CloseRaycast"},
                     {"SettlementWndNew2", "backBtn"}, {"PlanetWnd", "btn_lightup"}, {"LevelRewardWnd", "CloseArea"},
                     {"UIMainMenu", "SongsToggle"}},
                    60 * 30);
}

}  // namespace roads
