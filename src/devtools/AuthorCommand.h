#pragma once
// `ringbeat author <folder>`: runs the song authoring tool over a folder of ".mp3" files outside any scene:
// songs are renamed into the asset folder's song audio folder, their normal and hard charts go to its note
// folder, and the song-table rows are printed or written to a table file.
#include <string>
#include <vector>

namespace CLI {
class App;
}

struct AuthorSettings {
    std::string folder;         // the new music files
    std::string assets;         // the asset folder; empty: the application's
    std::vector<int> ids;       // song ids in walk order; empty: continue the table's range from 11300
    int firstSortId = -1;       // sort id of the least dense song; -1: the first id
    std::string rowsFile;       // song-table file to write (two header lines and the rows); empty: print
    bool hardCharts = true;
    bool replace = false;       // an earlier run's audio under the same note name is replaced, not refused
};

class AuthorCommand {
public:
    // 0 when every song got its audio, chart and hard chart; 1 when some did not; 2 on bad input (a missing
    // folder, an id given twice); 75 when another process holds the data folder, 73 when it cannot be locked.
    static int Run(const AuthorSettings& settings);
    // The command's arguments and options, filling settings when parsed (`ringbeat author`, `ringbeat-author`).
    static void AddOptions(CLI::App& command, AuthorSettings& settings);
};
