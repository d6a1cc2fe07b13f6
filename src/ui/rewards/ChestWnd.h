#pragma once
// ChestWnd: nine closed chests opened with chest keys, one key per chest. Each pick draws a prize from the
// chest table: the jackpot (a character, or diamonds) with the chance the rate list gives for that pick,
// at most once per opening, else one of the other prizes at random (repeats allowed). The prize is credited
// at once; half a second later the jackpot shows in the reward pop-up and diamonds fly to the resource bar.
// When the keys run out a rewarded ad refills them to 3, until nine chests are open and the next button
// remains.
//
// The jackpot is the chest row with a rate list ("0,5,10,...": percent per pick; the first opening on this
// install reads its FirstSpecialRate list). A jackpot character the player owns already becomes the first
// locked character (never 3002), or its InsteadAmount of diamonds when every character is owned; that
// change is made in the table row and lasts for the run.
//
// The background and the back key close the window and give up the remaining keys; the next button and
// the decline area keep them (the decline area asks for an interstitial first, unless an ad was watched in
// this opening).
#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "ui/framework/Window.h"
#include "ui/rewards/RewardItem.h"
#include "ui/widgets/ButtonItem.h"
#include "ui/widgets/ComToggle.h"

class ChestData;
class ControlHelper;

class ChestWnd : public Window<ChestWnd> {
public:
    RINGBEAT_WINDOW(ChestWnd, "ChestWnd");
    static constexpr int maxPrizeNum = 9;
    static constexpr int kKeysPerAd = 3;
    static constexpr int kNeverOfferedActor = 3002;
    static constexpr float kFollowUpSeconds = 0.5f;
    static constexpr float kIdleSeconds = 1.5f;
    static constexpr float kOpenFadeSeconds = 0.2f;

    ChestWnd();
    ~ChestWnd() override;
    ECanvasLayer CanvasLayer() const override { return ECanvasLayer::Popup; }

    engine::Ref<engine::GameObject> closeBtn;
    engine::Ref<ButtonItem> nextBtn;
    engine::Ref<ButtonItem> adBtn;
    engine::Ref<engine::GameObject> noThanksBtn;
    engine::Ref<engine::GameObject> choosetTips;
    engine::Ref<engine::GameObject> chestTemplate;
    engine::Ref<engine::GameObject> chestParent;
    std::vector<engine::Ref<ChestItem>> chests;
    std::vector<engine::Ref<ComToggle>> keyList;
    engine::Ref<engine::Image> jackPotImg;
    int times = 0;
    std::vector<float> jackpotRates;
    ChestData* jackpotData = nullptr;
    bool isGetJackpot = false;
    std::vector<ChestData*> otherPrizes;
    engine::Ref<ControlHelper> controlHelper;
    bool isWatchAd = false;

    void InitData();
    void InitVariable();
    // "0,5,10" as numbers; a piece that does not parse reads 0 (logged).
    static std::vector<float> GetJackpotRate(const std::string& text);
    // The ID of the drawn row; 0 when nothing can be drawn.
    int GetRandomReward();
    // A pick on that chest.
    void ClickChestItem(ChestItem* cell);
    void ClickAdBtn();
    void SetBtnState();
    void RefreshKeyView(int keys);
    // A random closed chest among the first nine, or null.
    ChestItem* GetRandomLockChest();
    void BackBtn();
    void CloseWnd();

protected:
    bool OnOpen() override;
    bool OnClose() override;

private:
    engine::Routine DelayGetChestView(ChestData* row, engine::Ref<ChestItem> cell);
    engine::Routine ChestRandomAnimation();
    void Grant(ChestData& row);
    void GiveUpKeys();
    static int Keys();
    static void SetKeys(int keys);
};
