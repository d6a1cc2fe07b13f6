/*
 * Moves the object from one of two per-frame callbacks, chosen by isCamera, which is read anew in
 * each. At speed 100, a frame of 0.02 s moves it 2 units.
 */
#include "devtools/scenes/TestModelMove.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"

void TestModelMove::Start() {
    if (auto* animator = engine::Object::FindObjectOfType<engine::Animator>()) animator->Play("Run");
}

void TestModelMove::Move() { transform()->Translate({0.0f, 0.0f, speed * engine::Time::deltaTime()}); }

void TestModelMove::Update() {
    if (!isCamera) Move();
}

void TestModelMove::LateUpdate() {
    if (isCamera) Move();
}
