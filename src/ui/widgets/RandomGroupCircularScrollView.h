#pragma once
// The recycling lists with groups: runs of consecutive cells that get `spacing` of extra room before their
// first and after their last cell, and a background (a copy of groupTemplate, from the engine's object pool)
// behind them that reaches `spacing` beyond both ends. A cell inside a group therefore lies one group spacing
// further along the axis, a cell after it two.
//
//   auto groups = std::make_shared<ComGroupList>();
//   groups->push_back({.startMemberId = 2, .endMemberId = 4, .spacing = 30});
//   list->Init(fill, click, groups);
//   list->ShowList(count, &kinds);
//   list->ForceSetContentPos({0, savedY});    // cells at once, backgrounds at the next value change
//
// RandomGroupCircularScrollViewPlus (several templates) rebuilds every cell on each layout. The single-template
// RandomGroupCircularScrollView keeps the old records of a same-size layout and its Init adds two fixed groups
// (cells 1 to 3 and 5 to 9) to the list it is given, as a showcase of the feature.
//
// Backgrounds are spawned under the content as its first child, so every cell draws over them, and recycled
// when their group leaves the view. A group that still holds a background when a new layout places it gives
// that one back first.
#include <memory>
#include <string>
#include <vector>

#include "ui/widgets/UICircularScrollView.h"
#include "ui/widgets/UICircularScrollViewPlus.h"

class ComGroup {
public:
    int startMemberId = 0;  // first cell, counted from 0
    int endMemberId = 0;    // last cell
    float spacing = 0;
    std::string spriteName = "test";
    engine::Vector2 pos;    // background's top-left corner in content coordinates, set by each layout
    engine::Vector2 size;
    engine::Ref<engine::GameObject> obj;  // the live background, empty out of view

    // Shows the image named spriteName on the background, when it has one and carries an image.
    void SetSprite() const;
};

using ComGroupList = std::vector<ComGroup>;

// The group half shared by both lists: the group list, the extra room, the backgrounds and the scroll-position
// helpers windows use.
template <class ListBase>
class GroupedScrollList : public ListBase {
public:
    engine::Ref<engine::GameObject> groupTemplate;
    std::shared_ptr<ComGroupList> comGroups = std::make_shared<ComGroupList>();

    using ListBase::Init;
    void Init(typename ListBase::CellCallback callBack, typename ListBase::CellCallback onClickCallBack,
              std::shared_ptr<ComGroupList> cgs);

    // Sets the content's anchored position and brings the cells up to date at once.
    void ForceSetContentPos(engine::Vector2 pos);
    engine::Vector2 GetContentRectTransformPos() const { return this->ContentPos(); }
    engine::RectTransform* GetContentRectTransform() const { return this->m_ContentRectTrans; }
    // The position of a cell (counted from 0) from the last layout; zero outside the cells.
    engine::Vector3 GetPos(int index) const;

    void ScrollRectListener(engine::Vector2 value) override;
    // Recycles the backgrounds of groups out of view and spawns those of groups that came into view.
    void UpdateGroups();
    // Sum over the groups of `spacing` once when index >= start and once more when end < index.
    float GetExtraGroupSize(int index) const;
    // The cells' view test applied to a group's background rect.
    bool IsGroupOutRange(const ComGroup& g) const;

protected:
    float ExtraGroupSize(int index) const override { return GetExtraGroupSize(index); }
    // Places every group: position and size from `frame` (group, cell record of its first member), then a
    // background when the group is in view.
    template <typename Frame>
    void LayoutGroups(Frame frame);

private:
    void Spawn(ComGroup& group);
};

class RandomGroupCircularScrollViewPlus : public GroupedScrollList<UICircularScrollViewPlus> {
public:
    using UICircularScrollViewPlus::ShowList;
    void ShowList(int num, std::vector<int>* prefabIndexList) override;

    // Sum of the extents (plus spacing) of cells start..end inclusive, stopping at the end of the list.
    float GetSizeNotFromZero(int start, int end, const std::vector<int>& prefabIndexList) const;
};

class RandomGroupCircularScrollView : public GroupedScrollList<UICircularScrollView> {
public:
    using GroupedScrollList<UICircularScrollView>::Init;
    void Init(CellCallback callBack, CellCallback onClickCallBack) override;
    void ShowList(int num) override;
};
