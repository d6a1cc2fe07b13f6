#pragma once
// RecyclingScrollList: the shared core of the recycling lists (UICircularScrollViewPlus, UICircularScrollView
// and the lists built on them). It sits on a scroll view object next to its ScrollRect; the list's own rect is
// the viewport and the scroll view's content holds the live cells.
//
// Only cells whose rect meets the viewport exist as live objects. A cell that leaves the view is deactivated
// and pushed onto the idle stack of its template; one that comes into view pops from that stack (the cell
// released last comes back first) or is made from the template when the stack is empty. The owner never holds
// cells: its fill callback receives (cell object, index counted from 1) and fills the controls; the click
// callback gets the same pair when a cell is tapped. Inside the list cells count from 0, and a live cell's
// object is named by that index.
//
//   list->Init(fill, click);            // wires the list once; later calls only replace the callbacks
//   list->ShowList(count, &templateOfEachCell);
//
// The view test along the axis, for a cell whose edge coordinate is p and whose extent is s (content at c,
// viewport of size V): vertical lists hide a cell when c + p > s + E or c + p < -V - E; horizontal ones when
// c + p < -2 - s - E or c + p > V + 2 + E; equality counts as in view. E (m_ExtraViewMargin) is 0 unless a
// list sets it.
#include <functional>
#include <map>
#include <vector>

#include "engine/core/Handle.h"
#include "ui/widgets/CellCallback.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/EventSystem.h"

namespace engine {
class ScrollRect;
}

enum class e_Direction { Horizontal = 0, Vertical = 1 };

// One record per list cell, in index order.
struct CellInfo {
    engine::Vector3 pos;               // top-left corner in content coordinates
    engine::Ref<engine::GameObject> obj;  // the live cell; empty while the cell is out of view
    int prefabIndex = 0;
    engine::Vector2 size;
};

class RecyclingScrollList : public engine::Behaviour,
                            public engine::IBeginDragHandler,
                            public engine::IDragHandler,
                            public engine::IEndDragHandler {
public:
    using CellCallback = ::CellCallback;
    using ButtonCallback = std::function<void(int, bool, engine::GameObject*)>;
    using DragCallback = std::function<void(engine::PointerEventData&)>;

    // ---- set on the list's template ----
    engine::Ref<engine::GameObject> m_PointingFirstArrow;
    engine::Ref<engine::GameObject> m_PointingEndArrow;
    engine::Ref<engine::GameObject> m_SelectFlag;
    engine::Vector2 selectFlagOffset;
    e_Direction m_Direction = e_Direction::Vertical;
    bool m_IsShowArrow = true;
    float m_Spacing = 0;
    // The cell templates by template index; when empty, Init takes the content's first child.
    std::vector<engine::Ref<engine::GameObject>> m_CellGameObject;
    bool m_IsClearList = false;
    float m_ExtraViewMargin = 0;

    // ---- state ----
    std::vector<engine::Vector2> m_CellGameObjectSize;
    CellCallback m_FuncCallBackFunc;
    CellCallback m_FuncOnClickCallBack;
    ButtonCallback m_FuncOnButtonClickCallBack;  // kept for owners; the list never raises it
    engine::RectTransform* rectTrans = nullptr;
    float m_PlaneWidth = 0, m_PlaneHeight = 0;
    float m_ContentWidth = 0, m_ContentHeight = 0;
    engine::Ref<engine::GameObject> m_Content;
    engine::RectTransform* m_ContentRectTrans = nullptr;
    bool m_isInited = false;  // the one-time wiring of Init has run
    std::vector<CellInfo> m_CellInfos;
    bool m_IsInited = false;  // a layout has run
    engine::ScrollRect* m_ScrollRect = nullptr;
    int m_MaxCount = -1;
    int m_MinIndex = -1, m_MaxIndex = -1;
    DragCallback onEndDragEvent, onDragEvent, onBeginDragEvent;
    std::map<int, std::vector<engine::Ref<engine::GameObject>>> poolsObj;

    virtual void Init(std::vector<engine::Ref<engine::GameObject>> prefabs, CellCallback callBack,
                      CellCallback onClickCallBack);
    virtual void Init(CellCallback callBack);
    virtual void Init(CellCallback callBack, CellCallback onClickCallBack, ButtonCallback onButtonClickCallBack);
    virtual void Init(CellCallback callBack, CellCallback onClickCallBack);

    // Runs the fill callback again for every live cell.
    virtual void UpdateList();
    // The same for one cell, counted from 1, when it is live.
    void UpdateCell(int index);
    // The live object of a cell counted from 1; null out of range or out of view.
    engine::GameObject* GetCellObj(int index) const;
    // Moves the selection marker onto the cell; the index form does nothing for a cell that is not live.
    void SetSelectFlag(engine::GameObject* cell);
    void SetSelectFlag(int index);
    // Content back to the anchored position (0, 0).
    void StopScroll();
    void UpdateSize();
    void DisposeAll();

    // Hooks for subclasses.
    virtual void OnClickCell(engine::GameObject*) {}
    virtual void OnClickExpand(int) {}
    virtual void SetToPageIndex(int) {}

    virtual void ScrollRectListener(engine::Vector2 value);
    virtual engine::GameObject* GetPoolsObj(int keyId);
    virtual void SetPoolsObj(engine::GameObject* cell, int keyId);

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

    // Shows or hides the two arrows from the normalized position along the axis.
    void OnDragListener();
    // Whether a cell (edge coordinate along the axis, extent along it) lies outside the viewport.
    bool IsOutRange(float coordinate, float extent) const;
    bool IsOutRange(const CellInfo& info) const;
    // Raises `func` with (cell, n + 1), n being the cell's name read as a decimal number.
    void Func(const CellCallback& func, engine::GameObject* selectObject, bool isUpdate = false) const;

    // Recycles cells that left the view and fetches and fills those that entered it, in index order.
    void UpdateCheck();

protected:
    void OnDestroy() override;

    // The content's position along the axis and the viewport's extent, read once for many view tests.
    struct ViewWindow {
        float content, extent;
    };
    ViewWindow CurrentView() const;
    bool IsOutRange(float coordinate, float extent, const ViewWindow& view) const;
    bool IsOutRange(const CellInfo& info, const ViewWindow& view) const;

    bool vertical() const { return m_Direction == e_Direction::Vertical; }
    // Extent of a template along the axis.
    float Extent(engine::Vector2 size) const { return vertical() ? size.y : size.x; }
    float ViewExtent() const;
    engine::Vector2 ContentPos() const;
    void PreProcessPrefabs();
    void CheckAnchor(engine::RectTransform* rect) const;
    // Sizes the content to a total extent T along the axis (the viewport's extent at least) and records it.
    void SizeContent(float total);
    // The part of a layout shared by every list: scroll back on a new count, keep min(num, old count) old
    // records when `retain` (otherwise none), give the other old cells back, build `num` records (new ones from
    // `makeNew`), make the visible ones live in index order, then set the counts and update the arrows.
    void LayoutRecords(int num, bool retain, const std::function<CellInfo(int)>& makeNew);
    // Fetches, places, names and fills the cell of a record.
    void MakeLive(CellInfo& info, int index);
    void Release(CellInfo& info);
};
