#pragma once
// RateUsWnd: asks for one to five stars, then opens the game's store page (GlobalFunc::RateUs) and reports
// "btn_rate" with the number of stars.
//  - plain mode (the settings row, the song list's pop-up queue): a star tap lights the stars up to it and
//    rates 0.4 s later, on a delayed call bound to the window, so a close before then rates nothing;
//  - rate-button mode (ShowRateBtn, from the preparation window): the first tap fixes the stars and shows the
//    close button, one to three stars low on the dialog, four or five higher with the rate button beside it.
// Every opening counts in the prompt bookkeeping (CountOpening), which paces the queued prompt.
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"
#include "ui/framework/Window.h"

class ComToggle;
namespace engine {
class Text;
}

class RateUsWnd : public Window<RateUsWnd> {
public:
    RINGBEAT_WINDOW(RateUsWnd, "RateUsWnd");

    static constexpr float kRateDelay = 0.4f;
    static constexpr float kFramePlain = 34.5f;
    static constexpr float kFrameRateButton = 241.5f;
    static constexpr float kCloseLowStars = -362.0f;
    static constexpr float kCloseHighStars = -577.0f;

    RateUsWnd() { popUpConfigID = 6003; }

    ECanvasLayer CanvasLayer() const override { return ECanvasLayer::MessageBox; }

    // Switches the prompt to rate-button mode; moves the dialog at once when the window is open.
    static void ShowRateBtn();
    // Rate-button mode, until the window closes.
    static inline bool showRateBtn = false;

    // The prompt bookkeeping of an opening: "PopRateUsDateAndTimes" becomes today's short date, "#" and the
    // stored count + 1 (a count that does not read as a number counts as 0), and the run's prompt counter
    // goes up by one.
    static void CountOpening();

    void OnClickStar(engine::GameObject* star);
    void RateEvent();
    void BackBtn() { Close(); }

    bool hasShowBtn = false;
    std::vector<engine::Ref<ComToggle>> stars;

protected:
    bool OnOpen() override;
    bool OnClose() override;

private:
    void PlaceFrame();

    engine::Ref<engine::RectTransform> mFrame;
    engine::Ref<engine::GameObject> mClose;
    engine::Ref<engine::GameObject> mRateBtn;
    engine::Ref<engine::Text> mInfo;
    engine::Tween mRateCall;
};
