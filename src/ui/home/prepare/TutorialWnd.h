#pragma once
// TutorialWnd: the picture and hint of the tutorial step just counted (GuideManager::TutorialCount), with a
// "go" button. The preparation window's automatic steps open it; the button, and equally the back key,
// closes it and starts the song through the preparation window's start action, so the song starts right
// after each tutorial step.
//
// The picture is the big texture GuideManager::TutorialIcon (shipped, or cached by the preparation window
// once downloaded); it is released at every close. Each show reports "gt_guide" with "user_new" "Normal".
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "ui/framework/Window.h"

namespace engine {
class Image;
}
class ButtonItem;
class LocalizationText;

class TutorialWnd : public Window<TutorialWnd> {
public:
    RINGBEAT_WINDOW(TutorialWnd, "TutorialWnd");

    // Closes the window, then starts the song.
    void Back();
    // The back key: the same as the button.
    void BackBtn() { Back(); }
    // The window's show event.
    void EventSubmit(platform::AnalyticsParams* data = nullptr) override;

    engine::Ref<ButtonItem> buttonItem;
    // "imgNormal", whose image shows the step's picture, and "imgColor", left as the template sets it.
    engine::Ref<engine::GameObject> normalTips, colorTips;
    engine::Ref<engine::Image> imgIcon;
    engine::Ref<LocalizationText> _localizationText;
    // The big texture on show; empty when none.
    std::string iconName;

protected:
    bool OnOpen() override;
    bool OnClose() override;

private:
    // Clears the picture and releases its big texture.
    void ReleaseIcon();
};
