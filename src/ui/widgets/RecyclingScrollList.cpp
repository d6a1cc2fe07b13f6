/*
 * Keeps a record for each list cell but attaches objects only to those in view, moving the objects
 * between the records and the per-template stacks in poolsObj. Init wires the scroll view,
 * measures the templates and sets pivots and anchors, so it comes before the first layout.
 * LayoutRecords then builds the records and fills the visible cells, and each scroll event runs
 * UpdateCheck, which releases and fetches by the same view test. An object's name carries its
 * index from MakeLive to the callbacks.
 */
#include "ui/widgets/RecyclingScrollList.h"

#include <algorithm>
#include <string>

#include "core/GameObjectExtension.h"
#include "engine/core/Log.h"
#include "ui/widgets/CellCallback.h"
#include "engine/ui/ScrollRect.h"
#include "ui/widgets/EventTriggerListener.h"

using namespace engine;

namespace {

// Compares the squared distance, so points closer than about 0.00001 count as equal.
bool Approximately(Vector2 a, Vector2 b) {
    const float dx = a.x - b.x, dy = a.y - b.y;
    return dx * dx + dy * dy < 9.9999994e-11f;
}

}  // namespace

// ---- initialisation ----

void RecyclingScrollList::Init(std::vector<Ref<GameObject>> prefabs, CellCallback callBack,
                               CellCallback onClickCallBack) {
    // Templates are measured only during the one-time wiring, so they have to be in place before
    // Init first gets through it.
    m_CellGameObject = std::move(prefabs);
    Init(std::move(callBack), std::move(onClickCallBack));
}

void RecyclingScrollList::Init(CellCallback callBack) { Init(std::move(callBack), CellCallback()); }

void RecyclingScrollList::Init(CellCallback callBack, CellCallback onClickCallBack,
                               ButtonCallback onButtonClickCallBack) {
    if (onButtonClickCallBack) m_FuncOnButtonClickCallBack = std::move(onButtonClickCallBack);
    Init(std::move(callBack), std::move(onClickCallBack));
}

void RecyclingScrollList::Init(CellCallback callBack, CellCallback onClickCallBack) {
    // Clearing first means that an Init without a click callback also drops the previous one.
    DisposeAll();
    m_FuncCallBackFunc = std::move(callBack);
    if (onClickCallBack) m_FuncOnClickCallBack = std::move(onClickCallBack);
    if (m_isInited) return;

    m_ScrollRect = gameObject()->GetComponent<ScrollRect>();
    RectTransform* content = m_ScrollRect ? m_ScrollRect->content() : nullptr;
    // m_isInited stays false on this path, so a later Init tries the wiring again.
    if (!content) {
        Log::Warning("Recycling list " + gameObject()->name() + ": no scroll view with a content on its object");
        return;
    }
    m_Content = content->gameObject();
    if (m_CellGameObject.empty() && content->childCount() > 0)
        m_CellGameObject.emplace_back(content->GetChild(0)->gameObject());
    PreProcessPrefabs();

    rectTrans = gameObject()->rectTransform();
    UpdateSize();
    m_ContentRectTrans = content;
    m_ContentHeight = content->rect().height;
    m_ContentWidth = content->rect().width;
    // With the pivot at the top-left corner, the anchored position is the scroll offset that the
    // view test adds to cell coordinates.
    content->SetPivot({0, 1});
    CheckAnchor(content);

    // This also drops listeners added by others, so owners have to add theirs after the first
    // Init.
    m_ScrollRect->onValueChanged.Clear();
    Ref<RecyclingScrollList> self(this);
    // The call is virtual, which lets the grouped lists update their backgrounds after the cells.
    m_ScrollRect->onValueChanged.Add([self](Vector2 v) {
        if (self) self->ScrollRectListener(v);
    });
    if (m_PointingFirstArrow || m_PointingEndArrow) {
        m_ScrollRect->onValueChanged.Add([self](Vector2) {
            if (self) self->OnDragListener();
        });
        OnDragListener();
    }
    m_isInited = true;
}

