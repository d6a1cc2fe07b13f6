/*
 * Holds the longer rotation arithmetic: reading a quaternion back as Euler angles, blending
 * directions and rotations, and building a rotation from directions. The functions work from their
 * arguments alone and keep no state between calls. The quaternion Slerp clamps t and leaves the
 * rest to SlerpUnclamped. Inputs that are too short, parallel or opposite are caught before a
 * division by nearly zero.
 */
#include "engine/core/Math.h"

namespace engine {

// fmod keeps the sign of its argument, so -90 stays -90 and then becomes 270. A tiny negative
// angle would land on 360 or just under it and is folded to 0.
static float Wrap360(float deg) {
    float r = std::fmod(deg, 360.0f);
    if (r < 0) r += 360.0f;
    if (r >= 360.0f - 1e-4f) r = 0.0f;
    return r;
}

Vector3 Quaternion::eulerAngles() const {
    Quaternion q = normalized();
    // Rotation matrix entries needed for the Z-X-Y decomposition (R = Ry * Rx * Rz).
    float m00 = 1 - 2 * (q.y * q.y + q.z * q.z);
    float m02 = 2 * (q.x * q.z + q.w * q.y);
    float m10 = 2 * (q.x * q.y + q.w * q.z);
    float m11 = 1 - 2 * (q.x * q.x + q.z * q.z);
    float m12 = 2 * (q.y * q.z - q.w * q.x);
    float m20 = 2 * (q.x * q.z - q.w * q.y);
    float m22 = 1 - 2 * (q.x * q.x + q.y * q.y);
    float sx = Mathf::Clamp(-m12, -1.0f, 1.0f);
    float ex = std::asin(sx);
    float ey, ez;
    // Near ex = 90 or -90 degrees cos(ex) vanishes, and Y and Z turn about the same axis. The
    // whole turn then goes to Y: Euler(90, 50, 20) reads back as (90, 30, 0).
    if (std::fabs(sx) < 0.99999f) {
        ey = std::atan2(m02, m22);
        ez = std::atan2(m10, m11);
    } else {
        ey = std::atan2(-m20, m00);
        ez = 0.0f;
    }
    return {Wrap360(ex * Mathf::Rad2Deg), Wrap360(ey * Mathf::Rad2Deg), Wrap360(ez * Mathf::Rad2Deg)};
}

Vector3 Vector3::Slerp(Vector3 a, Vector3 b, float t) {
    t = Mathf::Clamp01(t);
    const float ma = a.magnitude(), mb = b.magnitude();
    if (ma < 1e-6f || mb < 1e-6f) return Lerp(a, b, t);
    const Vector3 ua = a / ma, ub = b / mb;
    const float cosTheta = Mathf::Clamp(Dot(ua, ub), -1.0f, 1.0f);
    const float theta = std::acos(cosTheta);
    const float length = ma + (mb - ma) * t;
    if (theta < 1e-5f) return ua * length;
    Vector3 across = ub - ua * cosTheta;  // the part of b perpendicular to a
    if (across.sqrMagnitude() < 1e-12f) {
        // Opposite directions: any perpendicular axis serves; take the one nearest to the world up.
        across = Cross(Cross(ua, Vector3::up()), ua);
        if (across.sqrMagnitude() < 1e-12f) across = Cross(Cross(ua, Vector3::right()), ua);
    }
    across = across.normalized();
    // For a = (1, 0, 0), b = (0, 3, 0) and t = 0.5 the turn is 45 degrees and the length 2: about
    // (1.41, 1.41, 0).
    const float turn = theta * t;
    return (ua * std::cos(turn) + across * std::sin(turn)) * length;
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
    t = Mathf::Clamp01(t);
    float sign = Dot(a, b) < 0 ? -1.0f : 1.0f;
    Quaternion r{a.x + (b.x * sign - a.x) * t, a.y + (b.y * sign - a.y) * t, a.z + (b.z * sign - a.z) * t,
                 a.w + (b.w * sign - a.w) * t};
    return r.normalized();
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& bIn, float t) {
    Quaternion b = bIn;
    float cosHalf = Dot(a, b);
    if (cosHalf < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        cosHalf = -cosHalf;
    }
    // Under about 1.8 degrees of half angle s comes close to zero, so a straight blend stands in
    // for the division by it.
    if (cosHalf > 0.9995f) {
        return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t}
            .normalized();
    }
    float half = std::acos(cosHalf);
    float s = std::sin(half);
    // With half at 45 degrees, t = 1.5 gives wa = -0.541 and wb = 1.307, half as far again as b.
    float wa = std::sin((1 - t) * half) / s, wb = std::sin(t * half) / s;
    return Quaternion{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}.normalized();
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    Vector3 f = forward.normalized();
    if (f.sqrMagnitude() < 1e-10f) return identity();
    Vector3 r = Vector3::Cross(up, f).normalized();
    // A forward along up leaves no cross product. With the default up, f = (0, 1, 0) gets r = (-1,
    // 0, 0) and u = (0, 0, 1).
    if (r.sqrMagnitude() < 1e-10f) r = Vector3::Cross(Vector3::forward(), f).normalized();
    Vector3 u = Vector3::Cross(f, r);
    // Columns of the rotation matrix are r, u, f.
    float m00 = r.x, m01 = u.x, m02 = f.x;
    float m10 = r.y, m11 = u.y, m12 = f.y;
    float m20 = r.z, m21 = u.z, m22 = f.z;
    float trace = m00 + m11 + m22;
    Quaternion q;
    // In each branch s is four times one component of q, picked so that it is well away from zero.
    // Facing (0, 0, -1) has trace -1 and m11 = 1, takes the m11 branch with s = 4 and gives (0, 1,
    // 0, 0).
    if (trace > 0) {
        float s = std::sqrt(trace + 1.0f) * 2;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.normalized();
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    Vector3 a = from.normalized(), b = to.normalized();
    float d = Vector3::Dot(a, b);
    if (d > 1.0f - 1e-6f) return identity();
    // Opposite directions have no cross product to turn about, so a half turn about an axis
    // perpendicular to a is used.
    if (d < -1.0f + 1e-6f) {
        Vector3 axis = Vector3::Cross(Vector3::right(), a);
        if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up(), a);
        return AngleAxis(180.0f, axis);
    }
    Vector3 c = Vector3::Cross(a, b);
    // The cross product has length sin and w is 1 + cos, whose ratio is the tangent of half the
    // angle, so normalizing is enough. Right to up gives (0, 0, 1, 1) before it, a quarter turn
    // about Z.
    return Quaternion{c.x, c.y, c.z, 1.0f + d}.normalized();
}

}  // namespace engine
