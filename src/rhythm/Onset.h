#pragma once
// One detected onset of a band, and the band kinds that name the event channels.

// Band kinds of the onset event channel.
enum class OnsetType { Low = 0, Mid = 1, High = 2, All = 3 };

struct Onset {
    int index = 0;          // frame of the onset
    float strength = 0.0f;  // the band's flux at that frame
    int rank = 0;           // 0 to 5: how the onset stands out among its neighbours

    Onset() = default;
    Onset(int i, float s, int r = 0) : index(i), strength(s), rank(r) {}
};

// Comparisons where an onset may be absent (a null pointer).
inline bool OnsetGreater(const Onset* o, float value) { return o && o->strength > value; }
inline bool OnsetLess(const Onset* o, float value) { return !o || o->strength < value; }
inline bool OnsetLess(const Onset* a, const Onset* b) { return (!a && b) || (a && b && a->strength < b->strength); }
inline bool OnsetGreater(const Onset* a, const Onset* b) { return a && (!b || a->strength > b->strength); }
inline float OnsetValue(const Onset* o) { return o ? o->strength : 0.0f; }
