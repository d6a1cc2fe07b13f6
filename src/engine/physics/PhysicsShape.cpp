/*
 * Answers two questions about placed shapes: whether two of them touch, and where a ray first
 * enters one. Overlap and RaycastShape look at the kind and pass the work to stateless helpers.
 * Against a sphere, a capsule or a ray, a box is handled by carrying the other side into the box's
 * own axes; a capsule is treated as the points within its radius of a core segment. The helpers
 * rely on what the factories set up: a normalized box rotation and sizes that are not negative.
 */
#include "engine/physics/PhysicsShape.h"

#include <utility>

namespace engine {
namespace {

// Mostly compared with squared lengths, so a segment shorter than about 1e-6 counts as a point.
constexpr float kTiny = 1e-12f;

Vector3 Abs(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }
float Component(Vector3 v, int i) { return i == 0 ? v.x : (i == 1 ? v.y : v.z); }

// Projects p on the line and clamps the fraction to the ends. For a = (0,0,0), b = (4,0,0) and p =
// (6,1,0) it is 24 / 16 = 1.5, clamped to 1, which gives b. A segment of almost no length returns
// a, which avoids dividing by zero.
Vector3 ClosestOnSegment(Vector3 p, Vector3 a, Vector3 b) {
    Vector3 ab = b - a;
    float len2 = ab.sqrMagnitude();
    if (len2 < kTiny) return a;
    return a + ab * Mathf::Clamp01(Vector3::Dot(p - a, ab) / len2);
}

// Squared distance between two segments (the closest points of Ericson's method).
float SegmentSegmentSq(Vector3 p1, Vector3 q1, Vector3 p2, Vector3 q2) {
    // Points on the segments are p1 + d1 * s and p2 + d2 * t, with s and t from 0 to 1. The tests
    // on a and e below keep near-zero lengths out of the divisions.
    Vector3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    float a = d1.sqrMagnitude(), e = d2.sqrMagnitude(), f = Vector3::Dot(d2, r);
    float s = 0.0f, t = 0.0f;
    if (a < kTiny && e < kTiny) return r.sqrMagnitude();
    if (a < kTiny) {
        t = Mathf::Clamp01(f / e);
    } else {
        float c = Vector3::Dot(d1, r);
        if (e < kTiny) {
            s = Mathf::Clamp01(-c / a);
        } else {
            float b = Vector3::Dot(d1, d2);
            float denom = a * e - b * b;
            // For parallel segments denom is close to 0 and many pairs can be equally close, so s
            // starts at 0 and t follows from it.
            s = denom > kTiny ? Mathf::Clamp01((b * f - c * e) / denom) : 0.0f;
            t = (b * s + f) / e;
            // When t falls off the second segment it is pinned to that end, and s must be solved
            // again for that end point, or the distance could come out too large.
            if (t < 0.0f) {
                t = 0.0f;
                s = Mathf::Clamp01(-c / a);
            } else if (t > 1.0f) {
                t = 1.0f;
                s = Mathf::Clamp01((b - c) / a);
            }
        }
    }
    return ((p1 + d1 * s) - (p2 + d2 * t)).sqrMagnitude();
}

// A rotation keeps lengths, so distances measured in box space are also world distances.
Vector3 ToBox(const PhysicsShape& box, Vector3 p) { return Quaternion::Inverse(box.rotation) * (p - box.center); }

Vector3 ClampToBox(Vector3 local, Vector3 h) {
    return {Mathf::Clamp(local.x, -h.x, h.x), Mathf::Clamp(local.y, -h.y, h.y), Mathf::Clamp(local.z, -h.z, h.z)};
}

// A centre inside the box clamps to itself and gives distance 0, so a contained sphere overlaps.
// With half extents of 1, a local centre of (3,0,0) and r = 2, the gap is 2 and 4 <= 4 counts as a
// touch.
bool BoxSphere(const PhysicsShape& box, Vector3 c, float r) {
    Vector3 local = ToBox(box, c);
    return (ClampToBox(local, box.halfExtents) - local).sqrMagnitude() <= r * r;
}

// The distance from a segment to a box is convex along the segment: a golden-section search finds its least.
bool BoxCapsule(const PhysicsShape& box, const PhysicsShape& capsule) {
    Vector3 a = ToBox(box, capsule.a), b = ToBox(box, capsule.b);
    Vector3 h = box.halfExtents;
    auto distSq = [&](float t) {
        Vector3 p = a + (b - a) * t;
        return (ClampToBox(p, h) - p).sqrMagnitude();
    };
    const float r2 = capsule.radius * capsule.radius;
    constexpr float kGolden = 0.618034f;
    float lo = 0.0f, hi = 1.0f;
    float x1 = hi - kGolden * (hi - lo), x2 = lo + kGolden * (hi - lo);
    float f1 = distSq(x1), f2 = distSq(x2);
    for (int i = 0; i < 40; ++i) {
        if (std::min(f1, f2) <= r2) return true;
        // The worse probe becomes the new end of the span and the better one is reused, so a round
        // costs one new distance. Each round keeps 0.618 of the span; 40 rounds leave about 4e-9
        // of the segment.
        if (f1 < f2) {
            hi = x2;
            x2 = x1;
            f2 = f1;
            x1 = hi - kGolden * (hi - lo);
            f1 = distSq(x1);
        } else {
            lo = x1;
            x1 = x2;
            f1 = f2;
            x2 = lo + kGolden * (hi - lo);
            f2 = distSq(x2);
        }
    }
    // The probes lie within the span, so the two ends of the segment are measured separately.
    return std::min({f1, f2, distSq(0.0f), distSq(1.0f)}) <= r2;
}

// Separating axes of two oriented boxes (the 15 axes of the classic test).
bool BoxBox(const PhysicsShape& s, const PhysicsShape& t) {
    Vector3 A[3] = {s.rotation * Vector3::right(), s.rotation * Vector3::up(), s.rotation * Vector3::forward()};
    Vector3 B[3] = {t.rotation * Vector3::right(), t.rotation * Vector3::up(), t.rotation * Vector3::forward()};
    float ha[3] = {s.halfExtents.x, s.halfExtents.y, s.halfExtents.z};
    float hb[3] = {t.halfExtents.x, t.halfExtents.y, t.halfExtents.z};
    float R[3][3], AbsR[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            R[i][j] = Vector3::Dot(A[i], B[j]);
            // The small addition matters for parallel edges: their cross product is near zero,
            // both sides of the comparison shrink to almost nothing, and rounding could show a gap
            // that is not there.
            AbsR[i][j] = std::fabs(R[i][j]) + 1e-6f;
        }
    Vector3 d = t.center - s.center;
    float tv[3] = {Vector3::Dot(d, A[0]), Vector3::Dot(d, A[1]), Vector3::Dot(d, A[2])};
    for (int i = 0; i < 3; ++i) {
        float rb = hb[0] * AbsR[i][0] + hb[1] * AbsR[i][1] + hb[2] * AbsR[i][2];
        if (std::fabs(tv[i]) > ha[i] + rb) return false;
    }
    for (int j = 0; j < 3; ++j) {
        float ra = ha[0] * AbsR[0][j] + ha[1] * AbsR[1][j] + ha[2] * AbsR[2][j];
        float proj = tv[0] * R[0][j] + tv[1] * R[1][j] + tv[2] * R[2][j];
        if (std::fabs(proj) > ra + hb[j]) return false;
    }
    // The axis here is the cross product of edge i of s and edge j of t. In the frame of s it has
    // no part along A[i], so only the i1 and i2 terms remain. It needs no normalizing, as both
    // sides scale alike.
    for (int i = 0; i < 3; ++i) {
        int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            float ra = ha[i1] * AbsR[i2][j] + ha[i2] * AbsR[i1][j];
            float rb = hb[j1] * AbsR[i][j2] + hb[j2] * AbsR[i][j1];
            float proj = tv[i2] * R[i1][j] - tv[i1] * R[i2][j];
            if (std::fabs(proj) > ra + rb) return false;
        }
    }
    return true;
}

// Where a ray from outside enters a sphere (t >= 0), ignoring the distance limit.
bool RaySphere(const Ray& ray, Vector3 c, float r, float& t) {
    Vector3 m = ray.origin - c;
    float b = Vector3::Dot(m, ray.direction);
    float cc = m.sqrMagnitude() - r * r;
    if (cc > 0.0f && b > 0.0f) return false;
    float disc = b * b - cc;
    if (disc < 0.0f) return false;
    t = std::max(0.0f, -b - std::sqrt(disc));
    return true;
}

bool RayBox(const PhysicsShape& box, const Ray& ray, float& distance, Vector3& normal) {
    Quaternion inv = Quaternion::Inverse(box.rotation);
    Ray local;
    local.origin = inv * (ray.origin - box.center);
    local.direction = inv * ray.direction;
    Bounds b(Vector3::zero(), box.halfExtents * 2.0f);
    if (b.Contains(local.origin)) return false;
    float enter, exit;
    if (!b.IntersectRay(local, enter, exit)) return false;
    Vector3 p = local.GetPoint(enter);
    int axis = 0;
    float best = Mathf::Infinity;
    for (int i = 0; i < 3; ++i) {
        // The entry point lies on a face, so the axis whose face plane is nearest gives the
        // normal. For half extents (1,2,3) and entry (-1,0.5,0) the gaps are 0, 1.5 and 3: axis x,
        // sign -1. On an edge the lower axis wins a tie.
        float gap = std::fabs(std::fabs(Component(p, i)) - Component(box.halfExtents, i));
        if (gap < best) {
            best = gap;
            axis = i;
        }
    }
    Vector3 n;
    float sign = Component(p, axis) >= 0.0f ? 1.0f : -1.0f;
    (axis == 0 ? n.x : (axis == 1 ? n.y : n.z)) = sign;
    distance = enter;
    normal = box.rotation * n;
    return true;
}

// Takes the nearest entry among the two end spheres and the side of the cylinder between them. An
// end sphere entry hidden inside the cylinder does no harm, because the side is then entered
// earlier.
bool RayCapsule(const PhysicsShape& cap, const Ray& ray, float& distance, Vector3& normal) {
    const float r = cap.radius;
    if ((ClosestOnSegment(ray.origin, cap.a, cap.b) - ray.origin).sqrMagnitude() < r * r) return false;
    float best = Mathf::Infinity;
    float t;
    if (RaySphere(ray, cap.a, r, t)) best = std::min(best, t);
    if (RaySphere(ray, cap.b, r, t)) best = std::min(best, t);
    Vector3 axis = cap.b - cap.a;
    float len = axis.magnitude();
    if (len > 1e-6f) {
        Vector3 u = axis / len;
        Vector3 m = ray.origin - cap.a;
        // Removing the parts along the axis reduces the cylinder to a circle, leaving a quadratic
        // in t. A ray along the axis has A near 0 and can enter only through the end spheres.
        Vector3 dp = ray.direction - u * Vector3::Dot(ray.direction, u);
        Vector3 mp = m - u * Vector3::Dot(m, u);
        float A = dp.sqrMagnitude(), B = 2.0f * Vector3::Dot(mp, dp), C = mp.sqrMagnitude() - r * r;
        float disc = B * B - 4.0f * A * C;
        if (A > kTiny && disc >= 0.0f) {
            float tc = (-B - std::sqrt(disc)) / (2.0f * A);
            float along = Vector3::Dot(m + ray.direction * tc, u);
            // The quadratic describes an endless cylinder, so an entry beyond either end of the
            // core segment is dropped.
            if (tc >= 0.0f && along >= 0.0f && along <= len) best = std::min(best, tc);
        }
    }
    if (!(best < Mathf::Infinity)) return false;
    distance = best;
    Vector3 p = ray.GetPoint(best);
    normal = (p - ClosestOnSegment(p, cap.a, cap.b)).normalized();
    return true;
}

}  // namespace

