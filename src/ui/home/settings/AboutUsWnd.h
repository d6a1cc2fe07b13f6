#pragma once
// AboutUsWnd: the about page opened from the settings window: the application's version, the privacy-policy
// and contact pages, and, only where the ad-mediation client's consent flow applies, the "UMP" button that
// shows its consent form again. Closing (button or back key) shows the settings list again.
#include "ui/framework/Window.h"

class AboutUsWnd : public Window<AboutUsWnd> {
public:
    RINGBEAT_WINDOW(AboutUsWnd, "AboutUsWnd");

    ECanvasLayer CanvasLayer() const override { return ECanvasLayer::MessageBox; }

    void OnClickConsent();
    void BackBtn() { Close(); }

protected:
    bool OnOpen() override;
    bool OnClose() override;
};
