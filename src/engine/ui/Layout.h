#pragma once
// Automatic layout: layout groups place the children of their object, a ContentSizeFitter sizes its own
// object, and every object reports the sizes it asks for (minimum, preferred, flexible) through its
// LayoutElement, its layout group, its text (the text's measured size) or its image (the sprite's size).
//
//   auto* list = content->AddComponent<VerticalLayoutGroup>();
//   list->SetSpacing(8);
//   content->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
//
// Rebuilds are lazy. A change marks the layout dirty: a child added, removed, activated or resized, a group or
// fitter enabled or disabled or its settings changed, a LayoutElement changed, a text or image whose preferred
// size changed. Dirty layouts are rebuilt once, before the next raycast and before the draw list is made
// (LayoutRebuilder::RebuildDirty); ForceRebuildLayoutImmediate does it at once. A rebuild works from the
// topmost layout group of an unbroken chain of groups above the change and runs four passes: sizes asked for
// along x (children first), placement along x (parents first), then the same along y, so heights may depend on
// the widths just given (wrapped text).
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace engine {

struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
    bool operator==(const RectOffset&) const = default;
};

// The sizes an object asks for along an axis (0 = x, 1 = y), from the layout components on it: of those that
// set a value (a LayoutElement field of -1 sets none) the one of highest priority wins, the largest at a tie
// (a LayoutElement has priority 1 by default; groups, texts and images 0). Preferred is at least min.
class LayoutUtility {
public:
    static float GetMinSize(const RectTransform* rect, int axis);
    static float GetPreferredSize(const RectTransform* rect, int axis);
    static float GetFlexibleSize(const RectTransform* rect, int axis);
    // An enabled LayoutElement with ignoreLayout keeps the object out of its parent's group.
    static bool IgnoresLayout(const RectTransform* rect);
};

class LayoutRebuilder {
public:
    // Marks the layout that `rect` belongs to for the next rebuild (nothing when no layout controls it).
    static void MarkLayoutForRebuild(RectTransform* rect);
    // Looks for structural changes under the layout controllers and rebuilds every dirty layout once.
    static void RebuildDirty();
    // Rebuilds the layout rooted at `rect` now (its subtree of layout controllers).
    static void ForceRebuildLayoutImmediate(RectTransform* rect);
    // Layout roots rebuilt since start-up (or the last reset): a measure for benchmarks and tests.
    static long long rebuildCount();
    // Drops the dirty list (Engine::Reset).
    static void Reset();
};

// Base of the components that place or size objects (groups and fitters). Enabling or disabling one marks
// its layout dirty.
class LayoutController : public Behaviour {
public:
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
    // Marks the layout this controller belongs to for the next rebuild.
    void SetDirty();
    // What a rebuild depends on beyond the marked changes: the children (order, activity, size) and the
    // object's own size. The rebuilder takes it after each rebuild and compares it before the next.
    bool Changed() const;
    void TakeSignature();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct ChildKey {
        const Transform* child;
        bool active;
        Vector2 sizeDelta;
        bool operator==(const ChildKey&) const = default;
    };
    std::vector<ChildKey> mChildren;
    Vector2 mSize;
};

// Base of the layout groups: padding, the alignment of the children in the space left over, and the
// totals the group asks of its own parent.
class LayoutGroup : public LayoutController {
public:
    RectOffset padding() const { return mPadding; }
    void SetPadding(RectOffset p) { Set(mPadding, p); }
    TextAnchor childAlignment() const { return mChildAlignment; }
    void SetChildAlignment(TextAnchor a) { Set(mChildAlignment, a); }

    // Collects the children the group places, then computes what the group asks along x.
    virtual void CalculateLayoutInputHorizontal();
    virtual void CalculateLayoutInputVertical() = 0;

