#pragma once
// ImageItem: the tappable cover disc of the category song list. It shows one song and carries out a button
// model on a plain image (`frame`), the way the action buttons do:
//
//   disc->SetSongData(song);     // diamond-locked: Ad; any other lock: Normal; unlocked: Normal, key "play"
//   // a tap: Normal plays the song, Ad plays it after a rewarded ad, Diamond pays first
//
// The model is made once with the component and reused for every song. A diamond-locked song is offered
// through a rewarded ad, not for diamonds; every other locked song gets a Normal model whose tap unlocks and
// starts it. A ReviveCoin model only checks its cost (below 10 succeeds), like the action buttons.
//
// The start waits 0.15 s on the interface root, makes the song the one to play and loads "Game" (through the
// song list's fade when that window is open). "StartTryMusic" with the disc's song id starts the sound
// manager's looping preview. Main thread only.
#include <functional>
#include <memory>

#include "ui/widgets/ButtonItem.h"

class SongData;

class ImageItem : public ButtonItem {
public:
    static constexpr float kStartDelay = 0.15f;

    SongData* sData = nullptr;
    // Runs on every tap after the model's own action (the button's tap handler has the plain name).
    std::function<void()> OnClickEvent;

    // Opens the diamond-shortage window for a song; installed by whoever provides that window's song card.
    // Empty: the window is opened by name and shown without the song.
    static inline std::function<void(SongData*)> ShowDiamondShortage;

    ImageItem();

    // Prepares the reused model for the song and binds it: success EnterGame, failure DiamondNotEnough for a
    // Diamond model, click OnClickEvent.
    void SetSongData(SongData* song);
    // Stores the model and the three actions and picks the tap's own action by the model's kind.
    using ButtonItem::SetData;
    void SetData(std::shared_ptr<BtnData> btnData, SuccessHandler successHandler = {}, Handler failedHandler = {},
                 Handler clickHandler = {}) override;
    // The tap: the own action, then the click action.
    void CallClickEvent();
    void ClickEvent(engine::PointerEventData& data) override;
    void EnterGame(BtnData& btnData);
    void DiamondNotEnough();
    // "StartTryMusic": the looping preview for the disc's own song.
    void ModifyPlayState(int songId);

    std::shared_ptr<BtnData> Model() const { return mBtnData; }

protected:
    void Awake() override;
    void OnDestroy() override;
    AdType ContinueReason() const override { return AdType::Continue; }

private:
    int mTryMusicToken = 0;
    bool mListening = false;
};
