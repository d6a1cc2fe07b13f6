#pragma once
// Vert_Angle: one cut point of a plane cut's cap, by its index in the cut's vertex list and its angle (radians,
// 0 to pi) about the cap's pivot. The cap orders these by ascending angle.
class Vert_Angle {
public:
    Vert_Angle(int vertIndex, float angle) : angle(angle), vertIndex(vertIndex) {}

    // 1 when this angle is the greater one, -1 otherwise: it never answers "equal", so it is no ordering a
    // standard sort may use (the cap sorts with a stable `angle <` instead).
    int CompareTo(const Vert_Angle& other) const { return angle > other.angle ? 1 : -1; }

    float angle;
    int vertIndex;
};
