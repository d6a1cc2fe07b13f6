#pragma once
// UICircularScrollViewAutoCentered: a horizontal carousel on the single-template list. When the player lets go
// and the list has slowed below minSpeed, the content glides (a share m_SlideSpeed x frame time of the rest of
// the way each frame, snapping once under 1 unit remains) until the nearest cell stands in the middle of the
// viewport; that cell is enlarged by scaleOffest about its bottom middle and reported to the owner. The cells
// wrap around: the cell before the leftmost in view and the one after the rightmost are moved to the far side
// when they are out of view, so the row has no ends. The scroll view is meant to be unrestricted.
//
//   carousel->Init(fill, click);
//   carousel->SetAutoCenteredFunc([](GameObject* cell, int index) { ... });   // index from 1
//   carousel->ShowList(5);
//   carousel->SetIndex(2);                                                     // index from 0
#include <vector>

#include "ui/widgets/UICircularScrollView.h"

class UICircularScrollViewAutoCentered : public UICircularScrollView {
public:
    bool m_IsDrag = false;
    bool mNeedCalculateAutoCentered = false;
    std::vector<float> m_ListPageValue;  // per cell, the content x that centres it
    int m_OnePageCount = 5;
    int targetIndex = 0;
    float m_SlideSpeed = 15;
    float minSpeed = 50;
    bool autoCentered = false;
    CellCallback autoCenteredFunc;
    int minPosIndex = 0, maxPosIndex = 0;
    bool lerpOver = false;
    static inline float scaleOffest = 1.1f;

    void ShowList(int num) override;
    void SetAutoCenteredFunc(CellCallback func) { autoCenteredFunc = std::move(func); }
    // Glides to the cell counted from 0; the same index as the present target reports it again.
    void SetIndex(int index);

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

    void ListPageValueInit();
    // Enlarges a live cell (pivot (0, 1) to its bottom middle, scaled) or puts it back (`resume`).
    void ScaleObj(CellInfo& info, bool resume) const;
    // Moves the records beside the ends of the row round to the other side when they are out of view.
    void UpdateCellPos();

protected:
    void Update() override;

private:
    float Step() const { return CellWidth() + m_Spacing; }
    CellInfo* Target();
};
