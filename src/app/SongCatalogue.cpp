/*
 * Asks TableParser for the song rows on each call and filters them with one shared test, so the
 * list and the refusal of an id agree on what can be chosen. Names pass through Printable on their
 * way into a row or a message. FormatSongList lays out just the songs it is handed.
 */
#include "app/SongCatalogue.h"

#include <cstdio>

#include "data/SongChoice.h"
#include "data/TableParser.h"
#include "data/tables/SongData.h"
#include "data/tables/SongDataManager.h"

namespace app {

namespace {
std::vector<SongData> Rows() {
    auto rows = TableParser::Parse<SongData>(SongDataManager::GetTableName());
    // With no parsed table the list is empty and RefuseSongId answers that there is no such song.
    return rows ? std::move(*rows) : std::vector<SongData>{};
}
bool Playable(const SongData& row) { return row.SongId > 0 && !SongChoice::Hidden(row); }
// Table text as a terminal may show it: control bytes become '?'.
std::string Printable(std::string s) {
    for (char& c : s)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    return s;
}
}  // namespace

std::vector<CatalogueSong> PlayableSongs(bool lockState) {
    std::vector<CatalogueSong> songs;
    for (const SongData& row : Rows()) {
        if (!Playable(row)) continue;
        CatalogueSong song;
        song.id = row.SongId;
        song.title = Printable(row.Name);
        song.artist = Printable(row.Author);
        song.difficulty = row.Hard;
        // With lockState false the && stops before SongChoice::Playable is asked.
        song.locked = lockState && !SongChoice::Playable(row);
        songs.push_back(song);
    }
    return songs;
}

std::string RefuseSongId(int songId) {
    for (const SongData& row : Rows()) {
        if (row.SongId != songId) continue;
        // A locked song is not refused here; the first row with the id decides.
        if (Playable(row)) return {};
        return "song " + std::to_string(songId) + " (\"" + Printable(row.Name) +
               "\") is not a song you can play; ringbeat --list-songs shows the songs there are";
    }
    return "there is no song " + std::to_string(songId) + "; ringbeat --list-songs shows the songs there are";
}

std::string FormatSongList(const std::vector<CatalogueSong>& songs) {
    std::string out;
    char line[512];
    std::snprintf(line, sizeof line, "%6s  %-28s %-24s %10s  %s\n", "id", "title", "artist", "difficulty", "locked");
    out += line;
    for (const CatalogueSong& s : songs) {
        std::snprintf(line, sizeof line, "%6d  %-28s %-24s %10d  %s\n", s.id, s.title.c_str(), s.artist.c_str(),
                      s.difficulty, s.locked ? "locked" : "open");
        out += line;
    }
    return out;
}

}  // namespace app
