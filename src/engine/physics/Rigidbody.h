#pragma once
// Rigidbody: the physics body of an object. Its position and rotation are the object's world pose (there is
// no simulation step yet, so setting them moves the object at once); the switches are kept for the physics
// module.
#include "engine/core/Object.h"

namespace engine {

class Rigidbody : public Component {
public:
    Vector3 position() const { return transform()->position(); }
    void SetPosition(Vector3 p) { transform()->SetPosition(p); }
    Quaternion rotation() const { return transform()->rotation(); }
    void SetRotation(Quaternion q) { transform()->SetRotation(q); }
    void MovePosition(Vector3 p) { SetPosition(p); }
    void MoveRotation(Quaternion q) { SetRotation(q); }

    bool isKinematic() const { return mIsKinematic; }
    void SetIsKinematic(bool on) { mIsKinematic = on; }
    bool useGravity() const { return mUseGravity; }
    void SetUseGravity(bool on) { mUseGravity = on; }
    float mass() const { return mMass; }
    void SetMass(float m) { mMass = m > 0 ? m : mMass; }
    Vector3 velocity() const { return mVelocity; }
    void SetVelocity(Vector3 v) { mVelocity = v; }

private:
    bool mIsKinematic = false;
    bool mUseGravity = true;
    float mMass = 1.0f;
    Vector3 mVelocity;
};

}  // namespace engine
