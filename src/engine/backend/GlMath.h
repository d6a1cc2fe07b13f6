/*
 * Builds and combines the matrices that carry a point from an object's own space through camera
 * space into clip space. Vectors are columns, so a product applies its right factor first:
 * projection * view * model. Storage runs column by column, which lets `m` go to OpenGL without
 * transposing.
 */
#pragma once
// Column-major 4x4 matrices for the GL renderer (the engine's math has none).
#include <cmath>

#include "engine/core/Math.h"

namespace engine::gl {

struct Mat4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    // Row 1, column 3 is m[13]; the translation sits in m[12] to m[14].
    float& at(int row, int col) { return m[col * 4 + row]; }
    float at(int row, int col) const { return m[col * 4 + row]; }

    friend Mat4 operator*(const Mat4& a, const Mat4& b) {
        Mat4 r;
        for (int c = 0; c < 4; ++c)
            for (int rr = 0; rr < 4; ++rr) {
                float s = 0;
                for (int k = 0; k < 4; ++k) s += a.at(rr, k) * b.at(k, c);
                r.at(rr, c) = s;
            }
        return r;
    }
    // Divides by w, so points taken through a perspective matrix or its inverse come back as
    // positions; a w of 0 leaves the sums undivided.
    Vector3 MultiplyPoint(Vector3 p) const {
        const float w = at(3, 0) * p.x + at(3, 1) * p.y + at(3, 2) * p.z + at(3, 3);
        const float iw = w != 0 ? 1.0f / w : 1.0f;
        return {(at(0, 0) * p.x + at(0, 1) * p.y + at(0, 2) * p.z + at(0, 3)) * iw,
                (at(1, 0) * p.x + at(1, 1) * p.y + at(1, 2) * p.z + at(1, 3)) * iw,
                (at(2, 0) * p.x + at(2, 1) * p.y + at(2, 2) * p.z + at(2, 3)) * iw};
    }

    // Translation, rotation, scale.
    static Mat4 TRS(Vector3 t, Quaternion q, Vector3 s) {
        Mat4 r;
        const Vector3 x = q * Vector3{1, 0, 0};
        const Vector3 y = q * Vector3{0, 1, 0};
        const Vector3 z = q * Vector3{0, 0, 1};
        // The columns are the rotated axes times their scale, so scaling acts along the object's
        // own axes, before rotation and translation.
        r.at(0, 0) = x.x * s.x; r.at(1, 0) = x.y * s.x; r.at(2, 0) = x.z * s.x;
        r.at(0, 1) = y.x * s.y; r.at(1, 1) = y.y * s.y; r.at(2, 1) = y.z * s.y;
        r.at(0, 2) = z.x * s.z; r.at(1, 2) = z.y * s.z; r.at(2, 2) = z.z * s.z;
        r.at(0, 3) = t.x; r.at(1, 3) = t.y; r.at(2, 3) = t.z;
        return r;
    }
    // World to camera space (camera at `p` looking down its +z with rotation `q`), scale ignored.
    static Mat4 View(Vector3 p, Quaternion q) {
        Mat4 r;
        const Vector3 x = q * Vector3{1, 0, 0};
        const Vector3 y = q * Vector3{0, 1, 0};
        const Vector3 z = q * Vector3{0, 0, 1};
        const Vector3 axes[3] = {x, y, z};
        for (int i = 0; i < 3; ++i) {
            r.at(i, 0) = axes[i].x;
            r.at(i, 1) = axes[i].y;
            r.at(i, 2) = axes[i].z;
            // The rows are the camera's axes, which inverts the rotation, and this undoes the
            // position: an unrotated camera at (0, 0, -10) gives +10 for z, so the origin lies 10
            // ahead.
            r.at(i, 3) = -(axes[i].x * p.x + axes[i].y * p.y + axes[i].z * p.z);
        }
        return r;
    }
    // Camera space (+z forward) to clip space; depth -1 at `near`, +1 at `far`.
    static Mat4 Perspective(float fovDegrees, float aspect, float near, float far) {
        Mat4 r;
        const float f = 1.0f / std::tan(fovDegrees * 0.5f * Mathf::Deg2Rad);
        r.at(0, 0) = f / aspect;
        r.at(1, 1) = f;
        r.at(2, 2) = (far + near) / (far - near);
        r.at(2, 3) = -2.0f * far * near / (far - near);
        // w becomes the camera-space z. With near 1 and far 3, z = 1 gives (2 - 3) / 1 = -1 and z
        // = 3 gives (6 - 3) / 3 = 1.
        r.at(3, 2) = 1.0f;
        r.at(3, 3) = 0.0f;
        return r;
    }
    // Linear, with w left at 1: left 0 and right 800 give x * 0.0025 - 1, so 400 lands at 0.
    static Mat4 Orthographic(float left, float right, float bottom, float top, float near, float far) {
        Mat4 r;
        r.at(0, 0) = 2.0f / (right - left);
        r.at(1, 1) = 2.0f / (top - bottom);
        r.at(2, 2) = 2.0f / (far - near);
        r.at(0, 3) = -(right + left) / (right - left);
        r.at(1, 3) = -(top + bottom) / (top - bottom);
        r.at(2, 3) = -(far + near) / (far - near);
        return r;
    }
    Mat4 Inverse() const;
};

inline Mat4 Mat4::Inverse() const {
    // Gauss-Jordan with partial pivoting; a singular matrix gives the identity.
    float a[4][8];
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            a[r][c] = at(r, c);
            a[r][c + 4] = r == c ? 1.0f : 0.0f;
        }
    // Reduces the left half to the identity, which turns the right half into the inverse. Swapping
    // up the largest remaining entry avoids dividing by a tiny pivot.
    for (int c = 0; c < 4; ++c) {
        int pivot = c;
        for (int r = c + 1; r < 4; ++r)
            if (std::fabs(a[r][c]) > std::fabs(a[pivot][c])) pivot = r;
        if (std::fabs(a[pivot][c]) < 1e-12f) return Mat4{};
        if (pivot != c)
            for (int k = 0; k < 8; ++k) std::swap(a[c][k], a[pivot][k]);
        const float inv = 1.0f / a[c][c];
        for (int k = 0; k < 8; ++k) a[c][k] *= inv;
        for (int r = 0; r < 4; ++r) {
            if (r == c) continue;
            const float f = a[r][c];
            for (int k = 0; k < 8; ++k) a[r][k] -= f * a[c][k];
        }
    }
    Mat4 out;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) out.at(r, c) = a[r][c + 4];
    return out;
}

}  // namespace engine::gl
