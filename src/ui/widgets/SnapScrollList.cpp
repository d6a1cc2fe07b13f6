/*
 * Builds the cells of a snap carousel from a template and reports taps and the centred cell to the
 * owner. Init stores the callbacks, ShowList copies and fills the cells, and UpdateLayout then
 * takes them as panels. The cells stay in _cacheObject in page order; slot n is named n and is
 * passed to callbacks with index n + 1. Init has to come before ShowList for new cells to be
 * filled at once.
 */
#include "ui/widgets/SnapScrollList.h"

#include <string>

#include "engine/core/Log.h"
#include "ui/widgets/CellCallback.h"
#include "engine/ui/ScrollRect.h"
#include "ui/widgets/EventTriggerListener.h"

using namespace engine;

void SnapScrollList::Init(CellCallback callBack, CellCallback onClickCallBack) {
    _callBack = std::move(callBack);
    m_FuncOnClickCallBack = std::move(onClickCallBack);
}

void SnapScrollList::SetAutoCenteredFunc(CellCallback func) {
    autoCenteredFunc = std::move(func);
    if (mFocusToken) onPanelCentered.Remove(mFocusToken);
    mFocusToken = onPanelCentered.Add([this](int i, int j) { OnFocus(i, j); });
    onPanelSelected.Add([this](int i) { OnFocus2(i); });
}

void SnapScrollList::ShowList(GameObject* obj, int count) {
    m_CellGameObject = obj;
    // With 3 cells present, a call for 2 more names them "3" and "4" and fills them with indices 4
    // and 5. A failed copy ends the loop, and the cells made before it stay.
    for (int i = 0; i < count; ++i) {
        GameObject* cell = GetPoolsObj();
        if (!cell) break;
        // Cells already made keep their names: the new ones continue the numbering.
        const int index = static_cast<int>(_cacheObject.size());
        cell->SetName(std::to_string(index));
        cell->SetActive(true);
        _cacheObject.emplace_back(cell);
        if (_callBack) _callBack(cell, index + 1);
    }
    if (count > 0) UpdateLayout();
    m_IsInited = true;
}

void SnapScrollList::UpdateList() {
    if (!_callBack) return;
    for (size_t i = 0; i < _cacheObject.size(); ++i)
        if (_cacheObject[i]) _callBack(_cacheObject[i].get(), static_cast<int>(i) + 1);
}

void SnapScrollList::UpdateCell(int index) {
    if (!_callBack || index < 1 || index > static_cast<int>(_cacheObject.size())) return;
    if (GameObject* cell = _cacheObject[static_cast<size_t>(index - 1)].get()) _callBack(cell, index);
}

void SnapScrollList::SetIndex(int pannelIndex) {
    if (pannelIndex < 1 || pannelIndex > panelCount()) return;
    GoToPanel(pannelIndex - 1);
}

void SnapScrollList::OnFocus(int, int) { ReportCentred(); }

void SnapScrollList::OnFocus2(int) { ReportCentred(); }

// Page 2 is reported as slot 2 with index 3; a page without a living cell gives no report.
void SnapScrollList::ReportCentred() {
    if (!autoCenteredFunc) return;
    const int c = CurrentPage();
    if (c < 0 || c >= static_cast<int>(_cacheObject.size()) || !_cacheObject[static_cast<size_t>(c)]) return;
    autoCenteredFunc(_cacheObject[static_cast<size_t>(c)].get(), c + 1);
}

GameObject* SnapScrollList::GetPoolsObj() {
    ScrollRect* sr = scrollRect();
    RectTransform* content = sr ? sr->content() : nullptr;
    if (!m_CellGameObject || !content) {
        Log::Warning("SnapScrollList " + gameObject()->name() + ": no cell template or no content to make cells in");
        return nullptr;
    }
    GameObject* cell = Object::Instantiate(m_CellGameObject.get());
    if (!cell) return nullptr;
    // The listener holds a Ref, so a tap after the list is gone does nothing. It reads
    // m_FuncOnClickCallBack at tap time, so a later Init also applies to existing cells.
    Ref<SnapScrollList> self(this);
    EventTriggerListener::Get(cell)->onPointerClick = [self](GameObject* go, PointerEventData&) {
        if (self) self->Func(self->m_FuncOnClickCallBack, go, false);
    };
    Transform* t = cell->transform();
    t->SetParent(content, true);
    // Parenting with true keeps the world pose, which can leave a depth offset and a foreign scale
    // under the content; both are reset, while x and y stay.
    const Vector3 p = t->localPosition();
    t->SetLocalPosition({p.x, p.y, 0});
    t->SetLocalScale(Vector3::one());
    cell->SetActive(true);
    return cell;
}

void SnapScrollList::Func(const CellCallback& func, GameObject* selectObject, bool) {
    RaiseCellCallback(func, selectObject, "SnapScrollList");
}
