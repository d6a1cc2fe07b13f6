#include "ui/widgets/UIResourceBar.h"

#include "ui/widgets/EventTriggerListener.h"

void UIResourceBar::SetAllState(bool state) {
    if (engine::GameObject* node = Control("HideNode")) node->SetActive(state);
}

void UIResourceBar::SetPlayerNodeState(bool state) {
    engine::GameObject* group = Control("PlayerComGroup");
    if (auto* toggle = group ? group->GetComponent<ToggleCompoent>() : nullptr) toggle->SetIsAtive(state);
}
