#pragma once
// OfflineRewardWnd: the diamonds gathered while the player was away. Until the player starts the offline
// reward once, the window only offers to start it ("earn_rewards_offline" and a start button); starting it
// stores the flag and the heartbeat time and closes. From then on GlobalFunc::GatherOfflineReward adds a
// diamond per whole minute away (at most 180), and the window shows the total N with two ways to take it:
// "+N" at once, or "+3N" after a rewarded ad.
//
// A take is credited at the moment it is taken: N (or 3 N when the ad paid) goes into the wallet and the
// stored total goes back to 0 at once, then the window closes. The four icons that fly from "RewardPos" to
// the resource bar only show it; the last one refreshes the bar. So a quit or a scene change during the
// flight loses nothing. A failed ad pays nothing and leaves the window open with the total stored.
//
//   GlobalFunc::OpenWnd("OfflineRewardWnd");
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "game/IAdRewarded.h"
#include "ui/framework/Window.h"
#include "ui/widgets/ButtonItem.h"

class OfflineRewardWnd : public Window<OfflineRewardWnd>, public IAdRewarded {
public:
    RINGBEAT_WINDOW(OfflineRewardWnd, "OfflineRewardWnd");
    // The ad take pays this many times the total.
    static constexpr int kAdTimes = 3;

    OfflineRewardWnd();
    ~OfflineRewardWnd() override;
    ECanvasLayer CanvasLayer() const override { return ECanvasLayer::MessageBox; }

    engine::Ref<engine::GameObject> btn0;  // take
    engine::Ref<engine::GameObject> btn1;  // take three times, by ad
    engine::Ref<ButtonItem> btn2;          // start
    engine::Ref<engine::Text> tipsTxt;

    // Sets the window up in its not-started or started form.
    void InitVab();
    // The start button's success: starts the offline reward and closes.
    void TryStartOfflineReward(BtnData& data);
    // The take button: N at once.
    void Receive();
    // The take-three-times button: asks for the rewarded ad.
    void ReceiveByAd();
    // The ad paid: three times the total.
    void OnAdRewarded() override;

protected:
    bool OnOpen() override;

private:
    // Credits `times` x the stored total, clears it, flies the icons and closes.
    void Pay(int times);
};
