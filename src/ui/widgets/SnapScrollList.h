#pragma once
// SnapScrollList: a snap carousel (engine::ScrollSnap) that makes its own cells, with the owner-facing shape of
// the recycling lists: the owner passes a fill and a click callback, each cell is a new copy of a cell template
// named by its index from 0, and every callback receives (cell object, index counted from 1). A third
// callback reports the cell that stands in the middle whenever a panel is selected or centred. No cell is
// recycled; they live as long as the view.
//
//   list->Init([](GameObject* cell, int i) { ...fill... }, [&](GameObject*, int i) { list->SetIndex(i); });
//   list->SetAutoCenteredFunc([](GameObject* cell, int i) { ...enlarge... });
//   if (!list->m_IsInited) list->ShowList(cellTemplate, count);
#include <functional>
#include <vector>

#include "engine/core/Handle.h"
#include "ui/widgets/CellCallback.h"
#include "engine/ui/ScrollSnap.h"

class SnapScrollList : public engine::ScrollSnap {
public:
    using CellCallback = ::CellCallback;

    bool m_IsInited = false;
    CellCallback _callBack;
    CellCallback m_FuncOnClickCallBack;
    CellCallback autoCenteredFunc;
    std::vector<engine::Ref<engine::GameObject>> _cacheObject;
    engine::Ref<engine::GameObject> m_CellGameObject;

    void Init(CellCallback callBack, CellCallback onClickCallBack);
    // Stores the report; the centring handler is registered once however often this is called, the selection
    // handler once more on every call.
    void SetAutoCenteredFunc(CellCallback func);
    // Makes `count` more cells from `obj`, numbered on from those already made, fills each, and takes the
    // cells as the panels. Sets m_IsInited (also for 0 cells).
    void ShowList(engine::GameObject* obj, int count);
    // Fills every cell (indices from 1).
    void UpdateList();
    // Fills cell index - 1 with `index`.
    void UpdateCell(int index);
    // Moves the view to the cell counted from 1.
    void SetIndex(int pannelIndex);
    void OnFocus(int, int);
    void OnFocus2(int);
    // One new cell from the template, its tap bound to the click callback, under the content.
    virtual engine::GameObject* GetPoolsObj();
    // The callback with (cell, n + 1), n being the cell's name read as a whole number.
    void Func(const CellCallback& func, engine::GameObject* selectObject, bool isUpdate);

private:
    void ReportCentred();
    int mFocusToken = 0;
};
