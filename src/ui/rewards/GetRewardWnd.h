#pragma once
// GetRewardWnd: the reward pop-up. It shows one won or offered character, board or chest prize in a chest
// cell under a title, with a continue button (free, or paid by a rewarded ad) and a decline line that
// appears after 3 seconds.
//
//   GlobalFunc::OpenWnd<GetRewardWnd>([] {
//       auto wnd = GetRewardWnd::Instance();
//       wnd->continueEvent = [] { ... };                 // opening clears the actions: set them afterwards
//       wnd->SetShopData(std::make_shared<ListItemData>(*actor));
//   });
//
// The continue button's success (the ad paid, or at once without an ad) runs continueEvent and closes; the
// background, the decline area and the back key close without it. `needAd`, `ad_pos` and `ad_pos_type` are
// read when the window opens (the game's SetNeedAd on an open window rebuilds the button). Delayed calls of
// the window are cancelled when it stops being the active window; other owners' delayed calls are left alone.
#include <functional>
#include <memory>
#include <string>

#include "data/LocalizationText.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "game/GameWindows.h"
#include "ui/framework/GameWindowView.h"
#include "ui/framework/Window.h"
#include "ui/rewards/RewardItem.h"
#include "ui/widgets/ButtonItem.h"
#include "ui/widgets/ComListItem.h"

class ChestData;
class CircleData;

class GetRewardWnd : public Window<GetRewardWnd> {
public:
    RINGBEAT_WINDOW(GetRewardWnd, "GetRewardWnd");
    static constexpr float kDeclineDelaySeconds = 3.0f;

    GetRewardWnd();
    ~GetRewardWnd() override;

    ECanvasLayer CanvasLayer() const override { return ECanvasLayer::MessageBox; }
    bool CanBeActiveWindow() const override { return canBeActive; }

    engine::Ref<engine::GameObject> closeRaycast;
    engine::Ref<ButtonItem> continueBtn;
    engine::Ref<ChestItem> chestItem;
    ChestData* sData = nullptr;
    engine::Ref<LocalizationText> titleLocal;
    engine::Ref<engine::GameObject> tips;
    engine::Ref<engine::GameObject> nothanks;
    engine::Ref<engine::GameObject> freeRewardText;
    std::function<void()> continueEvent;
    std::function<void()> clickEvent;
    bool needAd = false;
    engine::Ref<engine::GameObject> noThanksRaycaster;
    std::string ad_pos;
    std::string ad_pos_type;
    bool canBeActive = true;

    // A chest prize in the cell; characters are titled "skin", diamonds "diamonds".
    void SetChestData(ChestData& row);
    // A character ("skin") or a board ("circles") in the cell; any other row changes nothing.
    void SetShopData(std::shared_ptr<ListItemData> data);
    void ShowFreeRewartText(bool show);
    // The continue button's success: continueEvent (once), then close.
    void PlaySong(BtnData& data);
    void CloseEvent(engine::PointerEventData& data);
    void BackBtn();
    // A character row becomes the selected character, a board row the selected board.
    static void EquipData(const ListItemData& data);
    static void UnLockShopData(const ListItemData& data);
    static bool IsUnlock(const ListItemData& data);

protected:
    bool OnOpen() override;
    bool OnClose() override;
    // The banner ad shows while the window is the active one.
    void OnActive() override;
    void OnDeactive() override;

private:
    class View : public GameWindowView<GetRewardWnd, IGetRewardWnd> {
    public:
        using GameWindowView::GameWindowView;
        void SetNeedAd(bool value) override;
        void SetActor(ActorData* actor) override;
        void SetContinueAction(std::function<void()> onContinue) override { mWnd.continueEvent = std::move(onContinue); }
        void SetClickAction(std::function<void()> onClick) override { mWnd.clickEvent = std::move(onClick); }
        void SetBoard(CircleData* board) override;
        void ShowFreeRewardText(bool show) override { mWnd.ShowFreeRewartText(show); }
        void SetAdPosition(const std::string& position, const std::string& positionType) override {
            mWnd.ad_pos = position;
            mWnd.ad_pos_type = positionType;
        }
    };

    void InitVab();
    // The continue button's model from needAd, ad_pos and ad_pos_type; the ad tip shown with an ad.
    void SetupContinueButton();
    void SetTitle(const std::string& key);
    void Dismiss();

    View mView{*this};
};
