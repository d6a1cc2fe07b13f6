/*
 * Clips a ray against the box's three pairs of planes, narrowing one distance range that must not
 * become empty.
 */
#include "engine/core/Bounds.h"

namespace engine {

bool Bounds::IntersectRay(const Ray& ray, float& enter, float& exit) const {
    const float o[3] = {ray.origin.x, ray.origin.y, ray.origin.z};
    const float d[3] = {ray.direction.x, ray.direction.y, ray.direction.z};
    const Vector3 lo = min(), hi = max();
    const float l[3] = {lo.x, lo.y, lo.z};
    const float h[3] = {hi.x, hi.y, hi.z};
    // Starting at 0 drops what lies behind the origin. With x from 1 to 3, origin 0 and direction
    // 2, the range becomes 0.5 to 1.5.
    float t0 = 0.0f, t1 = Mathf::Infinity;
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(d[i]) < 1e-12f) {
            if (o[i] < l[i] || o[i] > h[i]) return false;  // parallel to this slab and outside it
            continue;
        }
        float a = (l[i] - o[i]) / d[i];
        float b = (h[i] - o[i]) / d[i];
        if (a > b) std::swap(a, b);
        t0 = std::max(t0, a);
        t1 = std::min(t1, b);
        if (!(t0 <= t1)) return false;  // also refuses NaN
    }
    enter = t0;
    exit = t1;
    return true;
}

}  // namespace engine
