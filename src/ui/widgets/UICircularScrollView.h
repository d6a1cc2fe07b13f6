#pragma once
// UICircularScrollView: the recycling list whose cells all share one template (the first of m_CellGameObject,
// or the content's first child) and may stand m_Row to a line. With W x H the template's size, cell i of a
// vertical list stands in line i / R, column i % R at ((W + spacing) * column, -(H + spacing) * line); a
// horizontal list fills columns: ((W + spacing) * (i / R), -(H + spacing) * (i % R)). The content is
// (extent + spacing) * lines long along the axis, the viewport at least. Layouts, recycling, callbacks and
// arrows follow the rules of every recycling list (RecyclingScrollList).
#include "ui/widgets/RecyclingScrollList.h"

class UICircularScrollView : public RecyclingScrollList {
public:
    int m_Row = 1;  // cells per line

    virtual void ShowList(int num);

    float CellWidth() const { return TemplateSize().x; }
    float CellHeight() const { return TemplateSize().y; }

protected:
    // Extra space before cell `index` along the axis (none here; the group list adds its group spacings).
    virtual float ExtraGroupSize(int) const { return 0; }
    engine::Vector2 TemplateSize() const { return m_CellGameObjectSize.empty() ? engine::Vector2{} : m_CellGameObjectSize[0]; }
    int CellsPerLine() const { return m_Row > 0 ? m_Row : 1; }
};
