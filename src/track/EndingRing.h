#pragma once
// EndingRing: the end of a level on the track, appended after every note and end diamond at the end time.
// When the runner reaches it the speed camera stops following, so the runner moves out of the picture while
// the end animation plays.
#include "track/Item.h"

class EndingRing : public Item {
public:
    // The direction auto-steering turns the runner to for the end.
    float GetAngle() const override { return -90.0f; }
    // Borrows the "Ending" object and places it at its depth in every frame it is shown.
    void Show() override;
    void Calculate() override;
};
