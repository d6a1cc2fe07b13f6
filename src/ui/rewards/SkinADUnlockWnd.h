#pragma once
// SkinADUnlockWnd: one entry of the skin-tip queue offered after a won song: a skin shown as its model (a
// weapon at once, a board 0.2 s after opening, a character as no model) with its bonus line, or a song card
// with its turning cover. One button takes the offer: free for a song or a skin the player owns (a new-player
// gift is unlocked when the window opens), otherwise after one rewarded ad. Taking a skin unlocks and
// selects it, then hands over to a waiting level-up reward, or goes to the skin shop behind the loading
// screen (every other opening in the channel "1010_adv", never for a song), or starts the next song. Taking
// a song plays it. Declining ("CloseRaycast", "noThanksRaycaster") closes the window and hands over to a
// waiting level-up reward or goes to the shop the same way; the decline text shows 2 s after opening.
//
//   GlobalFunc::OpenWnd<SkinADUnlockWnd>();   // takes its entry off the queue itself
//
// An empty queue at opening closes the window (logged). A skin entry without a table row offers a free
// button that declines. Every opening counts in DataManager::AdSkinCount. The return button hides the
// window. Main thread only.
#include <memory>
#include <vector>

#include "data/SkinQueueManager.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "ui/framework/SharedParts.h"
#include "ui/framework/Window.h"
#include "ui/widgets/ShopBtnItem.h"

class LocalizationMember;
class UnlockItem;
class WeaponController;
namespace engine {
class RawImage;
class UIModelView;
}  // namespace engine

class SkinADUnlockWnd : public Window<SkinADUnlockWnd>, public IReturnable {
public:
    RINGBEAT_WINDOW(SkinADUnlockWnd, "SkinADWnd");
    static constexpr const char* kShopChannel = "1010_adv";
    static constexpr float kDeclineTextSeconds = 2.0f;
    static constexpr float kBoardSeconds = 0.2f;
    static constexpr float kCoverTurnSeconds = 4.0f;
    static constexpr float kLoadingSpeed = 2.0f;
    // One turn of the song cover.
    static inline const engine::Vector3 kCoverTurn{0, 0, 360};

    SkinADUnlockWnd();
    ~SkinADUnlockWnd() override;
    ECanvasLayer CanvasLayer() const override { return ECanvasLayer::MessageBox; }
    void OnReturnClick() override { Hide(); }

    SkinQueueManager::SkinData _data;
    UnlockItem* _unlockItem = nullptr;
    bool gotoMain = false;
    engine::Ref<ShopBtnItem> advBtnItem;
    std::unique_ptr<WeaponController> wp;
    engine::Ref<engine::GameObject> ui3dRoot;
    engine::Ref<engine::UIModelView> uiObjectSkate3D;
    engine::Ref<engine::RawImage> uiObject3DSkateimg;
    engine::Ref<engine::GameObject> m_noText;
    engine::Ref<engine::GameObject> cd;
    engine::Ref<LocalizationMember> SkinSpecialTxt;
    engine::Ref<engine::GameObject> closeRaycast;
    engine::Ref<engine::GameObject> noThanksRaycaster;
    // The board model the 3D view shows (a pooled copy).
    engine::Ref<engine::GameObject> boardModel;

    void InitVab();
    void UpdateBtnItem();
    void UpdateTxt();
    // The offer taken.
    void OnEquiped(BtnData& data);
    // Declined.
    void CloseEvent();
    void GoToMainMenu();
    // The song card's play button.
    void PlaySong();

protected:
    bool OnOpen() override;
    bool OnClose() override;
    void OnActive() override;
    void OnDeactive() override;

private:
    engine::Routine DelayShowDecline();
    engine::Routine DelayShowBoard();
    void ShowModel();
    void ShowSong();
    // The results window's level-up reward, when one waits: handed over, and true.
    static bool HandOverLevelUp();

    std::vector<engine::RoutineHandle> mRoutines;  // the delayed steps, stopped on close
    engine::Ref<engine::Transform> mCover;
};