// Normalizing the rotation and dropping the signs of the extents keeps mirrored sizes from turning
// the clamp ranges of the box tests inside out.
PhysicsShape PhysicsShape::Box(Vector3 center, Quaternion rotation, Vector3 halfExtents) {
    PhysicsShape s;
    s.kind = Kind::Box;
    s.center = center;
    s.rotation = rotation.normalized();
    s.halfExtents = Abs(halfExtents);
    return s;
}

PhysicsShape PhysicsShape::Sphere(Vector3 center, float radius) {
    PhysicsShape s;
    s.kind = Kind::Sphere;
    s.center = center;
    s.radius = std::fabs(radius);
    return s;
}

PhysicsShape PhysicsShape::Capsule(Vector3 a, Vector3 b, float radius) {
    PhysicsShape s;
    s.kind = Kind::Capsule;
    s.a = a;
    s.b = b;
    s.center = (a + b) * 0.5f;
    s.radius = std::fabs(radius);
    return s;
}

// Shifts the positions of every kind, so no switch is needed; for a capsule, center must stay the
// midpoint of a and b.
PhysicsShape PhysicsShape::Moved(Vector3 delta) const {
    PhysicsShape s = *this;
    s.center += delta;
    s.a += delta;
    s.b += delta;
    return s;
}

