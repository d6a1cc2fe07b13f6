#pragma once
// Small components that templates carry to make an element move, size or switch by itself:
//  - UIRawImageRectAnimation: scrolls its raw images' textures by `v2` x RawSpeed per second of physics clock
//    since a planet window last opened (DataManager::FixedOpenLevelTime). The offset is recomputed each step
//    from that elapsed time, so every image restarts at (0, 0) when such a window opens and all stay in step.
//  - UITextureAnim: plays a horizontal strip texture (square frames, side = the texture's height) on an image.
//  - LineGetSize: keeps an underline as wide as its text (never wider than the text's rectangle).
//  - TextGetSize: keeps two markers `offset` outside the left and right ends of its text.
//  - UGUISizeAutoChange: keeps its rectangle as large as a target graphic plus margins.
//  - UIUV: gives its graphic a "UI/Default" material of its own, whose main texture scale and offset are set
//    through SetTextureScaleAndOffset (the fields alone are not applied).
//  - ClickManger: one scene-wide event raised in every frame the primary pointer goes down.
//  - SpriteToggle: a two-state widget that swaps its image's sprite.
//  - ComSetSize: carries a particle system and a kind for templates; resizing is not wired to anything.
#include <memory>
#include <vector>

#include "core/MonoSingleton.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "ui/widgets/EventTriggerListener.h"

class UIRawImageRectAnimation : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::RawImage>> targets;
    engine::Vector2 v2;
    engine::Rect rt;

    // The plain preference "RawSpeed" (1.5 unless set); read anew for every target in every step.
    static float RawSpeed();
    static void SetRawSpeed(float speed);

    // Puts every target's texture rectangle where the elapsed physics time says.
    void UpdateRectList();

protected:
    void FixedUpdate() override { UpdateRectList(); }
};

class UITextureAnim : public engine::Behaviour {
public:
    int playIndex = 0;
    float timer = 0.0f;
    float playTimer = 0.5f;
    engine::Ref<engine::Image> playImage;
    std::vector<std::shared_ptr<engine::Sprite>> listSprites;

    // Cuts the texture into width / height square frames (none for a texture narrower than it is high, which
    // leaves the image alone); the image shows frame 0. playIndex is kept.
    void SetTexture(const std::shared_ptr<engine::Texture2D>& texture);

protected:
    void Update() override;
};

// What LineGetSize and TextGetSize answer as their text's size: (preferred width, preferred height but no
// more than the height of `self`'s rectangle); (0, 0) without a text.
engine::Vector2 TextPreferredSize(const engine::Text* text, const engine::Component* self);
// The text's preferred width, but no more than the width of its own rectangle.
float TextFittedWidth(const engine::Text* text);

class LineGetSize : public engine::Behaviour {
public:
    engine::Ref<engine::Text> text;
    engine::Ref<engine::RectTransform> LinePoint;

    void AutoPointPosition();
    engine::Vector2 GetSize() const { return TextPreferredSize(text.get(), this); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    int mToken = 0;
};

class TextGetSize : public engine::Behaviour {
public:
    engine::Ref<engine::Text> text;
    engine::Ref<engine::RectTransform> leftPoint;
    engine::Ref<engine::RectTransform> rightPoint;
    float offset = 0.0f;

    void AutoPointPosition();
    engine::Vector2 GetSize() const { return TextPreferredSize(text.get(), this); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    int mToken = 0;
};

class UGUISizeAutoChange : public engine::Behaviour {
public:
    engine::Ref<engine::Graphic> target;
    float top = 0.0f;
    float bottom = 0.0f;
    float left = 0.0f;
    float right = 0.0f;

    // Sizes this object's rectangle to the target's plus the margins.
    void Refit();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // The graphic subscribed to (the target may be reassigned later).
    engine::Ref<engine::Graphic> mSubscribed;
    int mToken = 0;
};

class UIUV : public engine::Behaviour {
public:
    engine::Vector2 scale = engine::Vector2::one();
    engine::Vector2 offset;
    engine::MaterialPtr mat;

    void SetTextureScaleAndOffset(float scaleX, float scaleY, float offsetX, float offsetY);

protected:
    void Start() override;
};

class ClickManger : public MonoSingleton<ClickManger> {
public:
    // Callbacks without arguments; the token removes one.
    int AddPointDownEvent(std::function<void()> callback) { return PointDownEvent.Add(std::move(callback)); }
    void RemovePointDownEvent(int token) { PointDownEvent.Remove(token); }

    engine::Event<> PointDownEvent{"ClickManger.PointDownEvent"};

protected:
    void Update() override;
};

class SpriteToggle : public ToggleCompoent {
public:
    std::shared_ptr<engine::Sprite> activeSprite;
    std::shared_ptr<engine::Sprite> disactiveSprite;
    engine::Ref<engine::Image> img;

    const std::shared_ptr<engine::Sprite>& GetStateSprite(bool state) const {
        return state ? activeSprite : disactiveSprite;
    }

protected:
    void OnActiveChange() override;
};

class ComSetSize : public engine::Behaviour {
public:
    engine::Ref<engine::ParticleSystem> ps;
    int type = 0;

    // Templates call it; no effect resizes through it.
    void SetSize(float /*size*/) {}
};
