#pragma once
// The import-and-play road of the player's own music files: a file is decoded, analysed into a ring chart by
// a chart generator (BasicController), recorded as an own song (DIYData) and played: "Game" is loaded with it.
//
//   SongListWnd::StartDIY("/home/me/Music/My Song.mp3");   // runs loadSong on the interface root
//
// loadSong, frame by frame:
//   1. logs "path:" + path and decodes the file itself on the worker queue (not "file://" + path through the
//      web stack: a name holding "%41" would name another file there);
//   2. a file that cannot be decoded: the "unable_to_find_mp3_file" toast, the loading window and the
//      confirmation closed, outcome 0;
//   3. logs "len:" + the clip's seconds, names the clip after the file name without extension, makes it the
//      current own audio ("file://" + path), hands it to the generator and waits until the chart writer is
//      idle (DIYNotesWriter::isWriting, raised before the hand-over, so a refusal that clears it at once is
//      not missed);
//   4. no chart written (too short, too few notes, a name the generator refuses, a failed write): no record,
//      no scene change, outcome 0; the generator's own toast shows ("error_song" where it has none) and the
//      loading window and the confirmation close;
//   5. otherwise the record (name, id GetDIYSongId(name) <= 0, "file://" + path, the name as chart, speed 20,
//      type 0, no video) is stored, its song row made, 0.15 s waited, the row made the song to play and "Game"
//      loaded: outcome 1;
//   6. "btn_confirm" is reported with {"result": outcome}.
// The generator is the song list window's ("basicControl") while that window is open; otherwise the road
// brings its own on the interface root and removes it at the end. The routine runs on the interface root, so a
// window closing meanwhile does not stop it. Main thread only.
#include <string>

#include "engine/core/Routine.h"

class BasicController;
class SongData;
namespace engine {
class GameObject;
}

namespace DIYImport {

constexpr int kSpeed = 20;
constexpr float kStartDelay = 0.15f;

// How an import waits for its chart. WriterFlag (the song list's): the writer's busy flag is raised before the
// hand-over and the import waits for it to clear. OwnGeneration (the category list's): nothing is raised first;
// the import waits until the generation of the clip it handed over has ended and no chart is being written, and
// raises the flag when it builds the record. Waiting for its own generation keeps a flag left clear by an
// earlier import that wrote nothing from letting this one load "Game" before its chart exists.
enum class ChartWait { WriterFlag, OwnGeneration };

// The import-and-play routine of one file. `generator` may be null: the routine then makes its own.
engine::Routine loadSong(std::string path, BasicController* generator, ChartWait wait = ChartWait::WriterFlag);

// The chart generator on `host` (with its analysis driver), added when the object has none; null without a host.
BasicController* GeneratorOn(engine::GameObject* host);

// The outcome of the last import that ended: 1 played, 0 failed, -1 none yet (tests and tools read it).
int LastOutcome();
// Why the last import that ended failed, in a player's words (the file, the decoder or the chart's maker);
// empty after one that played.
const std::string& LastFailure();

// Own songs are not table rows: the rows handed to DataManager::PlaySong are kept here for the run, one per id
// (a later row of the same id overwrites the kept one in place, so a pointer to it stays good).
SongData* KeepOwnSong(const SongData& row);

}  // namespace DIYImport
