/*
 * Shows one slice of a longer list in a fixed row of shop cells and reports taps with their index
 * in the whole list.
 */
#include "ui/rewards/shop/PrepareGroupItem.h"

#include "ui/rewards/shop/ShopItem.h"

namespace e = engine;

void PrepareGroupItem::Start() {
    for (size_t i = 0; i < ShopItems.size(); ++i) {
        if (!ShopItems[i]) continue;
        e::Ref<ShopItem> cell = ShopItems[i];
        const int offset = static_cast<int>(i);
        // _dataStart is read at the tap, so handlers set once stay right for later slices: start 6
        // and cell 2 report index 8.
        cell->clickEvent = [this, cell, offset] {
            if (cell) OnClickItem(cell->gameObject(), _dataStart + offset);
        };
    }
}

void PrepareGroupItem::SetData(const std::vector<std::shared_ptr<ListItemData>>& list, int dataStart,
                               CellClick onClick) {
    _dataStart = dataStart;
    onCellClick = std::move(onClick);
    for (size_t i = 0; i < ShopItems.size(); ++i) {
        ShopItem* cell = ShopItems[i].get();
        if (!cell) continue;
        const long index = static_cast<long>(dataStart) + static_cast<long>(i);
        // For a list of 8 and start 6, cells 0 and 1 show entries 6 and 7 and the rest are hidden,
        // as are cells with a null entry or a negative index.
        const bool exists = index >= 0 && index < static_cast<long>(list.size()) && list[static_cast<size_t>(index)];
        cell->gameObject()->SetActive(exists);
        if (exists) cell->SetData(list[static_cast<size_t>(index)]);
    }
}

void PrepareGroupItem::OnClickItem(e::GameObject* cell, int index) {
    if (!onCellClick) return;
    // A copy is called because the callback may load another slice through SetData and so replace
    // onCellClick.
    auto callback = onCellClick;
    callback(cell, index);
}
