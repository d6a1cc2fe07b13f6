#pragma once
// The songs a player can choose by id on the command line: the rows of the song table the game uses, less the
// hidden rows (the "More songs soon" placeholder and the like). Read from the table itself, so it can answer
// before the game is started; the lock state is the player's, from the data folder in use.
//
//   if (std::string why = RefuseSongId(99); !why.empty()) { std::fprintf(stderr, "%s\n", why.c_str()); ... }
//   std::printf("%s", FormatSongList(PlayableSongs(true)).c_str());
#include <string>
#include <vector>

namespace app {

struct CatalogueSong {
    int id = 0;
    std::string title, artist;
    int difficulty = 0;    // the song's difficulty as the song list shows it (its harder chart: --hard)
    bool locked = false;   // not yet unlocked in this data folder
};

// The playable songs in table order; with `lockState` false every song reads as unlocked (nothing of the
// player's progress is read).
std::vector<CatalogueSong> PlayableSongs(bool lockState);
// Empty when `songId` names a playable song, else why not, in a player's words.
std::string RefuseSongId(int songId);
// One line per song: id, title, artist, difficulty, locked or not.
std::string FormatSongList(const std::vector<CatalogueSong>& songs);

}  // namespace app
