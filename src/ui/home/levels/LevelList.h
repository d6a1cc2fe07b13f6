#pragma once
// LevelList: the part both level windows (LevelUpWnd, PlanetListWnd) share: the progress bar
// "LevelProgress", the recycling list "ScrollViewPlus" with one LevelItem per planet level (the highest at the
// top, a header cell in slot 0), the safe-area fit of the window's rectangle and the scroll to the current
// level. The window owns it and calls it from its hooks:
//
//   mList.InitVab(*this);             // OnOpen: binds the controls and fills the list
//   mList.ScrollToCurrentLevel();     // OnActive
//
// Progress, with n the list's slots: maximum 2n - 2, value 2 x level - 1, or 2 x level + 1 once the last
// level is reached (the bar then shows full). The scroll runs as a routine on the interface root, which
// sets the content at once so the list opens with the current level's cell in view.
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"

namespace engine {
class RectTransform;
class Slider;
}  // namespace engine
class LevelData;
class RandomGroupCircularScrollViewPlus;
class WindowBase;

class LevelList {
public:
    // Template indices of the list: 1 for the header cell (an empty slot), 0 for a level cell.
    static constexpr int kHeaderTemplate = 1;
    static constexpr int kLevelTemplate = 0;

    engine::Ref<engine::Slider> LevelProgress;
    std::vector<LevelData*> _levelDatas;
    std::vector<int> templateIndices;
    engine::Ref<RandomGroupCircularScrollViewPlus> scroll;
    engine::Ref<engine::RectTransform> TopRect;
    engine::Ref<engine::GameObject> planetEntry;

    // Binds the bar, the list, the window's rectangle and "PlanetEntry"; fills the bar and the list.
    void InitVab(WindowBase& wnd);
    void UpdateProgress();
    // The list's fill callback (slot counted from 1).
    void SetDataCallBack(engine::GameObject* cell, int index);
    void ScrollToCurrentLevel();
    // The 0-based list position of the current level's cell: n - 1 - level.
    int CurrentLevelPosition() const;
};
