#pragma once
// TrailRenderer: a ribbon behind a moving object. While emitting it records the object's position each frame
// it has moved at least `minVertexDistance` from the last point; points older than `time` seconds (of scaled
// time) are dropped. Width and colour run from the start values at the newest point (the object) to the end
// values at the oldest possible age, by each point's age over `time`.
#include <vector>

#include "engine/core/EnabledList.h"
#include "engine/render/StrokeRenderer.h"

namespace engine {

class TrailRenderer : public EnabledList<TrailRenderer, StrokeRenderer> {
public:
    struct Point {
        Vector3 position;
        double time = 0;  // scaled time when it was recorded
    };

    float time() const { return mTime; }
    // Seconds a point lives; below 0 counts as 0.
    void SetTime(float seconds) { mTime = seconds < 0 ? 0 : seconds; }
    float minVertexDistance() const { return mMinVertexDistance; }
    void SetMinVertexDistance(float d) { mMinVertexDistance = d < 0 ? 0 : d; }
    bool emitting() const { return mEmitting; }
    // Off: no new points; the recorded ones still age out.
    void SetEmitting(bool on) { mEmitting = on; }

    // Removes every point.
    void Clear() { mPoints.clear(); }
    int positionCount() const { return static_cast<int>(mPoints.size()); }
    // Oldest first; the zero vector, with a warning, past the end.
    Vector3 GetPosition(int index) const;
    const std::vector<Point>& points() const { return mPoints; }
    // Width and colour at a point, by its age.
    float WidthAt(int index) const;
    Color ColorAt(int index) const;

    // Drops old points and records the object's position (the frame loop calls it once per frame).
    void Tick();
    static void UpdateAll();

private:
    float AgeFraction(int index) const;

    float mTime = 5.0f;
    float mMinVertexDistance = 0.1f;
    bool mEmitting = true;
    std::vector<Point> mPoints;
};

}  // namespace engine
