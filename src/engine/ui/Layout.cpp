/*
 * Computes sizes and positions for trees of RectTransforms in alternating measure and place
 * passes. Controllers register themselves in one shared Registry, which also holds the roots
 * waiting for a rebuild and a depth counter that silences marks while a rebuild runs. RebuildDirty
 * polls the registered controllers for changes nobody marked, then runs Rebuild on the pending
 * roots. Measuring stores totals in each group, and placing reads them back, so the x measure must
 * come first: it also collects the child list that the later passes use.
 */
#include "engine/ui/Layout.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/TypeTest.h"
#include "engine/assets/Sprite.h"

namespace engine {
namespace {

// What a component is to layout, one lookup per component.
constexpr unsigned kElement = 1, kGroup = 2, kText = 4, kImage = 8, kController = 16, kFitter = 32, kBehaviour = 64;
struct LayoutKindTag;

// The bits add up: a VerticalLayoutGroup gives kGroup, kController and kBehaviour, 2 + 16 + 64 =
// 82. The static_casts in this code rely on these bits, so a new kind needs its test here before
// it is cast anywhere.
unsigned KindOf(const Component* c) {
    return PerType<LayoutKindTag>(c, [](const Component* x) {
        return (dynamic_cast<const LayoutElement*>(x) ? kElement : 0u) | (dynamic_cast<const LayoutGroup*>(x) ? kGroup : 0u) |
               (dynamic_cast<const Text*>(x) ? kText : 0u) | (dynamic_cast<const Image*>(x) ? kImage : 0u) |
               (dynamic_cast<const LayoutController*>(x) ? kController : 0u) |
               (dynamic_cast<const ContentSizeFitter*>(x) ? kFitter : 0u) | (dynamic_cast<const Behaviour*>(x) ? kBehaviour : 0u);
    });
}

// `kind` must be the KindOf result for this same component, because the cast depends on it. A
// component that is not a Behaviour has no enabled state and counts as enabled until it is being
// destroyed.
bool Enabled(const Component* c, unsigned kind) {
    return !c->IsDestroying() && (!(kind & kBehaviour) || static_cast<const Behaviour*>(c)->isActiveAndEnabled());
}


float Axis(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }
void SetAxis(Vector2& v, int axis, float value) { (axis == 0 ? v.x : v.y) = value; }

// What one component asks along an axis: min, preferred, flexible (-1 where it sets nothing) and priority.
struct Ask {
    // SizesOf skips negative values, so 0 is a real request while -1 leaves the size to other
    // components.
    float min = -1, preferred = -1, flexible = -1;
    int priority = 0;
};

// Returns false and leaves `out` untouched when the component asks for nothing. The first matching
// kind decides.
bool AskOf(const Component* c, unsigned kind, int axis, Ask& out) {
    if (kind & kElement) {
        auto* e = static_cast<const LayoutElement*>(c);
        out = axis == 0 ? Ask{e->minWidth(), e->preferredWidth(), e->flexibleWidth(), e->layoutPriority()}
                        : Ask{e->minHeight(), e->preferredHeight(), e->flexibleHeight(), e->layoutPriority()};
        return true;
    }
    if (kind & kGroup) {
        auto* g = static_cast<const LayoutGroup*>(c);
        // These are the totals stored by the group's last calculation, not fresh ones, so
        // Calculate has to reach a group before its parent asks.
        out = {g->minSize(axis), g->preferredSize(axis), g->flexibleSize(axis), 0};
        return true;
    }
    if (kind & kText) {
        auto* t = static_cast<const Text*>(c);
        out = {0, axis == 0 ? t->preferredWidth() : t->preferredHeight(), -1, 0};
        return true;
    }
    if (kind & kImage) {
        auto* i = static_cast<const Image*>(c);
        float size = 0;
        // An image without a sprite still asks for a preferred size of 0, which takes part in the
        // comparison like any other value.
        if (i->sprite()) {
            const Rect r = i->sprite()->rect();
            size = (axis == 0 ? r.width : r.height) / i->pixelsPerUnit();
        }
        out = {0, size, -1, 0};
        return true;
    }
    return false;
}

struct Sizes {
    float min = 0, preferred = 0, flexible = 0;
};

// All three sizes in one pass over the components.
Sizes SizesOf(const RectTransform* rect, int axis) {
    // Min, preferred and flexible are settled separately, so they may come from different
    // components. A LayoutElement with priority 1, preferred 50 and min -1 beside a text that
    // prefers 120 gives preferred 50, while min stays at the text's 0.
    Sizes out;
    if (!rect) return out;
    float* values[3] = {&out.min, &out.preferred, &out.flexible};
    int best[3] = {INT_MIN, INT_MIN, INT_MIN};
    for (const auto& c : rect->gameObject()->components()) {
        const unsigned kind = KindOf(c.get());
        Ask a;
        if (!(kind & (kElement | kGroup | kText | kImage)) || !Enabled(c.get(), kind) || !AskOf(c.get(), kind, axis, a)) continue;
        const float asked[3] = {a.min, a.preferred, a.flexible};
        for (int k = 0; k < 3; ++k) {
            if (asked[k] < 0) continue;
            // A higher priority replaces the value even when it is smaller; only equal priorities
            // take the larger one.
            if (a.priority > best[k]) {
                best[k] = a.priority;
                *values[k] = asked[k];
            } else if (a.priority == best[k]) {
                *values[k] = std::max(*values[k], asked[k]);
            }
        }
    }
    // Min and preferred may come from different components, so min 80 with preferred 50 is lifted
    // to 80 here. The shrink calculation in the groups counts on this order.
    out.preferred = std::max(out.min, out.preferred);
    return out;
}

// Whether `go` has an enabled component of the kind (kGroup, kController ...).
bool HasEnabled(const GameObject* go, unsigned wanted) {
    for (const auto& c : go->components()) {
        const unsigned kind = KindOf(c.get());
        if ((kind & wanted) && Enabled(c.get(), kind)) return true;
    }
    return false;
}

RectTransform* AsRect(Transform* t) { return t && t->isRectTransform() ? static_cast<RectTransform*>(t) : nullptr; }

// The controllers are raw pointers: OnEnable adds them, and both OnDisable and OnDestroy take them
// out, so no entry outlives its component. Dirty roots are held as Ref and tested before use,
// since an object may go away while it waits.
struct Registry {
    std::vector<LayoutController*> controllers;  // enabled ones
    std::vector<Ref<RectTransform>> dirty;       // layout roots waiting for a rebuild
    long long rebuilds = 0;
    int depth = 0;  // > 0 while a rebuild runs
};

// A function-local static is built at the first call, so registration does not depend on the
// initialisation order of other globals.
Registry& R() {
    static Registry r;
    return r;
}

// Children first: the sizes every group of the subtree asks for along the axis.
void Calculate(RectTransform* rect, int axis) {
    GameObject* go = rect->gameObject();
    if (!go->activeInHierarchy()) return;
    // A group sums what its children report, so nested groups must have their totals ready first.
    // Without an enabled group here nothing would read the children's totals, and the descent
    // stops.
    if (HasEnabled(go, kGroup))
        for (Transform* child : rect->children())
            if (RectTransform* r = AsRect(child)) Calculate(r, axis);
    for (const auto& c : go->components()) {
        const unsigned kind = KindOf(c.get());
        if (!(kind & kGroup) || !Enabled(c.get(), kind)) continue;
        auto* g = static_cast<LayoutGroup*>(c.get());
        if (axis == 0) g->CalculateLayoutInputHorizontal();
        else g->CalculateLayoutInputVertical();
    }
}

// Parents first: fitters size their object, then groups place its children, then the children's own.
void Control(RectTransform* rect, int axis, std::vector<LayoutController*>& visited) {
    GameObject* go = rect->gameObject();
    if (!go->activeInHierarchy()) return;
    bool any = false;
    // Pass 0 runs the fitters and pass 1 the other controllers. A group reads its own rect while
    // placing children, so a fitter on the same object has to set that rect beforehand, whatever
    // the component order.
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& c : go->components()) {
            const unsigned kind = KindOf(c.get());
            if (!(kind & kController) || !Enabled(c.get(), kind) || ((kind & kFitter) != 0) != (pass == 0)) continue;
            auto* ctl = static_cast<LayoutController*>(c.get());
            any = true;
            if (axis == 0) ctl->SetLayoutHorizontal();
            else ctl->SetLayoutVertical();
            // Control runs once per axis with the same list; recording only on the y run enters
            // each controller once.
            if (axis == 1) visited.push_back(ctl);
        }
    }
    if (!any) return;
    for (Transform* child : rect->children())
        if (RectTransform* r = AsRect(child)) Control(r, axis, visited);
}

