/*
 * Shows a character's skins as toggle cells and reports the one tapped. SetData stores the ids,
 * the selection and the callback, decides which cells are visible and leaves the drawing to
 * UpdateAvatar. Taps go through OnClickItem, which turns the cell back into an index and then into
 * a skin id. Both drawing and tapping rely on cells, icons, lock marks and ids sharing one index.
 */
#include "ui/rewards/shop/AvatarListItem.h"

#include <algorithm>

#include "core/log/GameLog.h"
#include "data/tables/ActorSkinData.h"
#include "data/tables/ActorSkinDataManager.h"
#include "engine/ui/Selectable.h"
#include "resources/ImageUtil.h"
#include "ui/widgets/EventTriggerListener.h"

namespace e = engine;

namespace {

e::Toggle* ToggleOf(const e::Ref<e::GameObject>& cell) { return cell ? cell->GetComponent<e::Toggle>() : nullptr; }

e::GameObject* ChildNamed(e::GameObject* cell, const char* name) {
    e::Transform* child = cell->transform()->Find(name);
    return child ? child->gameObject() : nullptr;
}

}  // namespace

void AvatarListItem::Awake() { Collect(); }

void AvatarListItem::Collect() {
    // Once per set of cells: a row built in code gets its cells after it woke.
    if (_listIcon.size() == skinItems.size() && _listunlockIcon.size() == skinItems.size()) return;
    _listIcon.clear();
    _listunlockIcon.clear();
    for (const e::Ref<e::GameObject>& cell : skinItems) {
        if (!cell) {
            // Empty entries keep the lists in step: with cells A, none, C, the icon of C stays at
            // index 2.
            _listIcon.emplace_back();
            _listunlockIcon.emplace_back();
            continue;
        }
        // Assigned rather than added, so collecting again leaves a single handler on the cell.
        EventTriggerListener::Get(cell.get())->onPointerClick = [this](e::GameObject* go, e::PointerEventData&) {
            OnClickItem(go);
        };
        e::GameObject* icon = ChildNamed(cell.get(), "Icon");
        _listIcon.emplace_back(icon ? icon->GetComponent<e::Image>() : nullptr);
        _listunlockIcon.emplace_back(ChildNamed(cell.get(), "Lock"));
    }
}

void AvatarListItem::SetData(std::vector<int> ids, int selectIndex, std::function<void(int)> callback) {
    Collect();
    avatarIdList = std::move(ids);
    currentSelect = selectIndex;
    OnSelectedActar = std::move(callback);
    const size_t count = avatarIdList.size();
    // With five cells, three ids show cells 0 to 2, and a single id shows none because there is
    // nothing to choose.
    for (size_t i = 0; i < skinItems.size(); ++i)
        if (skinItems[i]) skinItems[i]->SetActive(i < count && count >= 2);
    UpdateAvatar();
}

void AvatarListItem::UpdateAvatar() {
    Collect();
    if (avatarIdList.size() < 2) return;
    const size_t shown = std::min(avatarIdList.size(), skinItems.size());
    for (size_t i = 0; i < shown; ++i) {
        if (e::Toggle* toggle = ToggleOf(skinItems[i])) toggle->SetIsOn(static_cast<int>(i) == currentSelect);
        const Table::ActorSkinData* skin = ActorSkinDataManager::Instance()->GetItem(avatarIdList[i]);
        if (!skin) {
            GameLog::Warn("AvatarListItem: no skin row " + std::to_string(avatarIdList[i]));
            // Only this cell is passed over; its icon and lock mark stay as they were, though its
            // toggle is already set.
            continue;
        }
        if (_listIcon[i]) ImageUtil::SetImageSizeAtAtlas(kAtlas, skin->ColorSpriteName(), _listIcon[i].get());
        if (_listunlockIcon[i]) _listunlockIcon[i]->SetActive(!skin->PrepareUnlock());
    }
}

void AvatarListItem::OnClickItem(e::GameObject* cell) {
    // An unknown cell, or one beyond the last id, is ignored. The toggle is set on explicitly, so
    // tapping the chosen cell again keeps it on.
    auto it = std::find_if(skinItems.begin(), skinItems.end(),
                           [cell](const e::Ref<e::GameObject>& item) { return item.get() == cell; });
    if (it == skinItems.end()) return;
    const size_t index = static_cast<size_t>(it - skinItems.begin());
    if (index >= avatarIdList.size()) return;
    if (e::Toggle* toggle = ToggleOf(*it)) toggle->SetIsOn(true);
    currentSelect = static_cast<int>(index);
    if (OnSelectedActar) {
        // The callback may call SetData, which replaces OnSelectedActar; running a copy keeps the
        // function alive until it returns. The selection is already updated by then.
        auto callback = OnSelectedActar;
        callback(avatarIdList[index]);
    }
}

e::Routine AvatarListItem::Dealy() {
    co_await e::Seconds{2.0f};
    UpdateAvatar();
}
