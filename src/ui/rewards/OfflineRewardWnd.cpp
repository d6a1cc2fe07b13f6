/*
 * Shows one of two forms of the window, chosen on opening by the stored started flag, and turns
 * its buttons into a start or a payout. Both payouts end in Pay: Receive calls it directly, while
 * ReceiveByAd only requests the ad and OnAdRewarded makes the call later. The window holds no copy
 * of the total; it reads it from DataManager for the labels and again when paying.
 */
#include "ui/rewards/OfflineRewardWnd.h"

#include <string>

#include "core/AnalyticHelper.h"
#include "core/ConstantData.h"
#include "core/log/GameLog.h"
#include "data/Account.h"
#include "data/DataManager.h"
#include "data/UILocalization.h"
#include "engine/core/DateTime.h"
#include "game/GlobalFunc.h"
#include "ui/framework/WindowOpener.h"
#include "ui/rewards/RewardShared.h"



namespace {

using rewards::SetShown;

// The label "txt" under a take button.
void SetButtonText(engine::GameObject* button, const std::string& text) {
    if (!button) return;
    engine::Transform* child = button->transform()->Find("txt");
    engine::Text* label = child ? child->gameObject()->GetComponent<engine::Text>() : nullptr;
    if (label)
        label->SetText(text);
    else
        GameLog::Warn("OfflineRewardWnd: {0} has no label", button->name());
}

void Fire(const char* name) { AnalyticHelper::FireEvent(name, nullptr, true, false); }

}  // namespace

OfflineRewardWnd::OfflineRewardWnd() { popUpConfigID = 6009; }

// ReceiveByAd hands this window to the ad as its receiver, so that tie is ended before the object
// goes.
OfflineRewardWnd::~OfflineRewardWnd() { EndAdRewards(); }

bool OfflineRewardWnd::OnOpen() {
    mWindowStyle = mWindowStyle + WindowStyle::ShowResources;
    InitVab();
    return Window::OnOpen();
}

void OfflineRewardWnd::InitVab() {
    btn0 = Control("CommonBtnItem");
    btn1 = Control("CommonBtnItem1");
    engine::GameObject* start = Control("CommonBtnItem2");
    btn2 = start ? start->GetComponent<ButtonItem>() : nullptr;
    engine::GameObject* tips = Control("numTxt");
    tipsTxt = tips ? tips->GetComponent<engine::Text>() : nullptr;
    engine::GameObject* plus = Control("EFFJia");
    engine::GameObject* dots = Control("Effdian");

    // 0 means the offline reward was never started; TryStartOfflineReward stores 1, so the next
    // opening takes the second form. This branch returns early, leaving the two take buttons
    // hidden and without tap handlers.
    if (DataManager::IsStartOffline() == 0) {
        SetShown(btn0.get(), false);
        SetShown(btn1.get(), false);
        SetShown(btn2.get(), true);
        if (engine::Text* text = tipsTxt.get()) text->SetText(UILocalization::Name("earn_rewards_offline"));
        if (ButtonItem* button = btn2.get())
            button->SetData(BtnData("start", BtnType::Normal, ConstantData::YellowBtn, 0),
                            [this](BtnData& data) { TryStartOfflineReward(data); });
        SetShown(plus, true);
        SetShown(dots, false);
        return;
    }

    const int gathered = DataManager::OfflineDiamond();
    SetShown(btn2.get(), false);
    SetShown(btn0.get(), true);
    SetShown(btn1.get(), true);
    if (engine::Text* text = tipsTxt.get()) text->SetText(UILocalization::Name("diamonds") + " +" + std::to_string(gathered));
    // With 20 diamonds gathered the buttons read "+20" and "+60".
    SetButtonText(btn0.get(), "+" + std::to_string(gathered));
    SetButtonText(btn1.get(), "+" + std::to_string(kAdTimes * gathered));
    rewards::OnTap(btn0.get(), [this] { Receive(); });
    rewards::OnTap(btn1.get(), [this] { ReceiveByAd(); });
}

void OfflineRewardWnd::TryStartOfflineReward(BtnData&) {
    DataManager::SetIsStartOffline(1);
    // Stored together with the flag, so that the time away is counted from the start and not from
    // an older heartbeat.
    DataManager::SetLastHeartbeatTime(engine::DateTime::Now());
    Close();
    Fire("btn_offlinereward_start");
}

void OfflineRewardWnd::Receive() {
    Fire("btn_offlinereard_receive");
    Pay(1);
}

void OfflineRewardWnd::ReceiveByAd() {
    Fire("btn_offlineward_adreceive");
    GlobalFunc::ShowRewardAd(AdType::FreeDiamonds, {}, this, true);
}

void OfflineRewardWnd::OnAdRewarded() {
    AnalyticHelper::FireEvent(
        "adv_show_success",
        {{"ad_position", "offlinereward_diamond"}, {"ad_position_type", "offlinereward_diamond"}}, true, false);
    Pay(kAdTimes);
}

// Pays, for example, 3 x 20 = 60. The factor is widened to 64 bits before the multiplication, so a
// large total does not overflow an int. With a total of 0 the wallet is left alone, but the icons
// still fly and the window closes.
void OfflineRewardWnd::Pay(int times) {
    // Read and cleared in one step: the stored total is paid once, whatever happens to the flight.
    const int gathered = DataManager::OfflineDiamond();
    DataManager::SetOfflineDiamond(0);
    if (gathered > 0) DataManager::mAccount->AddGem(std::int64_t{times} * gathered);
    engine::GameObject* from = Control("RewardPos");
    // The icons start at the window object when "RewardPos" is missing. The callback captures
    // nothing of the window, so it can run after Close.
    rewards::FlyToBar(0, rewards::PositionOf(from ? from : WndObject()),
                      [] { GlobalFunc::UpdateResourceBar(rewards::kBarRefresh); });
    Close();
}