Bounds PhysicsShape::bounds() const {
    switch (kind) {
        case Kind::Sphere:
            return Bounds(center, Vector3(radius, radius, radius) * 2.0f);
        case Kind::Capsule: {
            Vector3 r(radius, radius, radius);
            Vector3 lo{std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
            Vector3 hi{std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
            return Bounds::FromMinMax(lo - r, hi + r);
        }
        case Kind::Box:
        default: {
            // Each rotated half axis adds its absolute reach to the world extents. A cube with
            // half extents of 1 turned 45 degrees about y reaches 0.707 + 0.707 = 1.414 along x.
            Vector3 e = Abs(rotation * Vector3(halfExtents.x, 0, 0)) + Abs(rotation * Vector3(0, halfExtents.y, 0)) +
                        Abs(rotation * Vector3(0, 0, halfExtents.z));
            Bounds out;
            out.center = center;
            out.extents = e;
            return out;
        }
    }
}

bool PhysicsShape::finite() const {
    auto ok = [](Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); };
    return ok(center) && ok(halfExtents) && ok(a) && ok(b) && std::isfinite(radius) && std::isfinite(rotation.x) &&
           std::isfinite(rotation.y) && std::isfinite(rotation.z) && std::isfinite(rotation.w);
}

bool Overlap(const PhysicsShape& sIn, const PhysicsShape& tIn) {
    using Kind = PhysicsShape::Kind;
    const PhysicsShape* s = &sIn;
    const PhysicsShape* t = &tIn;
    // Ordering the pair leaves six cases instead of nine. It depends on the declaration order of
    // Kind, so a reordered or added kind needs the switch below changed too.
    if (static_cast<int>(s->kind) > static_cast<int>(t->kind)) std::swap(s, t);  // Box < Sphere < Capsule
    const float rr = s->radius + t->radius;
    switch (s->kind) {
        case Kind::Box:
            if (t->kind == Kind::Box) return BoxBox(*s, *t);
            if (t->kind == Kind::Sphere) return BoxSphere(*s, t->center, t->radius);
            return BoxCapsule(*s, *t);
        case Kind::Sphere:
            if (t->kind == Kind::Sphere) return (s->center - t->center).sqrMagnitude() <= rr * rr;
            return (ClosestOnSegment(s->center, t->a, t->b) - s->center).sqrMagnitude() <= rr * rr;
        case Kind::Capsule:
        default:
            return SegmentSegmentSq(s->a, s->b, t->a, t->b) <= rr * rr;
    }
}

bool RaycastShape(const PhysicsShape& shape, const Ray& ray, float maxDistance, float& distance, Vector3& normal) {
    float d = 0.0f;
    Vector3 n;
    bool hit = false;
    switch (shape.kind) {
        case PhysicsShape::Kind::Box:
            hit = RayBox(shape, ray, d, n);
            break;
        case PhysicsShape::Kind::Sphere:
            // RaySphere would report an origin inside the sphere as a hit at distance 0, so it is
            // turned away here.
            if ((ray.origin - shape.center).sqrMagnitude() < shape.radius * shape.radius) return false;
            hit = RaySphere(ray, shape.center, shape.radius, d);
            if (hit) n = (ray.GetPoint(d) - shape.center).normalized();
            break;
        case PhysicsShape::Kind::Capsule:
            hit = RayCapsule(shape, ray, d, n);
            break;
    }
    // Written as a negated comparison so that a NaN distance is a miss too. The outputs are set
    // only on a hit.
    if (!hit || !(d <= maxDistance)) return false;
    distance = d;
    normal = n;
    return true;
}

}  // namespace engine
