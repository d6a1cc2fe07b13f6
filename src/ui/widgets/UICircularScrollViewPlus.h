#pragma once
// UICircularScrollViewPlus: the recycling list whose cells may use different templates, so cells can differ in
// size along the axis. Cell i sits at the sum of the extents (plus spacing) of the cells before it; the content
// is as long as all cells with one spacing after each, and at least as long as the viewport.
//
//   std::vector<int> kinds = {0, 1, 1, 0};        // template of each cell; missing entries become 0
//   list->Init({header, row}, fill, click);
//   list->ShowList(static_cast<int>(kinds.size()), &kinds);
//
// Showing the same count again keeps the scroll position and the earlier records (positions and templates)
// and refills the visible cells; another count scrolls back to the start. With m_IsClearList every layout
// recomputes every cell.
#include <string>
#include <vector>

#include "ui/widgets/RecyclingScrollList.h"

class UICircularScrollViewPlus : public RecyclingScrollList {
public:
    // A hook for subclasses; the list itself does nothing with it.
    virtual void ShowList(const std::string& numStr);
    // Lays out `num` cells and fills the visible ones. The template list, when given, is extended with zeros
    // to `num` entries in place.
    virtual void ShowList(int num, std::vector<int>* prefabIndexList);
    void ShowList(int num) { ShowList(num, nullptr); }

    // The offset of cell `index` (the extents and spacings of the cells before it); for `index` = the count,
    // the total extent.
    float GetSize(int index, const std::vector<int>& prefabIndexList) const;

    // A template's size (none for an unknown index) and its extent along the axis plus the spacing.
    engine::Vector2 TemplateSize(int prefabIndex) const;
    float CellExtent(int prefabIndex) const;

protected:
    // Extra space before cell `index` along the axis (none here; the group list adds its group spacings).
    virtual float ExtraGroupSize(int) const { return 0; }
    // Extends the template list and runs the layout; `retain` keeps the old records of a same-size layout.
    void LayoutCells(int num, std::vector<int>& prefabIndexList, bool retain);
    // The template list a layout uses: the caller's, or the list's own when none is given.
    std::vector<int>& IndexList(int num, std::vector<int>* prefabIndexList);

private:
    std::vector<int> mOwnIndexList;
    std::vector<float> mOffsets;
};
