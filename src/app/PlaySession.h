#pragma once
// The game in a window, as a person plays it: the game is wired up, the command line's opening choices are
// stored the game's own way, "GameStart" loads, and from then on every frame is the engine's own frame (the
// window's events, the game's update, the drawing). Nothing is scripted: the game's scenes and windows
// decide what comes next (the story on a first play, home, the song list, preparation, play, the revive
// offer, the results, the next song, home again) for as long as the player likes. Nothing the player does in
// the game ends the session; closing the window does.
//
// A music file given on the command line is handed over once the game is up (the preparation window idle,
// play running, or a first play's story open), as the phone's file picker hands one over: the game opens its
// confirmation and the player goes on from there.
//
//   engine::SdlBackend backend;  // opened
//   PlaySession session(backend, options);
//   session.Start();
//   while (!engine::Loop::quitRequested()) session.Frame();
#include <string>

#include "app/GameSetup.h"

namespace engine {
class SdlBackend;
}

namespace app {

struct PlaySessionOptions {
    OpeningChoice opening;
    std::string contentUrl;  // empty: offline
    std::string importPath;  // a music file to hand over once the game is up; empty: none
    // Background loads are waited for before each frame (a fixed-step window, so its frames do not depend on
    // thread timing).
    bool waitForLoads = false;
};

class PlaySession {
public:
    PlaySession(engine::SdlBackend& backend, PlaySessionOptions options);

    // Wires the game up, stores the opening choices and loads the first scene.
    void Start();
    // One frame of the game, then the hand-over of the music file when it is due.
    void Frame();

    long long frames() const { return mFrames; }
    bool importHandedOver() const { return mImportDone; }

private:
    void HandOverImport();

    engine::SdlBackend& mBackend;
    PlaySessionOptions mOptions;
    long long mFrames = 0;
    bool mImportDone = false;
};

// The game is up for a hand-over from outside: the preparation window done with its opening steps, play
// running, or a first play's story open.
bool GameSettled();

}  // namespace app
