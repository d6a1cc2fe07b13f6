#pragma once
// One row of an onset list.
struct NoteSet {
    float time = 0.0f;      // milliseconds (an integral value)
    float strength = 0.0f;  // the onset's strength from the analysis
    int rank = 0;           // the onset's rank from the analysis
};
