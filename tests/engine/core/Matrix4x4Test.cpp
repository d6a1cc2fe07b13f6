/*
 * Compares matrices with points worked out by hand, with the product of their parts and with what
 * Transform computes for the same hierarchy. These tests use no fixture, so those that create
 * objects call Engine::Reset first to start from an empty engine state.
 */
#include "engine/core/Matrix4x4.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Loop.h"
#include "support/VectorExpect.h"

namespace e = engine;
using e::Matrix4x4;
using e::Quaternion;
using e::Vector3;

namespace {

using testsupport::ExpectNear;

TEST(Matrix4x4, TrsMovesPointsAsTranslationRotationAndScaleInThatOrder) {
    const Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(0, 90, 0), {2, 3, 4});
    // x scaled by 2 to (2, 0, 0), turned 90 degrees about y to (0, 0, -2), then moved.
    ExpectNear(m.MultiplyPoint3x4({1, 0, 0}), {1, 2, 1}, "x axis");
    // Scaled by 3 to (0, 3, 0), left in place by a turn about its own axis, then moved by (1, 2,
    // 3).
    ExpectNear(m.MultiplyPoint3x4({0, 1, 0}), {1, 5, 3}, "y axis");
    // Scaled by 4 to (0, 0, 4) and turned onto the x axis; a direction must not pick up the
    // translation.
    ExpectNear(m.MultiplyVector({0, 0, 1}), {4, 0, 0}, "z direction, no translation");
    // The rightmost factor acts on a point first, so scale stands last in the product.
    const Matrix4x4 composed =
        Matrix4x4::Translate({1, 2, 3}) * Matrix4x4::Rotate(Quaternion::Euler(0, 90, 0)) * Matrix4x4::Scale({2, 3, 4});
    EXPECT_EQ(composed, m);
    // The product of the scales, 2 * 3 * 4; rotation contributes a factor of 1 and translation
    // nothing.
    EXPECT_NEAR(m.determinant(), 24.0f, 1e-3f);
}

TEST(Matrix4x4, InverseUndoesTheMatrixAndFallsBackToIdentityWithoutOne) {
    const Matrix4x4 m = Matrix4x4::TRS({5, -1, 2}, Quaternion::Euler(30, 45, 60), {2, 0.5f, 3});
    EXPECT_EQ(m * m.inverse(), Matrix4x4::identity());
    ExpectNear(m.inverse().MultiplyPoint3x4(m.MultiplyPoint3x4({1, 2, 3})), {1, 2, 3}, "round trip");
    EXPECT_EQ(m.transpose().transpose(), m);
    // A zero scale on y flattens space and makes the determinant 0, so no inverse exists. The
    // caller gets identity, not an error, and cannot tell it from a real inverse without checking.
    const Matrix4x4 flat = Matrix4x4::Scale({1, 0, 1});
    EXPECT_TRUE(flat.inverse().isIdentity());
}

TEST(Transform, MatricesAgreeWithTransformPointThroughAHierarchy) {
    e::Engine::Reset();
    e::GameObject* root = e::GameObject::Create("Root");
    root->transform()->SetLocalPosition({10, 0, 0});
    root->transform()->SetLocalEulerAngles({0, 90, 0});
    root->transform()->SetLocalScale({2, 2, 2});
    e::GameObject* child = e::GameObject::Create("Child", root->transform());
    child->transform()->SetLocalPosition({1, 2, 3});
    child->transform()->SetLocalEulerAngles({0, 0, 45});
    // The uneven scale sits on the leaf under a uniformly scaled root, so the chain holds no
    // shear.
    child->transform()->SetLocalScale({1, 3, 1});
    const e::Transform* t = child->transform();
    // The origin tests the translation alone, the unit point adds one axis, and the last point
    // mixes all three.
    for (Vector3 p : {Vector3{0, 0, 0}, Vector3{1, 0, 0}, Vector3{-2, 5, 7}}) {
        ExpectNear(t->localToWorldMatrix().MultiplyPoint3x4(p), t->TransformPoint(p), "to world");
        ExpectNear(t->worldToLocalMatrix().MultiplyPoint3x4(p), t->InverseTransformPoint(p), "to local");
    }
}

TEST(Transform, RotateAroundTurnsPositionAndRotationAboutAWorldAxis) {
    e::Engine::Reset();
    e::GameObject* parent = e::GameObject::Create("Parent");
    parent->transform()->SetLocalEulerAngles({0, 0, 90});  // the axis is a world axis, not the parent's
    e::GameObject* go = e::GameObject::Create("Stand", parent->transform());
    go->transform()->SetPosition({3, 0, 1});
    const Quaternion before = go->transform()->rotation();
    // The offset from the pivot is (2, 0, 0); a quarter turn about y makes it (0, 0, -2), and
    // adding the pivot back gives (1, 0, -1).
    go->transform()->RotateAround({1, 0, 1}, Vector3::up(), 90);
    ExpectNear(go->transform()->position(), {1, 0, -1}, "position");
    // A turn about a world axis multiplies from the left; from the right it would turn about the
    // object's own axis.
    EXPECT_EQ(go->transform()->rotation(), Quaternion::AngleAxis(90, Vector3::up()) * before);
    go->transform()->RotateAround({1, 0, 1}, Vector3::up(), -90);
    ExpectNear(go->transform()->position(), {3, 0, 1}, "turned back");
}

}  // namespace
