#pragma once
// What the program wires up before the game's first scene, the same for a window and a headless run: the
// content server, the asset loaders, the components templates may name, the interface's hooks into the
// game layers and the scenes. Then the opening choices a command line can make, made the way the game itself
// keeps them: the song the home scene opens next, its chart mode, auto-steering.
#include <string>

namespace app {

// Wires the game up; once per process is enough, again is harmless.
void InstallGame(const std::string& contentUrl);

struct OpeningChoice {
    int songId = 0;      // 0: the home scene's own choice (the last song played)
    bool hard = false;   // the song's harder chart
    bool autoSteer = false;
    std::string channel;  // the install's ad channel to store; empty: the install's own (drawn) channel
};
// Stores the choice where the home scene and the level read it: "LastPlaySongIdNext", the song's
// "_ChallengeMode", the auto-move setting and a chosen channel (stored as a drawn one is).
void ChooseOpening(const OpeningChoice& choice);

}  // namespace app
