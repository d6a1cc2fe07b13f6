/*
 * Reruns the arc generator from the current fields every frame, then derives the marker's pose
 * from the same two angles.
 */
#include "devtools/scenes/TestCenterLineGen.h"

#include <cmath>

namespace e = engine;

e::Vector3 TestCenterLineGen::calPos(e::Vector3 centre, float angleDegrees, float radius) {
    const float rad = angleDegrees * e::Mathf::Deg2Rad;
    return {centre.x + radius * std::cos(rad), centre.y + radius * std::sin(rad), 0.0f};
}

void TestCenterLineGen::Update() {
    if (!line) return;
    _Ringforge.GenerateMesh(ItemType, line.get(), startAngle, angle, colorIndex);
    if (!center) return;
    // Start 0, angle 90 and Radius 1 give theta 45, about (0.71, 0.71) from the line's position.
    const float theta = startAngle + angle / 2.0f;
    center->transform()->SetPosition(calPos(line->transform()->position(), theta, Radius));
    center->transform()->SetLocalRotation(e::Quaternion::Euler({0.0f, 0.0f, theta}));
}
