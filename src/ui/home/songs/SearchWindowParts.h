#pragma once
// What the two search windows (the catalogue search and the own-music file search) share: their controls
// found by name and bound, the first search one frame after opening, and the list laid out again.
//
//   SearchWindowParts::Bind(*this, searchBox, scroll, cleanTxtBtn, [this](auto& t) { Search(t); },
//                           [this] { Close(); });
//   SearchWindowParts::SearchNextFrame(*this, [this](auto& t) { Search(t); });
//
// Bind: a tap on "cancelRaycaster" (around the panel) or "BackBtn" (the arrow above it) closes; the InputField
// on "SearchBox" searches on every edit and takes the focus at once; "ScrollViewPlus" is the list; a tap on
// "CleanTxtBtn" empties the query (which searches).
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "ui/widgets/CellCallback.h"

class RandomGroupCircularScrollViewPlus;
class WindowBase;
namespace engine {
class GameObject;
class InputField;
}  // namespace engine

namespace SearchWindowParts {

using SearchAction = std::function<void(const std::string&)>;

void Bind(WindowBase& wnd, engine::Ref<engine::InputField>& searchBox,
          engine::Ref<RandomGroupCircularScrollViewPlus>& scroll, engine::Ref<engine::GameObject>& cleanTxtBtn,
          SearchAction search, std::function<void()> close);
// Runs search("") one frame later on the interface root, when the window is still open then.
void SearchNextFrame(WindowBase& wnd, SearchAction search);
// The list re-initialised with the callbacks and shown with one cell per entry of `kinds`.
void Show(RandomGroupCircularScrollViewPlus* scroll, std::vector<int>& kinds, CellCallback fill, CellCallback click);

}  // namespace SearchWindowParts
