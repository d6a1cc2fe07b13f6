/*
 * Opening wires the taps, starts the routine that reveals the decline text and registers both the
 * view and an ad-reward callback; closing undoes these registrations. The ad path goes from
 * ADCallback through that callback to OnRewardCallback, which leaves the multiplier alone, while
 * NotReward resets it before closing. mDecline ties OnOpen, ShowDecline, OnClose and the
 * destructor together: it holds the routine while its wait is pending.
 */
#include "ui/rewards/TurntableADWnd.h"

#include <string>

#include "core/HintBoxWnd.h"
#include "data/UILocalization.h"
#include "engine/ui/Text.h"
#include "game/AdsManager.h"
#include "game/GlobalFunc.h"
#include "game/ScoreManager.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/WindowOpener.h"
#include "ui/rewards/RewardShared.h"



TurntableADWnd::~TurntableADWnd() {
    if (mDecline)
        if (UIRoot* root = UIRoot::Instance()) root->StopRoutine(mDecline);
    GameWindows::TurntableAD.Unregister(&mView);
}

bool TurntableADWnd::OnOpen() {
    m_noText = Control("noTxt");
    if (engine::GameObject* button = Control("CommonBtnItem")) rewards::OnTap(button, [this] { ADCallback(); });
    rewards::OnTap(Control("CloseRaycast"), [this] { NotReward(); });
    rewards::OnTap(m_noText.get(), [this] { NotReward(); });

    if (UIRoot* root = UIRoot::Instance()) mDecline = root->StartRoutine(ShowDecline());
    rewards::SetShown(m_noText.get(), false);

    // Only the gain over the plain reward is shown: a base of 50 diamonds at multiple 4 gives 50 x
    // 3, so "+150".
    const int extra = GlobalFunc::CalculateDiamond(1) * (ScoreManager::Instance()->TurntableMultiple() - 1);
    engine::GameObject* num = Control("numTxt");
    if (engine::Text* text = num ? num->GetComponent<engine::Text>() : nullptr) text->SetText("+" + std::to_string(extra));

    GameWindows::TurntableAD.Register(&mView);
    // The callback captures nothing and looks the window up when it runs, so a reward that arrives
    // after the window is gone does nothing.
    GlobalFunc::SetAdRewardWindow(AdType::TurntableAD, [] {
        if (TurntableADWnd::Exist()) TurntableADWnd::Instance()->OnRewardCallback();
    });
    return Window::OnOpen();
}

bool TurntableADWnd::OnClose() {
    if (mDecline) {
        if (UIRoot* root = UIRoot::Instance()) root->StopRoutine(mDecline);
        mDecline = {};
    }
    GlobalFunc::SetAdRewardWindow(AdType::TurntableAD, {});
    mView.ReleaseTurntable();
    GameWindows::TurntableAD.Unregister(&mView);
    return Window::OnClose();
}

engine::Routine TurntableADWnd::ShowDecline() {
    co_await engine::Seconds{kDeclineTextSeconds};
    // Cleared once the wait is over, so that closing does not try to stop a step that has already
    // run.
    mDecline = {};
    rewards::SetShown(m_noText.get(), true);
}

void TurntableADWnd::ADCallback() {
    AdsManager* ads = AdsManager::Instance();
    ads->SetAdPosition("", kPositionType);
    GlobalFunc::ShowRewardAd(AdType::TurntableAD, {}, nullptr, true);
    ads->SetAdPosition("", "");
}

void TurntableADWnd::OnRewardCallback() {
    HintBoxWnd::Show(UILocalization::Name("obtained_x4_diamonds"));
    Close();
}

void TurntableADWnd::NotReward() {
    ScoreManager::Instance()->SetTurntableMultiple(1);
    Close();
}
