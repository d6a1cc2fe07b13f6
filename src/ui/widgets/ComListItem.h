#pragma once
// The cells of the scrolling lists and the record each cell is given.
//
// A window wraps each table row in a ListItemData, hands it to the cell with SetData and gives the cell, with
// SetClick, the callback its action button runs on success:
//
//   cell->SetData(std::make_shared<ListItemData>(weaponRow));   // type: ListItemDataType::weapon
//   cell->SetClick([this](BtnData& model) { Equip(model); });
//
// ListItemData tells the row's kind by its class, tested in a fixed order (song, shop tab, weapon, ring skin,
// character, scene, sign-in reward or any class derived from it such as chest prizes, board, planet level);
// any other row is `none`. The row is not owned: the table managers keep their rows for the whole run.
#include <functional>
#include <memory>

#include "data/ITableItem.h"
#include "engine/core/Object.h"
#include "ui/widgets/BtnData.h"

enum class ListItemDataType : int {
    none = 0,
    song,
    weapon,
    actor,
    circle,
    scene,
    reward,
    level,
    levelUnlock,  // never derived from a row
    tab,
    ringskin,
};

// A shop tab entry (nothing builds one yet; ListItemData knows it).
class ShopTabItemData : public ITableItem {
public:
    int id = 0;
    int skinType = 0;
    int Key() const override { return id; }
};

class ListItemData {
public:
    ListItemDataType type = ListItemDataType::none;
    ITableItem* tableItem = nullptr;
    bool isNextSong = false;  // the song the results window offers first: its cell shows "Next_Label"

    explicit ListItemData(ITableItem* t);
    explicit ListItemData(ITableItem& t) : ListItemData(&t) {}

    // The character's or the board's unlocked flag; false for every other kind.
    bool IsUnlock() const;
};

class ComListItem : public engine::Behaviour {
public:
    std::shared_ptr<ListItemData> mData;  // empty for a placeholder cell
    std::function<void(BtnData&)> cacheAction;

    virtual void SetData(std::shared_ptr<ListItemData> tableItem) { mData = std::move(tableItem); }
    virtual void SetClick(std::function<void(BtnData&)> onSuccessAction) { cacheAction = std::move(onSuccessAction); }
    // The shop marks its selected item in the section `type` (ShopType: 0 characters, 1 boards, 2 weapons, 3
    // ring skins); nothing here.
    virtual void RefreshSelect(int type) {}
};

// A list cell that adds nothing.
class LevelBaseItem : public ComListItem {};