// The order of the four passes matters: y is measured after x is placed because heights can depend
// on final widths. While depth is above 0, MarkLayoutForRebuild returns at once, so the sizes
// written here do not queue another rebuild.
void Rebuild(RectTransform* root) {
    Registry& r = R();
    ++r.depth;
    ++r.rebuilds;
    std::vector<LayoutController*> visited;
    Calculate(root, 0);
    Control(root, 0, visited);
    Calculate(root, 1);
    Control(root, 1, visited);
    // Signatures are taken after both axes are placed; taken earlier, they would hold old sizes
    // and Changed would report the rebuild's own work as a change.
    for (LayoutController* c : visited) c->TakeSignature();
    --r.depth;
}

}  // namespace

// A null rect gives 0. Each of these three getters walks all components, so code that needs
// several sizes calls SizesOf once instead.
float LayoutUtility::GetMinSize(const RectTransform* rect, int axis) { return SizesOf(rect, axis).min; }

float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) { return SizesOf(rect, axis).preferred; }

float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) { return SizesOf(rect, axis).flexible; }

bool LayoutUtility::IgnoresLayout(const RectTransform* rect) {
    // One enabled element that asks to be ignored is enough, even if another element on the object
    // does not. `rect` must not be null.
    for (const auto& c : rect->gameObject()->components())
        if (KindOf(c.get()) & kElement) {
            auto* e = static_cast<const LayoutElement*>(c.get());
            if (e->isActiveAndEnabled() && e->ignoreLayout()) return true;
        }
    return false;
}

