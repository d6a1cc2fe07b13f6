#pragma once
// SongItem: the cell that shows one song and starts it: cover, name, author, stars, a difficulty corner mark,
// a favourite toggle, a preview toggle, a lock icon and one action button whose kind follows the song's lock.
// It is the row of every song list (the song list window, the results windows, the single-song pop-ups).
// Its template "SongItem" is shipped on its own, so any window can make one by name:
//
//   auto cell = engine::Resources::Load<engine::GameObjectTemplate>("SongItem");
//   auto* item = cell->Instantiate(parent)->GetComponent<SongItem>();
//   item->SetData(std::make_shared<ListItemData>(*song));   // the row must be a SongData
//   item->ClickPlayState();                                  // starts (or stops) the song's preview
//
// The button model (SetBtnData), by lock kind and state, later rules overriding earlier ones:
//   diamonds (1, 4)     Diamond, the cost as its text
//   level (3)           Level, the planet name of the song's level as its key, cost = Level
//   open (0), ad (2)    Normal when unlocked, else Level; text "Lv." + Level, cost = Level
//   ad (2), locked      Ad, no text, filed under "<window>_song_<id>" of the visible results or song list
//   unlocked            Normal, no text
// The cost is UnlockNum read as a whole number; none, "0" or a text that is not a whole number costs 1
// (the last one logged). The button's success marks the song unlocked, waits 0.15 s on the interface root,
// makes it the song to play and loads "Game"; its failure does nothing (the button shows its own hints).
//
// A preview belongs to the whole game: the cell mirrors it through "StartTryMusic" (song id, -1 for none)
// and ends it when it is destroyed while its own toggle is on. Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/LanguageSubscription.h"
#include "engine/core/Handle.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/widgets/ComListItem.h"

class ButtonItem;
class ComGroupToggle;
class SongData;
class ToggleCompoent;
namespace engine {
class GameObject;
}

class SongItem : public ComListItem {
public:
    // ---- Parts, set by the template ----
    engine::Ref<engine::Image> coverImg;
    engine::Ref<engine::Image> downLoadProgress;  // filled overlay: the preview's audio still loading
    std::vector<engine::Ref<ToggleCompoent>> stars;
    engine::Ref<engine::GameObject> starListBg;
    engine::Ref<ToggleCompoent> playState;
    engine::Ref<ComGroupToggle> playStateAnmation;
    engine::Ref<ToggleCompoent> likeState;
    engine::Ref<engine::Text> songNameTxt;
    engine::Ref<engine::Text> authorTxt;
    engine::Ref<engine::Text> unlockTxt;  // optional
    engine::Ref<ButtonItem> btn0;
    engine::Ref<ButtonItem> btn1;
    engine::Ref<engine::Image> cornerMark;  // optional
    engine::Ref<engine::Text> cornerMarkTxt;  // optional
    std::string conerMarkLocalKey;
    engine::Ref<engine::Image> newMark;
    engine::Ref<engine::Text> lvTxt;
    engine::Ref<engine::Text> needCompleteLevelTxt;
    engine::Ref<engine::Image> lockImg;

    // Set by the owner: runs on every tap of the button, before the button's own action.
    std::function<void()> ClickEvent;

    // ---- State ----
    SongData* sData = nullptr;
    bool isADV = false;          // locked behind an ad (set by SetData)
    bool isSongListWnd = false;  // the last start came from the visible song list window

    static constexpr float kStartDelay = 0.15f;

    void SetData(std::shared_ptr<ListItemData> tableItem) override;
    // Builds the song's button model and binds it to `btn`.
    void SetBtnData(SongData* song, ButtonItem* btn, bool onlyAd);
    // The corner mark's key and colour for a difficulty 0..4; other values keep the previous ones.
    void SetDiffText(int hard);
    // The first n star toggles on, the others off.
    void SetSars(int n);

    // The button's success: unlocks the song and starts it after kStartDelay.
    void EnterGame(BtnData& btnData);
    // Preview on or off. The toggle's tap; the results window calls it directly to preview a song.
    void ClickPlayState(engine::PointerEventData& data);
    void ClickPlayState();
    // Favourite on or off; sends "ModifySongLikeState" with the row.
    void ClickLikeState(engine::PointerEventData& data);
    void ClickLikeState();
    // "StartTryMusic": the preview of song `songId` started (-1: every preview ended).
    void ModifyPlayState(int songId);
    void RefreshLikeState();
    void RefreshTxt();
    void DiamondNotEnough() {}

    // "Next_Label", shown for the song the results window offers first.
    engine::GameObject* NextLabel() const { return mNextLabel.get(); }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    // The song of the record, when the record holds one that is not a hidden row.
    SongData* ShownSong() const;
    void SetPlayToggle(bool on);
    void ApplyCornerMark();

    engine::Ref<engine::GameObject> mNextLabel;
    int mTryMusicToken = 0;
    LanguageSubscription mLanguage;
    bool mListening = false;
    bool mPreviewShown = false;  // the preview toggle is on
};
