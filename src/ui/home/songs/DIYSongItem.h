#pragma once
// DIYSongItem: the cell of the player's own music, in three forms, each with a yellow Normal button:
//   found file   SetData(path)        a music file of the file search; key "play"; the button does nothing
//                                     (the search window handles the tap on the cell)
//   own song     SetData(record)      an imported song (its row made by SongDataManager::CreatOneDIYData, kept by
//                                     the owner while the cell shows it); key "play"; plays the song
//   search entry SetDataToScanning()  key "go"; two frames after a tap, asks for the music-file permission and
//                                     opens the file search (GlobalFunc::GetPerMissionScanning); the tap
//                                     reports "btn_main_playmysong"
//
//   cell->SetData(std::make_shared<ListItemData>(ownRow));
//   cell->ClickPlayState();       // preview: the file looped from 0 s; a second tap stops it
//
// At most one own-song cell shows its preview on: a preview sends "StartTryMusicDIY" (every own-song cell
// turns off) and "StartTryMusic" -1 (every song cell turns off), and the tapped cell turns on one frame later;
// a file that cannot be read turns it off again. Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/ui/EventSystem.h"
#include "ui/widgets/ComListItem.h"

class ButtonItem;
class SongData;
class ToggleCompoent;
namespace engine {
class Text;
}

class DIYSongItem : public ComListItem {
public:
    // ---- parts, set by the template ----
    engine::Ref<engine::Text> nameTxt;
    engine::Ref<ButtonItem> item;
    engine::Ref<ToggleCompoent> tryState;
    std::vector<engine::Ref<ToggleCompoent>> stars;

    // ---- state ----
    std::string songPath;        // the found file's path
    SongData* songData = nullptr;  // the own song's row (owned by whoever made the record)

    static constexpr int kScanDelayFrames = 2;

    // The found-file form.
    void SetData(const std::string& path);
    // The own-song form; a record whose row is no song shows nothing.
    void SetData(std::shared_ptr<ListItemData> tableItem) override;
    // The search-entry form.
    void SetDataToScanning();

    void ClickPlayState(engine::PointerEventData& data);
    void ClickPlayState();
    // "StartTryMusicDIY": the preview toggle off.
    void ModifyPlayState();
    bool PreviewOn() const { return mPreviewOn; }
    // Plays the own song (the own-song form's success).
    void PlayDIYSong();
    // The preview of tap `request`: on one frame after the tap unless its file failed; off when it failed.
    void PreviewStarted(int request);
    void PreviewFailed(int request);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SetTry(bool on);
    void Bind(const char* key, std::function<void(BtnData&)> success, std::function<void()> click);

    int mToken = 0;
    bool mListening = false;
    bool mPreviewOn = false;
    int mPreviewRequest = 0;
    int mFailedRequest = 0;
    bool mSending = false;  // this cell is sending the preview messages
};
