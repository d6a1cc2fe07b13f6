#pragma once
// SearchWnd: finds catalogue songs by part of their name or their author's name. One scrolling list shows,
// from the top: the matching songs (table order, no limit), a notice when a query that is not empty matches
// nothing, the most-popular header, and up to six popular songs. Every edit of the query rebuilds the list;
// one frame after opening the empty query shows the header and the popular songs.
//
//   GlobalFunc::OpenWnd("SearchWnd");
//   SearchWnd::Instance()->Search("love song");   // name or author containing "love" or "song"
//
// Query rules: SearchText.h (spaces trimmed, lower case, cut at spaces and tabs, literal pieces, an empty piece
// matches every listed song). Songs of unlock type 99 are never listed. Popular songs: the locked hot songs in
// their configured order, then the locked songs of the table in table order, then the unlocked hot songs;
// none twice, six at most. Song cells act by themselves (unlock, play); the window adds nothing to them.
// Cell templates: 0 the song cell, 1 the header, 2 the notice. Main thread only.
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "ui/framework/Window.h"

class RandomGroupCircularScrollViewPlus;
class SongData;
namespace engine {
class InputField;
}

class SearchWnd : public Window<SearchWnd> {
public:
    RINGBEAT_WINDOW(SearchWnd, "SearchWnd");
    static constexpr int kPopularCount = 6;
    static constexpr int kSongCell = 0;
    static constexpr int kHeaderCell = 1;
    static constexpr int kNoticeCell = 2;

    std::vector<SongData*> matchList;  // null for the header and the notice
    std::vector<int> itemTypeList;
    engine::Ref<engine::InputField> searchBox;
    engine::Ref<RandomGroupCircularScrollViewPlus> scroll;
    engine::Ref<engine::GameObject> cleanTxtBtn;

    void Search(const std::string& text);
    void SetDataCallBack(engine::GameObject* cell, int index);
    void ClickCallBack(engine::GameObject*, int) {}
    std::vector<SongData*> GetMostPopularList() const;
    void OnClickClose() { Close(); }
    void BackBtn() { Close(); }

protected:
    bool OnOpen() override;
    bool OnClose() override;

private:
    void Initialize();
};
