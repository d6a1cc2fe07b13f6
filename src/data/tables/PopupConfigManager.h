#pragma once
// The window pop-up configuration of "PopupConfig".
#include <string>

#include "data/TableManager.h"
#include "data/tables/PopupConfigData.h"

class PopupConfigManager : public TableManager<PopupConfigData, PopupConfigManager> {
public:
    static std::string GetTableName() { return "PopupConfig"; }

    // The priority of a window without a row.
    static constexpr int kDefaultPriority = 100;
    int GetPriority(int id) const {
        const PopupConfigData* row = GetItem(id);
        return row ? row->Priority : kDefaultPriority;
    }
    bool IsCutOff(int id) const {
        const PopupConfigData* row = GetItem(id);
        return row && row->IsCutOff == 1;
    }
};
RINGBEAT_EXTERN_TABLE_MANAGER(PopupConfigManager)
