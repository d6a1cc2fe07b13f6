#pragma once
// ExpandTipsScrollList: a list of cells laid out top-down whose tapped cell shows the `tips` object right
// after it; the cells below move down by the tip's height. A tap on the cell that shows the tip hides it
// again; a tap on another cell moves it there.
//
//   list->Init(fill, click);   // both get (cell, index counted from 1)
//   list->ShowList(30);
//
// Cells are copies of cellTemplate under `content` (the ScrollRect's content of this object when not set),
// anchored at the top-left; the tip is moved under the content while it shows. A tap reaches the list through
// the cell's Button or OnClickCell.
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "ui/widgets/CellCallback.h"

class ExpandTipsScrollList : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> cellTemplate;
    engine::Ref<engine::GameObject> tips;
    engine::Ref<engine::RectTransform> content;
    float m_Spacing = 0.0f;

    void Init(CellCallback callBack, CellCallback onClickCallBack);
    void ShowList(int count);
    void OnClickCell(int index);

    int CellCount() const { return static_cast<int>(mCells.size()); }
    engine::GameObject* GetCellObj(int index) const;
    // The cell (from 1) the tip follows; 0 while it is hidden.
    int TipIndex() const { return mTipIndex; }
    float ContentHeight() const { return mHeight; }

private:
    void Layout();

    CellCallback mCallBack;
    CellCallback mOnClick;
    std::vector<engine::Ref<engine::GameObject>> mCells;
    int mTipIndex = 0;
    float mHeight = 0.0f;
};