void RecyclingScrollList::PreProcessPrefabs() {
    m_CellGameObjectSize.clear();
    for (size_t k = 0; k < m_CellGameObject.size(); ++k) {
        GameObject* prefab = m_CellGameObject[k].get();
        if (!prefab) {
            // A missing template still takes a slot, so that sizes keep the same indices as
            // m_CellGameObject.
            m_CellGameObjectSize.push_back({});
            poolsObj[static_cast<int>(k)];
            continue;
        }
        GameObject* copy = Object::Instantiate(prefab);
        // The measured copy goes into the pool and later serves as a cell of its template.
        SetPoolsObj(copy, static_cast<int>(k));
        RectTransform* rect = copy->rectTransform();
        rect->SetPivot({0, 1});
        CheckAnchor(rect);
        rect->SetAnchoredPosition({0, 0});
        m_CellGameObjectSize.push_back(rect->rect().size());
    }
}

void RecyclingScrollList::CheckAnchor(RectTransform* rect) const {
    const Vector2 min = rect->anchorMin(), max = rect->anchorMax();
    const Vector2 topLeft{0, 1};
    if (vertical()) {
        // Accepted are anchors at the top-left point or stretched along the top edge. Both leave
        // the scroll axis unstretched, which lets SizeContent write the extent as sizeDelta.
        // Anchors at (0.5, 0.5), for instance, become (0, 1) to (1, 1).
        const bool ok = (Approximately(min, topLeft) && Approximately(max, topLeft)) ||
                        (Approximately(min, topLeft) && Approximately(max, {1, 1}));
        if (!ok) {
            rect->SetAnchorMin(topLeft);
            rect->SetAnchorMax({1, 1});
        }
    } else {
        const bool ok = (Approximately(min, topLeft) && Approximately(max, topLeft)) ||
                        (Approximately(min, {0, 0}) && Approximately(max, topLeft));
        if (!ok) {
            rect->SetAnchorMin({0, 0});
            rect->SetAnchorMax(topLeft);
        }
    }
}

void RecyclingScrollList::UpdateSize() {
    if (!rectTrans) return;
    const Rect r = rectTrans->rect();
    m_PlaneWidth = r.width;
    m_PlaneHeight = r.height;
}

void RecyclingScrollList::DisposeAll() {
    m_FuncCallBackFunc = nullptr;
    m_FuncOnClickCallBack = nullptr;
}

void RecyclingScrollList::OnDestroy() { DisposeAll(); }

// ---- view test and layout ----

float RecyclingScrollList::ViewExtent() const {
    if (!rectTrans) return 0;
    const Rect r = rectTrans->rect();
    return vertical() ? r.height : r.width;
}

Vector2 RecyclingScrollList::ContentPos() const {
    return m_ContentRectTrans ? m_ContentRectTrans->anchoredPosition() : Vector2{};
}

RecyclingScrollList::ViewWindow RecyclingScrollList::CurrentView() const {
    const Vector2 c = ContentPos();
    return {vertical() ? c.y : c.x, ViewExtent()};
}

bool RecyclingScrollList::IsOutRange(float coordinate, float extent, const ViewWindow& view) const {
    const float e = m_ExtraViewMargin;
    // A vertical cell at -100 with height 100 and no margin gives p = 100 when the content is at
    // 200, still in view; at 201 it is hidden. At the other end, a view of 300 with the content at
    // 0 keeps a cell at -300 and hides one at -301.
    const float p = view.content + coordinate;
    if (vertical()) return p > extent + e || p < -view.extent - e;
    return p < -2 - extent - e || p > view.extent + 2 + e;
}

bool RecyclingScrollList::IsOutRange(float coordinate, float extent) const {
    return IsOutRange(coordinate, extent, CurrentView());
}

bool RecyclingScrollList::IsOutRange(const CellInfo& info, const ViewWindow& view) const {
    return vertical() ? IsOutRange(info.pos.y, info.size.y, view) : IsOutRange(info.pos.x, info.size.x, view);
}

bool RecyclingScrollList::IsOutRange(const CellInfo& info) const { return IsOutRange(info, CurrentView()); }

void RecyclingScrollList::SizeContent(float total) {
    if (!m_ContentRectTrans) return;
    const Vector2 size = m_ContentRectTrans->sizeDelta();
    const float view = ViewExtent();
    if (vertical()) {
        // The true total is recorded, while the content is never sized below the view: a total of
        // 200 in a view of 300 stores 200 and sizes to 300. OnDragListener reads the stored value.
        m_ContentHeight = total;
        m_ContentWidth = size.x;
        m_ContentRectTrans->SetSizeDelta({size.x, std::max(total, view)});
    } else {
        m_ContentWidth = total;
        m_ContentHeight = size.y;
        m_ContentRectTrans->SetSizeDelta({std::max(total, view), size.y});
    }
}

