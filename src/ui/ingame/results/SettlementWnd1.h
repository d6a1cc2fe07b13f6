#pragma once
// SettlementWnd1: a reduced results window with one recommended song card and a draggable holiday button.
// Like SettlementWndNew it is opened only by its class name, over the state a finished run leaves:
//
//   GlobalFunc::OpenWnd("SettlementWnd1");
//
// Opening credits the run's collected diamonds (no bonus-wheel share), the stars above the song's best (not
// for song 1 nor the player's own songs) and the raw score to the score total; the song's best score stays.
// Of the reward pop-ups it queues only the board priced in stars. Its star sequence sounds the first earned
// star at once, then releases the back button (`backDisable`) and opens the results queue. The card is the
// day's recommended song, or the song after the one just played; the holiday button "xmas" opens the holiday
// missions unless the tap ends a drag. The window handles no back key of its own.
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "ui/framework/Window.h"

class AutoDrag;
class ComListItem;
class ComToggle;
class SongData;

class SettlementWnd1 : public Window<SettlementWnd1> {
public:
    RINGBEAT_WINDOW(SettlementWnd1, "SettlementWnd1");
    SettlementWnd1();
    ~SettlementWnd1() override;

    // The template of the card's song cell; its root carries a ComListItem.
    static inline std::string CellTemplate = "SongItem";
    // Hands the card's cell the action its button runs before its own on every tap. Installed by the owner
    // of the song cell; empty: the card reports no taps.
    static inline std::function<void(engine::GameObject* cell, std::function<void()> onTap)> BindCardTap;

    // ---- State (new at every opening) ----
    bool backDisable = true;
    std::array<engine::Ref<engine::GameObject>, 3> starList;
    std::array<engine::Ref<ComToggle>, 3> keyList;
    engine::RoutineHandle starAniCor;
    engine::Ref<ComListItem> recommendSong;
    // The song on the card.
    SongData* recommendData = nullptr;
    SongData* nextUnlockLevelSongData = nullptr;
    engine::Ref<AutoDrag> xmasBtn;
    int stars = 0;

    // ---- Actions ----
    void RestartGame();
    void NextGame();
    void Back();
    // The holiday button's tap.
    void OnXmasClick();

    void Close() override;
    void EventSubmit(platform::AnalyticsParams* data = nullptr) override;

protected:
    bool OnOpen() override;
    void OnActive() override;
    void OnDeactive() override;

private:
    void InitLayout();
    void InitCard();
    engine::Routine StarAnimation(std::weak_ptr<WindowBase> self);
};
