/*
 * Carries the answer "allow" past the end of the window. OnAllow only fills uploadEvent and
 * closes; OnClose then moves that report into a pointer-down subscription of ClickManger. Every
 * other way of closing leaves uploadEvent null, so nothing is subscribed.
 */
#include "ui/home/settings/IDFAWnd.h"

#include <memory>

#include "core/AnalyticHelper.h"
#include "core/ConstantData.h"
#include "platform/NotificationClient.h"
#include "ui/home/settings/RateUsWnd.h"
#include "ui/home/settings/SettingsPlatform.h"
#include "ui/widgets/BtnData.h"
#include "ui/widgets/ButtonItem.h"
#include "ui/widgets/EventTriggerListener.h"
#include "ui/widgets/SmallComponents.h"

namespace e = engine;

namespace {

void Report(const char* name) { AnalyticHelper::FireEvent(name, platform::AnalyticsParams{}, true, false); }

void SetButton(e::GameObject* go, const char* key, e::Color color, std::function<void()> action) {
    // A missing object or one without a ButtonItem is skipped, so the rest of the window still
    // opens.
    auto* button = go ? go->GetComponent<ButtonItem>() : nullptr;
    if (!button) return;
    button->SetData(BtnData(key, BtnType::Normal, color, 0), [action = std::move(action)](BtnData&) { action(); });
}

}  // namespace

bool IDFAWnd::OnOpen() {
    mWindowStyle = mWindowStyle + WindowStyle::KeepOriginal;
    uploadEvent = nullptr;
    if (e::GameObject* dim = Control("CloseRaycast"))
        EventTriggerListener::Get(dim)->onPointerClick = [this](e::GameObject*, e::PointerEventData&) { OnLater(); };
    SetButton(Control("CommonBtnItem"), "later", ConstantData::WhiteBtn, [this] { OnLater(); });
    SetButton(Control("CommonBtnItem2"), "allow", ConstantData::YellowBtn, [this] { OnAllow(); });
    RateUsWnd::CountOpening();
    return Window::OnOpen();
}

bool IDFAWnd::OnClose() {
    // The callback is built before AddPointDownEvent returns its id, so both share the id through
    // a pointer that is filled in afterwards. The report is copied in, which keeps the callback
    // free of the window.
    if (uploadEvent) {
        // The subscription outlives the window: it removes itself when it runs.
        auto token = std::make_shared<int>(-1);
        *token = ClickManger::Instance()->AddPointDownEvent([token, report = uploadEvent] {
            ClickManger::Instance()->RemovePointDownEvent(*token);
            report();
        });
        uploadEvent = nullptr;
    }
    return Window::OnClose();
}

void IDFAWnd::EventSubmit(platform::AnalyticsParams* data) {
    // Declared outside the branch because data may point to it until FireEvent has run.
    platform::AnalyticsParams common;
    if (!data) {
        common = PageParams();
        data = &common;
    }
    AnalyticHelper::FireEvent("show_attwnd", data, true, false);
}

void IDFAWnd::OnLater() {
    Report("btn_attwnd_later");
    Close();
}

void IDFAWnd::OnAllow() {
    // Must be set before Close, since OnClose reads it.
    uploadEvent = [] { UploadEvent(); };
    Close();
}

void IDFAWnd::UploadEvent() {
    const platform::ITrackingAuthorization* authorization = SettingsPlatform::TrackingAuthorization();
    // A platform without an authorisation object counts as not granted and reports
    // "btn_allow_failed".
    const bool granted = authorization && authorization->Status() == SettingsPlatform::kTrackingAuthorized;
    Report(granted ? "btn_allow_success" : "btn_allow_failed");
}
