#pragma once
// ThreeRewardWnd: the free-resources window. Each of its two cells gives a reward for a rewarded ad, at most
// once per cooldown of three hours: 1000 diamonds (left) and 3 revive coins (right); the two cooldowns run
// apart. A cooling reward's button counts down to the end of its cooldown and turns back into an ad button
// within a second of it, while the window is open. Opened by the resource bar's "+" buttons, by a diamond
// payment or a coin revive that falls short, and by the daily pick-one offer (SetItemsData).
//
// A claim credits the wallet at once and stores the claim time (Unix seconds); the icons that then fly to
// the resource bar only show it. The window keeps no cooldown of its own: each opening starts from the
// stored claim times. The background and the back key close it.
//
// As a pick-one offer the two buttons grant the first and the second offered reward and close the window;
// a rewarded ad for the whole offer (OnReceiveAll) grants every offered reward.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"
#include "game/GameWindows.h"
#include "game/IAdRewarded.h"
#include "ui/framework/GameWindowView.h"
#include "ui/framework/Window.h"
#include "ui/widgets/ShopBtnItem.h"

class ThreeRewardWnd : public Window<ThreeRewardWnd>, public IAdRewarded {
public:
    RINGBEAT_WINDOW(ThreeRewardWnd, "ThreeRewardWnd");
    static constexpr int kDiamonds = 1000;
    static constexpr int kReviveCoins = 3;
    static constexpr int64_t kCooldownSeconds = 10800;

    ThreeRewardWnd();
    ~ThreeRewardWnd() override;
    ECanvasLayer CanvasLayer() const override { return ECanvasLayer::Popup; }

    engine::Ref<engine::GameObject> closeRaycast;
    engine::Ref<ShopBtnItem> rewardBtn0;  // diamonds
    engine::Ref<ShopBtnItem> rewardBtn1;  // revive coins
    std::vector<ThreeRewardItem> listRewardItems;
    // Per reward (0 diamonds, 1 revive coins): -1 before the first refresh, the stored claim time while it
    // cools down, 0 while it is available.
    std::array<int64_t, 2> NextDateTime{-1, -1};
    engine::RoutineHandle co;
    bool checkUpdate = false;
    engine::Ref<engine::Text> Num1Text;
    engine::Ref<engine::Text> Num2Text;
    engine::Ref<engine::GameObject> rewardItem_1;
    engine::Ref<engine::GameObject> rewardItem_2;

    void InitVab();
    // Both buttons from the cooldown state: a countdown while cooling, else an ad button "free".
    void UpdateVab();
    // Rebuilds the buttons when a recorded cooldown has ended (called every frame while open).
    void OnUpdateContent();
    void OnAdSuccessDia(BtnData& data);
    void OnAdSuccessReborn(BtnData& data);
    // Turns the window into a pick-one offer of the first two rewards (fewer are ignored, logged).
    void SetItemsData(const std::vector<ThreeRewardItem>& items);
    // Grants one offered reward.
    bool ReceiveItem(const ThreeRewardItem& item);
    void GetDiamond(int amount);
    void GetReviveCoin();
    // The reward of the whole-offer ad: every offered reward, in order.
    void OnAdRewarded() override;
    void OnReceiveAll();
    void CloseEvent();

    // How one of the two rewards is claimed (the table of both is in the .cpp).
    struct Slot;

protected:
    bool OnOpen() override;
    bool OnClose() override;

private:
    class View : public GameWindowView<ThreeRewardWnd, IThreeRewardWnd> {
    public:
        using GameWindowView::GameWindowView;
        void SetItemsData(const std::vector<ThreeRewardItem>& items) override { mWnd.SetItemsData(items); }
    };
    engine::Routine DelayUpdateTime();
    void UpdateButton(const Slot& slot);
    // In the offer, a tap on a button grants its reward and closes, instead of the ad.
    void BindOffer();
    void StopRefresh();

    View mView{*this};
};
