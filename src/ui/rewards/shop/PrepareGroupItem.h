#pragma once
// PrepareGroupItem: a row of shop cells over a window of a longer list. Cell i shows entry dataStart + i,
// or is hidden past the end of the list; a tap on cell i reports (cell i's object, dataStart + i).
//
//   group->SetData(entries, /*dataStart=*/6, [](engine::GameObject* cell, int index) { ... });
//
// The cells come from the template (`ShopItems`, in display order); they are wired once, when the row
// starts. Main thread only.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "ui/widgets/ComListItem.h"

class ShopItem;

class PrepareGroupItem : public engine::Behaviour {
public:
    using CellClick = std::function<void(engine::GameObject*, int)>;

    std::vector<engine::Ref<ShopItem>> ShopItems;
    int _dataStart = 0;
    CellClick onCellClick;

    void SetData(const std::vector<std::shared_ptr<ListItemData>>& list, int dataStart, CellClick onClick);
    void OnClickItem(engine::GameObject* cell, int index);

protected:
    void Start() override;
};
