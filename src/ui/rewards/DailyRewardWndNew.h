#pragma once
// DailyRewardWndNew: the daily reward. Three cells offer a number of diamonds (sign-in row 8), a song and a
// number of revive coins (row 9); once a calendar day the player takes one of them for free with a tap, and
// a rewarded ad ("get all") grants every reward not yet taken that day. After a claim the window counts down
// to the coming local midnight, when the choice opens again.
//
// The day's claims are a bit set in the player's data (1 diamonds, 2 the song, 4 revive coins; 7 all), read
// as 0 on a later calendar day. The song is the one given today (by its stored id), else the first locked
// song of the "hot" tab, else the first locked song of the catalogue; without one the song cell is hidden
// and the other two close up. Taking the song plays it at once (the "Game" scene is loaded).
#include <memory>

#include "engine/core/DateTime.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"
#include "ui/framework/Window.h"
#include "ui/rewards/RewardItem.h"
#include "ui/widgets/ButtonItem.h"

class SignRewardData;
class SongData;

class DailyRewardWndNew : public Window<DailyRewardWndNew> {
public:
    RINGBEAT_WINDOW(DailyRewardWndNew, "DailyRewardWndNew");
    static constexpr int kDiamondRow = 8;
    static constexpr int kReviveCoinRow = 9;
    static constexpr int kDiamondBit = 1;
    static constexpr int kSongBit = 2;
    static constexpr int kReviveCoinBit = 4;
    static constexpr int kAllTaken = 7;

    DailyRewardWndNew();
    ~DailyRewardWndNew() override;
    ECanvasLayer CanvasLayer() const override { return ECanvasLayer::MessageBox; }

    engine::Ref<engine::GameObject> closeRaycast;
    engine::Ref<ButtonItem> btn;
    engine::Ref<RewardItem> diamondItem;
    engine::Ref<RewardItem> songItem;
    engine::Ref<RewardItem> reviveItem;
    SongData* rewardSong = nullptr;
    engine::Ref<engine::Text> tipsTxt;
    engine::RoutineHandle UpdateTipsTxtIEnumerator;

    void InitVab();
    // Fills and places the cells from the stored claims; starts the countdown when something was taken.
    void SetItemsData();
    // The get-all button, shown unless everything was taken.
    void ResetBtnState();
    // Gives the offered song and starts it.
    void StartGame();
    void GetDiamond();
    void GetReviveCoin();
    void CloseEvent();
    void ReceiveItem() {}

    // The free picks (a tap on a cell); nothing once something was taken today.
    void PickDiamond();
    void PickSong();
    void PickReviveCoin();
    // The get-all reward: every reward not taken yet.
    void GrantRest();

    // Time left as hours, minutes and seconds of two digits at least ("02:00:00").
    static std::string FormatTimeLeft(int64_t seconds);

protected:
    bool OnOpen() override;
    bool OnClose() override;

private:
    engine::Routine UpdateTips(engine::DateTime target);
    void StopCountdown();
    static SongData* ChooseSong();
    static SignRewardData* Row(int id);
    // Stores a free pick: today's date, then the bit.
    static void StoreClaim(int bit);
    // Closes the window once the icons have landed, when it is still open.
    std::function<void()> CloseWhenLanded();
};
