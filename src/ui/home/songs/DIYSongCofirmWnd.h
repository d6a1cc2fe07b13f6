#pragma once
// DIYSongCofirmWnd: asks the player to confirm playing one of their own music files. The file search window
// (a tapped file) and the song import service (a file handed over from outside) open it, then set the name and
// what confirming does:
//
//   DIYSongCofirmWnd::OpenFor(path);   // named after the file; confirming runs SongListWnd::StartDIY(path)
//
// which is, step by step:
//   GlobalFunc::OpenWnd<DIYSongCofirmWnd>();
//   auto wnd = DIYSongCofirmWnd::Instance();
//   wnd->SetChestData(path);                                      // the name: the file name without extension
//   wnd->continueEvent = [path] { SongListWnd::StartDIY(path); /* then clears continueEvent */ };
//
// Two states: waiting (confirm, a tap on "CloseRaycast" and the back key act) and confirmed (after the first
// confirm every tap and the back key are ignored; the song start or the import's failure closes the window).
// Each opening returns to waiting with no continueEvent. Confirming without a continueEvent only marks the
// window confirmed. Canvas layer MessageBox, pop-up priority 2. Main thread only.
#include <functional>
#include <string>

#include "engine/core/Handle.h"
#include "ui/framework/Window.h"

class BtnData;
class ButtonItem;
namespace engine {
class Text;
}

class DIYSongCofirmWnd : public Window<DIYSongCofirmWnd> {
public:
    RINGBEAT_WINDOW(DIYSongCofirmWnd, "DIYSongCofirmWnd");
    static constexpr int kPriority = 2;

    ECanvasLayer CanvasLayer() const override { return ECanvasLayer::MessageBox; }
    int PopWndPriority() const override { return kPriority; }

    engine::Ref<engine::GameObject> closeRaycast;
    engine::Ref<ButtonItem> continueBtn;
    engine::Ref<engine::Text> songNameTxt;
    std::function<void()> continueEvent;  // what confirming does; set by the opener after opening
    bool hasClick = false;                // the player confirmed

    // Opens the window for the file at `path`, its confirm importing and playing the file.
    static void OpenFor(const std::string& path);
    // The name shown: the path's file name without extension.
    void SetChestData(const std::string& path);
    void PlaySong(BtnData& btnData);
    void CloseEvent();
    void BackBtn() { CloseEvent(); }

protected:
    bool OnOpen() override;
    bool OnClose() override;

private:
    void InitVab();
};
