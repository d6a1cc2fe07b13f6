/*
 * Drives a wrapping row of cells from Update, which first settles the content on the target cell
 * and then moves records round the ring. The drag handlers and SetIndex only change flags and the
 * target; Update reads them on later frames, when the row is slow and not held. lerpOver means the
 * content has arrived, autoCentered that the arrival has been reported. m_CellInfos and
 * m_ListPageValue run parallel by index, so a record's x and its page value have to change
 * together.
 */
#include "ui/widgets/UICircularScrollViewAutoCentered.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/ScrollRect.h"

using namespace engine;

void UICircularScrollViewAutoCentered::ShowList(int num) {
    UICircularScrollView::ShowList(num);
    ListPageValueInit();
    // An empty layout leaves both indices at -1; these two are used as subscripts, so they start
    // from 0.
    minPosIndex = std::max(m_MinIndex, 0);
    maxPosIndex = std::max(m_MaxIndex, 0);
}

void UICircularScrollViewAutoCentered::ListPageValueInit() {
    const int n = static_cast<int>(m_CellInfos.size());
    if (n == 0) return;
    const float w = CellWidth();
    const float v = rectTrans ? rectTrans->rect().width : 0;
    m_ListPageValue.clear();
    // With a viewport 300 wide, cells of 100 and spacing 10, the values are 150 - 50 - 110 * i:
    // 100, -10, -120 and so on.
    for (int i = 0; i < n; ++i) m_ListPageValue.push_back(v / 2 - w / 2 - Step() * static_cast<float>(i));
}

CellInfo* UICircularScrollViewAutoCentered::Target() {
    if (targetIndex < 0 || targetIndex >= static_cast<int>(m_CellInfos.size())) return nullptr;
    return &m_CellInfos[static_cast<size_t>(targetIndex)];
}

// The pivot doubles as the state: only a cell at (0, 1) is enlarged and only one at (0.5, 0) is
// put back, so repeated calls change nothing. Moving the pivot needs a matching position: a 100 x
// 80 cell at (220, 0) goes to (270, -80), its own bottom middle.
void UICircularScrollViewAutoCentered::ScaleObj(CellInfo& info, bool resume) const {
    RectTransform* rect = info.obj ? info.obj->rectTransform() : nullptr;
    if (!rect) return;
    const Vector2 pivot = rect->pivot();
    if (!resume && pivot == Vector2{0, 1}) {
        const Vector2 size = rect->sizeDelta();
        rect->SetPivot({0.5f, 0});
        rect->SetAnchoredPosition({info.pos.x + size.x / 2, info.pos.y - size.y});
        rect->SetLocalScale(Vector3::one() * scaleOffest);
    } else if (resume && pivot == Vector2{0.5f, 0}) {
        rect->SetPivot({0, 1});
        rect->SetAnchoredPosition({info.pos.x, info.pos.y});
        rect->SetLocalScale(Vector3::one());
    }
}

void UICircularScrollViewAutoCentered::OnBeginDrag(PointerEventData&) {
    lerpOver = false;
    autoCentered = false;
    m_IsDrag = true;
    mNeedCalculateAutoCentered = true;
    // The enlarged cell gets its normal pivot and scale back before the row moves on.
    if (CellInfo* t = Target()) ScaleObj(*t, true);
}

void UICircularScrollViewAutoCentered::OnEndDrag(PointerEventData&) { m_IsDrag = false; }

void UICircularScrollViewAutoCentered::SetIndex(int index) {
    if (index == targetIndex) {
        if (CellInfo* t = Target(); t && t->obj) Func(autoCenteredFunc, t->obj.get());
        return;
    }
    if (CellInfo* t = Target()) ScaleObj(*t, true);
    lerpOver = false;
    autoCentered = false;
    targetIndex = index;
}