void RecyclingScrollList::LayoutRecords(int num, bool retain, const std::function<CellInfo(int)>& makeNew) {
    num = std::max(num, 0);
    // A changed count scrolls back to the start before CurrentView is read below, so visibility is
    // judged at the new position. m_MaxCount starts at -1, so the first layout does this too.
    if (m_ContentRectTrans && num != m_MaxCount) {
        Vector2 p = m_ContentRectTrans->anchoredPosition();
        (vertical() ? p.y : p.x) = 0;
        m_ContentRectTrans->SetAnchoredPosition(p);
    }
    const int oldCount = m_IsClearList ? static_cast<int>(m_CellInfos.size()) : std::max(m_MaxCount, 0);
    // With 10 old cells and `retain` set, a count of 6 keeps records 0 to 5, and a count of 12
    // keeps 0 to 9 and makes 10 and 11.
    const int kept = (!m_IsInited || !retain || m_IsClearList) ? 0 : std::min(num, oldCount);
    const int oldEnd = std::min(oldCount, static_cast<int>(m_CellInfos.size()));
    // Dropped cells go back to the pool first, so the loop below can reuse them instead of
    // instantiating.
    for (int i = kept; i < oldEnd; ++i) Release(m_CellInfos[static_cast<size_t>(i)]);

    const ViewWindow view = CurrentView();
    std::vector<CellInfo> records;
    records.reserve(static_cast<size_t>(num));
    for (int i = 0; i < num; ++i) {
        const bool old = i < kept && i < static_cast<int>(m_CellInfos.size());
        records.push_back(old ? m_CellInfos[static_cast<size_t>(i)] : makeNew(i));
        CellInfo& info = records.back();
        if (IsOutRange(info, view)) {
            Release(info);
            continue;
        }
        if (m_MinIndex == -1) m_MinIndex = i;
        m_MaxIndex = i;
        MakeLive(info, i);
        // Visible cells are filled on each layout, kept ones included. m_CellInfos and m_MaxCount
        // still describe the previous layout here, so GetCellObj called from the callback answers
        // from that one.
        Func(m_FuncCallBackFunc, info.obj.get());
    }
    m_CellInfos = std::move(records);
    m_IsInited = true;
    m_MaxCount = num;
    OnDragListener();
}

void RecyclingScrollList::MakeLive(CellInfo& info, int index) {
    // Without a usable template the record stays empty, and UpdateCheck asks again on later
    // scrolls while the cell is in view.
    if (!info.obj) info.obj = GetPoolsObj(info.prefabIndex);
    GameObject* cell = info.obj.get();
    if (!cell) return;
    if (RectTransform* rect = cell->rectTransform()) rect->SetAnchoredPosition({info.pos.x, info.pos.y});
    // Func derives the callback index from this name, so it has to be set before the fill
    // callback, and owners must not rename cells.
    cell->SetName(std::to_string(index));
    cell->SetActive(true);
}

void RecyclingScrollList::Release(CellInfo& info) {
    if (info.obj) SetPoolsObj(info.obj.get(), info.prefabIndex);
    info.obj = nullptr;
}

// ---- scrolling ----

void RecyclingScrollList::ScrollRectListener(Vector2) { UpdateCheck(); }

void RecyclingScrollList::UpdateCheck() {
    // Fetching and releasing cells moves no content, so the window is read once.
    const ViewWindow view = CurrentView();
    for (size_t i = 0; i < m_CellInfos.size(); ++i) {
        CellInfo& info = m_CellInfos[i];
        const bool out = IsOutRange(info, view);
        // When scrolling towards the end, cells leaving at low indices are released before those
        // entering at high ones are fetched, so the same objects can serve again within one pass.
        if (out && info.obj) {
            Release(info);
        } else if (!out && !info.obj) {
            MakeLive(info, static_cast<int>(i));
            Func(m_FuncCallBackFunc, info.obj.get());
        }
    }
}

// ---- pools ----

