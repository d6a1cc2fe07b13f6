#include "game/TouchDragInput.h"

#include "core/EMessageType.h"
#include "engine/core/Application.h"
#include "engine/core/Messages.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "game/InputManager.h"
#include "game/ScoreManager.h"
#include "game/UIInputManager.h"

namespace {
// Below this squared length a position counts as the zero vector (no touch followed).
constexpr float kZeroSqr = 9.9999994e-11f;
// Held steering keys move as a drag of this many screen widths a second (the steering sensitivity of the
// settings then applies to it as to a finger's drag).
constexpr float kKeyScreensPerSecond = 0.8f;

// The desktop's steering keys: -1 for left (the left arrow or A), +1 for right (the right arrow or D), 0 for
// neither or both.
float KeyDirection() {
    using engine::Input;
    using engine::KeyCode;
    const bool left = Input::GetKey(KeyCode::LeftArrow) || Input::GetKey(KeyCode::A);
    const bool right = Input::GetKey(KeyCode::RightArrow) || Input::GetKey(KeyCode::D);
    return static_cast<float>(static_cast<int>(right) - static_cast<int>(left));
}

engine::Vector3 PointerPosition() {
    engine::Vector2 p = engine::Input::pointerPosition();
    return {p.x, p.y, 0.0f};
}
}  // namespace

template <typename T>
void TouchDragInput<T>::DownCallback() {
    if (engine::Input::pointerDown() && downHandler) downHandler(PointerPosition());
}

template <typename T>
void TouchDragInput<T>::UpCallback() {
    if (engine::Input::pointerUp() && upHandler) upHandler(PointerPosition());
}

template <typename T>
void TouchDragInput<T>::ModifyInputState(const std::any& data) {
    if (const bool* on = std::any_cast<bool>(&data)) isInputEnable = *on;
}

template <typename T>
void TouchDragInput<T>::OnEnable() {
    SetMaxMoveLen();
    if (mListener == 0)
        mListener = engine::Messenger::AddListener(EMessageType::InputIsEnable,
                                                   [this](const std::any& data) { ModifyInputState(data); });
}

template <typename T>
void TouchDragInput<T>::OnDestroy() {
    if (mListener != 0) engine::Messenger::RemoveListener(EMessageType::InputIsEnable, mListener);
    mListener = 0;
    MonoSingleton<T>::OnDestroy();
}

template <typename T>
void TouchDragInput<T>::SetMaxMoveLen() {
    mMaxMoveWidth = engine::Screen::width();
    float width = static_cast<float>(mMaxMoveWidth);
    maxMoveLen = width * width / 4.0f;
}

template <typename T>
void TouchDragInput<T>::Update() {
    if (engine::Screen::width() != mMaxMoveWidth) SetMaxMoveLen();
    DownCallback();
    UpCallback();
    if (!GateOpen()) {
        lastPosition = engine::Vector3::zero();
        return;
    }
    if (engine::Input::touchCount() == 0) {
        lastPosition = engine::Vector3::zero();
    } else {
        engine::Vector2 touch = engine::Input::GetTouch(0).position;
        engine::Vector3 position{touch.x, touch.y, 0.0f};
        if (lastPosition.sqrMagnitude() < kZeroSqr) lastPosition = position;
        engine::Vector3 d = position - lastPosition;
        if (d.sqrMagnitude() > maxMoveLen) return;  // a jump: keep measuring from the old position
        int width = engine::Screen::width();
        if (width <= 0) return;  // a screen of unknown width gives no rate
        float rate = d.x / static_cast<float>(width);
        if (dragHandler) dragHandler(rate);
        if (ui_dragHandler) ui_dragHandler(rate);
        lastPosition = position;
    }
    if (!engine::Application::isMobilePlatform()) {
        // The steering keys feed the same drag steps as a finger does.
        if (const float direction = KeyDirection(); direction != 0.0f) {
            const float rate = direction * kKeyScreensPerSecond * engine::Time::deltaTime();
            if (dragHandler) dragHandler(rate);
            if (ui_dragHandler) ui_dragHandler(rate);
        }
        if (engine::Input::GetKeyDown(engine::KeyCode::X)) ScoreManager::Instance()->noDamage = true;
        if (engine::Input::GetKeyDown(engine::KeyCode::G)) ScoreManager::Instance()->noDamage = false;
    }
}

template class TouchDragInput<InputManager>;
template class TouchDragInput<UIInputManager>;
