/*
 * Searches the song table and shows the result as rows described by two parallel vectors.
 * matchList holds a row's song or null, itemTypeList the cell kind of the same row, so a push to
 * one needs a push to the other. Search rebuilds both and passes the kinds to the list, whose fill
 * callback returns with a row number that SetDataCallBack turns into a song. The back listener
 * added on opening is removed on closing.
 */
#include "ui/home/songs/SearchWnd.h"

#include <algorithm>
#include <memory>

#include "data/tables/SongData.h"
#include "data/tables/SongDataManager.h"
#include "ui/framework/BackWnd.h"
#include "ui/home/songs/SearchText.h"
#include "ui/home/songs/SearchWindowParts.h"
#include "ui/widgets/ComListItem.h"

namespace e = engine;

namespace {

constexpr int kHotTab = 2;

// The null test serves the hot list, which holds pointers; the walks over the table pass addresses
// of existing rows.
bool Listed(const SongData* song) { return song && song->UnlockType != SongData::kHiddenUnlockType; }

}  // namespace

bool SearchWnd::OnOpen() {
    mWindowStyle = mWindowStyle + WindowStyle::HideResources + WindowStyle::Background;
    Initialize();
    SearchWindowParts::SearchNextFrame(*this, [this](const std::string& text) { Search(text); });
    return Window::OnOpen();
}

void SearchWnd::Initialize() {
    SearchWindowParts::Bind(
        *this, searchBox, scroll, cleanTxtBtn, [this](const std::string& text) { Search(text); },
        [this] { OnClickClose(); });
    BackWnd::Instance()->AddBackListen(BackCallback(this, &SearchWnd::BackBtn));
}

bool SearchWnd::OnClose() {
    // Built from the same object and method as in Initialize, so that it denotes the listener
    // added there.
    if (BackWnd::Exist()) BackWnd::Instance()->RemoveBackListen(BackCallback(this, &SearchWnd::BackBtn));
    return Window::OnClose();
}

void SearchWnd::Search(const std::string& text) {
    matchList.clear();
    itemTypeList.clear();
    const std::string query = SearchText::Normalized(text);
    // A query of three spaces ends up empty here and skips the matching. Without this test its
    // single empty piece would match every listed song.
    if (!query.empty()) {
        const std::vector<std::string> pieces = SearchText::Pieces(text);
        for (SongData& song : SongDataManager::Instance()->GetAllItem()) {
            if (!Listed(&song)) continue;
            if (SearchText::ContainsAny(SearchText::Lower(song.Name), pieces) ||
                SearchText::ContainsAny(SearchText::Lower(song.Author), pieces)) {
                // The row's address is kept, not a copy, so the table's rows must stay in place
                // while matchList refers to them.
                matchList.push_back(&song);
                itemTypeList.push_back(kSongCell);
            }
        }
        if (matchList.empty()) {
            matchList.push_back(nullptr);
            itemTypeList.push_back(kNoticeCell);
        }
    }
    // Two matches and six popular songs give nine rows: songs in 1 and 2, the header in 3, popular
    // songs in 4 to 9.
    matchList.push_back(nullptr);
    itemTypeList.push_back(kHeaderCell);
    for (SongData* song : GetMostPopularList()) {
        matchList.push_back(song);
        itemTypeList.push_back(kSongCell);
    }
    SearchWindowParts::Show(
        scroll.get(), itemTypeList, [this](e::GameObject* cell, int index) { SetDataCallBack(cell, index); },
        [this](e::GameObject* cell, int index) { ClickCallBack(cell, index); });
}

void SearchWnd::SetDataCallBack(e::GameObject* cell, int index) {
    // Rows count from 1, so row 1 is matchList[0]. Header and notice rows hold null and get no
    // data.
    if (!cell || index < 1 || index > static_cast<int>(matchList.size())) return;
    SongData* song = matchList[static_cast<size_t>(index - 1)];
    if (!song) return;
    if (auto* item = cell->GetComponent<ComListItem>()) item->SetData(std::make_shared<ListItemData>(*song));
}

// Runs three passes of falling preference and stops as soon as the limit is reached. With two
// locked hot songs, no other locked song and five unlocked hot ones, the result is the two locked
// songs and the first four unlocked.
std::vector<SongData*> SearchWnd::GetMostPopularList() const {
    std::vector<SongData*> popular;
    auto full = [&popular] { return static_cast<int>(popular.size()) >= kPopularCount; };
    auto has = [&popular](const SongData* song) {
        return std::find(popular.begin(), popular.end(), song) != popular.end();
    };
    SongDataManager* table = SongDataManager::Instance();
    const std::vector<SongData*> hot = table->GetTabSongs(kHotTab);
    for (SongData* song : hot) {
        if (full()) return popular;
        if (Listed(song) && song->IsUnLock() != 1 && !has(song)) popular.push_back(song);
    }
    for (SongData& song : table->GetAllItem()) {
        if (full()) return popular;
        if (Listed(&song) && song.IsUnLock() != 1 && !has(&song)) popular.push_back(&song);
    }
    for (SongData* song : hot) {
        if (full()) return popular;
        if (Listed(song) && !has(song)) popular.push_back(song);
    }
    return popular;
}