GameObject* RecyclingScrollList::GetPoolsObj(int keyId) {
    GameObject* cell = nullptr;
    auto& stack = poolsObj[keyId];
    while (!cell && !stack.empty()) {
        cell = stack.back().get();  // a pooled cell destroyed from outside is skipped
        stack.pop_back();
    }
    if (!cell) {
        GameObject* prefab = keyId >= 0 && keyId < static_cast<int>(m_CellGameObject.size())
                                 ? m_CellGameObject[static_cast<size_t>(keyId)].get()
                                 : nullptr;
        if (!prefab) {
            Log::Warning("Recycling list " + gameObject()->name() + ": no cell template " + std::to_string(keyId));
            return nullptr;
        }
        cell = Object::Instantiate(prefab);
    }
    Ref<RecyclingScrollList> self(this);
    // Assigned on every fetch, replacing the handler the cell had before. The marker moves before
    // the owner's callback runs.
    EventTriggerListener::Get(cell)->onPointerClick = [self](GameObject* go, PointerEventData&) {
        if (!self) return;
        self->SetSelectFlag(go);
        self->Func(self->m_FuncOnClickCallBack, go);
    };
    Transform* t = cell->transform();
    if (m_Content) t->SetParent(m_Content->transform(), true);
    const Vector3 p = t->localPosition();
    t->SetLocalPosition({p.x, p.y, 0});
    t->SetLocalScale(Vector3::one());
    cell->SetActive(true);
    return cell;
}

void RecyclingScrollList::SetPoolsObj(GameObject* cell, int keyId) {
    if (!cell) return;
    poolsObj[keyId].emplace_back(cell);
    cell->SetActive(false);
}

// ---- callbacks, marker, arrows ----

void RecyclingScrollList::Func(const CellCallback& func, GameObject* selectObject, bool) const {
    RaiseCellCallback(func, selectObject, "Recycling list");
}

void RecyclingScrollList::UpdateList() {
    // An object can still be attached after the content has moved and before UpdateCheck runs; the
    // view test leaves such cells out.
    for (const CellInfo& info : m_CellInfos)
        if (info.obj && !IsOutRange(info)) Func(m_FuncCallBackFunc, info.obj.get(), true);
}

void RecyclingScrollList::UpdateCell(int index) {
    if (index < 1 || index > static_cast<int>(m_CellInfos.size())) return;
    const CellInfo& info = m_CellInfos[static_cast<size_t>(index - 1)];
    if (info.obj && !IsOutRange(info)) Func(m_FuncCallBackFunc, info.obj.get(), true);
}

GameObject* RecyclingScrollList::GetCellObj(int index) const {
    if (index < 1 || index > m_MaxCount || index > static_cast<int>(m_CellInfos.size())) return nullptr;
    return m_CellInfos[static_cast<size_t>(index - 1)].obj.get();
}

void RecyclingScrollList::SetSelectFlag(GameObject* cell) {
    if (!m_SelectFlag || !cell) return;
    m_SelectFlag->SetActive(true);
    // As a child of the cell object, the marker moves and hides with it.
    m_SelectFlag->transform()->SetParent(cell->transform(), false);
    if (RectTransform* rect = m_SelectFlag->rectTransform()) rect->SetAnchoredPosition(selectFlagOffset);
}

void RecyclingScrollList::SetSelectFlag(int index) {
    if (GameObject* cell = GetCellObj(index)) SetSelectFlag(cell);
}

void RecyclingScrollList::StopScroll() {
    // Only the content moves here; cells follow when UpdateCheck next runs.
    if (m_ContentRectTrans) m_ContentRectTrans->SetAnchoredPosition({0, 0});
}

void RecyclingScrollList::OnDragListener() {
    if (!m_ScrollRect) return;
    const double p = vertical() ? m_ScrollRect->verticalNormalizedPosition()
                                : m_ScrollRect->horizontalNormalizedPosition();
    const float length = vertical() ? m_ContentHeight : m_ContentWidth;
    bool first = false, last = false;
    // Content that exceeds the view by less than 10 shows neither arrow. In a vertical list the
    // normalized position is 1 at the top, so 0.95 shows only the end arrow, 0.5 both and 0.05
    // only the first.
    if (length - ViewExtent() >= 10) {
        if (p >= 0.9) {
            last = true;
        } else {
            first = true;
            last = !(p <= 0.1);
        }
    }
    if (m_PointingFirstArrow) GameObjectExtension::Active(m_PointingFirstArrow.get(), first);
    if (m_PointingEndArrow) GameObjectExtension::Active(m_PointingEndArrow.get(), last);
}

// The three drag handlers just pass the event on to the owner; no list state changes in them.
void RecyclingScrollList::OnBeginDrag(PointerEventData& eventData) {
    if (onBeginDragEvent) onBeginDragEvent(eventData);
}

void RecyclingScrollList::OnDrag(PointerEventData& eventData) {
    if (onDragEvent) onDragEvent(eventData);
}

void RecyclingScrollList::OnEndDrag(PointerEventData& eventData) {
    if (onEndDragEvent) onEndDragEvent(eventData);
}
