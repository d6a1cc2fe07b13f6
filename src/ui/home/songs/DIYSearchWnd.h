#pragma once
// DIYSearchWnd: the music files of the player's device, filtered by a query on the file name (never the folder
// part of the path). Each opening rescans the music (GlobalFunc::ScanningSongs: one entry per file name, the
// first path of a name kept, in the scan's order) and, one frame later, lists every file. A tap on a file opens
// the confirmation (DIYSongCofirmWnd) named after it, whose confirm imports and plays the file
// (SongListWnd::StartDIY).
//
//   GlobalFunc::GetPerMissionScanning();   // opens this window once the music-file permission is granted
//
// Query rules: SearchText.h. A query that is not empty and matches nothing shows only the notice; no files and
// the empty query show an empty list. Cell templates: 0 the own-song cell (its found-file form), 1 the notice.
// Opening reports "show_scanning". Main thread only.
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "ui/framework/Window.h"

class RandomGroupCircularScrollViewPlus;
namespace engine {
class InputField;
}

class DIYSearchWnd : public Window<DIYSearchWnd> {
public:
    RINGBEAT_WINDOW(DIYSearchWnd, "DIYSearchWnd");
    static constexpr int kFileCell = 0;
    static constexpr int kNoticeCell = 1;

    std::vector<std::string> matchList;  // the file path behind each cell; empty for the notice
    std::vector<int> itemTypeList;
    engine::Ref<engine::InputField> searchBox;
    engine::Ref<RandomGroupCircularScrollViewPlus> scroll;
    engine::Ref<engine::GameObject> cleanTxtBtn;

    void Search(const std::string& text);
    void SetDataCallBack(engine::GameObject* cell, int index);
    void ClickCallBack(engine::GameObject* cell, int index);
    void OnClickClose() { Close(); }
    void BackBtn() { Close(); }

protected:
    bool OnOpen() override;
    bool OnClose() override;

private:
    void Initialize();
};
