#pragma once
// SensitivityWnd: tunes the steering sensitivity over the steering-practice game (the practice controller opens
// it and starts the song a frame later). The arrows step the edited value `CurRate` by 0.1 without limits,
// rounded to one decimal with ties to even; the practice keeps steering with the stored value. Confirm stores
// the edited value, back (button or key) stores nothing; both end the practice ("GameOver" -1) and load "Game"
// again with DataManager::isInSetting, so it reopens the main-menu tab selected last.
#include <string>

#include "engine/core/Handle.h"
#include "ui/framework/Window.h"

namespace engine {
class Text;
}

class SensitivityWnd : public Window<SensitivityWnd> {
public:
    RINGBEAT_WINDOW(SensitivityWnd, "SensitivityWnd");

    // The value one arrow click gives: round-half-even((rate -/+ 0.1) x 10) / 10.
    static float Step(float rate, bool raise);
    // The shortest decimal text of the value (1.5 -> "1.5", 2 -> "2").
    static std::string ValueText(float rate);

    // The arrow that received the press: "leftArrow" lowers, any other raises.
    void ModifySensitive(engine::GameObject* arrow);
    void Confirm();
    void BackBtn();

    float CurRate = 0.0f;

protected:
    bool OnOpen() override;
    bool OnClose() override;

private:
    // Closes, ends the practice and loads "Game" to go back; `store` keeps CurRate first.
    void Leave(bool store);
    void ShowValue();

    engine::Ref<engine::Text> mValueText;
};
