/*
 * Connects the two network dialogs to their template objects and to the actions their opener
 * supplies. Opening a dialog looks up its controls and stores references; SetListenerCallback then
 * replaces the buttons' click listeners, so it has an effect only after the dialog has opened. A
 * control that was not found leaves an empty reference, which the later calls skip.
 */
#include "ui/framework/Dialogs.h"

#include "data/UILocalization.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/framework/WindowOpener.h"

using namespace engine;


namespace {

Button* ButtonIn(const WindowBase& wnd, const std::string& name, GameObject* parent) {
    GameObject* go = wnd.Control(name, parent);
    return go ? go->GetComponent<Button>() : nullptr;
}

}  // namespace

void NetworkDialogBase::FindButtons(const WindowBase& wnd) {
    GameObject* frame = wnd.Control("frame");
    Transform* group = frame ? frame->transform()->Find(kButtonGroup) : nullptr;
    GameObject* groupObject = group ? group->gameObject() : nullptr;
    retryButton = ButtonIn(wnd, "CommonBtnItem", groupObject);
    backButton = ButtonIn(wnd, "CommonBtnItem1", groupObject);
}

void NetworkDialogBase::Rebind(Button* button, const std::function<void()>& call) {
    if (!button) return;
    // Clearing first keeps repeated calls from stacking: after two calls a click runs only the
    // newest action. An empty `call` leaves the button without listeners.
    button->onClick().Clear();
    if (call) button->onClick().Add(call);
}

bool NetworkWnd::OnOpen() {
    FindButtons(*this);
    return Window::OnOpen();
}

void NetworkWnd::SetListenerCallback(std::function<void()> retry, std::function<void()> back) {
    Rebind(retryButton.get(), retry);
    Rebind(backButton.get(), back);
}

bool LoadFailWnd::OnOpen() {
    FindButtons(*this);
    closeButton = ButtonIn(*this, "CommonBtnItem2", WndObject());
    GameObject* line = Control("CountDownText");
    countDownText = line ? line->GetComponent<Text>() : nullptr;
    return Window::OnOpen();
}

void LoadFailWnd::SetListenerCallback(std::function<void()> retry, std::function<void()> back) {
    Rebind(retryButton.get(), retry);
    Rebind(backButton.get(), back);
    Rebind(closeButton.get(), back);
}

void LoadFailWnd::SetCountDownText(int count) {
    // A count of 5 gives the localised text followed by "(5)".
    if (countDownText)
        countDownText->SetText(UILocalization::Name("popup_loadfail_offline") + "(" + std::to_string(count) + ")");
}
