#pragma once
// BlindBoxWnd: nine covered boxes after a won song, one holding the skin at the head of the skin-tip queue
// and eight holding the diamonds or revive coins of the current blind-box draw. The player opens one box for
// free and may open a second after a rewarded ad. Each box is credited the moment it opens; the close areas
// then fly the won currencies to the resource bar, equip a won skin and start the next song, or, when the
// results window holds a level-up reward, hand over to it (no flight, no equip: the credits stay).
//
//   GlobalFunc::OpenWnd<BlindBoxWnd>();   // takes its skin off the queue itself
//
// The skin goes into a random place among the first eight boxes, never the ninth. The boxes appear row by
// row (0.8 s in all); taps on boxes count only once they have all appeared. Progress and what it accepts:
//
//   ALL_CLOSE             box taps            appearance over, no box opened
//   OPEN_Animation        nothing             a box is being opened
//   OPEN_Other_Animation  nothing             the chosen box shows, the others are revealed
//   Done                  close taps          first reveal over, the ad offer for a second box shows
//   Idle                  box taps            the ad paid: a second pick
//   Done2                 close taps          second reveal over
//
// The banner ad shows while the window is active, except while the ad offer is on screen. An ad that does
// not pay leaves the window in Done with the boxes covered again. An empty queue at opening closes the
// window (logged); a draw shorter than eight entries makes only the boxes it has.
#include <array>
#include <memory>
#include <vector>

#include "data/SkinQueueManager.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "ui/framework/Window.h"
#include "ui/widgets/ShopBtnItem.h"

class BlindBoxRewardItem;
class LevelUnlockData;

class BlindBoxWnd : public Window<BlindBoxWnd> {
public:
    RINGBEAT_WINDOW(BlindBoxWnd, "BlindBoxWnd");

    enum class WndProgress : int {
        ALL_CLOSE = 1,
        OPEN_Animation = 2,
        OPEN_Other_Animation = 3,
        Idle = 999,
        Done = 1000,
        Done2 = 1001,
    };

    static constexpr int kBoxCount = 9;
    static constexpr int kColumns = 3;
    static constexpr float kAppearSeconds = 0.3f;
    static constexpr float kRowPauseSeconds = 0.2f;
    static constexpr float kChosenShowSeconds = 0.5f;
    static constexpr float kRevealFadeSeconds = 1.0f;
    static constexpr float kRevealPauseSeconds = 0.2f;
    static constexpr float kShakeStrength = 30.0f;
    static constexpr int kShakeVibrato = 10;
    static constexpr float kShakeRandomness = 90.0f;

    ~BlindBoxWnd() override;
    ECanvasLayer CanvasLayer() const override { return ECanvasLayer::Popup; }

    SkinQueueManager::SkinData _data;
    std::vector<std::shared_ptr<LevelUnlockData>> _list;
    std::array<engine::Ref<engine::GameObject>, kBoxCount> preloadRewardItems{};
    std::array<int, kBoxCount> usedStatus{};
    int useCount = 0;
    WndProgress _progress = WndProgress::ALL_CLOSE;
    int addDiamondCount = 0;
    int addRebornCount = 0;
    LevelUnlockData* recordData = nullptr;
    engine::Ref<engine::GameObject> closeArea;
    engine::Ref<engine::GameObject> noThanksBtn;
    engine::Ref<engine::GameObject> AdBtnItem;
    engine::Ref<ShopBtnItem> advBtnItem;
    engine::Ref<engine::GameObject> TapTips;
    engine::Ref<engine::GameObject> ChooseTips;
    engine::Ref<engine::GameObject> ContentRoot;
    engine::Ref<engine::GameObject> cellTemplate;
    // The boxes have all appeared (picks count from then on).
    bool appeared = false;

    void InitVab();
    // A tap on a box cell.
    void OnClickEvent(engine::GameObject* cell);
    // The close areas.
    void CloseWin();
    // The ad button's click callback, at the tap: covers the unopened boxes again.
    void OnClickAdBtn();
    // The ad paid: a second pick.
    void OnAdSuccess(BtnData& data);
    // The box cells spawned so far, in box order (fewer than nine while appearing, or for a short draw).
    int CellCount() const;
    // The face of box i, or null.
    BlindBoxRewardItem* Face(int index) const;

protected:
    bool OnOpen() override;
    bool OnClose() override;
    void OnActive() override;
    void OnDeactive() override;

private:
    engine::Routine DelayShow();
    void WaitForOpenReward(int index);
    engine::Routine WaitForEffectShow(int index);
    void WaitOtherShow();
    void HideAllShow();
    engine::GameObject* Cover(int index) const;
    engine::CanvasGroup* FaceGroup(int index) const;
    engine::CanvasGroup* CoverGroup(int index) const;

    std::vector<engine::RoutineHandle> mRoutines;
    bool mLeaving = false;
};
