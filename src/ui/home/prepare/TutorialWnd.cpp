/*
 * Fills the tutorial window from GuideManager on opening, and ties the texture it loads to the
 * time the window is open. OnOpen loads the picture and registers the back key; OnClose undoes
 * both. The name in iconName is the record of what must be unloaded, so it changes only together
 * with a load or a release.
 */
#include "ui/home/prepare/TutorialWnd.h"

#include "core/AnalyticHelper.h"
#include "core/ConstantData.h"
#include "core/Tools.h"
#include "core/log/GameLog.h"
#include "data/LocalizationText.h"
#include "engine/ui/Image.h"
#include "game/GameWindows.h"
#include "ui/framework/BackWnd.h"
#include "ui/framework/WindowOpener.h"
#include "ui/home/GuideManager.h"
#include "ui/widgets/BtnData.h"
#include "ui/widgets/ButtonItem.h"

namespace e = engine;



bool TutorialWnd::OnOpen() {
    e::GameObject* button = Need("CommonBtnItem");
    buttonItem = button ? button->GetComponent<ButtonItem>() : nullptr;
    if (buttonItem)
        buttonItem->SetData(BtnData("go", BtnType::Normal, ConstantData::YellowBtn, 0, false),
                            [this](BtnData&) { Back(); });
    normalTips = Need("imgNormal");
    imgIcon = normalTips ? normalTips->GetComponent<e::Image>() : nullptr;
    colorTips = Need("imgColor");
    e::GameObject* hint = Need("tipsTxt");
    _localizationText = hint ? hint->GetComponent<LocalizationText>() : nullptr;
    if (_localizationText) _localizationText->ChangeKey(GuideManager::GetTutorialKey());

    // Must run before iconName is overwritten, or the name of an earlier texture would be lost and
    // never unloaded.
    ReleaseIcon();
    iconName = GuideManager::TutorialIcon();
    std::shared_ptr<e::Sprite> picture = Tools::GetBigSprite(iconName, false);
    if (!picture) GameLog::Warn("TutorialWnd: no picture '{0}'", iconName);
    if (imgIcon) imgIcon->SetSprite(std::move(picture));

    BackWnd::Instance()->AddBackListen(BackCallback(this, &TutorialWnd::BackBtn));
    return Window::OnOpen();
}

bool TutorialWnd::OnClose() {
    // Every road out releases the picture: the button, the back key, a scene start closing every window.
    ReleaseIcon();
    if (BackWnd::Exist()) BackWnd::Instance()->RemoveBackListen(BackCallback(this, &TutorialWnd::BackBtn));
    return Window::OnClose();
}

void TutorialWnd::ReleaseIcon() {
    if (iconName.empty()) return;
    // The image lets go of the sprite before its texture is unloaded, so it never draws a released
    // one.
    if (imgIcon) imgIcon->SetSprite(nullptr);
    Tools::UnloadBigTexture(iconName);
    iconName.clear();
}

void TutorialWnd::Back() {
    // The window closes first; without an existing preparation window, nothing more happens.
    Close();
    if (IPrepareWnd* prepare = GameWindows::Prepare.Existing()) prepare->StartGame();
}

void TutorialWnd::EventSubmit(platform::AnalyticsParams*) {
    // The caller's argument is ignored and the event always carries this local set.
    platform::AnalyticsParams params{{"user_new", std::string("Normal")}};
    AnalyticHelper::FireEvent(Event_Type::gt_guide, &params, true, false);
}
