#pragma once
// LineRenderer: a line through a list of points (world space, or the object's local space), its width and
// colour running from the start values at the first point to the end values at the last, by the distance
// along the line.
#include <vector>

#include "engine/render/StrokeRenderer.h"

namespace engine {

class LineRenderer : public StrokeRenderer {
public:
    const std::vector<Vector3>& positions() const { return mPositions; }
    void SetPositions(std::vector<Vector3> positions) { mPositions = std::move(positions); }
    int positionCount() const { return static_cast<int>(mPositions.size()); }
    // Grows with copies of the last point (the origin for an empty line) or cuts the list.
    void SetPositionCount(int count);
    // Out-of-range indices are refused with a warning (the zero vector when read).
    Vector3 GetPosition(int index) const;
    void SetPosition(int index, Vector3 position);

    bool useWorldSpace() const { return mUseWorldSpace; }
    void SetUseWorldSpace(bool on) { mUseWorldSpace = on; }
    // Drawing closes the line from its last point back to its first.
    bool loop() const { return mLoop; }
    void SetLoop(bool on) { mLoop = on; }

    // A point in world space.
    Vector3 WorldPosition(int index) const;
    // Width and colour at a point, by its distance along the line over the line's length (0 for the first).
    float WidthAt(int index) const;
    Color ColorAt(int index) const;

private:
    float Fraction(int index) const;

    std::vector<Vector3> mPositions;
    bool mUseWorldSpace = true;
    bool mLoop = false;
};

}  // namespace engine
