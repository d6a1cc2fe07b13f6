/*
 * Drives small motions of interface objects, either from per-frame updates, from tweens or from
 * pointer events. The card flip is a routine that starts one tween, waits, then starts the other,
 * with isActive as its lock. The marquee measures its content in Check, at Start and on geometry
 * changes, and Update moves it by the limits found there. The two drag behaviours share
 * PointerWorldPoint to turn the pointer into a world position, and look their own rectangle up
 * again if the handle is empty.
 */
#include "ui/widgets/SmallBehaviours.h"

#include <cmath>

#include "core/GraphicExtensions.h"
#include "core/TransformExtension.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/RectTransformUtility.h"

namespace {
constexpr engine::Vector3 kFaceOn{0.0f, 0.0f, 0.0f};
// A quarter turn about the vertical axis, at which a flat face shows no width.
constexpr engine::Vector3 kEdgeOn{0.0f, 90.0f, 0.0f};

engine::RectTransform* OwnRect(engine::Component* c) { return c->gameObject()->GetComponent<engine::RectTransform>(); }
}  // namespace

// ---- CardTurnOver ----

void CardTurnOver::Start() {
    // Puts both faces in the pose a flip expects to start from: the visible one flat, the other
    // already edge-on.
    engine::GameObject* shown = mCardState == CardState::Front ? mFront.get() : mBack.get();
    engine::GameObject* hidden = mCardState == CardState::Front ? mBack.get() : mFront.get();
    if (shown) shown->transform()->SetEulerAngles(kFaceOn);
    if (hidden) hidden->transform()->SetEulerAngles(kEdgeOn);
}

void CardTurnOver::StartBack() {
    if (isActive) return;
    StartRoutine(Flip(mFront, mBack));
}

void CardTurnOver::StartFront() {
    if (isActive) return;
    StartRoutine(Flip(mBack, mFront));
}

// The handles are taken by value so that they live in the routine's own frame, after StartBack or
// StartFront has returned.
engine::Routine CardTurnOver::Flip(engine::Ref<engine::GameObject> away, engine::Ref<engine::GameObject> toward) {
    isActive = true;
    if (away) engine::DORotate(away->transform(), kEdgeOn, mTime);
    float waited = 0.0f;
    // Runs until the waited time exceeds mTime, so the first turn can finish: with mTime 0.3 and
    // frames of 0.125 s it waits three frames (0.375 s).
    while (waited <= mTime) {
        co_await engine::NextFrame{};
        waited += engine::Time::deltaTime();
    }
    if (toward) engine::DORotate(toward->transform(), kFaceOn, mTime);
    // Cleared once the second turn has been started, not when it ends.
    isActive = false;
}

// ---- ComMarquee ----

void ComMarquee::Start() {
    dir = {-1.0f, 0.0f};
    if (!graphic) return;
    // Must be read before the first Check, which puts content that fits back at oriPos.
    if (engine::RectTransform* content = graphic->rectTransform()) oriPos = content->anchoredPosition();
    mSubscribed = graphic;
    mToken = graphic->RegisterDirtyVerticesCallback([this] { Check(); });
    Check();
}

void ComMarquee::Check() {
    engine::RectTransform* own = OwnRect(this);
    engine::RectTransform* content = graphic ? graphic->rectTransform() : nullptr;
    if (!own || !content) return;
    const float contentWidth = content->rect().width;
    const float frameWidth = own->rect().width;
    needMove = contentWidth >= frameWidth;
    if (!needMove) content->SetAnchoredPosition(oriPos);
    // The overhang Update uses for its turning points; it is negative for narrower content, but
    // needMove is then false.
    maxDelta = contentWidth - frameWidth;
}

void ComMarquee::Update() {
    if (!needMove || !graphic) return;
    engine::RectTransform* content = graphic->rectTransform();
    if (!content) return;
    const engine::Vector2 pos = content->anchoredPosition() + dir * speed;
    content->SetAnchoredPosition(pos);
    const float pivot = content->pivot().x;
    // The overhang is split by the pivot. Content 300 wide in a frame of 200 with padding 10 has
    // maxDelta 100: pivot 0.5 turns at 60 and -60, pivot 0 at 10 and -110.
    if (pos.x >= padding + maxDelta * pivot) dir = {-1.0f, 0.0f};
    else if (pos.x <= -(padding + maxDelta * (1.0f - pivot))) dir = {1.0f, 0.0f};
}

void ComMarquee::OnDestroy() {
    // Goes through mSubscribed because the public graphic may have been reassigned since Start.
    // The callback captures this, so it must not outlive the component.
    if (mSubscribed) mSubscribed->UnregisterDirtyVerticesCallback(mToken);
    mSubscribed.Reset();
}

// ---- RotateItem ----

