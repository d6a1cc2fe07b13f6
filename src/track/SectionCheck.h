#pragma once
// Pairs a chart's section notes before a track is built: each end note (8, 10, 13, 15) closes the latest open
// start of its kind (7, 9, 12, 14). An end with nothing open and a start never closed are logged with their
// chart position and time and left out, so a built track never holds a section without its end.
#include <vector>

class RingData;

class SectionCheck {
public:
    // One flag per note: false for the unpaired section notes, which create nothing.
    static std::vector<bool> Paired(const std::vector<RingData>& notes);
};
