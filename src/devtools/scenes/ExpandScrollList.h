#pragma once
// ExpandScrollList: a list of groups laid out top-down: one header cell per group and, below an open header,
// the group's sub-cells. A tap on a header (its Button, or OnClickExpand) opens the group or, when open,
// closes it; the cells below move to make or give back room and the content takes the new height.
//
//   list->Init([](GameObject* cell, GameObject* sub, int index, int subIndex) { ...fill... });
//   list->ShowList("3|2|5|8");   // four groups of 3, 2, 5 and 8 sub-cells, all closed
//
// The fill callback gets (header, null, group index, 0) for a header and (header, sub-cell, group index,
// sub-index) for a sub-cell, indices counted from 1, once when the cell is made. Cells are copies of
// headerTemplate and subTemplate under `content` (the ScrollRect's content of this object when not set),
// anchored at the top-left. A group count that is not a whole number of 0 or more counts as 0 (a warning).
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"

class ExpandScrollList : public engine::Behaviour {
public:
    using ExpandCallback = std::function<void(engine::GameObject*, engine::GameObject*, int, int)>;

    engine::Ref<engine::GameObject> headerTemplate;
    engine::Ref<engine::GameObject> subTemplate;
    engine::Ref<engine::RectTransform> content;
    float m_Spacing = 0.0f;

    void Init(ExpandCallback callBack);
    // Replaces the cells with groups of the "|"-separated sub-cell counts, all closed.
    void ShowList(const std::string& groups);
    void OnClickExpand(int index);

    int GroupCount() const { return static_cast<int>(mGroups.size()); }
    bool IsExpanded(int index) const;
    engine::GameObject* GetHeader(int index) const;
    engine::GameObject* GetSubCell(int index, int subIndex) const;
    float ContentHeight() const { return mHeight; }

private:
    struct Group {
        engine::Ref<engine::GameObject> header;
        std::vector<engine::Ref<engine::GameObject>> cells;
        bool expanded = false;
    };
    const Group* At(int index) const;
    void Clear();
    void Layout();

    ExpandCallback mCallBack;
    std::vector<Group> mGroups;
    float mHeight = 0.0f;
};
