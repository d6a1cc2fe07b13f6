/*
 * The single-axis setters read the current position, replace one component and write the whole
 * vector back, so the other two axes keep their values. The body is dereferenced unchecked and
 * must not be null.
 */
#pragma once
// Chainable position setters of a physics body; each returns the body.
#include "engine/physics/Rigidbody.h"

class RigidbodyExtension {
public:
    static engine::Rigidbody* SetPos(engine::Rigidbody* body, engine::Vector3 pos) {
        body->SetPosition(pos);
        return body;
    }
    // With the body at (1, 2, 3), a value of 5 writes (5, 2, 3).
    static engine::Rigidbody* SetPosX(engine::Rigidbody* body, float value) {
        auto p = body->position();
        p.x = value;
        body->SetPosition(p);
        return body;
    }
    static engine::Rigidbody* SetPosY(engine::Rigidbody* body, float value) {
        auto p = body->position();
        p.y = value;
        body->SetPosition(p);
        return body;
    }
    static engine::Rigidbody* SetPosZ(engine::Rigidbody* body, float value) {
        auto p = body->position();
        p.z = value;
        body->SetPosition(p);
        return body;
    }
};
