/*
 * Filters the scanned music files by the typed query and shows the matches as list cells. Opening
 * scans and binds the search box first, then waits a frame before the first Search. Search fills
 * matchList and itemTypeList side by side, and the cell callbacks find their path again through
 * the cell index, so both lists must keep one entry per cell.
 */
#include "ui/home/songs/DIYSearchWnd.h"

#include <memory>

#include "core/AnalyticHelper.h"
#include "game/GlobalFunc.h"
#include "ui/framework/BackWnd.h"
#include "ui/home/songs/DIYSongCofirmWnd.h"
#include "ui/home/songs/DIYSongItem.h"
#include "ui/home/songs/SearchText.h"
#include "ui/home/songs/SearchWindowParts.h"

namespace e = engine;

bool DIYSearchWnd::OnOpen() {
    mWindowStyle = mWindowStyle + WindowStyle::HideResources + WindowStyle::Background;
    Initialize();
    SearchWindowParts::SearchNextFrame(*this, [this](const std::string& text) { Search(text); });
    AnalyticHelper::FireEvent("show_scanning", nullptr, true, false);
    return Window::OnOpen();
}

void DIYSearchWnd::Initialize() {
    GlobalFunc::ScanningSongs();
    SearchWindowParts::Bind(
        *this, searchBox, scroll, cleanTxtBtn, [this](const std::string& text) { Search(text); },
        [this] { OnClickClose(); });
    BackWnd::Instance()->AddBackListen(BackCallback(this, &DIYSearchWnd::BackBtn));
}

bool DIYSearchWnd::OnClose() {
    // Undoes the registration made in Initialize, with a callback built from the same object and
    // method.
    if (BackWnd::Exist()) BackWnd::Instance()->RemoveBackListen(BackCallback(this, &DIYSearchWnd::BackBtn));
    return Window::OnClose();
}

void DIYSearchWnd::Search(const std::string& text) {
    matchList.clear();
    itemTypeList.clear();
    const std::vector<std::string> pieces = SearchText::Pieces(text);
    // The scan keeps files in the order it found them (first path of a name); the map's own order is by name.
    for (const auto& [name, path] : GlobalFunc::ScannedSongs()) {
        if (!SearchText::ContainsAny(SearchText::Lower(name), pieces)) continue;
        matchList.push_back(path);
        itemTypeList.push_back(kFileCell);
    }
    // The notice takes an empty path so the two lists stay the same length; the callbacks
    // recognise it by that empty path and do nothing.
    if (matchList.empty() && !SearchText::Normalized(text).empty()) {
        matchList.emplace_back();
        itemTypeList.push_back(kNoticeCell);
    }
    SearchWindowParts::Show(
        scroll.get(), itemTypeList, [this](e::GameObject* cell, int index) { SetDataCallBack(cell, index); },
        [this](e::GameObject* cell, int index) { ClickCallBack(cell, index); });
}

void DIYSearchWnd::SetDataCallBack(e::GameObject* cell, int index) {
    // Cell indices start at 1: with three matches, 1 reads matchList[0], 3 reads matchList[2], and
    // 0 or 4 is turned away.
    if (!cell || index < 1 || index > static_cast<int>(matchList.size())) return;
    const std::string& path = matchList[static_cast<size_t>(index - 1)];
    if (path.empty()) return;
    if (auto* item = cell->GetComponent<DIYSongItem>()) item->SetData(path);
}

void DIYSearchWnd::ClickCallBack(e::GameObject* cell, int index) {
    if (!cell || !cell->GetComponent<DIYSongItem>()) return;
    if (index < 1 || index > static_cast<int>(matchList.size())) return;
    // Copied, so the path stays valid even if matchList is refilled while the confirmation opens.
    const std::string path = matchList[static_cast<size_t>(index - 1)];
    if (path.empty()) return;
    DIYSongCofirmWnd::OpenFor(path);
}
