/*
 * Wires the about window's buttons on each opening and shows the app version. The consent button
 * depends on the ad-mediation client, which is asked once on opening, to decide whether the button
 * appears, and again on the click. The back-key listener added in OnOpen is removed in OnClose
 * with the same object and method.
 */
#include "ui/home/settings/AboutUsWnd.h"

#include "core/log/GameLog.h"
#include "engine/core/Application.h"
#include "engine/ui/Text.h"
#include "game/GlobalFunc.h"
#include "platform/MediationClient.h"
#include "ui/framework/BackWnd.h"
#include "ui/home/settings/SettingWnd.h"
#include "ui/home/settings/SettingsPlatform.h"
#include "ui/widgets/EventTriggerListener.h"

namespace e = engine;

namespace {

// Assigning replaces the previous handler, so reopening the window does not stack clicks. A
// missing control is skipped.
void OnClick(e::GameObject* go, std::function<void()> action) {
    if (!go) return;
    EventTriggerListener::Get(go)->onPointerClick = [action = std::move(action)](e::GameObject*,
                                                                                 e::PointerEventData&) { action(); };
}

}  // namespace

bool AboutUsWnd::OnOpen() {
    mWindowStyle = mWindowStyle + WindowStyle::HideResources + WindowStyle::Background;
    OnClick(Control("CloseBtn"), [this] { Close(); });
    OnClick(Control("Privacy"), [] { GlobalFunc::Privacy(); });
    OnClick(Control("TermOfService"), [] { GlobalFunc::TermOfService(); });
    if (e::GameObject* consent = Control("UMP")) {
        // Hidden by default, so the button stays away when there is no client or the consent flow
        // does not apply.
        consent->SetActive(false);
        const platform::IMediationClient* client = SettingsPlatform::ConsentClient();
        if (client && client->ConsentFlowApplies()) consent->SetActive(true);
        OnClick(consent, [this] { OnClickConsent(); });
    }
    if (e::GameObject* version = Control("CurrentVersion"))
        if (auto* text = version->GetComponent<e::Text>()) text->SetText(e::Application::version());
    BackWnd::Instance()->AddBackListen(BackCallback(this, &AboutUsWnd::BackBtn));
    return Window::OnOpen();
}

bool AboutUsWnd::OnClose() {
    // An existing settings window is refreshed on the way out; the check avoids asking for one
    // that is not there.
    if (SettingWnd::Exist()) SettingWnd::Instance()->OnChangeLang(true);
    if (BackWnd::Exist()) BackWnd::Instance()->RemoveBackListen(BackCallback(this, &AboutUsWnd::BackBtn));
    return Window::OnClose();
}

void AboutUsWnd::OnClickConsent() {
    platform::IMediationClient* client = SettingsPlatform::ConsentClient();
    if (!client) {
        GameLog::Warn("AboutUsWnd: no ad-mediation client to show the consent form");
        return;
    }
    client->ShowConsentFormForExistingUser({});
}