// ---- rebuilder ----

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) {
    if (!rect || rect->IsDestroying()) return;
    Registry& r = R();
    if (r.depth > 0) return;  // a rebuild's own changes
    RectTransform* root = rect;
    // Climbs only while the direct parent has an enabled group. For a button in a row in a column
    // under a plain panel, the root becomes the column; an object without a group between them
    // would end the climb earlier.
    for (RectTransform* p = AsRect(root->parent()); p && HasEnabled(p->gameObject(), kGroup); p = AsRect(p->parent()))
        root = p;
    // No group above and no enabled controller on the object itself means that no layout depends
    // on it.
    if (root == rect && !HasEnabled(rect->gameObject(), kController)) return;
    // Many marks in one frame often lead to the same root, which is kept once.
    for (const Ref<RectTransform>& d : r.dirty)
        if (d.get() == root) return;
    r.dirty.emplace_back(root);
}

void LayoutRebuilder::RebuildDirty() {
    Registry& r = R();
    if (r.depth > 0) return;
    // Loops over a copy, so a change to the registered list cannot invalidate the iteration. This
    // poll finds changes that raise no mark, such as children being reordered.
    for (LayoutController* c : std::vector<LayoutController*>(r.controllers))
        if (c->Changed()) MarkLayoutForRebuild(c->gameObject()->rectTransform());
    if (r.dirty.empty()) return;
    std::vector<Ref<RectTransform>> roots;
    // The swap empties the shared list before the rebuilds start, so later marks collect for the
    // next call.
    roots.swap(r.dirty);
    // A root below another dirty root is rebuilt with it.
    std::vector<RectTransform*> live;
    // Destroyed and inactive roots are dropped here, not kept for later.
    for (const Ref<RectTransform>& d : roots)
        if (d && d->gameObject()->activeInHierarchy()) live.push_back(d.get());
    for (RectTransform* root : live) {
        bool covered = false;
        for (RectTransform* other : live)
            if (other != root && root->IsChildOf(other)) covered = true;
        if (!covered) Rebuild(root);
    }
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rect) {
    // Does not climb to a parent group and does not take `rect` off the dirty list, so a root
    // already marked is rebuilt again by the next RebuildDirty. Calls made during a rebuild do
    // nothing.
    if (rect && R().depth == 0) Rebuild(rect);
}

long long LayoutRebuilder::rebuildCount() { return R().rebuilds; }

// The controllers stay registered, because enabled components add themselves only in OnEnable and
// would otherwise drop out of the poll.
void LayoutRebuilder::Reset() {
    R().dirty.clear();
    R().rebuilds = 0;
}

