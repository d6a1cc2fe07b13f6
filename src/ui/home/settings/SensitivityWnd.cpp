/*
 * Edits a copy of the rotation rate in CurRate, which OnOpen loads and the arrows change in steps
 * of a tenth. Confirm and BackBtn both end in Leave, which closes the window and loads the "Game"
 * scene either way; they differ only in whether the copy is stored.
 */
#include "ui/home/settings/SensitivityWnd.h"

#include <charconv>
#include <cmath>

#include "core/ConstantData.h"
#include "data/DataManager.h"
#include "engine/core/Messages.h"
#include "engine/ui/Text.h"
#include "game/GlobalFunc.h"
#include "ui/framework/BackWnd.h"
#include "ui/widgets/BtnData.h"
#include "ui/widgets/ButtonItem.h"
#include "ui/widgets/EventTriggerListener.h"

namespace e = engine;

float SensitivityWnd::Step(float rate, bool raise) {
    // Rounding in whole tenths stops float errors from building up over many presses, and pulls an
    // uneven rate onto the grid: 0.73 raised gives 8.3, then 8, then 0.8.
    const float moved = (raise ? rate + 0.1f : rate - 0.1f) * 10.0f;
    // nearbyint rounds in the current mode, to nearest with ties to even.
    return std::nearbyint(moved) / 10.0f;
}

std::string SensitivityWnd::ValueText(float rate) {
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof(buffer), rate);
    if (error != std::errc()) return "0";
    std::string text(buffer, end);
    // Rounding a tiny negative value gives negative zero, which to_chars writes as "-0".
    return text == "-0" ? "0" : text;
}

bool SensitivityWnd::OnOpen() {
    CurRate = ConstantData::RoateRate();
    if (e::GameObject* value = Control("sensitiveValue")) mValueText = value->GetComponent<e::Text>();
    ShowValue();
    for (const char* name : {"leftArrow", "rightArrow"})
        if (e::GameObject* arrow = Control(name))
            EventTriggerListener::Get(arrow)->onPointerClick = [this](e::GameObject* pressed, e::PointerEventData&) {
                ModifySensitive(pressed);
            };
    if (e::GameObject* confirm = Control("CommonBtnItem"))
        if (auto* button = confirm->GetComponent<ButtonItem>())
            button->SetData(BtnData("ok", BtnType::Normal, ConstantData::YellowBtn, 0),
                            [this](BtnData&) { Confirm(); });
    if (e::GameObject* back = Control("backBtn"))
        EventTriggerListener::Get(back)->onPointerClick = [this](e::GameObject*, e::PointerEventData&) { BackBtn(); };
    BackWnd::Instance()->AddBackListen(BackCallback(this, &SensitivityWnd::BackBtn));
    return Window::OnOpen();
}

bool SensitivityWnd::OnClose() {
    if (BackWnd::Exist()) BackWnd::Instance()->RemoveBackListen(BackCallback(this, &SensitivityWnd::BackBtn));
    return Window::OnClose();
}

void SensitivityWnd::ModifySensitive(e::GameObject* arrow) {
    // Only "leftArrow" lowers the rate; any other object, or null, raises it.
    CurRate = Step(CurRate, !(arrow && arrow->name() == "leftArrow"));
    ShowValue();
}

void SensitivityWnd::ShowValue() {
    if (e::Text* text = mValueText.get()) text->SetText(ValueText(CurRate));
}

void SensitivityWnd::Confirm() { Leave(true); }

void SensitivityWnd::BackBtn() { Leave(false); }

void SensitivityWnd::Leave(bool store) {
    // Copied before Close, so nothing after it reads the window's fields.
    const float rate = CurRate;
    Close();
    e::Messenger::Send("GameOver", -1);
    ConstantData::isSettingScene = false;
    DataManager::isInSetting = true;
    // Stored before the scene load, so the new rate is already in place when "Game" is requested.
    if (store) ConstantData::SetRoateRate(rate);
    GlobalFunc::LoadScene("Game");
}
