#pragma once
// Small components around the character and the shop's showcases:
//  - TailController: the runner's tail effect; plays and clears the particle systems of its object.
//  - RotateAnimation: spins the 3D item of a shop cell while it is the equipped one.
//  - UIPlayer: the one interface-side character anchor; moves itself to a point at depth -25.
//  - SlotShowManager: the showcase's single manager; its preload step of the level build waits one frame.
#include <map>
#include <string>
#include <vector>

#include "core/MonoSingleton.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/UIModelView.h"

class TailController : public engine::Behaviour {
public:
    void Play();
    void Clear();
    const std::vector<engine::Ref<engine::ParticleSystem>>& systems() const { return _systems; }

protected:
    // Collects the active particle systems of the object and its descendants.
    void Awake() override;

private:
    std::vector<engine::Ref<engine::ParticleSystem>> _systems;
};

class RotateAnimation : public engine::Behaviour {
public:
    engine::Vector3 startRotation{};  // degrees: the view's rest rotation
    engine::Vector3 offest{};         // per-axis weights of the spin
    float RotateSpeed = 0;            // degrees per second per unit of weight
    float delataTime = 0;

    // Spins from true until false; false puts the view back to startRotation at once.
    void DoAnimation(bool spin);
    bool spinning() const { return cacheState; }

protected:
    void Update() override;

private:
    engine::UIModelView* View();
    engine::Ref<engine::UIModelView> mView;
    bool cacheState = false;
};

class UIPlayer : public MonoSingleton<UIPlayer> {
public:
    // World position (p.x, p.y, -25); p.z is not used.
    void SetPosition(engine::Vector3 p);
};

class SlotShowManager : public MonoSingleton<SlotShowManager> {
public:
    static inline engine::Vector3 offestV3{10000, 10000, 10000};
    std::map<std::string, engine::Ref<engine::GameObject>> weaponAll;
    std::map<std::string, engine::Ref<engine::GameObject>> skateAll;

    engine::Routine PreloadAll();
};
