/*
 * Passes the return button's click to the active window and binds the frame-rate label's text.
 */
#include "ui/framework/SharedParts.h"

#include "engine/ui/Text.h"
#include "ui/framework/WindowManager.h"
#include "ui/widgets/EventTriggerListener.h"

using namespace engine;

void UICommonReturn::Setup() {
    if (GameObject* go = SelfObject())
        EventTriggerListener::Get(go)->onPointerClick = [this](GameObject*, PointerEventData&) { OnClick(); };
}

void UICommonReturn::OnClick() {
    // With no active window, or one that is not IReturnable, the cast gives null and the click
    // does nothing.
    if (auto* returnable = dynamic_cast<IReturnable*>(WindowManager::ActiveWindow())) returnable->OnReturnClick();
}

bool UIFps::Initialize() {
    GameObject* label = Control("UIFps");
    fpsText = label ? label->GetComponent<Text>() : nullptr;
    return UIItem::Initialize();
}

bool UIFps::EnableMask() const { return SelfObject() && SelfObject()->activeSelf(); }
