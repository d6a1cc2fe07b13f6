#pragma once
// Material and renderer tweaks of scenery and effect templates.
//
//  - uvAnimation scrolls one texture of its renderer's own material at `uvAnimationRate` per second (times
//    the run's time rate), after the frame's updates, while the renderer is enabled.
//  - UVMover scrolls the "_MainTex" of every material in `materials` by a fixed step per frame (not per
//    second: a faster frame rate scrolls faster); the vertical step is twice the authored speed. Every 5 s of
//    game time the offset wraps back into (-1, 1), keeping its sign.
//  - TextMeshQueue moves its renderer's shared material to render queue `queue` at start.
//  - ChangeMat gives its renderer's shared material the shader `changeShader` on weaker phones (tiers 1, 2).
//  - Sower0 draws its two renderers at sorting order 2500.
//  - HideEffectOnTop marks effects for the drawing layer; it does nothing on its own.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Material.h"

class TimeEvent;
namespace engine {
class Renderer;
class Texture2D;
}  // namespace engine

class uvAnimation : public engine::Behaviour {
public:
    int materialIndex = 0;
    std::string textureName = "_MainTex";
    engine::Vector2 uvAnimationRate{1, 0};
    engine::Vector2 uvOffset;

protected:
    void LateUpdate() override;
};

class UVMover : public engine::Behaviour {
public:
    std::vector<engine::MaterialPtr> materials;
    std::vector<std::string> mainTexNames;  // authored, not read
    std::shared_ptr<engine::Texture2D> mTexture;
    engine::MaterialPtr mMaterial;
    float horizontalSpeed = 0;
    float verticalSpeed = 0;
    engine::Vector2 currentOffset;
    engine::Vector2 tempDelta;
    std::shared_ptr<TimeEvent> te;

    static constexpr const char* MainTex = "_MainTex";
    static constexpr float kWrapInterval = 5;

    // Both offset components to their remainder by 1, with the offset's sign.
    void WrapOffset();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void AddWrapEvent();
    bool mStarted = false;
};

class TextMeshQueue : public engine::Behaviour {
public:
    int queue = 2002;

protected:
    void Start() override;
};

class ChangeMat : public engine::Behaviour {
public:
    std::string changeShader;  // shader name

protected:
    void Awake() override;
};

class Sower0 : public engine::Behaviour {
public:
    engine::Ref<engine::Renderer> renderer;
    engine::Ref<engine::Renderer> renderer2;
    engine::Ref<engine::GameObject> Ef_Wuqi;  // authored, not read

    static constexpr int kSortingOrder = 2500;

protected:
    void Awake() override;
};

class HideEffectOnTop : public engine::Behaviour {};
