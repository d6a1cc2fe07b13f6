#pragma once
// The song authoring tool: turns a folder of new ".mp3" files into shippable songs. Each file gets a note
// name ("<id>_<Title>_BY_<Artist>"), a copy under that name in the song audio folder, a normal and a hard
// chart made by the chart generator (BasicController on the same object) in the note folder, and one
// tab-separated song-table row. The rows stay in songDataStrList, sorted by note density and numbered with
// sort ids.
//
// Files: only files directly inside the source folder whose name ends in ".mp3" (exact case) are taken, in
// name order. A source file is deleted only after its copy has been read back and found equal; a chart is
// deleted from the generator's folder only after every copy of it has been verified. A song that yields no
// chart (too short, too few notes) does not hold up the walk; it keeps its source file, and its audio copy is
// taken back out of the song folder.
//
// Refused, with the source kept: a file name with control characters (it would break the row and the file
// names), a note name another file of this export already took, and one whose audio is already in the song
// folder from an earlier export unless replaceExisting is set.
#include <string>
#include <vector>

#include "devtools/TempSongData.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

class BasicController;
class ITableManager;

class MusicMaker : public engine::Behaviour {
public:
    std::string tablePath;           // the song-table sheet; read by nothing here
    std::string musicSourceDicPath;  // folder holding the new music files
    std::string musicTargetDicPath;  // <asset folder>/Resources/Sounds/Songs (set at Start when empty)
    std::string noteTargetDicPath;   // <asset folder>/Resources/Notes (set at Start when empty)
    std::string noteTargetDicPathToResources;  // a second chart folder; empty or equal to the first: none
    static inline int startIndex = 1000;
    static inline int startSortId = 0;
    engine::Ref<BasicController> _basicController;
    std::vector<TempSongData> songDataStrList;

    // ---- export settings ----
    std::vector<int> songIds;     // ids for the files in walk order (then counting on); empty: 11300 + GetZMusicNum
    int firstSortId = -1;         // sort id of the least dense row; -1: the same start as the ids
    bool makeHardCharts = true;   // also write "<note name>_challenge.txt"
    double chartTimeoutSeconds = 900.0;  // wall-clock limit on one chart
    bool replaceExisting = false;  // an audio file of an earlier run under the same note name is replaced

    // What became of each file of the last export, in walk order.
    struct SongResult {
        std::string source;    // file name in the source folder
        std::string noteName;  // empty when no row was made
        int songId = 0;
        bool audio = false;    // copied and verified
        bool chart = false;    // normal chart in place
        bool hardChart = false;
        std::string error;
    };
    std::vector<SongResult> results;

    // Builds and appends one row for a file name; gives the song's note name.
    std::string GetSongDataStr(const std::string& fileName, std::string& noteName);
    // Sorts the rows by density (stable: equal densities keep their walk order) and fills in sort ids.
    void SortSongDataStr();
    // Rows of the song table whose SongId is above 11299.
    int GetZMusicNum() const;
    // The table-manager classes by name (each logged); the song table is created.
    void LoadAllTables();
    // The table names of "LocalData/Tables.json" (cached; empty when it is missing or broken).
    const std::vector<std::string>& AllTables();

    // The export: walks the source folder, then sorts the rows. Runs over later frames.
    void Export();
    bool exported() const { return mExported; }
    engine::Routine ProcessMusic();
    engine::Routine CreateNotePoint(std::string path);

    // The rows, one per line, without the placeholders of songs that got no chart.
    std::vector<std::string> FinishedRows() const;
    // Difficulty of a chart density: 4 above 150 notes a minute, 3 above 134, else 2.
    static int Difficulty(int noteNumPerMinutes) {
        return noteNumPerMinutes > 150 ? 4 : (noteNumPerMinutes > 134 ? 3 : 2);
    }
    // "A b" -> "A B", "rock-n-roll" -> "Rock-N-Roll"; words written all in capitals stay so.
    static std::string ToTitleCase(const std::string& text);
    // The song-table header lines for the rows this tool builds (display names, then field names).
    static std::string TableHeader();
    // Copies `from` to `to` (replacing it) and reads the copy back; true only when it equals the source.
    static bool CopyVerified(const std::string& from, const std::string& to, std::string* error = nullptr);

protected:
    void Start() override;

private:
    engine::Routine ExportRoutine();
    // A click on the scene object "Button" starts the export.
    void BindExportButton();
    engine::Routine MakeChart(engine::AudioClipPtr clip, bool challenge, bool* written);
    std::string NameFromTags(const std::string& path, const std::string& fileName) const;
    bool MoveChart(const std::string& fileName, std::string& error);

    std::vector<std::string> mAllTables;
    bool mAllTablesLoaded = false;
    std::vector<std::string> mExistFiles;
    ITableManager* mSongTable = nullptr;
    bool mExporting = false;
    bool mExported = false;
};
