#pragma once
// GuildWnd: the one-time guide of the challenge difficulty, a full-screen layer above every window that the
// preparation window's automatic steps open the first time a song finished with three stars is prepared
// (the song that shows the difficulty switch). Its background is drawn at GMAlpha; its content (a frame
// around the switch and a line on what it does) is in its template; its close button ends it.
//
// The steps wait while GuideManager::isGuidinging is set, and the overlay's close clears it. It has no
// back-key handler of its own: the back key reaches the preparation window below it, and the overlay stays
// until its close button.
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "ui/framework/Window.h"

namespace engine {
class Image;
}

class GuildWnd : public Window<GuildWnd> {
public:
    RINGBEAT_WINDOW(GuildWnd, "GuildWnd");

    // The alpha of the background image: 0.7 at start; a developer command changes it for the run
    // (Engine::Reset puts it back).
    static inline float GMAlpha = 0.7f;

    ECanvasLayer CanvasLayer() const override { return ECanvasLayer::Guide; }

    void OnClickClose() { Close(); }

    engine::Ref<engine::GameObject> closeBtn;
    engine::Ref<engine::Image> bg;

protected:
    bool OnOpen() override;
    bool OnClose() override;
};
