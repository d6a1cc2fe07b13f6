#pragma once
// The song-group colour themes of "GroupThemeData".
#include <string>

#include "data/TableManager.h"
#include "data/tables/GroupThemeData.h"

class GroupThemeDataManager : public TableManager<GroupThemeData, GroupThemeDataManager> {
public:
    static std::string GetTableName() { return "GroupThemeData"; }

    static constexpr int kDefaultGroup = 1;
    // The ThemeId of row 1 (the theme shown when no group is selected); 0 without that row.
    int DefaultThemeId() const { return ThemeIdOf(kDefaultGroup); }
    // The group's own ThemeId; the default theme for a group without a row.
    int GetThemeId(int groupId) const {
        const GroupThemeData* row = GetItem(groupId);
        return row ? row->ThemeId : DefaultThemeId();
    }

private:
    int ThemeIdOf(int groupId) const {
        const GroupThemeData* row = GetItem(groupId);
        return row ? row->ThemeId : 0;
    }
};
RINGBEAT_EXTERN_TABLE_MANAGER(GroupThemeDataManager)
