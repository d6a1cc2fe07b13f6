/*
 * Shows groups of cells that fold open and shut under their headers, built from a text of group
 * sizes such as "3|0|2". ShowList replaces all objects of the previous list; a header click then
 * reaches OnClickExpand, which flips that group's flag and has Layout stack everything again.
 * Groups and sub-cells are numbered from 1, and 0 as a sub-index stands for the header. Init has
 * to come before ShowList, as the callback runs only while cells are being made.
 */
#include "devtools/scenes/ExpandScrollList.h"

#include <algorithm>

#include "core/log/GameLog.h"
#include "devtools/scenes/ListLayout.h"
#include "devtools/scenes/NumberText.h"
#include "engine/ui/Selectable.h"

namespace e = engine;

void ExpandScrollList::Init(ExpandCallback callBack) { mCallBack = std::move(callBack); }

// Turns the 1-based index into a slot: with 3 groups, 1 gives slot 0, 3 gives slot 2, and 0 or 4
// gives null. The pointer holds only until mGroups changes.
const ExpandScrollList::Group* ExpandScrollList::At(int index) const {
    return index >= 1 && index <= GroupCount() ? &mGroups[static_cast<std::size_t>(index - 1)] : nullptr;
}

bool ExpandScrollList::IsExpanded(int index) const {
    const Group* g = At(index);
    return g && g->expanded;
}

e::GameObject* ExpandScrollList::GetHeader(int index) const {
    const Group* g = At(index);
    return g ? g->header.get() : nullptr;
}

e::GameObject* ExpandScrollList::GetSubCell(int index, int subIndex) const {
    const Group* g = At(index);
    if (!g || subIndex < 1 || subIndex > static_cast<int>(g->cells.size())) return nullptr;
    return g->cells[static_cast<std::size_t>(subIndex - 1)].get();
}

void ExpandScrollList::Clear() {
    for (Group& g : mGroups) {
        // The references are checked first, as an object may already have been destroyed
        // elsewhere.
        if (g.header) e::Object::Destroy(g.header.get());
        for (auto& cell : g.cells)
            if (cell) e::Object::Destroy(cell.get());
    }
    mGroups.clear();
}

void ExpandScrollList::ShowList(const std::string& groups) {
    Clear();
    e::Transform* parent = listlayout::ContentOf(content, gameObject());
    const e::Ref<ExpandScrollList> self(this);
    std::size_t from = 0;
    // The test is <= so that the text after the last bar is read too. For "3|0" the start goes 0,
    // 2, 4 and stops past size 3; an empty text or a trailing bar still yields one group from an
    // empty token.
    for (int index = 1; from <= groups.size(); ++index) {
        const std::size_t bar = std::min(groups.find('|', from), groups.size());
        const std::string token = groups.substr(from, bar - from);
        from = bar + 1;
        int count = numbertext::ParseInt(token);
        // A result of 0 is believed only for the exact text "0", since other text giving 0 is
        // taken as unreadable.
        if (count < 0 || (count == 0 && token != "0")) {
            GameLog::Warn("ExpandScrollList: the group size '{0}' is no whole number of 0 or more; it counts as 0",
                          token);
            count = 0;
        }
        Group group;
        e::GameObject* header = listlayout::MakeCell(headerTemplate, parent, "Group" + std::to_string(index));
        if (!header) return;
        group.header = e::Ref<e::GameObject>(header);
        if (auto* button = header->GetComponent<e::Button>())
            button->onClick().Add([self, index] {
                // The handler tests its reference, so a click arriving after the list is gone does
                // nothing.
                if (self) self->OnClickExpand(index);
            });
        // The group joins mGroups only after its cells are made, so a callback must use the
        // objects it is passed; GetHeader(index) is still null for this group.
        if (mCallBack) mCallBack(header, nullptr, index, 0);
        for (int sub = 1; sub <= count; ++sub) {
            e::GameObject* cell =
                listlayout::MakeCell(subTemplate, parent, "Group" + std::to_string(index) + "_" + std::to_string(sub));
            if (!cell) return;
            cell->SetActive(false);
            group.cells.emplace_back(cell);
            if (mCallBack) mCallBack(header, cell, index, sub);
        }
        mGroups.push_back(std::move(group));
    }
    Layout();
}

void ExpandScrollList::OnClickExpand(int index) {
    if (!At(index)) return;
    Group& g = mGroups[static_cast<std::size_t>(index - 1)];
    // Other groups keep their state, so several can be open at once.
    g.expanded = !g.expanded;
    Layout();
}

void ExpandScrollList::Layout() {
    float y = 0.0f;
    for (Group& g : mGroups) {
        y = listlayout::Stack(g.header.get(), y, m_Spacing);
        for (auto& cell : g.cells) {
            if (!cell) continue;
            // Cells of a closed group are hidden and leave y unchanged, so the next header moves
            // up into their place.
            cell->SetActive(g.expanded);
            if (g.expanded) y = listlayout::Stack(cell.get(), y, m_Spacing);
        }
    }
    mHeight = y;
    listlayout::SetHeight(listlayout::ContentOf(content, gameObject()), y);
}
