#pragma once
// A song score of our own: patterns on a 16th-note grid and sections that string them together.
//
//   { "title": "Paper Lanterns", "artist": "Ringbeat Ensemble", "seed": 11, "rate": 44100, "swing": 0.5,
//     "drums": { "beat": { "kick": "x...x...x...x...", "snare": "....x.......x...", "hat": "x.x.x.x.x.x.x.x." } },
//     "bass":  { "root": "1...1.5.8...5.3." },
//     "lead":  { "tune": "a4 - - . c5 - e5 - d5 - c5 . a4 - g4 -" },
//     "hits":  { "push": "x..x..x...x..x.." },
//     "sections": [ { "bars": 8, "bpm": 100, "chords": ["Am", "F", "C", "G"], "drums": "beat", "bass": "root",
//                     "lead": "tune", "hits": "push", "pad": 1.0, "gain": 1.0 } ] }
//
// Drum lanes (kick, snare, hat, ohat, clap, tom, rim) take one character per 16th: X loud, x normal, o soft,
// anything else silent; blanks are ignored. Bass steps name a chord tone (1 root, 3 third, 5 fifth, 7 the
// fourth chord tone, 8 octave), "-" holds, "." rests. Lead tokens are note names (a4, c#5, bb3), "-" holds,
// "." rests. Every pattern repeats over its section. One chord per bar, the list repeating. "swing" is where
// the off-beat 8th falls within the beat (0.5 straight, 0.667 triplet feel); 16ths follow it.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace songsynth {

struct Section {
    int bars = 4;
    double bpm = 120.0;
    std::vector<std::string> chords;
    std::string drums, bass, lead, hits;  // pattern names; empty: that part rests
    double pad = 0.0;                     // level of the sustained chord pad (0: none)
    double gain = 1.0;                    // level of the whole section
};

struct Score {
    std::string title, artist, album;
    uint32_t seed = 1;
    int rate = 44100;
    double swing = 0.5;
    double leadIn = 0.5;  // seconds of silence before the first bar
    double tail = 2.0;    // seconds after the last bar
    std::map<std::string, std::map<std::string, std::string>> drums;
    std::map<std::string, std::string> bass, lead, hits;
    std::vector<Section> sections;
};

// The score of a JSON file, or nothing with `error` set.
std::optional<Score> LoadScore(const std::string& path, std::string& error);

}  // namespace songsynth
