/*
 * Places cells by plain index arithmetic: the content is sized for the rounded-up line count, then
 * LayoutRecords asks the lambda for each cell's size and position. Both directions share the
 * formula with line and column swapped.
 */
#include "ui/widgets/UICircularScrollView.h"

#include <algorithm>

using namespace engine;

void UICircularScrollView::ShowList(int num) {
    num = std::max(num, 0);
    m_MinIndex = m_MaxIndex = -1;
    const float w = CellWidth(), h = CellHeight();
    const int r = CellsPerLine();
    // Rounds up: 7 cells at 3 to a line give (7 + 2) / 3 = 3 lines.
    const int lines = (num + r - 1) / r;
    SizeContent(((vertical() ? h : w) + m_Spacing) * static_cast<float>(lines) + ExtraGroupSize(num));
    LayoutRecords(num, true, [&](int i) {
        CellInfo info;
        info.size = {w, h};
        if (vertical()) {
            const int line = i / r, column = i % r;
            info.pos = {(w + m_Spacing) * static_cast<float>(column),
                        -((h + m_Spacing) * static_cast<float>(line) + ExtraGroupSize(i)), 0};
        } else {
            info.pos = {(w + m_Spacing) * static_cast<float>(i / r) + ExtraGroupSize(i),
                        -(h + m_Spacing) * static_cast<float>(i % r), 0};
        }
        return info;
    });
}
