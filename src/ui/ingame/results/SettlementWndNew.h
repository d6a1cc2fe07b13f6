#pragma once
// SettlementWndNew: a results window with a list of recommended songs and the full queue of reward pop-ups.
// The song-end flow opens SettlementWndNew2; this window is opened only by its class name, over the state a
// finished run leaves (the song played, the run's stars, score, diamonds and progress):
//
//   GlobalFunc::OpenWnd("SettlementWndNew");
//
// Opening settles the run: the song's diamonds (score / 200) and the bonus wheel's share go to the wallet,
// the stars above the song's best go to the star total (not for song 1 nor the player's own songs), the
// total score grows and the song's best score is kept, the player level rises by one at most when the stored
// star count passes the next level's need. It queues reward pop-ups in the results queue (at most two open):
// a still-locked character tried in the run (by an ad), a board priced in stars, the character of the first
// songs; the song reward of the next locked song is opened directly. A star sequence on the interface root
// pops the earned stars, then releases the back button and the back key (`backDisable`) and opens the queue.
//
// The top panel "Top" over the list is dragged between `minY` and `maxY`; the list scrolls once the panel is
// at an end. Replay restarts in place, next plays the next song, back returns to the song list.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/EventSystem.h"
#include "ui/framework/Window.h"

namespace engine {
class ParticleSystem;
class RectTransform;
class Text;
}  // namespace engine
class ComToggle;
class ListItemData;
class RandomGroupCircularScrollViewPlus;
class SongData;

class SettlementWndNew : public Window<SettlementWndNew> {
public:
    RINGBEAT_WINDOW(SettlementWndNew, "SettlementWndNew");
    SettlementWndNew();
    ~SettlementWndNew() override;

    // The characters given for a first result of the songs of sort id 1 and 3.
    static constexpr int kFirstSongActor = 3002;
    static constexpr int kThirdSongActor = 3010;

    // ---- State (new at every opening) ----
    bool backDisable = true;
    bool IsRewardShowWnd = false;
    std::array<engine::Ref<engine::GameObject>, 3> starList;
    std::array<engine::Ref<ComToggle>, 3> keyList;
    engine::RoutineHandle starAniCor;
    engine::RoutineHandle replayCor;
    engine::Ref<engine::RectTransform> topRt, scrollRectTransform;
    engine::Ref<RandomGroupCircularScrollViewPlus> scroll;
    float maxY = 800.0f;
    float minY = 135.14f;
    std::vector<std::shared_ptr<ListItemData>> dataList;
    std::vector<int> mySongTypeList;
    int gameGainDiamond = 0;
    int gameRewardGainDiamond = 0;
    engine::Ref<engine::ParticleSystem> m_sahuaEff;
    SongData* nextUnlockLevelSongData = nullptr;
    // The stars this result counts.
    int stars = 0;

    // ---- Actions ----
    void RestartGame();
    void NextGame();
    void Back();
    void BackBtn() { Back(); }

    // ---- The list and the top panel ----
    // The cell at 1-based position `index` gets entry index - 1.
    void SetDataCallBack(engine::GameObject* cell, int index);
    void ClickCallBack(engine::GameObject*, int) {}
    void OnBeginDrag(engine::PointerEventData&) {}
    void OnDrag(engine::PointerEventData& data);
    void OnEndDrag(engine::PointerEventData& data);

    void Close() override;
    void EventSubmit(platform::AnalyticsParams* data = nullptr) override;

protected:
    bool OnOpen() override;
    void OnActive() override;
    void OnDeactive() override;

private:
    void InitLayout();
    void InitSongList();
    void CreditDiamonds();
    void RaisePlayerLevel();
    void TrySkinReward();
    void TryRingReward();
    void TryFirstSongReward();
    void TryUnlockSong();
    engine::Routine StarAnimation(std::weak_ptr<WindowBase> self);
    engine::Routine Replay(std::weak_ptr<WindowBase> self);
    std::weak_ptr<SettlementWndNew> Self();
};
