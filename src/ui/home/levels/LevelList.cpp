#include "ui/home/levels/LevelList.h"

#include <memory>

#include "core/log/GameLog.h"
#include "data/tables/LevelData.h"
#include "data/tables/LevelManager.h"
#include "engine/core/Routine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/Window.h"
#include "ui/widgets/ComListItem.h"
#include "ui/widgets/RandomGroupCircularScrollView.h"

namespace e = engine;

namespace {

e::Routine ScrollTo(e::Ref<RandomGroupCircularScrollViewPlus> list, int position) {
    if (RandomGroupCircularScrollViewPlus* l = list.get()) l->ForceSetContentPos({0, -l->GetPos(position).y});
    co_await e::NextFrame{};
}

}  // namespace

void LevelList::InitVab(WindowBase& wnd) {
    e::GameObject* bar = wnd.Control("LevelProgress");
    LevelProgress = bar ? bar->GetComponent<e::Slider>() : nullptr;
    _levelDatas = LevelManager::Instance()->GetShowLevelDatas();
    UpdateProgress();

    templateIndices.clear();
    for (const LevelData* row : _levelDatas) templateIndices.push_back(row ? kLevelTemplate : kHeaderTemplate);

    e::GameObject* list = wnd.Control("ScrollViewPlus");
    scroll = list ? list->GetComponent<RandomGroupCircularScrollViewPlus>() : nullptr;
    if (RandomGroupCircularScrollViewPlus* s = scroll.get()) {
        s->Init([this](e::GameObject* cell, int index) { SetDataCallBack(cell, index); }, [](e::GameObject*, int) {});
        s->ShowList(static_cast<int>(_levelDatas.size()), &templateIndices);
    } else {
        GameLog::Warn("{0}: the template has no level list 'ScrollViewPlus'", wnd.PrefabName());
    }

    e::GameObject* own = wnd.WndObject();
    TopRect = own ? own->rectTransform() : nullptr;
    e::Canvas* canvas = wnd.OwnCanvas();
    e::GameObject* safe = canvas ? wnd.Control("SafeArea", canvas->gameObject()) : nullptr;
    if (e::RectTransform* top = TopRect.get(); top && safe && safe->rectTransform()) {
        e::Vector2 anchorMax = top->anchorMax();
        anchorMax.y = 2.0f - 0.999f * safe->rectTransform()->anchorMax().y;
        top->SetAnchorMax(anchorMax);
    }
    planetEntry = wnd.Control("PlanetEntry");
}

void LevelList::UpdateProgress() {
    e::Slider* bar = LevelProgress.get();
    if (!bar) return;
    const LevelManager* levels = LevelManager::Instance();
    const int n = static_cast<int>(_levelDatas.size());
    bar->SetMaxValue(static_cast<float>(2 * n - 2));
    bar->SetValue(static_cast<float>(levels->level == levels->MaxLevel ? 2 * levels->level + 1 : 2 * levels->level - 1));
}

void LevelList::SetDataCallBack(e::GameObject* cell, int index) {
    if (!cell || index < 1 || index > static_cast<int>(_levelDatas.size())) return;
    cell->transform()->SetAsFirstSibling();
    auto* item = cell->GetComponent<ComListItem>();
    if (!item) return;
    const size_t slot = static_cast<size_t>(index - 1);
    if (templateIndices[slot] == kHeaderTemplate)
        item->SetData(nullptr);
    else
        item->SetData(std::make_shared<ListItemData>(_levelDatas[slot]));
}

int LevelList::CurrentLevelPosition() const {
    return static_cast<int>(_levelDatas.size()) - 1 - LevelManager::Instance()->level;
}

void LevelList::ScrollToCurrentLevel() {
    if (UIRoot* root = UIRoot::Instance()) root->StartRoutine(ScrollTo(scroll, CurrentLevelPosition()));
}
