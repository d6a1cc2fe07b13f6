#pragma once
// Rigidbody: the physics body of an object. Its position and rotation are the object's world pose; setting
// them (or MovePosition) moves the object at once, and the next physics step sweeps its colliders along the
// move (Physics.h). The colliders of the object and its children belong to the body. Bodies are not
// simulated: gravity, mass and velocity are kept for game code, kinematic or not.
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
