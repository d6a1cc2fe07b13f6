/*
 * Keeps a vector of cells and one tip index, and works out every position again from those two.
 * ShowList makes the cells, wires their buttons to OnClickCell and lays them out; a tap changes
 * the index and lays them out again. Init has to come before ShowList, because the fill callback
 * runs only while a cell is being made.
 */
#include "devtools/scenes/ExpandTipsScrollList.h"

#include "devtools/scenes/ListLayout.h"
#include "engine/ui/Selectable.h"

namespace e = engine;

void ExpandTipsScrollList::Init(CellCallback callBack, CellCallback onClickCallBack) {
    mCallBack = std::move(callBack);
    mOnClick = std::move(onClickCallBack);
}

e::GameObject* ExpandTipsScrollList::GetCellObj(int index) const {
    return index >= 1 && index <= CellCount() ? mCells[static_cast<std::size_t>(index - 1)].get() : nullptr;
}

void ExpandTipsScrollList::ShowList(int count) {
    for (auto& cell : mCells)
        if (cell) e::Object::Destroy(cell.get());
    mCells.clear();
    mTipIndex = 0;
    e::Transform* parent = listlayout::ContentOf(content, gameObject());
    const e::Ref<ExpandTipsScrollList> self(this);
    for (int index = 1; index <= count; ++index) {
        e::GameObject* cell = listlayout::MakeCell(cellTemplate, parent, std::to_string(index - 1));
        // The template is the same for every index, so the first failure ends the loop.
        if (!cell) break;
        mCells.emplace_back(cell);
        if (auto* button = cell->GetComponent<e::Button>())
            button->onClick().Add([self, index] {
                if (self) self->OnClickCell(index);
            });
        if (mCallBack) mCallBack(cell, index);
    }
    Layout();
}

void ExpandTipsScrollList::OnClickCell(int index) {
    e::GameObject* cell = GetCellObj(index);
    if (!cell) return;
    // With the tip at 3, a tap on 3 gives 0 and a tap on 5 gives 5.
    mTipIndex = mTipIndex == index ? 0 : index;
    // Runs before the click callback, which therefore sees the new tip index and height.
    Layout();
    if (mOnClick) mOnClick(cell, index);
}

void ExpandTipsScrollList::Layout() {
    e::Transform* parent = listlayout::ContentOf(content, gameObject());
    float y = 0.0f;
    for (std::size_t i = 0; i < mCells.size(); ++i) {
        y = listlayout::Stack(mCells[i].get(), y, m_Spacing);
        // With cells 40 high, a tip 60 high, spacing 5 and index 1, the tip goes to y 45 and cell
        // 2 to 110.
        if (tips && mTipIndex == static_cast<int>(i) + 1) {
            tips->transform()->SetParent(parent, false);
            tips->SetActive(true);
            y = listlayout::Stack(tips.get(), y, m_Spacing);
        }
    }
    if (tips && mTipIndex == 0) tips->SetActive(false);
    mHeight = y;
    listlayout::SetHeight(parent, y);
}