// ---- controllers ----

void LayoutController::SetDirty() {
    // A change made while disabled needs no mark, since OnEnable marks the layout anyway.
    if (isActiveAndEnabled()) LayoutRebuilder::MarkLayoutForRebuild(gameObject()->rectTransform());
}

void LayoutController::OnEnable() {
    // Layout works on a RectTransform throughout, so an object without one receives it before the
    // first mark.
    if (!gameObject()->rectTransform()) gameObject()->AddComponent<RectTransform>();
    auto& all = R().controllers;
    if (std::find(all.begin(), all.end(), this) == all.end()) all.push_back(this);
    LayoutRebuilder::MarkLayoutForRebuild(gameObject()->rectTransform());
}

void LayoutController::OnDisable() {
    std::erase(R().controllers, this);
    // With the signature cleared, any child present after re-enabling counts as a change.
    mChildren.clear();
    // What this controller placed goes back to the layout above it (if any).
    if (RectTransform* rt = gameObject()->rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(rt);
}

void LayoutController::OnDestroy() { std::erase(R().controllers, this); }

bool LayoutController::Changed() const {
    const RectTransform* rt = gameObject()->rectTransform();
    if (!rt) return false;
    const auto& children = rt->children();
    // The counts must match before the loop, which uses one index for both lists.
    if (children.size() != mChildren.size()) return true;
    if (rt->rect().size() != mSize) return true;
    for (size_t i = 0; i < children.size(); ++i) {
        const Transform* t = children[i];
        const ChildKey& k = mChildren[i];
        // The stored child pointer is only compared, never followed, so it may belong to an object
        // that no longer exists. Comparing by position also detects a new sibling order.
        if (k.child != t || k.active != t->gameObject()->activeSelf()) return true;
        if (t->isRectTransform() && static_cast<const RectTransform*>(t)->sizeDelta() != k.sizeDelta) return true;
    }
    return false;
}

// Records children in sibling order, as Changed expects. For a child without a RectTransform the
// size entry is just a filler that Changed does not look at.
void LayoutController::TakeSignature() {
    const RectTransform* rt = gameObject()->rectTransform();
    mChildren.clear();
    if (!rt) return;
    mSize = rt->rect().size();
    for (const Transform* t : rt->children()) {
        Vector2 size;
        if (t->isRectTransform()) size = static_cast<const RectTransform*>(t)->sizeDelta();
        mChildren.push_back({t, t->gameObject()->activeSelf(), size});
    }
}

// ---- groups ----

Vector2 LayoutGroup::rectSize() const {
    const RectTransform* rt = gameObject()->rectTransform();
    return rt ? rt->rect().size() : Vector2{};
}

// The one place where the child list is filled; the y calculation and both placement passes reuse
// it. An override must therefore call this before it reads rectChildren.
void LayoutGroup::CalculateLayoutInputHorizontal() {
    mRectChildren.clear();
    const RectTransform* rt = gameObject()->rectTransform();
    if (!rt) return;
    for (Transform* child : rt->children()) {
        RectTransform* r = AsRect(child);
        if (!r || !r->gameObject()->activeInHierarchy() || r->IsDestroying() || LayoutUtility::IgnoresLayout(r)) continue;
        mRectChildren.push_back(r);
    }
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    mTotalMin[axis] = totalMin;
    mTotalPreferred[axis] = totalPreferred;
    mTotalFlexible[axis] = totalFlexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    // Relies on the anchors being numbered in rows of three from the upper left. Value 5 gives 5 %
    // 3 = 2, so 1.0 along x, and 5 / 3 = 1, so 0.5 along y.
    const int a = static_cast<int>(mChildAlignment);
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding, float available) const {
    const float required = requiredSpaceWithoutPadding + static_cast<float>(axis == 0 ? mPadding.horizontal() : mPadding.vertical());
    // With left padding 10, right padding 20, content 100 and 200 available, the surplus is 70,
    // and centred content starts at 10 + 35 = 45. Content that is too large makes the surplus
    // negative, so centred or end-aligned content moves out past the start padding.
    const float surplus = available - required;
    return static_cast<float>(axis == 0 ? mPadding.left : mPadding.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) {
    if (!child) return;
    // Anchored at the parent's left (x) or top (y) edge, `pos` in from it.
    Vector2 amin = child->anchorMin(), amax = child->anchorMax(), sd = child->sizeDelta(), ap = child->anchoredPosition();
    const float edge = axis == 0 ? 0.0f : 1.0f;
    SetAxis(amin, axis, edge);
    SetAxis(amax, axis, edge);
    SetAxis(sd, axis, size);
    const float pivot = Axis(child->pivot(), axis);
    // `pos` counts downwards along y while anchored positions grow upwards, hence the negation.
    // With pos 10, size 40 and pivot 0.5 the result is 30 along x and -30 along y. The pivot share
    // is needed because the anchored position locates the pivot, not the edge.
    SetAxis(ap, axis, axis == 0 ? pos + size * pivot : -pos - size * (1.0f - pivot));
    child->SetAnchorMin(amin);
    child->SetAnchorMax(amax);
    child->SetSizeDelta(sd);
    child->SetAnchoredPosition(ap);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos) {
    if (child) SetChildAlongAxis(child, axis, pos, Axis(child->sizeDelta(), axis));
}

void HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform* child, int axis, float& min, float& preferred,
                                                    float& flexible) const {
    // Without control the child's current size is both its min and its preferred size, so it never
    // shrinks.
    if (!mControl[axis]) {
        min = Axis(child->sizeDelta(), axis);
        preferred = min;
        flexible = 0;
    } else {
        const Sizes s = SizesOf(child, axis);
        min = s.min;
        preferred = s.preferred;
        flexible = s.flexible;
    }
    // Applies to uncontrolled children too: their slot grows with the spare room while the child
    // keeps its size and is aligned inside the slot.
    if (mForceExpand[axis]) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    const float padding = static_cast<float>(axis == 0 ? this->padding().horizontal() : this->padding().vertical());
    float totalMin = padding, totalPreferred = padding, totalFlexible = 0;
    // True when the axis runs across the stacking direction, such as x in a vertical group.
    // Across, the group needs the largest child; along, it needs the sum.
    const bool across = isVertical != (axis == 1);
    for (const RectTransform* child : rectChildren()) {
        float min, preferred, flexible;
        GetChildSizes(child, axis, min, preferred, flexible);
        if (across) {
            totalMin = std::max(min + padding, totalMin);
            totalPreferred = std::max(preferred + padding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + mSpacing;
            totalPreferred += preferred + mSpacing;
            totalFlexible += flexible;
        }
    }
    // The loop adds a gap after every child, one more than there are between them. Three children
    // of min 50 with spacing 10 and padding 20 give 20 + 180 - 10 = 190. An empty group added none
    // and keeps its bare padding.
    if (!across && !rectChildren().empty()) {
        totalMin -= mSpacing;
        totalPreferred -= mSpacing;
    }
    SetLayoutInputForAxis(totalMin, std::max(totalMin, totalPreferred), totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    const float size = Axis(rectSize(), axis);
    const float alignment = GetAlignmentOnAxis(axis);
    const bool across = isVertical != (axis == 1);
    const float padding = static_cast<float>(axis == 0 ? this->padding().horizontal() : this->padding().vertical());
    if (across) {
        const float inner = size - padding;
        for (RectTransform* child : rectChildren()) {
            float min, preferred, flexible;
            GetChildSizes(child, axis, min, preferred, flexible);
            // With size 200 and padding 20, inner is 180. A child with min 50 and preferred 100
            // gets 100, or the full 180 if it is flexible; with only 30 inside it still gets its
            // min of 50. The inner max keeps the upper bound from falling below the lower one,
            // which std::clamp requires.
            const float required = std::clamp(inner, min, std::max(min, flexible > 0 ? size : preferred));
            const float start = GetStartOffset(axis, required, size);
            if (mControl[axis]) SetChildAlongAxis(child, axis, start, required);
            else SetChildAlongAxis(child, axis, start + (required - Axis(child->sizeDelta(), axis)) * alignment);
        }
        return;
    }
    float pos = static_cast<float>(axis == 0 ? this->padding().left : this->padding().top);
    float flexibleMultiplier = 0;
    const float surplus = size - preferredSize(axis);
    // Spare room goes one of two ways. If nothing is flexible, the whole block of children is
    // aligned in it; otherwise it is shared by weight, so a surplus of 90 over a total flexible of
    // 3 gives 30 per unit, and a child of weight 2 grows by 60.
    if (surplus > 0) {
        if (flexibleSize(axis) == 0) pos = GetStartOffset(axis, preferredSize(axis) - padding, size);
        else if (flexibleSize(axis) > 0) flexibleMultiplier = surplus / flexibleSize(axis);
    }
    float minMaxLerp = 0;
    // Skips a division by zero when min and preferred are equal. With min 100, preferred 300 and
    // size 200 the factor is 0.5, so a child with min 20 and preferred 60 gets 40. Below the total
    // min it stays 0, and children overflow instead of shrinking further.
    if (minSize(axis) != preferredSize(axis))
        minMaxLerp = Mathf::Clamp01((size - minSize(axis)) / (preferredSize(axis) - minSize(axis)));
    for (RectTransform* child : rectChildren()) {
        float min, preferred, flexible;
        GetChildSizes(child, axis, min, preferred, flexible);
        const float childSize = min + (preferred - min) * minMaxLerp + flexible * flexibleMultiplier;
        if (mControl[axis]) SetChildAlongAxis(child, axis, pos, childSize);
        else SetChildAlongAxis(child, axis, pos + (childSize - Axis(child->sizeDelta(), axis)) * alignment);
        // Advances by the slot, not by the child's own size, so uncontrolled children keep to the
        // slots that were measured.
        pos += childSize + mSpacing;
    }
}

void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
    // Must come first: it collects the children that CalcAlongAxis adds up.
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, false);
}

void VerticalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, true);
}

