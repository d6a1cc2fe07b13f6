/*
 * Opening wires the close button and draws the background at GMAlpha; closing drops the guide flag
 * that the preparation window's steps poll.
 */
#include "ui/home/prepare/GuildWnd.h"

#include "core/log/GameLog.h"
#include "engine/ui/Image.h"
#include "ui/framework/WindowOpener.h"
#include "ui/home/GuideManager.h"
#include "ui/widgets/EventTriggerListener.h"

namespace e = engine;


namespace {
// GMAlpha is a static, so without this hook a changed value would carry over an engine reset.
const int kResetHook = e::Engine::AddResetHook([] { GuildWnd::GMAlpha = 0.7f; });
}  // namespace


bool GuildWnd::OnOpen() {
    closeBtn = Control("CloseBtn");
    if (closeBtn)
        EventTriggerListener::Get(closeBtn.get())->onPointerClick = [this](e::GameObject*, e::PointerEventData&) {
            OnClickClose();
        };
    else
        GameLog::Warn("GuildWnd: the template has no control 'CloseBtn'");
    e::GameObject* background = Control("bg");
    bg = background ? background->GetComponent<e::Image>() : nullptr;
    // GMAlpha is read here, once per opening; changing it leaves an overlay that is already open
    // as it is.
    if (bg) bg->SetAlpha(GMAlpha);
    else GameLog::Warn("GuildWnd: the template has no image 'bg'");
    return Window::OnOpen();
}

bool GuildWnd::OnClose() {
    GuideManager::isGuidinging = false;
    return Window::OnClose();
}
