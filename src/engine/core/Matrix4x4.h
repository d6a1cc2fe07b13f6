#pragma once
// Matrix4x4: a 4x4 float matrix, stored column by column, that moves points of one space into another.
// Points are columns on the right (M * p); A * B applies B first.
//
//   Matrix4x4 m = Matrix4x4::TRS(position, rotation, scale);
//   Vector3 world = m.MultiplyPoint3x4(local);          // an affine move: translation, rotation, scale
//   Vector3 dir = m.MultiplyVector(localDirection);      // no translation
//   Vector3 back = m.inverse().MultiplyPoint3x4(world);  // the identity when m cannot be inverted
//
// A transform's localToWorldMatrix / worldToLocalMatrix (Object.h) are of this kind.
#include "engine/core/Math.h"

namespace engine {

struct Matrix4x4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static constexpr Matrix4x4 identity() { return {}; }
    static Matrix4x4 zero() {
        Matrix4x4 r;
        for (float& v : r.m) v = 0;
        return r;
    }
    float& at(int row, int col) { return m[col * 4 + row]; }
    float at(int row, int col) const { return m[col * 4 + row]; }

    static Matrix4x4 Translate(Vector3 t);
    static Matrix4x4 Rotate(Quaternion q);
    static Matrix4x4 Scale(Vector3 s);
    // Translation * rotation * scale.
    static Matrix4x4 TRS(Vector3 t, Quaternion q, Vector3 s);

    friend Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
    // Any matrix, with the projective divide.
    Vector3 MultiplyPoint(Vector3 p) const;
    // An affine matrix (the last row 0 0 0 1), no divide.
    Vector3 MultiplyPoint3x4(Vector3 p) const;
    Vector3 MultiplyVector(Vector3 v) const;

    Matrix4x4 transpose() const;
    // The inverse; the identity for a matrix that has none (a zero scale), as such a matrix maps
    // everything onto a plane and nothing back.
    Matrix4x4 inverse() const;
    float determinant() const;
    Vector3 GetPosition() const { return {at(0, 3), at(1, 3), at(2, 3)}; }
    bool isIdentity() const { return *this == identity(); }

    // Equal entries within 1e-5.
    bool operator==(const Matrix4x4& o) const;
};

}  // namespace engine
