#pragma once
// The stored record of one of the player's own songs (an imported music file played with a generated chart).
//
// The record lives in the encrypted preference store under a prefix followed by the song's id in decimal
// (a negative id keeps its minus sign): "DIYaudioPath", "DIYnoteName", "DIYspeed", "DIYtype", "DIYvideoId".
// An own song's id is derived from its name (SongIdOf) and is 0 or negative, apart from the catalogue's ids.
#include <string>
#include <string_view>

class DIYData {
public:
    std::string songName;
    int songId = 0;
    std::string audioPath;  // where the audio is loaded from
    std::string noteName;   // the chart's name
    int speed = 0;
    int type = 0;
    std::string videoId;

    // Fills the record of the own song named `name`: songId and songName from the name, audioPath from its key
    // (empty when absent); noteName, speed, type and videoId from their keys, each keeping its current value
    // when its key is absent.
    void GetFromPresis(std::string_view name);
    // Stores the record under its id: audioPath, noteName, speed, type and videoId, in that order.
    void WriteToPresis() const;

    // The id of the own song of that name: h when h is negative, else -h, where h is the 32-bit hash of the
    // name's UTF-16 code units (two interleaved 33-multiply-xor chains from 5381, a + b * 1566083941; a NUL
    // ends the name). The same on every run and machine: stored records are keyed by it.
    static int SongIdOf(std::string_view name);
};
