/*
 * Lines up the children of a scroll view's content in a row and brings one of them to the middle
 * of the viewport. UpdateLayout fills mPanels and places them; a click, GoToPanel or a slowed
 * release then sets mTarget through StartGlide, LateUpdate eases the content towards it frame by
 * frame, and Settle records the arrival in mCentered. mReleased and mGliding carry the state from
 * the event handlers to LateUpdate, and a new drag clears both. Children added later become panels
 * only when UpdateLayout runs again.
 */
#include "engine/ui/ScrollSnap.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

ScrollRect* ScrollSnap::scrollRect() const { return GetComponent<ScrollRect>(); }

void ScrollSnap::Start() {
    if (!mLaidOut) UpdateLayout();
}

void ScrollSnap::UpdateLayout() {
    mLaidOut = true;
    ScrollRect* sr = scrollRect();
    RectTransform* content = sr ? sr->content() : nullptr;
    RectTransform* view = sr ? sr->viewRect() : nullptr;
    mPanels.clear();
    if (!content || !view) return;
    for (Transform* child : content->children())
        if (child->isRectTransform() && child->gameObject()->activeSelf() && !child->IsDestroying())
            mPanels.emplace_back(static_cast<RectTransform*>(child));
    const float viewWidth = view->rect().width;
    // The content stretches over the viewport's height, from its left edge; room at both ends lets the
    // first and the last panel reach the middle.
    content->SetAnchorMin({0, 0});
    content->SetAnchorMax({0, 1});
    content->SetPivot({0, 0.5f});
    // With a 600 wide viewport and a 200 wide first panel the row starts at 200, so that panel's
    // centre is at 300, the viewport's middle, while the content stands at 0. A panel wider than
    // the viewport gets no margin.
    float x = mPanels.empty() ? 0.0f : std::max(0.0f, (viewWidth - mPanels.front()->rect().width) * 0.5f);
    for (size_t i = 0; i < mPanels.size(); ++i) {
        RectTransform* p = mPanels[i].get();
        const float w = p->rect().width;
        p->SetAnchorMin({0, 0.5f});
        p->SetAnchorMax({0, 0.5f});
        p->SetPivot({0.5f, p->pivot().y});
        p->SetAnchoredPosition({x + w * 0.5f, p->anchoredPosition().y});
        x += w + (i + 1 < mPanels.size() ? mSpacing : 0.0f);
    }
    if (!mPanels.empty()) x += std::max(0.0f, (viewWidth - mPanels.back()->rect().width) * 0.5f);
    content->SetSizeDelta({x, 0});
    // The centred index may be past the end after panels went away: 4 becomes 2 when three are
    // left, and 0 when none are.
    mCentered = mTarget = std::clamp(mCentered, 0, std::max(0, panelCount() - 1));
    mGliding = false;
    mReleased = false;
    if (!mPanels.empty()) {
        // Leftover velocity would carry the row off the position set next.
        sr->StopMovement();
        content->SetAnchoredPosition({ContentXFor(mCentered), content->anchoredPosition().y});
    }
}

float ScrollSnap::ContentXFor(int panel) const {
    ScrollRect* sr = scrollRect();
    RectTransform* content = sr ? sr->content() : nullptr;
    RectTransform* view = sr ? sr->viewRect() : nullptr;
    if (!content || !view || panel < 0 || panel >= panelCount() || !mPanels[static_cast<size_t>(panel)]) return 0;
    const RectTransform* p = mPanels[static_cast<size_t>(panel)].get();
    const Rect pr = p->rect();
    // Going through world space takes in whatever offsets and scales lie between the panel and the
    // viewport.
    const Vector3 centre = view->InverseTransformPoint(p->TransformPoint({pr.center().x, pr.center().y, 0}));
    const Rect vr = view->rect();
    // The current position plus the gap still to close: content at -100, viewport centre 300 and
    // panel centre 500 give -300.
    return content->anchoredPosition().x + vr.center().x - centre.x;
}

int ScrollSnap::CurrentPage() const {
    ScrollRect* sr = scrollRect();
    if (!sr || !sr->content() || mPanels.empty()) return -1;
    const float x = sr->content()->anchoredPosition().x;
    int best = 0;
    float bestDistance = 1e30f;
    for (int i = 0; i < panelCount(); ++i) {
        const float d = std::fabs(ContentXFor(i) - x);
        // The strict comparison gives a tie to the panel with the lower index.
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

void ScrollSnap::GoToPanel(int panel) {
    if (mPanels.empty()) return;
    panel = std::clamp(panel, 0, panelCount() - 1);
    StartGlide(panel);
    // Raised after StartGlide, so handlers already see the new targetPage() and gliding().
    onPanelSelected.Invoke(panel);
}

void ScrollSnap::StartGlide(int panel) {
    mTarget = panel;
    mGliding = true;
    mReleased = false;
    if (ScrollRect* sr = scrollRect()) sr->StopMovement();
}

void ScrollSnap::Settle() {
    mGliding = false;
    const int previous = mCentered;
    mCentered = mTarget;
    onPanelCentered.Invoke(mCentered, previous);
}

void ScrollSnap::OnBeginDrag(PointerEventData&) {
    mGliding = false;
    mReleased = false;
}

void ScrollSnap::OnEndDrag(PointerEventData&) { mReleased = !mPanels.empty(); }

void ScrollSnap::OnPointerClick(PointerEventData& data) {
    ScrollRect* sr = scrollRect();
    if (!sr || !sr->content()) return;
    // The press may land on something nested in a panel, so climb until the object directly under
    // the content is found.
    for (Transform* t = data.rawPointerPress ? data.rawPointerPress->transform() : nullptr; t; t = t->parent()) {
        if (t->parent() != sr->content()) continue;
        for (int i = 0; i < panelCount(); ++i)
            if (mPanels[static_cast<size_t>(i)].get() == t) GoToPanel(i);
        return;
    }
}

void ScrollSnap::LateUpdate() {
    ScrollRect* sr = scrollRect();
    RectTransform* content = sr ? sr->content() : nullptr;
    if (!content || mPanels.empty()) return;
    // StartGlide clears mReleased, so a release selects a panel only once.
    if (mReleased && !sr->dragging() && std::fabs(sr->velocity().x) < mSnapSpeed) {
        const int panel = CurrentPage();
        StartGlide(panel);
        onPanelSelected.Invoke(panel);
    }
    // Tested after the event, because a handler may have ended the glide, for instance by calling
    // UpdateLayout.
    if (!mGliding) return;
    sr->StopMovement();
    const float target = ContentXFor(mTarget);
    Vector2 position = content->anchoredPosition();
    // Exponential easing keeps the pace independent of the frame rate: at speed 8 a frame of 1/60
    // s closes about 12.5% of the gap.
    const float step = 1.0f - std::exp(-mTransitionSpeed * Time::unscaledDeltaTime());
    position.x += (target - position.x) * step;
    // Easing alone only creeps closer; the jump within half a unit makes the positions exactly
    // equal, which the test for Settle relies on.
    if (std::fabs(target - position.x) < 0.5f) position.x = target;
    content->SetAnchoredPosition(position);
    if (position.x == target) Settle();
}

}  // namespace engine
