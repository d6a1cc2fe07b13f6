#pragma once
// Self-contained behaviours templates attach to interface objects:
//  - CardTurnOver: flips a two-faced card: the shown face turns edge-on over `mTime`, then the other face turns
//    face-on over `mTime`. A flip asked for during the first half is ignored; the second half accepts a new one.
//  - ComMarquee: scrolls an over-long graphic back and forth inside the component's rectangle, `speed` units per
//    frame, `padding` past each end; content narrower than the frame rests at its authored position.
//  - RotateItem: adds `rotateAdd` (Euler degrees) to `displayNode`'s world rotation every frame.
//  - ShinningHelper: each image fades and grows in and out endlessly with its own random delay (0 to 2 s) and
//    duration (`minShinningDuration` to `maxShinningDuration`), drawn from the engine's shared generator.
//  - AutoDrag: the finger drags the element's pivot; on release the element's box is pushed back inside
//    `MaxSizeTransform`'s area (which runs from 0 to -width across and 0 to -height down: the area as seen by
//    an element anchored at its top right corner).
//  - UIDragByTuvim: the finger drags the element; with `m_isPrecision` the grab offset is kept.
//  - UIChristmas: a marker with no behaviour.
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

enum class CardState : int { Front = 0, Back = 1 };

class CardTurnOver : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> mFront;
    engine::Ref<engine::GameObject> mBack;
    CardState mCardState = CardState::Front;
    float mTime = 0.3f;
    bool isActive = false;

    // Front to back, and back to front; ignored while the first half of a flip runs.
    void StartBack();
    void StartFront();

protected:
    void Start() override;

private:
    engine::Routine Flip(engine::Ref<engine::GameObject> away, engine::Ref<engine::GameObject> toward);
};

class ComMarquee : public engine::Behaviour {
public:
    engine::Ref<engine::Graphic> graphic;
    float padding = 0.0f;
    float speed = 1.0f;
    bool needMove = false;
    float maxDelta = 0.0f;
    engine::Vector2 dir{-1.0f, 0.0f};
    engine::Vector2 oriPos;

    // Compares the content's width with the frame's; called whenever the content's geometry is rebuilt.
    void Check();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::Graphic> mSubscribed;
    int mToken = 0;
};

class RotateItem : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> displayNode;
    engine::Vector3 rotateAdd;
    engine::Quaternion q;

protected:
    void Start() override;
    void Update() override;
};

class ShinningHelper : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Image>> shinningObjs;
    float minShinningDuration = 0.5f;
    float maxShinningDuration = 2.0f;
    std::vector<float> randomShinningDelay;
    // The duration drawn for each image (same order as the list).
    std::vector<float> shinningDurations;

    static constexpr float kMaxDelay = 2.0f;

protected:
    void Start() override;
};

// Where the pointer of `data` meets `rect`'s plane, through the camera that pressed.
bool PointerWorldPoint(const engine::RectTransform* rect, const engine::PointerEventData& data, engine::Vector3& out);

class AutoDrag : public engine::Behaviour,
                 public engine::IBeginDragHandler,
                 public engine::IDragHandler,
                 public engine::IEndDragHandler {
public:
    bool isDraging = false;
    engine::Ref<engine::RectTransform> MaxSizeTransform;
    engine::Ref<engine::RectTransform> m_rt;
    engine::Ref<engine::RectTransform> selfSize;

    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;
    // Pushes the element's box back inside the area.
    void KeepInside();

protected:
    void Start() override;
};

class UIDragByTuvim : public engine::Behaviour,
                      public engine::IBeginDragHandler,
                      public engine::IDragHandler,
                      public engine::IEndDragHandler {
public:
    bool m_isPrecision = false;
    engine::Vector3 m_offset;
    engine::Ref<engine::RectTransform> m_rt;

    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override { OnDrag(data); }

protected:
    void Start() override;
};

class UIChristmas : public engine::Behaviour {};
