/*
 * Turns the scroll view into an endless horizontal ring that rolls by itself. Each card has its
 * own cell, and Wrap moves the cells that lie just outside the visible ones so that the roll can
 * go on past either end. Init comes first, then ShowList; after that Update runs one of three
 * states: waiting, rolling to targetIndex, or following a drag. currentIndex is updated when a
 * roll arrives, and the roll-over event reports it then and once at the end of ShowList.
 */
#include "ui/home/songs/RollingList.h"

#include <cmath>

#include "engine/core/Time.h"

namespace e = engine;

void RollingList::Init(std::vector<e::Ref<e::GameObject>> prefabs, CellCallback callBack, CellCallback onClickCallBack) {
    lastRollOverTime = e::Time::time();
    UICircularScrollViewPlus::Init(std::move(prefabs), std::move(callBack), std::move(onClickCallBack));
    scrollContentRTF = m_ContentRectTrans;
}

void RollingList::ShowList(int num, std::vector<int>* prefabIndexList) {
    UICircularScrollViewPlus::ShowList(num, prefabIndexList);
    // Every card gets its cell now; the ring moves them from here on.
    for (size_t i = 0; i < m_CellInfos.size(); ++i) {
        CellInfo& info = m_CellInfos[i];
        if (info.obj) continue;
        MakeLive(info, static_cast<int>(i));
        Func(m_FuncCallBackFunc, info.obj.get());
    }
    minPosIndex = m_MinIndex < 0 ? 0 : m_MinIndex;
    maxPosIndex = m_MaxIndex < 0 ? 0 : m_MaxIndex;
    if (num > 0) Wrap();
    if (rollOverEvent && num > 0) rollOverEvent(currentIndex);
}

e::Vector3 RollingList::CellPos(int index) const {
    if (index < 0 || index >= Count()) return {};
    return m_CellInfos[static_cast<size_t>(index)].pos;
}

void RollingList::OnBeginDrag(e::PointerEventData& eventData) {
    UICircularScrollViewPlus::OnBeginDrag(eventData);
    mRollState = RollState::Drag;
    dragStartPos = {eventData.position.x, eventData.position.y, 0};
}

void RollingList::OnEndDrag(e::PointerEventData& eventData) {
    UICircularScrollViewPlus::OnEndDrag(eventData);
    const int n = Count();
    if (n <= 0) {
        mRollState = RollState::Wait;
        return;
    }
    // A release left of the start goes to the next card, any other release to the previous one:
    // start 300, release 220 rolls forward. Adding n keeps the remainder from going negative, so
    // before card 0 of 4 comes card 3.
    const bool next = eventData.position.x < dragStartPos.x;
    StartRoll(next ? (currentIndex + 1) % n : (currentIndex - 1 + n) % n, next ? 1.0f : -1.0f);
}

void RollingList::AutoRoll(bool toRight) {
    const int n = Count();
    if (n <= 0) return;
    StartRoll(toRight ? (currentIndex + 1) % n : (currentIndex - 1 + n) % n, toRight ? 1.0f : -1.0f);
}

void RollingList::StartRoll(int target, float direction) {
    targetIndex = target;
    mRollState = RollState::AutoRoll;
    const float width = m_CellInfos[static_cast<size_t>(target)].size.x;
    // One card width per rollTime: 600 wide in 0.5 s gives 1200 units per second. Spacing or a
    // dragged offset changes the distance, not the speed. A rollTime of 0 gives speed 0, and
    // Update then puts the target in place on its next frame.
    rotateSpeed = rollTime > 0 ? direction * width / rollTime : 0;
    rotateSpeedVec = {rotateSpeed, 0};
}

void RollingList::Update() {
    const int n = Count();
    e::RectTransform* content = scrollContentRTF.get();
    if (n <= 0 || !content) return;
    switch (mRollState) {
        case RollState::Wait:
            if (e::Time::time() - lastRollOverTime > waitTime) StartRoll((currentIndex + 1) % n, 1.0f);
            return;
        case RollState::AutoRoll: {
            const e::Vector2 current = content->anchoredPosition();
            const e::Vector2 next{current.x - rotateSpeedVec.x * e::Time::deltaTime(),
                                  current.y - rotateSpeedVec.y * e::Time::deltaTime()};
            const e::Vector3 target = CellPos(targetIndex);
            // Distance of the target from its rest, which is at content x = -target.x. With the
            // target at 600, content at 0 and 1200 per second over 0.02 s, before is 600 and after
            // 576, so the roll goes on.
            const float before = current.x + target.x, after = next.x + target.x;
            // The step would end farther from the target, or beyond it (or the list does not move): the card
            // is in front now, so the content never passes its rest and springs back.
            if (std::fabs(after) >= std::fabs(before) || (before < 0) != (after < 0) || after == 0) {
                content->SetAnchoredPosition({-target.x, -target.y});
                mRollState = RollState::Wait;
                // State, index and time are set before the event, so its handler sees the finished
                // roll and a waitTime set there counts from this moment.
                currentIndex = targetIndex;
                lastRollOverTime = e::Time::time();
                if (rollOverEvent) rollOverEvent(currentIndex);
            } else {
                content->SetAnchoredPosition(next);
            }
            Wrap();
            return;
        }
        case RollState::Drag:
            Wrap();
            return;
    }
}

void RollingList::PlaceCell(int index, e::Vector3 pos) {
    CellInfo& info = m_CellInfos[static_cast<size_t>(index)];
    // Wrap and CellPos read info.pos while the screen shows the rect, so both have to move
    // together.
    info.pos = pos;
    if (e::GameObject* cell = info.obj.get())
        if (e::RectTransform* rect = cell->rectTransform()) rect->SetAnchoredPosition({pos.x, pos.y});
}

void RollingList::Wrap() {
    const int n = Count();
    if (n <= 1) return;
    const ViewWindow view = CurrentView();
    int left = -1, right = -1;
    auto inView = [&](int i) { return i >= 0 && i < n && !IsOutRange(m_CellInfos[static_cast<size_t>(i)], view); };
    if (inView(minPosIndex)) left = minPosIndex;
    if (inView(maxPosIndex)) right = maxPosIndex;
    for (int i = 0; i < n; ++i) {
        if (!inView(i)) continue;
        const float x = m_CellInfos[static_cast<size_t>(i)].pos.x;
        if (left < 0 || x < m_CellInfos[static_cast<size_t>(left)].pos.x) left = i;
        if (right < 0 || x > m_CellInfos[static_cast<size_t>(right)].pos.x) right = i;
    }
    if (left < 0 || right < 0) return;  // nothing on screen: keep the ring as it is
    minPosIndex = left;
    maxPosIndex = right;

    const int before = (left - 1 + n) % n;
    // Only a neighbour out of view is moved, so no visible card jumps. With 4 cards, card 0
    // leftmost at x 0, width 600 and spacing 20, card 3 goes to -620.
    if (!inView(before)) {
        const CellInfo& edge = m_CellInfos[static_cast<size_t>(left)];
        const float width = m_CellInfos[static_cast<size_t>(before)].size.x;
        PlaceCell(before, {edge.pos.x - (width + m_Spacing), edge.pos.y, edge.pos.z});
    }
    const int after = (right + 1) % n;
    if (!inView(after)) {
        const CellInfo& edge = m_CellInfos[static_cast<size_t>(right)];
        // Positions count from a card's left side, so the edge card's width is added here, while
        // on the left the moved card's own width was taken off.
        PlaceCell(after, {edge.pos.x + (edge.size.x + m_Spacing), edge.pos.y, edge.pos.z});
    }
}
