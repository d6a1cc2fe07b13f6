#pragma once
// The note kinds of the chart format: the values of a chart row's "Type" column (RingData::Type). The track's
// item kinds use the same numbers, so these are the format's values, not an order of our own.
namespace NoteKind {

inline constexpr int EmptyRing = 0;           // empty ring
inline constexpr int Ring2DRingforge = 1;     // plain ring with one target arc
inline constexpr int RotateRing = 2;          // its arc rotates at RotateSpeed
inline constexpr int FlexRing = 3;            // its arc narrows to MinAngleArea and widens again
inline constexpr int ScrewRing2D = 4;         // spiral that carries the runner around
inline constexpr int ColorRing = 5;           // full ring that changes the colour to match
inline constexpr int RangeRotateRing = 6;     // its arc swings back and forth by RangeStart
inline constexpr int LineRing = 7;            // start of an older hold-line
inline constexpr int LineRingEnd = 8;
inline constexpr int BlackHoleRing = 9;       // start of a black-hole section
inline constexpr int BlackHoleRingEnd = 10;
inline constexpr int Diamond = 11;            // collectable diamond
inline constexpr int TimeTunnel = 12;         // start of a time tunnel
inline constexpr int TimeTunnelEnd = 13;
inline constexpr int LineRingNew = 14;        // start of a hold-line
inline constexpr int LineRingNewEnd = 15;

// The kinds that may carry a star token.
constexpr bool CanCarryStar(int kind) { return kind >= Ring2DRingforge && kind <= FlexRing; }

}  // namespace NoteKind
