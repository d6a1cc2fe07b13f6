/*
 * Sets up the item area of a scroll view and carries out the list operations that need no item
 * type. Initialize finds the parts and settles `style` and the layout group; the other methods act
 * on what it found, so with a part absent the ones that need it do nothing. Spacing, padding and
 * grid settings go to the layout group, which places the items, while Roll moves the view through
 * a tween. The typed list calls StoreElementSize before it sizes its items and DestroyChildren
 * after it has dropped them.
 */
#include "ui/widgets/UIScrollView.h"

#include <cmath>

using namespace engine;

namespace detail {

// A layout group already on the items object overrides the `style` given to the constructor;
// without one, a group matching `style` is added. A list built as vertical whose template carries
// a GridLayoutGroup thus becomes a grid. A control that is not found leaves its reference empty,
// and the result is still that of UIItem::Initialize.
bool UIScrollViewBase::Initialize() {
    if (GameObject* items = Control("ItemsList")) mItems = items;
    if (GameObject* view = Control("ScrollRect")) mScrollRect = view->GetComponent<ScrollRect>();
    if (GameObject* items = mItems.get()) {
        if (LayoutGroup* group = items->GetComponent<LayoutGroup>()) {
            if (dynamic_cast<VerticalLayoutGroup*>(group)) style = eUIScrollViewStyle::vertical;
            else if (dynamic_cast<HorizontalLayoutGroup*>(group)) style = eUIScrollViewStyle::horizontal;
            else if (dynamic_cast<GridLayoutGroup*>(group)) style = eUIScrollViewStyle::grid;
            mItemsLayout = group;
        } else if (style == eUIScrollViewStyle::grid) {
            mItemsLayout = items->AddComponent<GridLayoutGroup>();
        } else {
            HorizontalOrVerticalLayoutGroup* line = style == eUIScrollViewStyle::vertical
                                                        ? static_cast<HorizontalOrVerticalLayoutGroup*>(items->AddComponent<VerticalLayoutGroup>())
                                                        : items->AddComponent<HorizontalLayoutGroup>();
            // Set only on a group added here; one that came with the template keeps its own expand
            // settings.
            line->SetChildForceExpandWidth(true);
            line->SetChildForceExpandHeight(true);
            mItemsLayout = line;
        }
        // A line scrolls along its own axis only. A grid keeps the axes its template's ScrollRect
        // has.
        if (ScrollRect* sr = mScrollRect.get()) {
            if (style == eUIScrollViewStyle::horizontal) {
                sr->SetHorizontal(true);
                sr->SetVertical(false);
            } else if (style == eUIScrollViewStyle::vertical) {
                sr->SetHorizontal(false);
                sr->SetVertical(true);
            }
        }
        mItemsFitter = items->GetComponent<ContentSizeFitter>();
        if (ContentSizeFitter* fitter = mItemsFitter.get()) {
            fitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
            fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
        }
        mItemsRectTransform = items->rectTransform();
        if (RectTransform* rt = mItemsRectTransform.get()) rt->SetAnchoredPosition({0, 0});
    }
    return UIItem::Initialize();
}

// There is no nesting count: the first EndUpdate turns the fitter on again, however many
// BeginUpdate calls came before.
void UIScrollViewBase::BeginUpdate() {
    if (mItemsFitter) mItemsFitter->SetEnabled(false);
}

void UIScrollViewBase::EndUpdate() {
    if (mItemsFitter) mItemsFitter->SetEnabled(true);
}

void UIScrollViewBase::SetAnchoredPos(Vector2 pos) {
    if (mItemsRectTransform) mItemsRectTransform->SetAnchoredPosition(pos);
}

// False means no layout group: the previous size stays stored, and SetElementSize then leaves the
// items alone.
bool UIScrollViewBase::StoreElementSize(Vector2 size) {
    if (!mItemsLayout) return false;
    mElementSize = size;
    if (auto* grid = dynamic_cast<GridLayoutGroup*>(mItemsLayout.get()); grid && style == eUIScrollViewStyle::grid)
        grid->SetCellSize(size);
    return true;
}

// A line has one gap, so only the part along its axis counts: {12, 8} gives 12 to a horizontal
// list, 8 to a vertical one and both to a grid.
void UIScrollViewBase::SetElementSpacing(Vector2 space) {
    LayoutGroup* group = mItemsLayout.get();
    if (!group) return;
    if (auto* grid = dynamic_cast<GridLayoutGroup*>(group)) {
        if (style == eUIScrollViewStyle::grid) grid->SetSpacing(space);
    } else if (auto* line = dynamic_cast<HorizontalOrVerticalLayoutGroup*>(group)) {
        if (style == eUIScrollViewStyle::horizontal) line->SetSpacing(space.x);
        else if (style == eUIScrollViewStyle::vertical) line->SetSpacing(space.y);
    }
}

void UIScrollViewBase::SetPadding(float left, float right, float top, float bottom) {
    if (!mItemsLayout) return;
    // Padding is whole units, cut toward zero: 7.9 becomes 7 and -7.9 becomes -7.
    auto truncate = [](float v) { return static_cast<int>(std::trunc(v)); };
    mItemsLayout->SetPadding({truncate(left), truncate(right), truncate(top), truncate(bottom)});
}

void UIScrollViewBase::SetConstraint(GridLayoutGroup::Constraint in_style, int in_val) {
    if (style != eUIScrollViewStyle::grid) return;
    auto* grid = dynamic_cast<GridLayoutGroup*>(mItemsLayout.get());
    if (!grid) return;
    grid->SetConstraint(in_style);
    grid->SetConstraintCount(in_val);
}

void UIScrollViewBase::DestroyChildren() {
    Transform* items = mItems ? mItems->transform() : nullptr;
    if (!items) return;
    // The children are copied out first, since detaching changes the list being walked. Once
    // detached they no longer count as children, so an AddItems right after Clear cannot adopt one
    // of them.
    std::vector<GameObject*> children;
    for (Transform* child : items->children()) children.push_back(child->gameObject());
    items->DetachChildren();
    for (GameObject* go : children) Object::Destroy(go);
}

bool UIScrollViewBase::AdoptsExactly(const std::string& child, const std::string& typeName) {
    return AsciiIEquals(child, typeName) || AsciiIEquals(child, typeName + "(Clone)");
}

// The containing test minds letter case, the "(Clone)" one does not: for "LanguageCell",
// "BigLanguageCell2" and "languagecell(clone)" pass, but "languagecell" does not, though
// AdoptsExactly takes it.
bool UIScrollViewBase::AdoptsLoosely(const std::string& child, const std::string& typeName) {
    return child.find(typeName) != std::string::npos || AsciiIEquals(child, typeName + "(Clone)");
}

void UIScrollViewBase::Roll(float pos, float duration, std::function<void()> onComplete) {
    ScrollRect* sr = mScrollRect.get();
    if (!sr) return;
    Ref<ScrollRect> view(sr);
    // The tween's functions hold a Ref and test it at each call instead of keeping the raw
    // pointer, because the view can be destroyed while the roll is still running.
    Tween::To([view] { return view ? view->verticalNormalizedPosition() : 0.0f; },
              [view](float v) {
                  if (view) view->SetVerticalNormalizedPosition(v);
              },
              pos, duration)
        .SetEase(Tween::defaultEase())
        .SetLink(sr->gameObject())
        .OnComplete([done = std::move(onComplete)] {
            if (done) done();
        });
}

}  // namespace detail
