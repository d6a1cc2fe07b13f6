#pragma once
// The touch steering machine shared by InputManager (the in-song steering) and UIInputManager (a window's own
// drag). Once per frame it reports presses and releases of the primary pointer to `downHandler` and
// `upHandler`, then, while its gate is open, follows the first touch and passes each frame's horizontal
// movement on as a drag step: rate = movement in pixels / screen width (positive to the right), first to
// `dragHandler`, then to `ui_dragHandler`.
//
//  - The first frame of a touch only records its position (it steers by 0); `lastPosition` at zero means no
//    touch is followed, so a touch that starts exactly at (0, 0) counts as new again on the next frame.
//  - A movement of more than half the screen width in one frame (squared length above `maxMoveLen`) is
//    ignored and later frames keep measuring from the old position.
//  - A closed gate or a lifted finger forgets the touch. Further fingers are never read. A screen whose width
//    is not known (0) gives no steps.
//  - On the desktop, the left and right arrow keys (and A and D), held while the gate is open, make drag steps
//    of a steady 0.8 screen widths a second of game time, the same steps a finger makes; key X sets the score
//    keeper's `noDamage` and key G clears it (after a frame's step).
//
// `maxMoveLen` is set from the screen width when the component becomes active, and again whenever the width
// changes (a desktop window can be resized). Both hear "InputIsEnable" (bool) from the moment they become
// active until they are destroyed: `ModifyInputState` stores it in `isInputEnable`.
#include <any>
#include <functional>

#include "core/MonoSingleton.h"
#include "engine/core/Math.h"

template <typename T>
class TouchDragInput : public MonoSingleton<T> {
public:
    using DragHandler = std::function<void(float)>;
    using PointerHandler = std::function<void(engine::Vector3)>;

    engine::Vector3 lastPosition;
    bool isInputEnable;
    float maxMoveLen = 0;
    DragHandler dragHandler;
    DragHandler ui_dragHandler;
    PointerHandler downHandler;
    PointerHandler upHandler;

    void SetDragHandler(DragHandler handler) { dragHandler = std::move(handler); }
    void SetUIDragHandler(DragHandler handler) { ui_dragHandler = std::move(handler); }
    void SetDownHandler(PointerHandler handler) { downHandler = std::move(handler); }
    void SetUpHandler(PointerHandler handler) { upHandler = std::move(handler); }

    // The press and release steps of the frame: call the handler with the pointer position when the primary
    // pointer went down (came up) this frame.
    void DownCallback();
    void UpCallback();
    // The "InputIsEnable" listener; data that is not a bool is ignored.
    void ModifyInputState(const std::any& data);

protected:
    explicit TouchDragInput(bool enabledAtStart) : isInputEnable(enabledAtStart) {}
    // Whether drag steps may be made this frame.
    virtual bool GateOpen() const = 0;

    void OnEnable() override;
    void OnDestroy() override;
    void Update() override;

private:
    void SetMaxMoveLen();

    int mListener = 0;
    int mMaxMoveWidth = -1;  // the screen width `maxMoveLen` was set from
};
