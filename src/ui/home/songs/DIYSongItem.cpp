/*
 * Fills one list cell as a found file, an own song or the search entry, and runs the own song's
 * preview. Bind gives the button each form's key and actions, so the last form set decides what a
 * tap does. A preview tap takes a number from mPreviewRequest; the failure callback and the
 * routine one frame later both carry it back, and PreviewStarted compares it before turning the
 * toggle on.
 */
#include "ui/home/songs/DIYSongItem.h"

#include <any>

#include "core/AnalyticHelper.h"
#include "core/ConstantData.h"
#include "core/Event_Type.h"
#include "data/DataManager.h"
#include "data/tables/SongData.h"
#include "engine/audio/AudioDecoder.h"
#include "engine/core/Messages.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"
#include "game/GameWindows.h"
#include "game/GlobalFunc.h"
#include "ui/framework/UIRoot.h"
#include "ui/home/songs/DIYImport.h"
#include "ui/widgets/ButtonItem.h"
#include "ui/widgets/EventTriggerListener.h"
#include "ui/widgets/ToggleWidgets.h"
#include "ui/widgets/UIMainMenu.h"
#include "ui/widgets/UIResourceBar.h"

namespace e = engine;

namespace {

// Runs on the interface root, so it can outlive the cell: the handle is read again after the wait,
// and the permission request goes out even if the cell is gone.
e::Routine OpenScanning(e::Ref<DIYSongItem> cell) {
    for (int i = 0; i < DIYSongItem::kScanDelayFrames; ++i) co_await e::NextFrame{};
    if (DIYSongItem* c = cell.get()) c->SetDataToScanning();
    GlobalFunc::GetPerMissionScanning();
}

e::Routine TurnOnNextFrame(e::Ref<DIYSongItem> cell, int request) {
    co_await e::NextFrame{};
    if (DIYSongItem* c = cell.get()) c->PreviewStarted(request);
}

}  // namespace

void DIYSongItem::Awake() {
    ComListItem::Awake();
    mToken = e::Messenger::AddListener("StartTryMusicDIY", [this](const std::any&) { ModifyPlayState(); });
    mListening = true;
    if (ToggleCompoent* toggle = tryState.get())
        EventTriggerListener::Get(toggle->gameObject())->onPointerClick =
            [this](e::GameObject*, e::PointerEventData& d) { ClickPlayState(d); };
}

void DIYSongItem::OnDestroy() {
    if (mListening) e::Messenger::RemoveListener("StartTryMusicDIY", mToken);
    mListening = false;
    ComListItem::OnDestroy();
}

void DIYSongItem::Bind(const char* key, std::function<void(BtnData&)> success, std::function<void()> click) {
    if (ButtonItem* button = item.get())
        button->SetData(std::make_shared<BtnData>(key, BtnType::Normal, ConstantData::YellowBtn, 0), std::move(success),
                        {}, std::move(click));
}

void DIYSongItem::SetData(const std::string& path) {
    if (e::Text* txt = nameTxt.get()) txt->SetText(e::AudioDecoder::ClipNameFromPath(path));
    songPath = path;
    Bind("play", [](BtnData&) {}, {});
}

void DIYSongItem::SetData(std::shared_ptr<ListItemData> tableItem) {
    mData = std::move(tableItem);
    // A null record or a row of another type gives a null songData, on which PlayDIYSong and
    // ClickPlayState return early.
    songData = mData ? dynamic_cast<SongData*>(mData->tableItem) : nullptr;
    if (!songData) return;
    if (e::Text* txt = nameTxt.get()) txt->SetText(songData->Name);
    Bind("play", [this](BtnData&) { PlayDIYSong(); }, {});
    SetTry(false);
    // The first StarNum() toggles light up: with 2, indices 0 and 1 are on and the rest off.
    for (size_t i = 0; i < stars.size(); ++i)
        if (ToggleCompoent* star = stars[i].get()) star->SetIsAtive(static_cast<int>(i) < songData->StarNum());
}

void DIYSongItem::SetDataToScanning() {
    e::Ref<DIYSongItem> self(this);
    Bind(
        "go",
        [self](BtnData&) {
            if (UIRoot* root = UIRoot::Instance()) root->StartRoutine(OpenScanning(self));
        },
        [] { AnalyticHelper::FireEvent(Event_Type::btn_main_playmysong, nullptr, true, false); });
}

void DIYSongItem::PlayDIYSong() {
    if (!songData) return;
    DataManager::PlaySong = DIYImport::KeepOwnSong(*songData);
    ISongListWnd* list = GameWindows::SongList.Existing();
    if (!list) {
        GlobalFunc::LoadScene("Game");
        return;
    }
    // The scene load is handed to the fade as its callback, while the two bars are told to fade
    // alongside.
    list->FadeClose(true, [] { GlobalFunc::LoadScene("Game"); });
    if (UIRoot* root = UIRoot::Instance()) {
        if (UIResourceBar* bar = root->ResourceBar()) bar->Fade({});
        if (UIMainMenu* menu = root->MainMenu()) menu->Fade({});
    }
}

void DIYSongItem::SetTry(bool on) {
    mPreviewOn = on;
    if (ToggleCompoent* toggle = tryState.get()) toggle->SetIsAtive(on);
}

// Runs for the cell's own message as well. That one keeps the request number; one from another
// cell moves it on, say from 4 to 5, so a pending PreviewStarted(4) no longer matches.
void DIYSongItem::ModifyPlayState() {
    // Another preview started: a turn-on still pending from this cell's own tap is void.
    if (!mSending) ++mPreviewRequest;
    SetTry(false);
}

void DIYSongItem::ClickPlayState(e::PointerEventData&) { ClickPlayState(); }

void DIYSongItem::ClickPlayState() {
    if (!songData) return;
    if (mPreviewOn) {
        GlobalFunc::StopMusic();
        SetTry(false);
        return;
    }
    e::Ref<DIYSongItem> self(this);
    const int request = ++mPreviewRequest;
    GlobalFunc::TryMusicDIY(songData->File, [self, request] {
        if (DIYSongItem* cell = self.get()) cell->PreviewFailed(request);
    });
    mSending = true;
    // Sent before the toggle turns on, because this cell's own listener switches it off as well.
    GlobalFunc::SendMessage(this, "", "StartTryMusicDIY", 0);
    GlobalFunc::SendMessage(this, "", "StartTryMusic", -1);
    mSending = false;
    if (UIRoot* root = UIRoot::Instance()) root->StartRoutine(TurnOnNextFrame(self, request));
}

void DIYSongItem::PreviewStarted(int request) {
    // Both numbers start at 0 and the first tap is 1, so no request counts as failed before a
    // failure. If request 3 fails before the next frame, mFailedRequest is 3 and the late turn-on
    // is skipped.
    if (request == mPreviewRequest && request != mFailedRequest) SetTry(true);
}

void DIYSongItem::PreviewFailed(int request) {
    mFailedRequest = request;
    SetTry(false);
}