void RotateItem::Start() {
    if (displayNode) q = displayNode->rotation();
}

void RotateItem::Update() {
    if (!displayNode) return;
    // Builds on the stored q rather than the node's present rotation, so a rotation set from
    // elsewhere is overwritten in the next frame.
    q = engine::Quaternion::Euler(q.eulerAngles() + rotateAdd);
    displayNode->SetRotation(q);
}

// ---- ShinningHelper ----

void ShinningHelper::Start() {
    randomShinningDelay.clear();
    shinningDurations.clear();
    for (const auto& image : shinningObjs) {
        if (!image) {
            // Placeholders keep both lists index for index with shinningObjs.
            randomShinningDelay.push_back(0.0f);
            shinningDurations.push_back(0.0f);
            continue;
        }
        GraphicExtensions::SetAlpha(image.get(), 0.0f);
        TransformExtension::SetScale(image->transform(), 0.0f);
        const float delay = engine::Random::Range(0.0f, kMaxDelay);
        const float duration = engine::Random::Range(minShinningDuration, maxShinningDuration);
        randomShinningDelay.push_back(delay);
        shinningDurations.push_back(duration);
        // Fade and scale share one delay and duration, which keeps them in step. With Yoyo a full
        // in-and-out takes twice the duration.
        engine::DOFade(image.get(), 1.0f, duration).SetDelay(delay).SetLoops(-1, engine::LoopType::Yoyo);
        engine::DOScale(image->transform(), 1.0f, duration).SetDelay(delay).SetLoops(-1, engine::LoopType::Yoyo);
    }
}

// ---- dragging ----

bool PointerWorldPoint(const engine::RectTransform* rect, const engine::PointerEventData& data, engine::Vector3& out) {
    return rect && engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(rect, data.position,
                                                                                     data.pressEventCamera, out);
}

void AutoDrag::Start() { m_rt = OwnRect(this); }

void AutoDrag::OnBeginDrag(engine::PointerEventData&) { isDraging = true; }

void AutoDrag::OnDrag(engine::PointerEventData& data) {
    if (!m_rt) m_rt = OwnRect(this);
    engine::Vector3 world;
    // A null m_rt makes PointerWorldPoint return false, so the dereference is not reached.
    if (PointerWorldPoint(m_rt.get(), data, world)) m_rt->SetPosition(world);
}

void AutoDrag::OnEndDrag(engine::PointerEventData&) {
    isDraging = false;
    KeepInside();
}

// Works in anchored coordinates with the pivot taken as the box's centre. In an area of 1000 by
// 600, a box of 100 by 80 released at (-20, -590) crosses the right edge and goes to x = -50, then
// crosses the bottom and goes to y = -560. Without selfSize the box counts as a point.
void AutoDrag::KeepInside() {
    if (!MaxSizeTransform) return;
    if (!m_rt) m_rt = OwnRect(this);
    if (!m_rt) return;
    const engine::Vector2 size = selfSize ? selfSize->rect().size() : engine::Vector2{};
    const float hw = size.x / 2.0f;
    const float hh = size.y / 2.0f;
    const engine::Rect area = MaxSizeTransform->rect();
    // Each test reads the position the previous one left.
    auto set = [&](float x, float y) { m_rt->SetAnchoredPosition({x, y}); };
    engine::Vector2 p = m_rt->anchoredPosition();
    if (p.x + hw > 0.0f) set(-hw, p.y);
    p = m_rt->anchoredPosition();
    if (p.y + hh > 0.0f) set(p.x, -hh);
    p = m_rt->anchoredPosition();
    // Tested after the right edge, so a box wider than the area ends up aligned to the left; the
    // bottom test wins over the top in the same way.
    if (p.x - hw < -area.width) set(hw - area.width, p.y);
    p = m_rt->anchoredPosition();
    if (p.y - hh < -area.height) set(p.x, hh - area.height);
}

void UIDragByTuvim::Start() { m_rt = OwnRect(this); }

void UIDragByTuvim::OnBeginDrag(engine::PointerEventData& data) {
    if (!m_rt) m_rt = OwnRect(this);
    m_offset = {};
    engine::Vector3 world;
    // Measured in world space from pointer to pivot, so adding it back in OnDrag keeps the grabbed
    // point under the finger.
    if (m_isPrecision && PointerWorldPoint(m_rt.get(), data, world)) m_offset = m_rt->position() - world;
    // Moves at once: without precision the pivot jumps to the pointer as the drag begins.
    OnDrag(data);
}

void UIDragByTuvim::OnDrag(engine::PointerEventData& data) {
    if (!m_rt) m_rt = OwnRect(this);
    engine::Vector3 world;
    if (PointerWorldPoint(m_rt.get(), data, world)) m_rt->SetPosition(world + m_offset);
}