void UICircularScrollViewAutoCentered::Update() {
    if (!m_IsDrag && m_ScrollRect && m_ContentRectTrans && std::fabs(m_ScrollRect->velocity().x) < minSpeed &&
        !m_ListPageValue.empty()) {
        Vector2 p = m_ContentRectTrans->anchoredPosition();
        // The nearest page is searched once after a drag; later frames keep that target, so the
        // glide cannot change its mind halfway.
        if (mNeedCalculateAutoCentered) {
            double best = 2147483648.0;
            for (size_t i = 0; i < m_ListPageValue.size(); ++i) {
                const double d = std::fabs(static_cast<double>(p.x) - m_ListPageValue[i]);
                if (d < best) {
                    best = d;
                    targetIndex = static_cast<int>(i);
                }
            }
            mNeedCalculateAutoCentered = false;
        }
        // Leftover inertia would pull against the glide.
        m_ScrollRect->SetVelocity({0, 0});
        if (targetIndex >= 0 && targetIndex < static_cast<int>(m_ListPageValue.size())) {
            const float page = m_ListPageValue[static_cast<size_t>(targetIndex)];
            if (!lerpOver) {
                // At 15 and a 0.016 s frame the share is 0.24, so 100 units shrink to 76. The
                // clamp makes a frame longer than 1/15 s land on the page instead of beyond it.
                const float t = std::clamp(Time::unscaledDeltaTime() * m_SlideSpeed, 0.0f, 1.0f);
                p.x += (page - p.x) * t;
                m_ContentRectTrans->SetAnchoredPosition(p);
            }
            if (std::fabs(p.x - page) < 1) {
                lerpOver = true;
                m_ContentRectTrans->SetAnchoredPosition({page, p.y});
            }
        }
    }
    // The target may have no live cell yet. autoCentered is set only once there is one, so the
    // report is tried again next frame and then made once.
    if (!m_IsDrag && lerpOver && !autoCentered) {
        if (CellInfo* t = Target(); t && t->obj) {
            autoCentered = true;
            ScaleObj(*t, false);
            Func(autoCenteredFunc, t->obj.get());
        }
    }
    UpdateCellPos();
}

void UICircularScrollViewAutoCentered::UpdateCellPos() {
    const int n = static_cast<int>(m_CellInfos.size());
    if (n == 0) return;
    minPosIndex = std::clamp(minPosIndex, 0, n - 1);
    maxPosIndex = std::clamp(maxPosIndex, 0, n - 1);
    // The search starts from the previous ends at their present x, which differs from last time if
    // a record was moved round; only cells in view can widen the range.
    float minX = m_CellInfos[static_cast<size_t>(minPosIndex)].pos.x;
    float maxX = m_CellInfos[static_cast<size_t>(maxPosIndex)].pos.x;
    const float w = CellWidth();
    const ViewWindow view = CurrentView();
    for (int i = 0; i < n; ++i) {
        const float x = m_CellInfos[static_cast<size_t>(i)].pos.x;
        if (IsOutRange(x, w, view)) continue;
        if (x < minX) {
            minX = x;
            minPosIndex = i;
        }
        if (x > maxX) {
            maxX = x;
            maxPosIndex = i;
        }
    }
    const bool pages = static_cast<int>(m_ListPageValue.size()) == n;
    // A moved record that still holds its cell gives it back: the update check fetches it at the new place.
    auto move = [&](int index, float x, float page) {
        CellInfo& info = m_CellInfos[static_cast<size_t>(index)];
        Release(info);
        info.pos.x = x;
        if (pages) m_ListPageValue[static_cast<size_t>(index)] = page;
    };
    // Adding n keeps the remainder from going negative: with 5 cells, the one before index 0 is 4.
    const int before = (minPosIndex + n - 1) % n;
    // One step left in x is one step up in page value. In the 300-wide example cell 4 goes from x
    // 440 to -110 and its page becomes 100 + 110 = 210, which again puts its middle at 150.
    if (IsOutRange(m_CellInfos[static_cast<size_t>(before)].pos.x, w, view))
        move(before, m_CellInfos[static_cast<size_t>(minPosIndex)].pos.x - Step(),
             pages ? m_ListPageValue[static_cast<size_t>(minPosIndex)] + Step() : 0);
    const int after = (maxPosIndex + 1) % n;
    if (IsOutRange(m_CellInfos[static_cast<size_t>(after)].pos.x, w, view))
        move(after, m_CellInfos[static_cast<size_t>(maxPosIndex)].pos.x + Step(),
             pages ? m_ListPageValue[static_cast<size_t>(maxPosIndex)] - Step() : 0);
}
