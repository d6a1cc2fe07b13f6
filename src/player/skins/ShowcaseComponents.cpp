/*
 * Runs the tail effect, the spin of a shop item and the placing of the interface anchor. The tail
 * gathers its particle systems once in Awake, and Play and Clear work on that list, skipping
 * systems that are gone since.
 */
#include "player/skins/ShowcaseComponents.h"

#include "engine/core/Time.h"

namespace e = engine;

void TailController::Awake() {
    // Awake of a tail switched on later runs before its children count as active: go by each object's own
    // flag up to the tail.
    _systems.clear();
    for (e::ParticleSystem* s : GetComponentsInChildren<e::ParticleSystem>(true)) {
        bool on = true;
        // The walk ends after the tail itself, so a switched-off object between a system and the
        // tail rules the system out, but one above the tail does not.
        for (e::Transform* t = s->transform(); on && t && t != transform()->parent(); t = t->parent())
            on = t->gameObject()->activeSelf();
        if (on) _systems.emplace_back(s);
    }
}

void TailController::Play() {
    for (auto& s : _systems)
        if (s) s->Play(false);
}

void TailController::Clear() {
    for (auto& s : _systems)
        if (s) s->Clear(false);
}

e::UIModelView* RotateAnimation::View() {
    if (!mView) mView = GetComponent<e::UIModelView>();
    return mView.get();
}

void RotateAnimation::DoAnimation(bool spin) {
    cacheState = spin;
    if (spin) return;
    if (e::UIModelView* view = View()) view->SetTargetRotation(startRotation);
}

void RotateAnimation::Update() {
    if (!cacheState) return;
    e::UIModelView* view = View();
    if (!view) return;
    float step = RotateSpeed * e::Time::deltaTime();
    // With RotateSpeed 90, a frame of 0.02 s and offest (0, 1, 0), y grows by 1.8 degrees.
    view->SetTargetRotation(view->targetRotation() + offest * step);
}

void UIPlayer::SetPosition(e::Vector3 p) { transform()->SetPosition({p.x, p.y, -25.0f}); }

e::Routine SlotShowManager::PreloadAll() { co_await e::NextFrame{}; }
