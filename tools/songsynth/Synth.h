#pragma once
// Renders a score into stereo audio and lists where its beats and onsets fall. Deterministic: one score
// always gives the same samples, whatever the machine.
#include <string>
#include <vector>

#include "Score.h"

namespace songsynth {

struct Rendered {
    int rate = 44100;
    std::vector<float> stereo;   // interleaved left/right, peak at -1 dBFS
    std::vector<double> beats;   // every quarter note, seconds
    std::vector<double> onsets;  // every struck note (drums, bass, lead, chord hits), seconds; pads excluded;
                                 // onsets closer than 30 ms count once
    double seconds() const { return rate > 0 ? static_cast<double>(stereo.size() / 2) / rate : 0.0; }
};

// The song, or nothing with `error` set (a chord or note name it cannot read).
bool Render(const Score& score, Rendered& out, std::string& error);

// MIDI number of a note name ("a4" = 69, "c#5", "bb3"); -1 when it is not one.
int NoteNumber(const std::string& name);
// MIDI numbers of a chord's tones over a root in octave `octave` ("Am", "F#7", "Cmaj7", "Dsus4"); empty when
// it is not a chord name.
std::vector<int> ChordNotes(const std::string& name, int octave);

}  // namespace songsynth
