/*
 * Binds the command line's arguments to the fields of an AuthorSettings, which must outlive the
 * parsing because the options write into it by reference; options left out keep the field's
 * default.
 */
#include <CLI/CLI.hpp>

#include "devtools/AuthorCommand.h"

void AuthorCommand::AddOptions(CLI::App& command, AuthorSettings& a) {
    command.add_option("folder", a.folder, "Folder of new .mp3 files (only files directly inside it)")->required();
    command.add_option("--assets", a.assets, "Asset folder that receives the audio and charts (default: the game's)");
    command.add_option("--ids", a.ids, "Song ids for the files in name order, comma-separated")->delimiter(',');
    command.add_option("--first-sort-id", a.firstSortId, "Sort id of the least dense song (default: the first id)");
    command.add_option("--rows", a.rowsFile, "Write the song-table rows with their header lines to this file");
    // The leading ! makes the flag store false, so --no-hard turns hardCharts off.
    command.add_flag("!--no-hard", a.hardCharts, "Do not write the hard charts");
    command.add_flag("--replace", a.replace, "Replace songs an earlier run put in the asset folder under the same name");
}
