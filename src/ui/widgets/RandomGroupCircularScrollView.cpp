/*
 * Adds groups to the two recycling lists: extra room around runs of cells and a pooled background
 * behind each run. A layout places the cells first, because LayoutGroups derives a background's
 * rect from the stored record of the group's first cell. After that, scrolling goes through
 * ScrollRectListener, which updates the cells and then calls UpdateGroups. Both paths share `obj`
 * in ComGroup, which tells whether the group currently holds a background.
 */
#include "ui/widgets/RandomGroupCircularScrollView.h"

#include <algorithm>

#include "engine/pool/ObjectPool.h"
#include "engine/ui/Image.h"
#include "resources/ImageUtil.h"

using namespace engine;

void ComGroup::SetSprite() const {
    if (!obj) return;
    if (auto* image = obj->GetComponent<Image>()) ImageUtil::SetImage(spriteName, image);
}

// ---- the shared group half ----

template <class ListBase>
void GroupedScrollList<ListBase>::Init(typename ListBase::CellCallback callBack,
                                       typename ListBase::CellCallback onClickCallBack,
                                       std::shared_ptr<ComGroupList> cgs) {
    // The list is stored before the virtual two-argument Init runs, because the override in
    // RandomGroupCircularScrollView appends to comGroups. A null list becomes an empty one, so
    // later loops can dereference it.
    comGroups = cgs ? std::move(cgs) : std::make_shared<ComGroupList>();
    this->Init(std::move(callBack), std::move(onClickCallBack));
}

template <class ListBase>
void GroupedScrollList<ListBase>::ForceSetContentPos(Vector2 pos) {
    if (this->m_ContentRectTrans) this->m_ContentRectTrans->SetAnchoredPosition(pos);
    this->UpdateCheck();
}

template <class ListBase>
Vector3 GroupedScrollList<ListBase>::GetPos(int index) const {
    if (index < 0 || index >= static_cast<int>(this->m_CellInfos.size())) return {};
    return this->m_CellInfos[static_cast<size_t>(index)].pos;
}

template <class ListBase>
void GroupedScrollList<ListBase>::ScrollRectListener(Vector2 value) {
    ListBase::ScrollRectListener(value);
    UpdateGroups();
}

template <class ListBase>
float GroupedScrollList<ListBase>::GetExtraGroupSize(int index) const {
    float extra = 0;
    for (const ComGroup& g : *comGroups) {
        // With groups 1 to 3 (spacing 20) and 5 to 9 (spacing 50), index 0 gets 0, index 2 gets
        // 20, index 4 gets 40, index 5 gets 90 and index 10 gets 140.
        if (index >= g.startMemberId) extra += g.spacing;
        if (g.endMemberId < index) extra += g.spacing;
    }
    return extra;
}

template <class ListBase>
bool GroupedScrollList<ListBase>::IsGroupOutRange(const ComGroup& g) const {
    return this->vertical() ? this->IsOutRange(g.pos.y, g.size.y) : this->IsOutRange(g.pos.x, g.size.x);
}

template <class ListBase>
void GroupedScrollList<ListBase>::UpdateGroups() {
    for (ComGroup& g : *comGroups) {
        const bool out = IsGroupOutRange(g);
        if (out && g.obj) {
            ObjectPool::Recycle(g.obj.get());
            g.obj = nullptr;
        } else if (!out && !g.obj) {
            Spawn(g);
        }
    }
}

template <class ListBase>
template <typename Frame>
void GroupedScrollList<ListBase>::LayoutGroups(Frame frame) {
    for (ComGroup& g : *comGroups) {
        // A background left from an earlier layout goes back before the group is placed again.
        if (g.obj) ObjectPool::Recycle(g.obj.get());
        g.obj = nullptr;
        // A group that starts beyond the last cell has no record to be placed from, so this layout
        // gives it no background.
        if (g.startMemberId < 0 || g.startMemberId >= static_cast<int>(this->m_CellInfos.size())) continue;
        frame(g, this->m_CellInfos[static_cast<size_t>(g.startMemberId)]);
        if (!IsGroupOutRange(g)) Spawn(g);
    }
}

