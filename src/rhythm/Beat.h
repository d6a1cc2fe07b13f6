#pragma once
// One tracked beat.
struct Beat {
    float length = 0.0f;  // beat length in frames
    float bpm = 0.0f;     // the most frequent tempo so far (a whole number 0 to 199)
    int index = 0;        // frame of the beat

    Beat() = default;
    Beat(float length_, float bpm_, int index_) : length(length_), bpm(bpm_), index(index_) {}
    bool operator==(const Beat&) const = default;
};