// ---- grid ----

namespace {
// Rounds up for a count of rows or columns: 7 items in threes give (7 + 2) / 3 = 3. A divisor of 0
// or less returns n.
int CeilDiv(int n, int d) { return d > 0 ? (n + d - 1) / d : n; }
}  // namespace

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int count = static_cast<int>(rectChildren().size());
    int minColumns = 1, preferredColumns;
    if (mConstraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = mConstraintCount;
    } else if (mConstraint == Constraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDiv(count, mConstraintCount);
    } else {
        // Prefers a roughly square grid: 10 children give a root of about 3.16, so 4 columns,
        // while the min stays at one column.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
    }
    const float pad = static_cast<float>(padding().horizontal());
    // Each column brings one gap and the last gap is taken off: 3 columns of 100 with spacing 10
    // and no padding are 330 - 10 = 320.
    auto width = [&](int columns) { return pad + (mCellSize.x + mSpacing.x) * static_cast<float>(columns) - mSpacing.x; };
    SetLayoutInputForAxis(width(minColumns), width(preferredColumns), -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int count = static_cast<int>(rectChildren().size());
    int minRows;
    if (mConstraint == Constraint::FixedColumnCount) {
        minRows = CeilDiv(count, mConstraintCount);
    } else if (mConstraint == Constraint::FixedRowCount) {
        minRows = mConstraintCount;
    } else {
        const float width = rectSize().x;
        // Reads the width that the x placement has just set, so this must run after it. A width of
        // 320 with cells of 100 and spacing 10 gives 330 / 110 = 3 per row; the 0.001 keeps float
        // rounding from losing a column that fits exactly.
        const int perRow = std::max(1, static_cast<int>(std::floor((width - static_cast<float>(padding().horizontal()) + mSpacing.x + 0.001f) /
                                                                   (mCellSize.x + mSpacing.x))));
        minRows = CeilDiv(count, perRow);
    }
    const float height = static_cast<float>(padding().vertical()) + (mCellSize.y + mSpacing.y) * static_cast<float>(minRows) - mSpacing.y;
    SetLayoutInputForAxis(height, height, -1, 1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const auto& children = rectChildren();
    const int count = static_cast<int>(children.size());
    if (axis == 0) {
        // Sizes only; the positions need the final height and are set with the vertical pass.
        for (RectTransform* child : children) {
            child->SetAnchorMin({0, 1});
            child->SetAnchorMax({0, 1});
            child->SetSizeDelta(mCellSize);
        }
        return;
    }
    const Vector2 size = rectSize();
    int cellsX = 1, cellsY = 1;
    if (mConstraint == Constraint::FixedColumnCount) {
        cellsX = mConstraintCount;
        if (count > cellsX) cellsY = CeilDiv(count, cellsX);
    } else if (mConstraint == Constraint::FixedRowCount) {
        cellsY = mConstraintCount;
        if (count > cellsY) cellsX = CeilDiv(count, cellsY);
    } else {
        auto fit = [](float room, float pad, float cell, float gap) {
            if (cell + gap <= 0) return INT_MAX;
            return std::max(1, static_cast<int>(std::floor((room - pad + gap + 0.001f) / (cell + gap))));
        };
        cellsX = fit(size.x, static_cast<float>(padding().horizontal()), mCellSize.x, mSpacing.x);
        cellsY = fit(size.y, static_cast<float>(padding().vertical()), mCellSize.y, mSpacing.y);
    }
    // The corner's number splits into right (remainder) and lower (quotient): LowerLeft is 2,
    // giving 0 and 1.
    const int cornerX = static_cast<int>(mStartCorner) % 2;
    const int cornerY = static_cast<int>(mStartCorner) / 2;
    int perMainAxis, actualX, actualY;
    const int n = std::max(1, count);
    // perMainAxis is where the filling wraps; actualX and actualY are the cells really occupied,
    // so that alignment ignores empty ones. Five children with room for 3 by 4 cells, filled
    // horizontally, occupy 3 by 2.
    if (mStartAxis == Axis::Horizontal) {
        perMainAxis = std::max(1, cellsX);
        actualX = std::clamp(cellsX, 1, n);
        actualY = std::clamp(cellsY, 1, std::max(1, CeilDiv(count, perMainAxis)));
    } else {
        perMainAxis = std::max(1, cellsY);
        actualY = std::clamp(cellsY, 1, n);
        actualX = std::clamp(cellsX, 1, std::max(1, CeilDiv(count, perMainAxis)));
    }
    const Vector2 required{static_cast<float>(actualX) * mCellSize.x + static_cast<float>(actualX - 1) * mSpacing.x,
                           static_cast<float>(actualY) * mCellSize.y + static_cast<float>(actualY - 1) * mSpacing.y};
    const Vector2 start{GetStartOffset(0, required.x, size.x), GetStartOffset(1, required.y, size.y)};
    for (int i = 0; i < count; ++i) {
        int x = mStartAxis == Axis::Horizontal ? i % perMainAxis : i / perMainAxis;
        int y = mStartAxis == Axis::Horizontal ? i / perMainAxis : i % perMainAxis;
        // Mirrors within the occupied block, so with actualX 3 the first column, 0, becomes 2. In
        // a last row that is not full, the gap ends up on the left.
        if (cornerX == 1) x = actualX - 1 - x;
        if (cornerY == 1) y = actualY - 1 - y;
        // Both axes are positioned here, since the horizontal pass set only anchors and sizes.
        SetChildAlongAxis(children[static_cast<size_t>(i)], 0, start.x + (mCellSize.x + mSpacing.x) * static_cast<float>(x), mCellSize.x);
        SetChildAlongAxis(children[static_cast<size_t>(i)], 1, start.y + (mCellSize.y + mSpacing.y) * static_cast<float>(y), mCellSize.y);
    }
}

// ---- fitter ----

void ContentSizeFitter::SetHorizontalFit(FitMode m) {
    if (m == mFit[0]) return;
    mFit[0] = m;
    SetDirty();
}

void ContentSizeFitter::SetVerticalFit(FitMode m) {
    if (m == mFit[1]) return;
    mFit[1] = m;
    SetDirty();
}

void ContentSizeFitter::Fit(int axis) {
    RectTransform* rt = gameObject()->rectTransform();
    if (!rt || mFit[axis] == FitMode::Unconstrained) return;
    // Called by hand: what the content asks for is measured first.
    if (R().depth == 0) {
        // The x calculation collects the child lists that the y one reads, so it runs first even
        // when only the height is fitted. During a rebuild both are already done.
        if (axis == 1) Calculate(rt, 0);
        Calculate(rt, axis);
    }
    const float size = mFit[axis] == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis) : LayoutUtility::GetPreferredSize(rt, axis);
    rt->SetSizeWithCurrentAnchors(axis, size);
}

}  // namespace engine

namespace engine {

void LayoutElement::MarkDirty() {
    // An element not yet attached to a game object has no layout to mark.
    if (RectTransform* rt = gameObject() ? gameObject()->rectTransform() : nullptr) LayoutRebuilder::MarkLayoutForRebuild(rt);
}

}  // namespace engine
