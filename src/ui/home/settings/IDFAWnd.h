#pragma once
// IDFAWnd: the pre-prompt that explains app tracking before the system asks. "later" (button or the dimmed
// area) reports "btn_attwnd_later" and closes; "allow" closes and, at the next frame in which a touch goes
// down, reports once whether the platform's tracking authorisation is granted ("btn_allow_success") or not
// ("btn_allow_failed"). The window makes no permission request itself. Its openings count in the rating
// prompt's bookkeeping, so it also holds back a queued rating prompt in the same run.
#include <functional>

#include "ui/framework/Window.h"

class IDFAWnd : public Window<IDFAWnd> {
public:
    RINGBEAT_WINDOW(IDFAWnd, "IDFAWnd");

    IDFAWnd() { popUpConfigID = 6006; }

    ECanvasLayer CanvasLayer() const override { return ECanvasLayer::MessageBox; }

    // "show_attwnd" with the page and, without caller parameters, the new-user flag and the song id.
    void EventSubmit(platform::AnalyticsParams* data = nullptr) override;

    void OnLater();
    void OnAllow();
    // The report of the authorisation status, sent on the first touch after an "allow".
    static void UploadEvent();

    // The report to subscribe to the next touch when the window closes; cleared at every opening.
    std::function<void()> uploadEvent;

protected:
    bool OnOpen() override;
    bool OnClose() override;
};
