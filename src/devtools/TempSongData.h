#pragma once
// One song-table row under construction by the authoring tool, with the note density of its chart.
#include <string>

class TempSongData {
public:
    std::string songDataStr;
    int noteNumPerMinutes = 0;  // 0 until the chart exists

    // 1 when this row is the denser one, -1 otherwise (never 0).
    int CompareTo(const TempSongData& other) const { return noteNumPerMinutes > other.noteNumPerMinutes ? 1 : -1; }
};