    float minSize(int axis) const { return mTotalMin[axis]; }
    float preferredSize(int axis) const { return mTotalPreferred[axis]; }
    float flexibleSize(int axis) const { return mTotalFlexible[axis]; }
    // The active children the group places, in sibling order (those that ignore layout left out).
    const std::vector<RectTransform*>& rectChildren() const { return mRectChildren; }

protected:
    template <typename T>
    void Set(T& field, T value) {
        if (field == value) return;
        field = value;
        SetDirty();
    }
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    // 0 (start), 0.5 or 1 (end) along the axis, from the child alignment (y counts from the top).
    float GetAlignmentOnAxis(int axis) const;
    // Where content of this size (padding left out) starts along the axis, aligned in `available` (the size of
    // the group's rect along it).
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding, float available) const;
    // Places a child from the group's left (x) or top (y) edge, with or without sizing it.
    static void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size);
    static void SetChildAlongAxis(RectTransform* child, int axis, float pos);
    Vector2 rectSize() const;

private:
    RectOffset mPadding;
    TextAnchor mChildAlignment = TextAnchor::UpperLeft;
    std::vector<RectTransform*> mRectChildren;
    float mTotalMin[2] = {0, 0};
    float mTotalPreferred[2] = {0, 0};
    float mTotalFlexible[2] = {0, 0};
};

// Children in a row (horizontal) or a column (vertical), `spacing` apart. With child control on an axis the
// group sizes the children from their min, preferred and flexible sizes; with force expand every child counts
// as flexible (at least 1), so spare room is shared out.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return mSpacing; }
    void SetSpacing(float s) { Set(mSpacing, s); }
    bool childForceExpandWidth() const { return mForceExpand[0]; }
    void SetChildForceExpandWidth(bool on) { Set(mForceExpand[0], on); }
    bool childForceExpandHeight() const { return mForceExpand[1]; }
    void SetChildForceExpandHeight(bool on) { Set(mForceExpand[1], on); }
    bool childControlWidth() const { return mControl[0]; }
    void SetChildControlWidth(bool on) { Set(mControl[0], on); }
    bool childControlHeight() const { return mControl[1]; }
    void SetChildControlHeight(bool on) { Set(mControl[1], on); }

protected:
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    void GetChildSizes(const RectTransform* child, int axis, float& min, float& preferred, float& flexible) const;
    float mSpacing = 0.0f;
    bool mForceExpand[2] = {true, true};
    bool mControl[2] = {true, true};
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, false); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, false); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, false); }
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, true); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, true); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, true); }
};

// Children in cells of one size, filled from a start corner along a start axis. Without a constraint the
// cells per row (or column) follow from the group's width (or height); a fixed column or row count fixes it.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize() const { return mCellSize; }
    void SetCellSize(Vector2 v) { Set(mCellSize, v); }
    Vector2 spacing() const { return mSpacing; }
    void SetSpacing(Vector2 v) { Set(mSpacing, v); }
    Corner startCorner() const { return mStartCorner; }
    void SetStartCorner(Corner c) { Set(mStartCorner, c); }
    Axis startAxis() const { return mStartAxis; }
    void SetStartAxis(Axis a) { Set(mStartAxis, a); }
    Constraint constraint() const { return mConstraint; }
    void SetConstraint(Constraint c) { Set(mConstraint, c); }
    int constraintCount() const { return mConstraintCount; }
    // At least 1.
    void SetConstraintCount(int n) { Set(mConstraintCount, n < 1 ? 1 : n); }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
    void SetLayoutVertical() override { SetCellsAlongAxis(1); }

private:
    void SetCellsAlongAxis(int axis);
    Vector2 mCellSize{100.0f, 100.0f};
    Vector2 mSpacing{0.0f, 0.0f};
    Corner mStartCorner = Corner::UpperLeft;
    Axis mStartAxis = Axis::Horizontal;
    Constraint mConstraint = Constraint::Flexible;
    int mConstraintCount = 2;
};

// Sizes its own object along each axis to the min or preferred size its content asks for (or leaves it).
class ContentSizeFitter : public LayoutController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    FitMode horizontalFit() const { return mFit[0]; }
    void SetHorizontalFit(FitMode m);
    FitMode verticalFit() const { return mFit[1]; }
    void SetVerticalFit(FitMode m);

    // Apply the fit at once along x or y (the sizes asked for as they are now).
    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }

private:
    void Fit(int axis);
    FitMode mFit[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

}  // namespace engine
