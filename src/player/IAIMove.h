#pragma once
// IAIMove: what auto-steering (PlayerAutoMove) reads of a track item. Every track item implements it; the
// in-song controller hands the item manager's list to player code through IPlayerHost::ItemCount/ItemAt, in
// chart order (end notes of sections are not items).
//
// How items are expected to fill it:
//   - IsInUse(): false after the item is initialised; true once the song time reaches the ring. An old-style
//     hold-line answers true only at its end, a new-style one and a black-hole ring at their start.
//   - GetAngle(): the angle in degrees (about the runner's z axis) the runner must face for the item; a
//     hold-line answers the angle along the line, updated every frame while it is held.
//   - PreIsBlackHole(): the item is the first one created after a black-hole section's end note.
//   - PreRingTime(): song time of the previous ring; Time(): the item's own time (its chart note's time).
//   - AIMoveKind(): which of the kinds below the item is; the kind-specific members are read only for that kind
//     (a new-style hold-line's CenterRingCount/LineInUseEnd, a black-hole ring's isEndBlackHole), so other
//     items may keep the defaults.
class IAIMove {
public:
    enum class Kind {
        Ordinary,     // every item auto-steering turns toward and waits for
        LineRingNew,  // new-style hold-line
        BlackHole,    // black-hole ring
        TimeTunnel,   // skipped by auto-steering
        Spiral,       // spiral ring: skipped by auto-steering
    };

    virtual ~IAIMove() = default;

    virtual bool IsInUse() const = 0;
    virtual float GetAngle() const = 0;
    virtual bool PreIsBlackHole() const = 0;
    virtual float PreRingTime() const = 0;
    virtual float Time() const = 0;
    virtual Kind AIMoveKind() const = 0;

    // New-style hold-line: number of items created inside the line, and whether the line has ended.
    virtual int CenterRingCount() const { return 0; }
    virtual bool LineInUseEnd() const { return false; }
    // Black-hole ring: its section has been cleared away (objects returned, 3 s after its end note).
    virtual bool isEndBlackHole() const { return false; }
};
