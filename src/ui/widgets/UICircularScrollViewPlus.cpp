/*
 * Lays out cells of mixed templates by running offsets. ShowList first brings the template list to
 * full length through IndexList, then LayoutCells sums the extents, sizes the content and hands
 * each record its template, size and position. An unknown template index counts as size zero, so
 * such a cell takes up just the spacing.
 */
#include "ui/widgets/UICircularScrollViewPlus.h"

#include <algorithm>

using namespace engine;

void UICircularScrollViewPlus::ShowList(const std::string&) {}

void UICircularScrollViewPlus::ShowList(int num, std::vector<int>* prefabIndexList) {
    LayoutCells(num, IndexList(num, prefabIndexList), true);
}

std::vector<int>& UICircularScrollViewPlus::IndexList(int num, std::vector<int>* prefabIndexList) {
    // Without a caller's list the member list is emptied and reused, so the returned reference
    // outlives this call and each cell gets template 0.
    std::vector<int>& list = prefabIndexList ? *prefabIndexList : (mOwnIndexList.clear(), mOwnIndexList);
    while (static_cast<int>(list.size()) < num) list.push_back(0);
    return list;
}

float UICircularScrollViewPlus::GetSize(int index, const std::vector<int>& prefabIndexList) const {
    // An index past the end of the list gives the total; zero or less gives 0.
    const int n = std::min(index, static_cast<int>(prefabIndexList.size()));
    float total = 0;
    for (int i = 0; i < n; ++i) total += CellExtent(prefabIndexList[static_cast<size_t>(i)]);
    return total;
}

float UICircularScrollViewPlus::CellExtent(int prefabIndex) const {
    return Extent(TemplateSize(prefabIndex)) + m_Spacing;
}

Vector2 UICircularScrollViewPlus::TemplateSize(int prefabIndex) const {
    return prefabIndex >= 0 && prefabIndex < static_cast<int>(m_CellGameObjectSize.size())
               ? m_CellGameObjectSize[static_cast<size_t>(prefabIndex)]
               : Vector2{};
}

void UICircularScrollViewPlus::LayoutCells(int num, std::vector<int>& prefabIndexList, bool retain) {
    m_MinIndex = m_MaxIndex = -1;
    // Offsets of every cell in one pass (GetSize of each index, without summing the run again per cell).
    mOffsets.assign(1, 0.0f);
    // The list must hold at least num entries. Extents 100 and 40 with spacing 10 and templates 0,
    // 1, 0 give offsets 0, 110, 160, 270; the last one is the content length.
    for (int i = 0; i < num; ++i) mOffsets.push_back(mOffsets.back() + CellExtent(prefabIndexList[static_cast<size_t>(i)]));
    SizeContent(mOffsets.back() + ExtraGroupSize(num));
    LayoutRecords(num, retain, [&](int i) {
        CellInfo info;
        info.prefabIndex = prefabIndexList[static_cast<size_t>(i)];
        info.size = TemplateSize(info.prefabIndex);
        const float offset = mOffsets[static_cast<size_t>(i)] + ExtraGroupSize(i);
        info.pos = vertical() ? Vector3{0, -offset, 0} : Vector3{offset, 0, 0};
        return info;
    });
}