template <class ListBase>
void GroupedScrollList<ListBase>::Spawn(ComGroup& group) {
    if (!groupTemplate || !this->m_Content) return;
    GameObject* background = ObjectPool::Spawn(groupTemplate.get(), this->m_Content->transform());
    if (!background) return;
    background->transform()->SetAsFirstSibling();
    if (RectTransform* rect = background->rectTransform()) {
        // A pooled copy may still carry the rect of another group, so position and size are set at
        // each spawn.
        rect->SetAnchoredPosition3D({group.pos.x, group.pos.y, 0});
        rect->SetSizeDelta(group.size);
    }
    // SetSprite works through `obj`, so the assignment has to come first.
    group.obj = background;
    group.SetSprite();
}

// The members are defined in this source file, so a grouped list on another base needs its own
// instantiation here.
template class GroupedScrollList<UICircularScrollViewPlus>;
template class GroupedScrollList<UICircularScrollView>;

// ---- several templates ----

float RandomGroupCircularScrollViewPlus::GetSizeNotFromZero(int start, int end,
                                                            const std::vector<int>& prefabIndexList) const {
    const int count = static_cast<int>(prefabIndexList.size());
    if (end < start || start >= count) return 0;
    float total = 0;
    // Indices are clipped to the list, so a group reaching past the last cell is measured only up
    // to that cell.
    for (int i = std::max(start, 0); i <= std::min(end, count - 1); ++i)
        total += CellExtent(prefabIndexList[static_cast<size_t>(i)]);
    return total;
}

void RandomGroupCircularScrollViewPlus::ShowList(int num, std::vector<int>* prefabIndexList) {
    std::vector<int>& list = IndexList(num, prefabIndexList);
    LayoutCells(num, list, false);
    LayoutGroups([&](ComGroup& g, const CellInfo& first) {
        const float along = GetSizeNotFromZero(g.startMemberId, g.endMemberId, list) - m_Spacing + 2 * g.spacing;
        if (vertical()) {
            g.pos = {first.pos.x, first.pos.y + g.spacing};
            g.size = {first.size.x, along};
        } else {
            g.pos = {first.pos.x - g.spacing, first.pos.y};
            g.size = {along, first.size.y};
        }
    });
}

// ---- one template ----

void RandomGroupCircularScrollView::Init(CellCallback callBack, CellCallback onClickCallBack) {
    ComGroup first;
    first.startMemberId = 1;
    first.endMemberId = 3;
    first.spacing = 20;
    ComGroup second;
    second.startMemberId = 5;
    second.endMemberId = 9;
    second.spacing = 50;
    comGroups->push_back(first);
    comGroups->push_back(second);
    // The qualified call reaches the inherited wiring; an unqualified one would enter this
    // override again.
    GroupedScrollList<UICircularScrollView>::Init(std::move(callBack), std::move(onClickCallBack));
}

void RandomGroupCircularScrollView::ShowList(int num) {
    UICircularScrollView::ShowList(num);
    const float w = CellWidth(), h = CellHeight();
    LayoutGroups([&](ComGroup& g, const CellInfo& first) {
        const float cells = static_cast<float>(g.endMemberId - g.startMemberId + 1);
        if (vertical()) {
            g.pos = {first.pos.x, first.pos.y + g.spacing};
            // Three cells of height 100 with m_Spacing 10 and group spacing 20 give 110 * 3 - 10 +
            // 40 = 360. y grows upwards, so adding the spacing to pos.y lifts the top edge above
            // the first cell.
            g.size = {w, (h + m_Spacing) * cells - m_Spacing + 2 * g.spacing};
        } else {
            g.pos = {first.pos.x - g.spacing, first.pos.y};
            g.size = {(w + m_Spacing) * cells - m_Spacing + 2 * g.spacing, h};
        }
    });
}
